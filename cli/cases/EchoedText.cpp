/*
 * Escapes outside text before a message repeats it. escaped walks the text one UTF-8 sequence at a
 * time and leaves printable characters as they are. It turns each control character into the
 * escape escapeOf gives, and each byte that starts no valid sequence into \xNN. It stops at a
 * width limit and ends the text with "…". echoed uses the 80-character limit; echoedPath uses a
 * limit that is never reached.
 */
#include "cli/cases/EchoedText.h"

#include "bridge/QtText.h"

#include <cstdio>
#include <limits>

namespace natcomp {

namespace {

// The length of the UTF-8 sequence that starts at i, or 0 where none does.
std::size_t sequenceAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    // Lead bytes C0, C1, F5 and above, and lone continuation bytes 80–BF yield 0, so the caller
    // escapes them as single bytes.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    // Each following byte must be 10xxxxxx: E4 B8 AD passes, but E4 41 fails and only the E4 is
    // escaped.
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The escape of a control character, or nothing for any other character.
std::string escapeOf(std::string_view character)
{
    char buffer[8];
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        if (first == '\t')
            return "\\t";
        if (first == '\n')
            return "\\n";
        if (first == '\r')
            return "\\r";
        // A lone byte is a control only below 0x20 or at 0x7F; ESC (0x1B) falls through to the
        // snprintf and becomes "\x1B".
        if (first >= 0x20 && first != 0x7F)
            return {};
        std::snprintf(buffer, sizeof buffer, "\\x%02X", first);
        return buffer;
    }
    // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
    const auto second = static_cast<unsigned char>(character[1]);
    if (character.size() == 2 && first == 0xC2 && second < 0xA0) {
        std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(second));
        return buffer;
    }
    return {};
}

std::string escaped(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Printable ASCII, most of what is echoed, has no escape.
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool printable = lead >= 0x20 && lead < 0x7F;
        const std::size_t length = printable ? 1 : sequenceAt(text, i);
        std::string escape;
        if (length == 0) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
            escape = buffer;
        } else if (!printable) {
            escape = escapeOf(text.substr(i, length));
        }
        // An unescaped character counts as one whatever its byte length; an escape counts its own
        // length, so "\x1B" counts 4.
        const std::size_t width = escape.empty() ? 1 : escape.size();
        // The "…" is added beyond the limit and not counted in it, so a text of exactly 80
        // characters is kept whole.
        if (shown + width > limit) {
            out += "…";
            break;
        }
        shown += width;
        if (escape.empty())
            out.append(text.substr(i, length));
        else
            out += escape;
        // An invalid byte moves on by one, so the next byte is examined afresh as a possible lead
        // byte.
        i += length == 0 ? 1 : length;
    }
    return out;
}

}  // namespace

std::string echoed(std::string_view text) { return escaped(text, kEchoedLength); }

QString echoed(const QString& text) { return qText(echoed(text.toStdString())); }

QString echoedPath(const QString& path)
{
    // With the largest size_t as the limit, the cut is never reached.
    return qText(escaped(path.toStdString(), std::numeric_limits<std::size_t>::max()));
}

}  // namespace natcomp
