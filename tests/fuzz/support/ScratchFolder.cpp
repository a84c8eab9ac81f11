/*
 * Builds, once per process, a private temporary folder holding a usable scratch path and three
 * paths that must be refused: one below a plain file, a folder, and a named pipe. Failing to make
 * the folder or the pipe aborts the process.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <stdlib.h>
#include <sys/stat.h>

namespace natcomp::fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "natcomp-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so pattern then names the folder it made.
    if (!mkdtemp(pattern.data()))
        std::abort();
    root = pattern;
    // Only the path is formed here; the 空间补偿 subfolder is not made.
    usable = (root / fs::path("空间补偿") / "my.txt").string();
    // A plain file named "file", so that no path below it can be created.
    std::ofstream(root / "file") << "x";
    belowAFile = (root / "file" / "my.txt").string();
    folder = (root / "folder").string();
    fs::create_directory(folder);
    pipe = (root / "pipe").string();
    if (mkfifo(pipe.c_str(), 0600) != 0)
        std::abort();
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Errors are ignored, so a failed removal goes unreported.
    fs::remove_all(root, ignored);
}

const ScratchFolder& scratchFolder()
{
    // Made on the first call and destroyed at process exit, which removes the folder.
    static const ScratchFolder folder;
    return folder;
}

}  // namespace natcomp::fuzz
