/*
 * Splits a text into fields at commas, full-width commas, line breaks, spaces and tabs.
 */
#include "core/runtime/FieldSplitting.h"

namespace natcomp {

namespace {

// The full-width comma "，" in UTF-8.
constexpr const char kFullWidthComma[] = "\xEF\xBC\x8C";
constexpr std::size_t kFullWidthCommaSize = sizeof kFullWidthComma - 1;

}  // namespace

// Precondition: i < text.size(), since text[i] is read without a bounds check.
std::size_t separatorAt(const std::string& text, std::size_t i)
{
    const char c = text[i];
    if (c == ',' || c == '\n' || c == '\r' || c == ' ' || c == '\t')
        return 1;
    // Reached only after the single-byte checks fail. compare stops at the text's end, so a
    // partial sequence there does not match.
    if (text.compare(i, kFullWidthCommaSize, kFullWidthComma) == 0)
        return kFullWidthCommaSize;
    return 0;
}

std::vector<std::string> splitFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t separator = separatorAt(text, i)) {
            // A leading separator, or a run of them, leaves field empty and nothing is pushed;
            // e.g. "1,, 2" gives two fields.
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
