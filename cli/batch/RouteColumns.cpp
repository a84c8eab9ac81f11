/*
 * Maps the route's column or key names to RouteColumn and gives the RouteTexts field that each
 * column fills. Once a row's texts are all read, it turns the two switch texts into RouteChoices.
 */
#include "cli/batch/RouteColumns.h"

#include "cli/cases/EchoedText.h"

#include <array>
#include <tuple>
#include <utility>

namespace natcomp {

namespace {

constexpr std::array<std::pair<std::string_view, RouteColumn>, 5> kColumns{{
    {"guide", RouteColumn::Guide},
    {"rest", RouteColumn::Rest},
    {"anchor", RouteColumn::Anchor},
    {"flexible-bends", RouteColumn::FlexibleBends},
    {"shear", RouteColumn::Shear},
}};

// A switch's text: "1" on, "0" or nothing off (blanks around it ignored).
std::optional<bool> switchOf(const std::string& text)
{
    // " 1 " is on, and "" or " 0 " is off; any other text, such as "yes", gives no value.
    const std::string value = trimmed(text);
    if (value.empty() || value == "0")
        return false;
    if (value == "1")
        return true;
    return std::nullopt;
}

}  // namespace

std::optional<RouteColumn> routeColumnNamed(std::string_view name)
{
    for (const auto& [columnName, column] : kColumns)
        if (name == columnName)
            return column;
    return std::nullopt;
}

std::string& routeText(RouteTexts& texts, RouteColumn column)
{
    switch (column) {
    case RouteColumn::Guide:
        return texts.supports.guides;
    case RouteColumn::Rest:
        return texts.supports.rests;
    case RouteColumn::Anchor:
        return texts.supports.anchors;
    case RouteColumn::FlexibleBends:
        return texts.flexibleBends;
    case RouteColumn::Shear:
        break;
    }
    // Shear leaves the switch to reach this return, so every path of the function returns a field.
    return texts.shear;
}

std::variant<RouteChoices, std::string> routeChoicesOf(const RouteTexts& texts, const RowPlace& place)
{
    RouteChoices choices{.supports = texts.supports};
    const std::tuple<const char*, const std::string&, bool&> switches[] = {
        {"flexible-bends", texts.flexibleBends, choices.flexibleBends}, {"shear", texts.shear, choices.shear}};
    // flexible-bends is read before shear, so when both are bad the message names flexible-bends.
    // The supports are copied as given.
    for (const auto& [name, text, choice] : switches) {
        const std::optional<bool> on = switchOf(text);
        if (!on) {
            const std::string where =
                place.kind == RowPlace::Kind::JsonItem ? "键 " + std::string(name) + " " : std::string(name) + " 列";
            return place.text() + where + "应为 0 或 1，不能是“" + echoed(text) + "”";
        }
        choice = *on;
    }
    return choices;
}

}  // namespace natcomp
