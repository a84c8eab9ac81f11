/*
 * Writes the report of a failed fuzz check to standard error and then aborts: the file, line and
 * condition text first, then each named input on its own line in a quoted, escaped form, so that
 * any byte of the fuzz data prints readably.
 */
#include "support/Check.h"

#include <cstdio>
#include <cstdlib>

namespace natcomp::fuzz {

namespace {

// The text in double quotes, every byte outside printable ASCII escaped.
std::string quoted(const std::string& text)
{
    // A quote or backslash gets a backslash before it; every other byte outside 0x20 to 0x7E
    // becomes \xHH in capitals, so a line feed prints as \x0A and each byte of a UTF-8 character
    // is escaped on its own.
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out + "\"";
}

}  // namespace

void fail(const char* condition, const char* file, int line, const Inputs& inputs)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    for (const auto& [name, text] : inputs)
        std::fprintf(stderr, "  %s = %s\n", name.c_str(), quoted(text).c_str());
    std::abort();
}

}  // namespace natcomp::fuzz
