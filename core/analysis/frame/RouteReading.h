#pragma once

#include "core/analysis/InstalledModulus.h"
#include "core/analysis/StressCheck.h"
#include "core/analysis/frame/NodeSupport.h"
#include "core/analysis/frame/RouteInput.h"
#include "core/analysis/frame/RouteShape.h"
#include "core/roads/MaterialLookup.h"

#include <Eigen/Core>

#include <string>
#include <vector>

namespace natcomp {

// A route's texts read and checked, in this order: the numeric test of D,
// s, the temperatures and the node count ("数据有误"), the material at the
// medium temperature and at the ambient one ("未有对应温度数据"), the pipe
// size, the node count and the coordinates, the stress check's fields, the
// vertical axis, the line's shape, the supports. Either the first message
// or the route as numbers.
struct RouteReading {
    std::string message;
    double outsideDiameter = 0;   // mm
    double wallThickness = 0;     // mm
    double tMedium = 0;           // °C
    double tAmbient = 0;          // °C
    MaterialProperties material;  // α and E at t_m
    InstalledModulus cold;        // E at t_a
    StressParameters parameters;
    Eigen::Vector3d vertical{0, 0, 1};
    RouteShape shape;
    std::vector<NodeSupport> supports;
};

RouteReading readRoute(const RouteInput& input);

}  // namespace natcomp
