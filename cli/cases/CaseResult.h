#pragma once

#include "core/analysis/PlaneAnalysis.h"
#include "core/analysis/frame/RouteResult.h"
#include "core/roads/Calculation.h"
#include "core/roads/LayoutDescription.h"

#include <memory>
#include <optional>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace natcomp {

// What one case ends in: a message of the program, or the texts its
// screen's result labels show, by result key.
struct CaseResult {
    std::string message;  // empty when the case computed
    std::vector<std::pair<const char*, std::string>> results;
    // A computed case of a calculator: what it read and showed, for its
    // analysis and its calculation sheet.
    std::optional<Calculation> calculation;
    // The stress check and the reactions of a plane layout, when asked for.
    std::optional<PlaneAnalysis> analysis;
    // The route analysis of a case of the layout route.
    std::shared_ptr<const RouteResult> route = nullptr;

    bool computed() const { return message.empty(); }
    // The text of a result; nullptr when the case has none under that key.
    const std::string* result(std::string_view key) const;
};

// A case that ended in a message.
CaseResult caseMessage(std::string message);

// The results as the screen shows them with their captions, one line per
// label that shows something: none for a blank label, nothing at all for a
// case that ended in a message.
std::vector<std::string> plainLines(const LayoutSpec& spec, const CaseResult& result);

}  // namespace natcomp
