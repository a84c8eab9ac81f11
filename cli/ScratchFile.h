#pragma once

#include <QString>

#include <string>

namespace natcomp {

// The scratch file through which the command line passes the coordinate
// text of a spatial case: one per process, so that two commands at once
// (or a command beside the window, whose file is my.txt) never share it. It
// lies in the program's data folder and is removed when the command ends.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

    // The path with "<进程号>" in place of the process id, for the help.
    static QString pattern();

private:
    std::string path_;
};

}  // namespace natcomp
