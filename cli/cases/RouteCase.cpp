/*
 * Runs a case of the route layout. routeInputOf gathers the case's texts together with the stress
 * options and support choices. analyseRouteInput refuses unpaired allowables before analysing and
 * passes the message through namingUnknownMaterial. runRouteCase turns the analysis into results
 * for the first and last supports and the place of largest stress, and keeps the shared analysis
 * in the result.
 */
#include "cli/cases/RouteCase.h"

#include "cli/cases/UnknownMaterial.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "core/analysis/frame/StressPlaceText.h"
#include "core/roads/Messages.h"
#include "core/runtime/NumberText.h"

#include <memory>

namespace natcomp {

namespace {

// The keys of an end anchor's load: force, then moment, each x, y, z.
using AnchorKeys = std::array<const char*, 6>;

// Appends six results in key order, each figure formatted to two decimals.
void addAnchorLoad(CaseResult& result, const RouteSupportLoad& load, const AnchorKeys& keys)
{
    const double figures[] = {load.force.x, load.force.y, load.force.z, load.moment.x, load.moment.y, load.moment.z};
    for (std::size_t i = 0; i < keys.size(); ++i)
        result.results.emplace_back(keys[i], formatFixed(figures[i], 2));
}

}  // namespace

RouteInput routeInputOf(const Case& c, const StressInput& stress, const RouteChoices& choices)
{
    return {.coordinates = c.text(Field::Coords),
            .nodeCount = c.text(Field::Nodes),
            .diameter = c.text(Field::Od),
            .wall = c.text(Field::Wall),
            .material = c.text(Field::Material),
            .medium = c.text(Field::Tm),
            .ambient = c.text(Field::Ta),
            .stress = stress,
            .supports = choices.supports,
            .vertical = "z",
            .flexibleBends = choices.flexibleBends,
            .shear = choices.shear};
}

RouteResult analyseRouteInput(const RouteInput& input)
{
    // Only exactly one blank allowable is refused; both blank or both given go on to the analysis.
    if (isBlankText(input.stress.allowCold) != isBlankText(input.stress.allowHot)) {
        RouteResult unpaired;
        unpaired.message = messages::kAllowablesUnpaired;
        return unpaired;
    }
    RouteResult result = analyseRoute(input);
    result.message = namingUnknownMaterial(std::move(result.message), input.material);
    return result;
}

CaseResult runRouteCase(const Case& c, const StressInput& stress, const RouteChoices& choices)
{
    // The analysis is held through a shared pointer, so the result keeps it after the load texts
    // are taken.
    auto route = std::make_shared<const RouteResult>(analyseRouteInput(routeInputOf(c, stress, choices)));
    if (!route->message.empty())
        return caseMessage(route->message);
    CaseResult result;
    // The end anchors are the first and the last of the supports.
    addAnchorLoad(result, route->supports.front(),
                  {"start_fx_kgf", "start_fy_kgf", "start_fz_kgf", "start_mx_kgfm", "start_my_kgfm", "start_mz_kgfm"});
    addAnchorLoad(result, route->supports.back(),
                  {"end_fx_kgf", "end_fy_kgf", "end_fz_kgf", "end_mx_kgfm", "end_my_kgfm", "end_mz_kgfm"});
    // largestStress is an index into points.
    const RouteStressPoint& worst = route->points[route->largestStress];
    // The place text is set in full-width parentheses, as in the Chinese wording.
    result.results.emplace_back("max_stress_at", worst.name + "（" + stressPlaceText(worst) + "）");
    result.route = std::move(route);
    return result;
}

}  // namespace natcomp
