/*
 * Writes a text as a JSON string. Runs of bytes that need no escape are copied with one append
 * each, and only control bytes, the quote and the backslash are escaped.
 */
#include "cli/cases/JsonText.h"

namespace natcomp {

void appendJsonString(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // the start of the characters not yet appended
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes 0x80 and above pass unchanged, so UTF-8 stays as it is; 0x7F passes too.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        out += '\\';
        switch (c) {
        case '"':
        case '\\':
            out += static_cast<char>(c);
            break;
        case '\b':
            out += 'b';
            break;
        case '\f':
            out += 'f';
            break;
        case '\n':
            out += 'n';
            break;
        case '\r':
            out += 'r';
            break;
        case '\t':
            out += 't';
            break;
        default:
            out += "u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // Appends the run after the last escape, or the whole text when nothing needed escaping.
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

}  // namespace natcomp
