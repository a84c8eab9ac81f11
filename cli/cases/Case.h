#pragma once

#include "core/roads/LayoutDescription.h"
#include "core/roads/LayoutField.h"
#include "core/roads/SquareLoopRoad.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace natcomp {

// One case to calculate: a layout and the texts of its inputs, each as
// given or, where it was left out, as its screen starts.
struct Case {
    const LayoutSpec* spec = nullptr;
    FieldTexts texts;

    // The text of an input; empty when the case has none.
    const std::string& text(Field field) const;
};

// Why the texts given for a layout make no case: an input it needs is
// missing (a required one, or the nominal diameter of a square loop checked
// by the spatial criterion), or the square loop's check is none of its names.
struct CaseProblem {
    enum class Kind { MissingInput, UnknownCheck };
    Kind kind;
    Field field;
    std::string text;  // the check's text
};

// The case of a layout from the texts given, which it takes over; texts of
// fields the layout does not use are ignored.
std::variant<Case, CaseProblem> makeCase(const LayoutSpec& spec, FieldTexts&& given);

// "none", "spatial", "chart": the square loop's three options.
std::optional<LoopOption> loopOptionNamed(std::string_view name);

}  // namespace natcomp
