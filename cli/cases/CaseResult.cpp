/*
 * Holds what a case ends in and renders its results as plain lines: plainLines fills each pattern
 * of the layout's spec with the texts that result() looks up by key, and drops any line whose
 * result is missing or blank.
 */
#include "cli/cases/CaseResult.h"

namespace natcomp {

CaseResult caseMessage(std::string message) { return {std::move(message), {}, std::nullopt, std::nullopt}; }

const std::string* CaseResult::result(std::string_view key) const
{
    // Linear search in the order the results were added; with a repeated key the first one wins.
    for (const auto& [name, text] : results)
        if (key == name)
            return &text;
    return nullptr;
}

std::vector<std::string> plainLines(const LayoutSpec& spec, const CaseResult& result)
{
    std::vector<std::string> lines;
    if (!result.computed())
        return lines;
    for (const std::string& pattern : spec.plainLines) {
        std::string line;
        bool complete = true;
        std::size_t at = 0;
        while (at < pattern.size()) {
            const std::size_t open = pattern.find('{', at);
            if (open == std::string::npos) {
                line.append(pattern, at, std::string::npos);
                break;
            }
            const std::size_t close = pattern.find('}', open);
            line.append(pattern, at, open - at);
            // The key is the text between the braces: in "Fx={fx}", open is 3 and close is 6, so
            // substr(4, 2) gives "fx".
            const std::string* text = result.result(std::string_view(pattern).substr(open + 1, close - open - 1));
            // A blank label (the loop's empty note) shows nothing.
            if (!text || trimmed(*text).empty())
                complete = false;
            else
                line += *text;
            at = close + 1;
        }
        // The line is built whole and then dropped, so one blank result hides that line's captions
        // too.
        if (complete)
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace natcomp
