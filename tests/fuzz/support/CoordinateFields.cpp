/*
 * Splits a coordinate text into fields after turning each full-width comma into a plain one; a
 * text of separators only gives an empty list.
 */
#include "support/CoordinateFields.h"

namespace natcomp::fuzz {

std::vector<std::string> fieldsOf(std::string text)
{
    const std::string fullWidthComma = "\xEF\xBC\x8C";
    // The search resumes at the replaced spot, where the one-byte comma cannot begin another
    // match.
    for (std::size_t at = text.find(fullWidthComma); at != std::string::npos; at = text.find(fullWidthComma, at))
        text.replace(at, fullWidthComma.size(), ",");
    std::vector<std::string> fields;
    const char* separators = ", \t\r\n";
    // A run of separators makes one cut, and leading or trailing ones give no empty field: "1，2
    // 3\n" gives 1, 2 and 3.
    for (std::size_t start = text.find_first_not_of(separators); start != std::string::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        fields.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
    }
    return fields;
}

}  // namespace natcomp::fuzz
