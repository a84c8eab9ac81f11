// A pasted coordinate text as the spatial screen's box prepares it: long
// lines broken into lines of one node each. The first byte sets how long a
// line may stay (0 to 63 bytes, so that short texts are broken too); the
// rest is the text.
#include "core/roads/CoordinateText.h"
#include "support/Check.h"
#include "support/CoordinateFields.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string withoutLineFeeds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', begin)) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    lines.push_back(text.substr(begin));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace natcomp;
    using namespace natcomp::fuzz;
    if (size == 0)
        return 0;
    const std::size_t longLine = data[0] % 64;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Inputs inputs{{"longLine", std::to_string(longLine)}, {"text", text}};

    const std::string prepared = oneNodePerLine(text, longLine);
    // Only line breaks are added, and the fields stay as they were.
    FUZZ_CHECK(withoutLineFeeds(prepared) == withoutLineFeeds(text), inputs);
    FUZZ_CHECK(fieldsOf(prepared) == fieldsOf(text), inputs);
    // A line is kept as it was when it is short; a long one is broken into
    // lines of at most one node.
    const std::vector<std::string> before = linesOf(text);
    const std::vector<std::string> after = linesOf(prepared);
    for (const std::string& line : after) {
        const bool kept = line.size() <= longLine && std::find(before.begin(), before.end(), line) != before.end();
        FUZZ_CHECK(kept || fieldsOf(line).size() <= 3, inputs);
    }
    for (const std::string& line : before)
        if (line.size() <= longLine)
            FUZZ_CHECK(std::find(after.begin(), after.end(), line) != after.end(), inputs);
    return 0;
}
