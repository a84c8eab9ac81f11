#include "app/WindowProgram.h"

#include "cli/cases/ExitStatus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <limits.h>
#include <unistd.h>

namespace natcomp {

namespace {

// The folder of the running program, as the system knows it (never
// looked up on PATH); empty where it cannot be told.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

}  // namespace

int execWindowProgram(char* argv[])
{
    const std::string folder = programFolder();
    const std::string besides = folder + kWindowProgram;
    const std::string installed = folder + "../libexec/natcomp/" + kWindowProgram;
    const std::string& program = ::access(besides.c_str(), X_OK) == 0 ? besides : installed;
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "natcomp: 无法启动窗口程序 %s：%s\n", program.c_str(), std::strerror(errno));
    return kExitUsage;
}

}  // namespace natcomp
