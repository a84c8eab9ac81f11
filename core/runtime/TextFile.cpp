/*
 * Writes a line of text to a file, reads a file back whole, and cuts read-back text into fields.
 * Paths go through pathOf, so UTF-8 names reach the file system as the native path. splitFields
 * walks the text with separatorAt, which tells it how many bytes each separator takes. That count
 * can be 1 or 3, because the full-width comma is three UTF-8 bytes. writeTextLine and readText
 * work alone and share no state.
 */
#include "core/runtime/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace natcomp {

namespace {

// Turns a UTF-8 name into the native path.
std::filesystem::path pathOf(const std::string& path) { return std::filesystem::u8path(path); }

// The full-width comma "，" in UTF-8.
constexpr const char kFullWidthComma[] = "\xEF\xBC\x8C";
constexpr std::size_t kFullWidthCommaSize = sizeof kFullWidthComma - 1;

// The length of the separator at position i, or 0 when a field character
// stands there.
std::size_t separatorAt(const std::string& text, std::size_t i)
{
    // Precondition: i < text.size(); it reads text[i] without a check.
    const char c = text[i];
    if (c == ',' || c == '\n' || c == '\r' || c == ' ' || c == '\t')
        return 1;
    // Near the end of the text, compare takes fewer than three bytes, and that shorter piece never
    // matches.
    if (text.compare(i, kFullWidthCommaSize, kFullWidthComma) == 0)
        return kFullWidthCommaSize;
    return 0;
}

}  // namespace

bool writeTextLine(const std::string& path, const std::string& text)
{
    const std::filesystem::path file = pathOf(path);
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    // error is set only when creating the folders failed; a bare file name skips that step and
    // leaves error clear.
    if (error)
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << "\r\n";
    out.close();
    // fail() after close() also covers a file that never opened, since closing an unopened stream
    // sets failbit.
    return !out.fail();
}

std::optional<std::string> readText(const std::string& path)
{
    std::ifstream in(pathOf(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only bad() marks a read error, because reaching the end of the file is not one.
    if (in.bad())
        return std::nullopt;
    return text;
}

std::vector<std::string> splitFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        // Example "12,，3\r\n": "12" ends at ',', the three-byte comma ends nothing new, "3" ends
        // at '\r', and '\n' adds nothing, giving {"12", "3"}.
        if (const std::size_t separator = separatorAt(text, i)) {
            if (!field.empty())
                fields.push_back(std::move(field));
            field.clear();
            i += separator;
        } else {
            field += text[i++];
        }
    }
    if (!field.empty())
        fields.push_back(std::move(field));
    return fields;
}

}  // namespace natcomp
