#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace natcomp {

// The bytes of a batch file as they come, a part at a time: from a file
// descriptor (a file, or standard input however large) or from memory. The
// reader keeps only the part it still needs. A UTF-8 byte order mark at the
// start is left out; bytes that are not UTF-8, or a read that fails, end
// the input with the reason.
class InputBytes {
public:
    // The bytes of an open descriptor (not closed here); size is what is
    // known of their number beforehand (-1: nothing), for the progress.
    InputBytes(int descriptor, std::int64_t size);
    // Bytes in memory, which must outlive this object.
    explicit InputBytes(std::string_view bytes);

    // The bytes held, from the first not yet dropped.
    std::string_view held() const { return held_; }
    // Whether the bytes held run to the end of the input.
    bool complete() const { return complete_; }

    // Drops the first bytes held (those the reader no longer needs) and
    // reads more after the rest; false when none came (the end, or a
    // failure).
    bool readMore(std::size_t drop);

    // Called before a read that may wait for the bytes (from a pipe or a
    // terminal, not a file), so that what is done so far can go out first.
    void setBeforeWaiting(std::function<void()> call) { beforeWaiting_ = std::move(call); }

    // Why the input could not be read to its end; empty while nothing failed.
    const std::string& error() const { return error_; }
    // Whether that was a read that failed (not bytes that are no text).
    bool readFailed() const { return readFailed_; }

    // The position of a byte held (its index in held()) in the input.
    std::uint64_t offsetOf(std::size_t index) const { return dropped_ + index; }

    // How far a reader at this index of held() has come, from 0 to 1; -1
    // where the size of the input is not known.
    double progress(std::size_t index) const;

private:
    void fail(std::string reason);
    bool checkText(std::size_t from);

    int descriptor_ = -1;
    std::int64_t size_ = -1;
    std::string buffer_;
    std::string_view held_;
    std::uint64_t dropped_ = 0;
    std::size_t checked_ = 0;  // bytes of held_ known to be UTF-8
    bool started_ = false;     // the byte order mark has been looked for
    bool complete_ = false;
    bool readFailed_ = false;
    std::string error_;
    std::function<void()> beforeWaiting_;
};

}  // namespace natcomp
