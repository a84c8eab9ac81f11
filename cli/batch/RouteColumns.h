#pragma once

#include "cli/cases/RouteCase.h"
#include "cli/cases/RowProblems.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace natcomp {

// The route's own columns of a batch file (or keys of a JSON row), as the
// options of natcomp route: guide, rest and anchor name nodes (blanks or
// commas between them), flexible-bends and shear are switches, 1 for on and
// 0 or nothing for off.
enum class RouteColumn { Guide, Rest, Anchor, FlexibleBends, Shear };

// Their texts as a row gives them.
struct RouteTexts {
    SupportTexts supports;
    std::string flexibleBends;
    std::string shear;
};

std::optional<RouteColumn> routeColumnNamed(std::string_view name);

// The text of a row that a column holds.
std::string& routeText(RouteTexts& texts, RouteColumn column);

// The choices of a route row, or the message for a switch that is neither
// 0 nor 1, naming where it stands.
std::variant<RouteChoices, std::string> routeChoicesOf(const RouteTexts& texts, const RowPlace& place);

}  // namespace natcomp
