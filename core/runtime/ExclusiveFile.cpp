#include "core/runtime/ExclusiveFile.h"

#include "core/runtime/SystemCall.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace natcomp {

namespace {

// Whether the path names a regular file or nothing yet; a symbolic link
// is neither, wherever it leads.
bool isRegularOrMissing(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0)
        return S_ISREG(status.st_mode);
    return errno == ENOENT;
}

bool isRegular(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

ExclusiveFile::ExclusiveFile(const std::string& path)
{
    if (!isRegularOrMissing(path))
        return;
    // Not emptied on opening: only under the lock. O_NONBLOCK keeps the
    // open from waiting should something else have taken the file's place
    // since it was looked at; that is refused once open. (On a regular file
    // the flag changes nothing.) O_NOFOLLOW refuses a link put there
    // meanwhile, so that neither a file it names is written nor a missing
    // one created.
    const int descriptor = unlessInterrupted(
        [&] { return ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, 0666); });
    if (descriptor < 0)
        return;
    if (!isRegular(descriptor) || unlessInterrupted([&] { return ::flock(descriptor, LOCK_EX); }) != 0) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

ExclusiveFile::~ExclusiveFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);  // releases the lock
}

bool ExclusiveFile::replaceWith(const std::string& text)
{
    // Written over the old content, then cut to the new length: emptying
    // the file first would make the file system give up and take again its
    // blocks (and on some flush them) for every text.
    if (!isOpen() || ::lseek(descriptor_, 0, SEEK_SET) != 0)
        return false;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = unlessInterrupted([&] { return ::write(descriptor_, data, left); });
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return ::ftruncate(descriptor_, static_cast<off_t>(text.size())) == 0;
}

std::optional<std::string> ExclusiveFile::readAll()
{
    if (!isOpen() || ::lseek(descriptor_, 0, SEEK_SET) != 0)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = unlessInterrupted([&] { return ::read(descriptor_, buffer, sizeof buffer); });
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace natcomp
