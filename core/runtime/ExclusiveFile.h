#pragma once

#include <optional>
#include <string>

namespace natcomp {

// A regular file held open for reading and writing under an exclusive lock
// (flock) until it goes: every other process or open file that locks it the
// same way waits meanwhile. A missing file is created; its folder must exist.
// Opening waits for nothing but the lock: anything at the path but a
// regular file (a named pipe, a device, a folder, a symbolic link wherever
// it leads) is refused, left unopened where it is seen beforehand.
class ExclusiveFile {
public:
    explicit ExclusiveFile(const std::string& path);
    ~ExclusiveFile();
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    // Whether the file is open and locked.
    bool isOpen() const { return descriptor_ >= 0; }

    // Makes the text the file's whole content; false when a step fails.
    bool replaceWith(const std::string& text);

    // The whole content; nothing when it cannot be read.
    std::optional<std::string> readAll();

private:
    int descriptor_ = -1;
};

}  // namespace natcomp
