#include "core/runtime/StandardStreams.h"

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace natcomp {

void holdMissingStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Opened the other way round: the lowest free number is this one.
        const int placeholder = ::open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (placeholder != stream && placeholder >= 0)
            ::close(placeholder);
    }
}

}  // namespace natcomp
