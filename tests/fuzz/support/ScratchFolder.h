#pragma once

#include <filesystem>
#include <string>

namespace natcomp::fuzz {

// A private temporary folder for the scratch file, made once per fuzzer
// process and removed at its end: a usable scratch path in it, and one
// below a plain file, which cannot be created.
struct ScratchFolder {
    std::filesystem::path root;
    std::string usable;
    std::string blocked;

    ScratchFolder();
    ~ScratchFolder();
};

const ScratchFolder& scratchFolder();

}  // namespace natcomp::fuzz
