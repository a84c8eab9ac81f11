#pragma once

#include "core/analysis/frame/RouteInput.h"
#include "core/analysis/frame/RouteResult.h"

namespace natcomp {

// The analysis of a route between two anchors as a beam model: its texts
// read and checked, the line solved under its thermal expansion, the loads
// on its supports, the movements of its nodes and the stress range along
// it against σA. Every figure lies within the single range that the
// screens show; beyond it the message is "数值超出范围".
RouteResult analyseRoute(const RouteInput& input);

}  // namespace natcomp
