#pragma once

namespace natcomp {

// What the command line returns.
enum ExitStatus {
    kExitComputed = 0,  // every case computed
    kExitMessage = 1,   // a case ended in one of the program's messages
    kExitUsage = 2,     // the command could not be understood, or a batch file could not be read as a whole
};

}  // namespace natcomp
