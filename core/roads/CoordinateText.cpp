/*
 * Reads spatial-run coordinates from text as fields, three per node, and reflows long lines.
 * readLegs and readAllLegs both split the text with splitFields and hand the fields to legsOf,
 * which parses x, y and z for each node and stops at the first field that is not a number. The two
 * differ only in how many nodes they take. oneNodePerLine cuts the text at '\n' and passes each
 * line to appendLine, which copies short lines whole and breaks long ones after every third field.
 */
#include "core/roads/CoordinateText.h"

#include "core/runtime/FieldSplitting.h"
#include "core/runtime/NumberText.h"

#include <cmath>

namespace natcomp {

namespace {

constexpr int kFieldsPerNode = 3;

// Appends one line, broken after every third field when it is long.
void appendLine(std::string& out, const std::string& text, std::size_t begin, std::size_t end, std::size_t longLine)
{
    // The length in bytes decides, not the count of fields; a line of exactly longLine bytes is
    // copied unchanged.
    if (end - begin <= longLine) {
        out.append(text, begin, end - begin);
        return;
    }
    int fields = 0;
    std::size_t i = begin;
    while (i < end) {
        // separatorAt gives the length of the separator at i, or 0 where there is none.
        if (!separatorAt(text, i)) {
            while (i < end && !separatorAt(text, i))
                out += text[i++];
            ++fields;
            continue;
        }
        // A whole run of separators is copied, keeping multi-byte separators intact.
        for (std::size_t length = separatorAt(text, i); i < end && length; length = separatorAt(text, i)) {
            out.append(text, i, length);
            i += length;
        }
        // The break comes after the separators and only if text remains, so no newline is added at
        // the end. For example, "1 2 3 4 5 6" becomes "1 2 3 \n4 5 6".
        if (fields == kFieldsPerNode && i < end) {
            out += '\n';
            fields = 0;
        }
    }
}

// The legs of the first nodes fields, which the fields hold.
std::optional<std::vector<SpatialLeg>> legsOf(const std::vector<std::string>& fields, std::size_t nodes)
{
    // Requires 3 × nodes ≤ fields.size(), which both callers check before calling.
    std::vector<SpatialLeg> legs(nodes);
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const auto x = parseNumber(fields[kFieldsPerNode * i]);
        const auto y = parseNumber(fields[kFieldsPerNode * i + 1]);
        const auto z = parseNumber(fields[kFieldsPerNode * i + 2]);
        if (!x || !y || !z)
            return std::nullopt;
        legs[i] = {*x, *y, *z};
    }
    return legs;
}

}  // namespace

std::optional<std::vector<SpatialLeg>> readLegs(const std::string& text, double count)
{
    const std::vector<std::string> fields = splitFields(text);
    // floor turns a count of 2.7 into 2 nodes. The check is done in double before the cast, so a
    // negative, NaN or huge count is refused without making a table. With 7 fields, at most 2
    // nodes are allowed.
    const double nodes = std::floor(count);
    if (!(nodes >= 0) || nodes > static_cast<double>(fields.size() / kFieldsPerNode))
        return std::nullopt;
    return legsOf(fields, static_cast<std::size_t>(nodes));
}

std::optional<std::vector<SpatialLeg>> readAllLegs(const std::string& text)
{
    const std::vector<std::string> fields = splitFields(text);
    // Any leftover fields (one or two) mean the last node is incomplete, so the result is nothing.
    if (fields.size() % kFieldsPerNode != 0)
        return std::nullopt;
    return legsOf(fields, fields.size() / kFieldsPerNode);
}

std::string oneNodePerLine(const std::string& text, std::size_t longLine)
{
    std::string out;
    // Reserves room for the inserted breaks; this is only a capacity hint.
    out.reserve(text.size() + text.size() / 8);
    std::size_t begin = 0;
    // The test is <= so that an empty text still takes one pass. A trailing '\n' also leads to a
    // final empty line, which keeps that newline in the output.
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
