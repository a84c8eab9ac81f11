#pragma once

#include "cli/cases/ScratchPlace.h"

#include <QString>

#include <array>
#include <string>

#include <signal.h>

namespace natcomp {

// The scratch file through which the command line passes the coordinate
// text of a spatial case: one per process, so that two commands at once
// (or a command beside the window, whose file is my.txt) never share it. It
// lies in the program's data folder and is removed when the command ends,
// also when a signal (SIGTERM, SIGHUP, SIGINT) ends it. Where there is no
// home folder for it, it cannot be used.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const ScratchPlace& place() const { return place_; }

    // The path with "<进程号>" in place of the process id, for the help.
    static QString pattern();

    // The signals that end the program and remove the file on their way.
    static constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

private:
    ScratchPlace place_;
    std::array<struct sigaction, kEndingSignals.size()> previous_{};
    std::array<bool, kEndingSignals.size()> handled_{};
};

}  // namespace natcomp
