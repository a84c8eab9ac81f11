#pragma once

#include "core/analysis/frame/RouteResult.h"

#include <string>

namespace natcomp {

// The route analysis as one JSON object, its keys in order, with no blanks:
// {"allowable_mpa","anchors":[{"case","fx_kgf","fy_kgf","fz_kgf","mx_kgfm",
// "my_kgfm","mz_kgfm","name"}…],"max_stress_mpa","nodes":[{"dx_mm","dy_mm",
// "dz_mm","name","sif","stress_mpa","x","y","z"}…],"stress_verdict"}; the
// loads are those the pipe puts on each anchor in the operating state, in
// the axes of the coordinates; numbers unrounded, σA null until both
// allowables are given.
void appendRouteJson(std::string& out, const RouteResult& route);

}  // namespace natcomp
