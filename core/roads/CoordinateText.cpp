#include "core/roads/CoordinateText.h"

#include "core/runtime/TextFile.h"

namespace natcomp {

namespace {

constexpr int kFieldsPerNode = 3;

// Appends one line, broken after every third field when it is long.
void appendLine(std::string& out, const std::string& text, std::size_t begin, std::size_t end, std::size_t longLine)
{
    if (end - begin <= longLine) {
        out.append(text, begin, end - begin);
        return;
    }
    int fields = 0;
    std::size_t i = begin;
    while (i < end) {
        if (!separatorAt(text, i)) {
            while (i < end && !separatorAt(text, i))
                out += text[i++];
            ++fields;
            continue;
        }
        for (std::size_t length = separatorAt(text, i); i < end && length; length = separatorAt(text, i)) {
            out.append(text, i, length);
            i += length;
        }
        if (fields == kFieldsPerNode && i < end) {
            out += '\n';
            fields = 0;
        }
    }
}

}  // namespace

std::string oneNodePerLine(const std::string& text, std::size_t longLine)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        appendLine(out, text, begin, end, longLine);
        if (end == text.size())
            break;
        out += '\n';
        begin = end + 1;
    }
    return out;
}

}  // namespace natcomp
