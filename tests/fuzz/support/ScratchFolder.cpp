#include "support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <stdlib.h>

namespace natcomp::fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "natcomp-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    root = pattern;
    usable = (root / fs::u8path("空间补偿") / "my.txt").u8string();
    std::ofstream(root / "file") << "x";
    blocked = (root / "file" / "my.txt").u8string();
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

const ScratchFolder& scratchFolder()
{
    static const ScratchFolder folder;
    return folder;
}

}  // namespace natcomp::fuzz
