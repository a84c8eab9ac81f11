#include "cli/batch/InputBytes.h"

#include "core/runtime/SystemCall.h"

#include <QByteArrayView>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace natcomp {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadSize = 1 << 16;

// Where a UTF-8 sequence that the bytes may end in the middle of begins;
// the bytes' size when they end on a whole character.
std::size_t wholeCharactersEnd(std::string_view bytes)
{
    const std::size_t size = bytes.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
        const auto c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: its lead is further back
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

}  // namespace

InputBytes::InputBytes(int descriptor, std::int64_t size) : descriptor_(descriptor), size_(size) {}

InputBytes::InputBytes(std::string_view bytes) : size_(static_cast<std::int64_t>(bytes.size())), held_(bytes)
{
    complete_ = true;
    started_ = true;
    if (held_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        held_.remove_prefix(kByteOrderMark.size());
        dropped_ = kByteOrderMark.size();
    }
    checkText(0);
}

void InputBytes::fail(std::string reason)
{
    error_ = std::move(reason);
    complete_ = true;
}

// Checks that the bytes held from this index on are UTF-8, but for a
// character that more bytes may complete; ends the input where they are not.
bool InputBytes::checkText(std::size_t from)
{
    const std::string_view unchecked = held_.substr(from);
    const std::size_t end = complete_ ? unchecked.size() : wholeCharactersEnd(unchecked);
    if (!QByteArrayView(unchecked.data(), static_cast<qsizetype>(end)).isValidUtf8()) {
        held_ = held_.substr(0, from);
        fail("文件不是 UTF-8 编码的文本");
        return false;
    }
    checked_ = from + end;
    return true;
}

bool InputBytes::readMore(std::size_t drop)
{
    drop = std::min(drop, held_.size());
    if (complete_) {
        held_.remove_prefix(drop);
        dropped_ += drop;
        checked_ -= std::min(checked_, drop);
        return false;
    }
    // The bytes kept move to the front; the buffer grows with what is held,
    // so that a long record costs its reading once.
    const std::size_t kept = held_.size() - drop;
    const std::size_t offset = static_cast<std::size_t>(held_.data() - buffer_.data()) + drop;
    if (offset > 0 && kept > 0)
        std::memmove(buffer_.data(), buffer_.data() + offset, kept);
    dropped_ += drop;
    checked_ -= std::min(checked_, drop);
    std::size_t read = 0;
    // At the start, at least as many bytes as a byte order mark has.
    do {
        const std::size_t held = kept + read;
        const std::size_t want = std::max(kReadSize, held);
        buffer_.resize(held + want);
        if (size_ < 0 && beforeWaiting_)
            beforeWaiting_();
        const ssize_t count = unlessInterrupted([&] { return ::read(descriptor_, buffer_.data() + held, want); });
        buffer_.resize(held + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        held_ = std::string_view(buffer_.data(), buffer_.size());
        if (count < 0) {
            readFailed_ = true;
            fail(std::strerror(errno));
            return false;
        }
        complete_ = count == 0;
        read += static_cast<std::size_t>(count);
    } while (!started_ && !complete_ && held_.size() < kByteOrderMark.size());
    if (!started_) {
        started_ = true;
        if (held_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            held_.remove_prefix(kByteOrderMark.size());
            dropped_ += kByteOrderMark.size();
        }
    }
    return checkText(checked_) && read > 0;
}

double InputBytes::progress(std::size_t index) const
{
    if (size_ < 0)
        return -1;
    if (size_ == 0)
        return 1.0;
    return std::min(1.0, static_cast<double>(offsetOf(index)) / static_cast<double>(size_));
}

}  // namespace natcomp
