#include "core/runtime/ScratchRoundTrip.h"

#include "core/runtime/ExclusiveFile.h"

#include <filesystem>
#include <system_error>

namespace natcomp {

std::optional<std::string> writeLineAndReadBack(const std::string& path, const std::string& text)
{
    // On Linux a path is its bytes: the UTF-8 text as it is.
    const std::filesystem::path file(path);
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return std::nullopt;
    ExclusiveFile locked(path);
    if (!locked.replaceWith(text + "\r\n"))
        return std::nullopt;
    return locked.readAll();
}

}  // namespace natcomp
