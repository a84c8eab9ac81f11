#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace natcomp {

// A file that an output is written to as a whole, under one rule for every
// output path:
// - a regular file, or nothing yet, is written to a temporary file beside it
//   (beside the file a symbolic link names) that takes its place only when
//   everything has been written and flushed: until then, and after any
//   failure, an older file at the path stays as it was;
// - a character device (/dev/null, a terminal) is written directly, every
//   error checked;
// - anything else (a named pipe, a socket, a folder, a link that leads
//   nowhere) is refused at once, left as it is.
// Nothing is ever deleted but the temporary file this object made.
class OutputFile {
public:
    // Opens the target; isOpen() tells whether it could be, reason() why not.
    explicit OutputFile(std::string path);
    // Removes the temporary file unless commit() put it in place.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    const std::string& path() const { return path_; }

    // Appends the bytes; false, with the reason, when they cannot all be written.
    bool write(std::string_view bytes);

    // Flushes what was written to the device and puts the file in place;
    // false, with the reason, when a step fails (the older file then stays).
    bool commit();

    // Why the file could not be opened, written or put in place, as the
    // system words it; empty while nothing failed.
    const std::string& reason() const { return reason_; }

private:
    bool fail(int error);
    void openTemporaryBeside(const std::string& target, unsigned mode, bool keepMode);
    void closeDescriptor();

    std::string path_;
    std::string target_;     // where the temporary file goes on commit (the path, or the file its link names)
    std::string temporary_;  // empty when writing directly, or once the temporary file is in place or gone
    int descriptor_ = -1;
    std::string reason_;
};

}  // namespace natcomp
