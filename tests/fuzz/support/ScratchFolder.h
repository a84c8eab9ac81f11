#pragma once

#include <filesystem>
#include <string>

namespace natcomp::fuzz {

// A private temporary folder for the scratch file, made once per fuzzer
// process and removed at its end: a usable scratch path in it, and paths
// that cannot serve: one below a plain file, which cannot be created, a
// folder, and a named pipe (which must be refused without waiting for a
// writer).
struct ScratchFolder {
    std::filesystem::path root;
    std::string usable;
    std::string belowAFile;
    std::string folder;
    std::string pipe;

    ScratchFolder();
    ~ScratchFolder();
};

const ScratchFolder& scratchFolder();

}  // namespace natcomp::fuzz
