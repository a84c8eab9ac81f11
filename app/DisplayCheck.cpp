/*
 * Decides, before Qt starts, whether a window platform is named or an X or Wayland display is set,
 * so the program can stop with its own message.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>
#include <cstring>

namespace natcomp {

namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// "-platform NAME" or "--platform NAME", as Qt reads it.
bool namesPlatform(int argc, char* argv[])
{
    // The loop stops one short of the end: a flag in the last argument has no name after it and
    // does not count.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

}  // namespace

bool displayAvailable(int argc, char* argv[])
{
    return namesPlatform(argc, argv) || isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace natcomp
