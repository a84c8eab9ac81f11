#pragma once

#include "cli/cases/Case.h"
#include "cli/cases/CaseResult.h"
#include "core/analysis/frame/RouteInput.h"
#include "core/analysis/frame/RouteResult.h"

namespace natcomp {

// What a route takes beside the texts of its case: the supports at its
// nodes and how its bends and pipe are modelled.
struct RouteChoices {
    SupportTexts supports;
    bool flexibleBends = false;
    bool shear = false;
};

// The route of a case of the layout route, with the stress check's inputs.
RouteInput routeInputOf(const Case& c, const StressInput& stress, const RouteChoices& choices);

// The route analysed; one allowable given without the other is a message,
// as on the sheet.
RouteResult analyseRouteInput(const RouteInput& input);

// A case of the layout route: its analysis, and as its results the loads on
// the two end anchors (kgf, kgf·m, two decimals) and where the largest
// stress is.
CaseResult runRouteCase(const Case& c, const StressInput& stress, const RouteChoices& choices);

}  // namespace natcomp
