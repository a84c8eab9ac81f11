/*
 * Builds batch input files in CSV or JSON form from fuzz data, and records with the bytes the rows
 * a reader should report: each row's starting line, its record number and its trimmed layout text.
 * Column names come from a fixed set, each once, with "layout" always among them. Non-ASCII bytes
 * become wide characters so the file stays UTF-8, and either form may open with a byte order mark.
 * The CSV builder varies the delimiter, line end, leading blank lines, header padding and quoting,
 * and the JSON builder varies placeholder items, missing layouts and numeric values.
 */
#include "support/BatchFile.h"

#include "support/Fields.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace natcomp::fuzz {

namespace {

constexpr std::array<const char*, 16> kColumns = {"tm", "ta",   "l",        "l1", "l2",    "l3", "b",     "h",
                                                  "od", "wall", "material", "k",  "check", "dn", "nodes", "coords"};
constexpr std::array<const char*, 5> kLayouts = {"lbend", "zbend", "loop", "spatial", "chart"};
// What stands in for a byte outside ASCII, so that the file stays UTF-8.
constexpr std::array<const char*, 4> kWide = {"，", "１", "℃", "数"};
constexpr std::array<const char*, 3> kLineEnds = {"\r\n", "\n", "\r"};
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

std::string utf8Field(FuzzedDataProvider& data)
{
    std::string text;
    for (unsigned char c : nextField(data))
        text += c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string(kWide[c % kWide.size()]);
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A layout text: one of the names, or (one time in six) a text of any kind.
std::string layoutText(FuzzedDataProvider& data)
{
    // The range reaches kLayouts.size() itself, and that index selects free text instead of a
    // name.
    const auto which = data.ConsumeIntegralInRange<std::size_t>(0, kLayouts.size());
    return which < kLayouts.size() ? kLayouts[which] : utf8Field(data);
}

// Column names, each once, with "layout" among them.
std::vector<std::string> columnNames(FuzzedDataProvider& data)
{
    std::vector<std::string> names;
    // A count of zero and dropped duplicates mean the list runs from "layout" alone up to eight
    // names, and the insert position of 0 to size lets "layout" come first, last or anywhere
    // between.
    const int count = data.ConsumeIntegralInRange(0, 7);
    for (int i = 0; i < count; ++i) {
        const std::string name = kColumns[data.ConsumeIntegralInRange<std::size_t>(0, kColumns.size() - 1)];
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    names.insert(names.begin() + data.ConsumeIntegralInRange<std::size_t>(0, names.size()), "layout");
    return names;
}

std::string csvField(const std::string& text, char delimiter, bool quoteAnyway)
{
    // Quoting happens only for a quote, CR, LF or the delimiter, unless quoteAnyway is set, and
    // inner quotes double: a"b becomes "a""b".
    if (!quoteAnyway && text.find_first_of(std::string("\"\r\n") + delimiter) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

BatchFile csvBatchFile(FuzzedDataProvider& data)
{
    BatchFile file;
    if (data.ConsumeBool())
        file.bytes += kByteOrderMark;
    const std::string lineEnd = kLineEnds[data.ConsumeIntegralInRange<std::size_t>(0, kLineEnds.size() - 1)];
    const std::vector<std::string> names = columnNames(data);
    // The reader takes a tab for the delimiter when the first line holds
    // more tabs than commas, so the tab needs two columns and no blank line
    // before the header.
    const char delimiter = names.size() > 1 && data.ConsumeBool() ? '\t' : ',';
    // line counts physical lines and number counts records with the header as one, so each leading
    // blank line advances both.
    int line = 1;
    int number = 1;  // of the next record
    if (delimiter == ',')
        for (int blank = data.ConsumeIntegralInRange(0, 2); blank > 0; --blank, ++line, ++number)
            file.bytes += lineEnd;
    for (std::size_t i = 0; i < names.size(); ++i)
        file.bytes += (i ? std::string(1, delimiter) : "") + (data.ConsumeBool() ? " " + names[i] + " " : names[i]);
    file.bytes += lineEnd;
    ++line;
    ++number;

    for (int records = data.ConsumeIntegralInRange(0, 6); records > 0; --records) {
        std::string layout;
        bool blank = true;
        std::string record;
        int breaks = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string text = names[i] == "layout" ? layoutText(data) : utf8Field(data);
            if (names[i] == "layout")
                layout = text;
            // A record with every field empty gets no row but still uses up a record number, and
            // line breaks inside quoted fields move the next record's start line down.
            blank = blank && text.empty();
            breaks += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
            record += (i ? std::string(1, delimiter) : "") + csvField(text, delimiter, data.ConsumeBool());
        }
        if (!blank)
            file.rows.push_back({line, number, trimmed(layout)});
        line += breaks;
        ++number;
        const bool last = records == 1;
        // Only the final record may be left without a line end.
        if (!last || data.ConsumeBool()) {
            record += lineEnd;
            ++line;
        }
        file.bytes += record;
    }
    return file;
}

BatchFile jsonBatchFile(FuzzedDataProvider& data)
{
    BatchFile file;
    if (data.ConsumeBool())
        file.bytes += kByteOrderMark;
    file.bytes += "[";
    const int items = data.ConsumeIntegralInRange(0, 6);
    for (int item = 1; item <= items; ++item) {
        file.bytes += item > 1 ? ",\n " : "\n ";
        // Each item on a line of its own, after the line of "[".
        if (data.ConsumeIntegralInRange(0, 7) == 0) {
            file.bytes += data.ConsumeBool() ? "[]" : "null";
            file.rows.push_back({item + 1, item, std::nullopt});
            continue;
        }
        ExpectedRow row{item + 1, item, std::nullopt};
        std::string object;
        for (const std::string& name : columnNames(data)) {
            if (name == "layout" && data.ConsumeIntegralInRange(0, 9) == 0)
                continue;  // an item without a layout
            std::string value;
            if (data.ConsumeIntegralInRange(0, 5) == 0) {
                value = std::to_string(data.ConsumeIntegral<int>());
                // A numeric layout is expected as its decimal digits, with layoutKnown cleared.
                if (name == "layout") {
                    row.layout = value;
                    row.layoutKnown = false;
                }
            } else {
                const std::string text = name == "layout" ? layoutText(data) : utf8Field(data);
                value = jsonString(text);
                if (name == "layout")
                    row.layout = trimmed(text);
            }
            object += (object.empty() ? "" : ", ") + jsonString(name) + ": " + value;
        }
        file.bytes += "{" + object + "}";
        file.rows.push_back(row);
    }
    file.bytes += items ? "\n]\n" : "]";
    return file;
}

}  // namespace natcomp::fuzz
