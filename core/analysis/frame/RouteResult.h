#pragma once

#include "core/analysis/InstalledModulus.h"
#include "core/analysis/StressCheck.h"
#include "core/analysis/Units.h"
#include "core/analysis/frame/BeamSection.h"
#include "core/analysis/frame/BendFactors.h"
#include "core/analysis/frame/NodeSupport.h"
#include "core/roads/Verdict.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// Axes and signs of the route analysis.
// - Axes: x, y and z are those of the typed coordinates, the first node A
//   at the origin; every vector below has its components along them.
// - Loads on supports: the force and the moment that the pipe exerts on the
//   support (the opposite of what holds the pipe), the moment about the
//   point where the support holds the line (its node; at a node where the
//   line turns with a bend, the bend's middle), in the operating (hot)
//   state: E at the medium temperature.
// - Movements: of the pipe's centre line from its installed (cold) place to
//   the operating one. At a node where the line turns with a bend, the
//   movement is that of the bend's middle.
// - Moments in the pipe: the moment that the part of the line after a point
//   (towards the last node) exerts on the part before it, about the point,
//   formed with E at the ambient temperature, since they make the stress
//   range. Resolved along the pipe at the point (torsion, along the
//   direction of the line), about the normal of the plane of the bend at the
//   point or nearest to it (in-plane; normals point up along z, else along y,
//   else along x) and about the third axis, tangent × normal (out-of-plane).
struct RouteVector {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A force in kgf in kN, or a moment in kgf·m in kN·m.
inline RouteVector inKilonewtons(const RouteVector& v)
{
    return {v.x * kKnmPerKgfm, v.y * kKnmPerKgfm, v.z * kKnmPerKgfm};
}

// The load that the pipe puts on one support.
struct RouteSupportLoad {
    std::string name;
    NodeSupport support;
    RouteVector position;  // where it holds the line (m)
    RouteVector force;     // kgf
    RouteVector moment;    // kgf·m; zero on guides and rests
};

// Where on the line a point of the stress table lies.
enum class StressPlace {
    Anchor,      // an end of the route
    Straight,    // a node where the line runs straight on
    Corner,      // a sharp corner, standing for a bend of radius R
    BendNear,    // the start of a bend
    BendMiddle,  // its middle
    BendFar,     // its end
    BendPeak,    // inside a bend, where the stress is larger than at the three above
};

// The moments and the stress range at a point of the line.
struct RouteStressPoint {
    std::string name;      // of the node: the bend's node for the points of a bend
    std::size_t node = 0;  // its index among the nodes
    StressPlace place = StressPlace::Anchor;
    double angle = 0;          // inside a bend: from its start (degrees)
    RouteVector position;      // m
    double inPlane = 0;        // Mi (kgf·m)
    double outOfPlane = 0;     // Mo (kgf·m)
    double torsion = 0;        // Mt (kgf·m)
    double inPlaneSif = 1;     // ii; 1 on straight pipe
    double outOfPlaneSif = 1;  // io
    double stress = 0;  // σE = √(Sb² + 4·St²), Sb = √((ii·Mi)² + (io·Mo)²) / W, St = Mt / (2·W) (MPa)
};

// One node of the route.
struct RouteNodeResult {
    std::string name;
    RouteVector position;  // m, as typed
    RouteVector movement;  // mm
    bool turns = false;    // the line turns here
    double sif = 1;        // the largest intensification at the node: ii where the line turns
    double stress = 0;     // the largest σE of its points (MPa)
};

// Either a message (and nothing else) or the analysis of the route.
struct RouteResult {
    std::string message;

    // What it was formed from.
    double outsideDiameter = 0;             // D (mm)
    double wallThickness = 0;               // s (mm)
    double tMedium = 0;                     // °C
    double tAmbient = 0;                    // °C
    double alpha = 0;                       // α at t_m (10^-6 per °C)
    double strain = 0;                      // α·(t_m − t_a)
    double hotModulus = 0;                  // E at t_m (10^6 kgf/cm²): the loads on the supports
    std::vector<MaterialRow> materialRows;  // the material table's rows α and E at t_m were taken from
    InstalledModulus coldModulus;           // E at t_a: the stress range
    BeamSection section;                    // the true tube
    StressParameters parameters;            // R, N, [σ]c, [σ]h as used
    BendFactors bends;                      // h, k, ii, io of the bends of radius R
    bool flexibleBends = false;
    bool shear = false;
    RouteVector vertical;

    std::vector<RouteSupportLoad> supports;  // every node with a support, the end anchors included, in route order
    std::vector<RouteNodeResult> nodes;
    std::vector<RouteStressPoint> points;  // in route order
    std::size_t largestStress = 0;         // the point of the largest σE
    double maxStress = 0;                  // MPa
    double factor = 1;                     // f
    std::optional<double> allowable;       // σA (MPa), when both allowables are typed
    std::optional<double> utilisation;     // σE / σA (per cent)
    Verdict verdict;                       // 未校核应力, 应力合格 or 应力不合格
};

}  // namespace natcomp
