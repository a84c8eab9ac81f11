// The route's beam model against CalculiX, a finite-element code that no
// one here wrote, on routes in three dimensions.
//
// CalculiX expands each B32R element into 20-node solids and joins the
// solids of elements meeting at an angle, and those at a node with held
// rotations, in a rigid "knot". So what compares cleanly is compared: the
// section forces and moments along the straight pipe (SECTION FORCES in the
// .frd file, away from the knots), the loads on the supports formed from
// them by statics, and the movements of the nodes (.dat). The .dat file's
// reaction at a knot mixes in the knot's own forces and is not used. What
// differs: a knot holds the section rigid over about its radius, so
// CalculiX comes out stiffer by roughly that radius over the legs' length
// (0.1 to 0.3 % here, with a 38 × 3 pipe and legs of 2 to 6 m); the
// route's model takes shear deformation here, as the solids do; bends are
// compared where the flexibility factor is 1 (h ≥ 1.65), since a beam
// element knows no ovalisation of the bend's section.

#include "CalculixDeck.h"
#include "CalculixRun.h"

#include "core/analysis/frame/BendFactors.h"
#include "core/analysis/frame/FrameSolver.h"
#include "core/analysis/frame/RouteShape.h"
#include "core/analysis/frame/SectionCompliance.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace natcomp;
using namespace natcomp::calculix;

namespace {

constexpr double kModulus = 2.0e11;  // Pa
constexpr double kExpansion = 12e-6;
constexpr double kRise = 80;
// Within this part of the larger of the two figures, or of a tenth of the
// largest figure of its kind on the route where it is smaller.
constexpr double kTolerance = 0.005;

struct CalculixCase {
    const char* name;
    std::vector<Eigen::Vector3d> legs;
    std::vector<std::size_t> guides;
    std::vector<std::size_t> rests;
    std::vector<std::size_t> anchors;
    bool bends = false;
    double diameter = 38;  // mm
    double wall = 3;
    double radius = 162;
};

void PrintTo(const CalculixCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> namesOf(std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(std::string(1, static_cast<char>('A' + i)));
    return names;
}

// The route's model of a case, solved.
struct Model {
    RouteShape shape;
    FrameModel frame;
    FrameSolution solution;
};

Model solveCase(const CalculixCase& c)
{
    std::vector<Eigen::Vector3d> nodes{Eigen::Vector3d::Zero()};
    for (const Eigen::Vector3d& leg : c.legs)
        nodes.push_back(nodes.back() + leg);
    const ShapeReading reading = shapeRoute(nodes, namesOf(nodes.size()), c.radius / 1000);
    EXPECT_EQ(reading.message, "");
    Model m;
    m.shape = reading.shape;
    std::vector<NodeSupport> supports(nodes.size());
    supports.front().anchor = supports.back().anchor = true;
    for (std::size_t i : c.guides)
        supports[i].guide = true;
    for (std::size_t i : c.rests)
        supports[i].rest = true;
    for (std::size_t i : c.anchors)
        supports[i].anchor = true;
    const BendFactors bend = bendFactors(c.wall, c.radius, c.diameter);
    if (c.bends) {
        EXPECT_EQ(bend.flexibility, 1) << "a beam element has no flexibility factor";
    }
    m.frame = buildFrame(m.shape, supports, Eigen::Vector3d::UnitZ(), c.bends ? Corners::Bends : Corners::Sharp,
                         bend.flexibility);
    m.solution = solveFrame(m.frame, unitCompliance(tubeSection(c.diameter, c.wall), true), kExpansion * kRise);
    return m;
}

using Resultant = Eigen::Matrix<double, 6, 1>;

// CalculiX's section forces at a probe in the route's axes.
Resultant inRouteAxes(const SectionForces& f, const Probe& p)
{
    const Eigen::Vector3d n2 = p.tangent.cross(p.normal);
    Resultant r;
    r.head<3>() = f[0] * p.normal + f[1] * n2 + f[2] * p.tangent;
    r.tail<3>() = f[3] * p.tangent + f[4] * p.normal + f[5] * n2;
    return r;
}

// What the line exerts on the support at a point, from the section
// resultants at a probe before it and one after it (none beyond an end):
// the piece between them carries no other load.
Resultant loadFromProbes(const Eigen::Vector3d& at, const Resultant* before, const Eigen::Vector3d& p1,
                         const Resultant* after, const Eigen::Vector3d& p2)
{
    Resultant held = Resultant::Zero();  // what the support exerts on the line
    if (before) {
        held.head<3>() += before->head<3>();
        held.tail<3>() += before->tail<3>() + (p1 - at).cross(before->head<3>());
    }
    if (after) {
        held.head<3>() -= after->head<3>();
        held.tail<3>() -= after->tail<3>() + (p2 - at).cross(after->head<3>());
    }
    return -held;
}

// The largest deviation found of one kind of figure, against its tolerance.
class Deviation {
public:
    explicit Deviation(const char* kind) : kind_(kind) {}

    void compare(const Eigen::Vector3d& ours, const Eigen::Vector3d& theirs, const std::string& where)
    {
        pairs_.push_back({ours, theirs, where});
        largest_ = std::max({largest_, ours.norm(), theirs.norm()});
    }

    // Checks every pair; the largest deviation relative to its own size.
    double check() const
    {
        double worst = 0;
        for (const Pair& p : pairs_) {
            const double size = std::max({p.ours.norm(), p.theirs.norm(), 0.1 * largest_});
            const double deviation = (p.ours - p.theirs).norm() / size;
            worst = std::max(worst, deviation);
            EXPECT_LE(deviation, kTolerance) << kind_ << " at " << p.where << ": ours " << p.ours.transpose()
                                             << ", CalculiX " << p.theirs.transpose();
        }
        return worst;
    }

private:
    struct Pair {
        Eigen::Vector3d ours;
        Eigen::Vector3d theirs;
        std::string where;
    };
    const char* kind_;
    std::vector<Pair> pairs_;
    double largest_ = 0;
};

class RouteCalculixTest : public ::testing::TestWithParam<CalculixCase> {};

}  // namespace

TEST_P(RouteCalculixTest, AgreesWithCalculix)
{
    ASSERT_TRUE(calculixInstalled()) << "ccx is not installed (Debian package calculix-ccx, scripts/install-deps.sh)";
    const CalculixCase& c = GetParam();
    const Model model = solveCase(c);
    ASSERT_FALSE(model.solution.mechanismAt);
    const Deck deck =
        writeDeck(model.frame, c.diameter, c.wall, {kModulus, kSteelPoisson, kExpansion, kRise}, c.diameter / 2000);
    const CalculixResult ccx = runCalculix(deck.text);
    ASSERT_EQ(ccx.failure, "");

    Deviation forces("force");
    Deviation moments("moment");
    Deviation movements("movement");
    std::vector<Resultant> theirs;
    for (const Probe& p : deck.probes) {
        ASSERT_TRUE(ccx.sectionForces.count(p.node)) << p.node;
        theirs.push_back(inRouteAxes(ccx.sectionForces.at(p.node), p));
        const Resultant ours = resultantAt(model.frame, model.solution, p.element, p.position) * kModulus;
        const std::string where = "element " + std::to_string(p.element);
        forces.compare(ours.head<3>(), theirs.back().head<3>(), where);
        moments.compare(ours.tail<3>(), theirs.back().tail<3>(), where);
    }

    for (std::size_t i = 0; i < model.shape.nodes.size(); ++i) {
        const std::size_t m = model.frame.atRouteNode[i];
        const std::string where = "node " + model.shape.names[i];
        const Eigen::Vector3d moved = model.solution.movement[m].head<3>();
        const int id = deck.modelNodes[m];
        const auto axes = deck.nodeAxes.find(id);
        const Eigen::Vector3d displaced = ccx.displacements.at(id);
        movements.compare(moved, axes == deck.nodeAxes.end() ? displaced : Eigen::Vector3d(axes->second * displaced),
                          where);
        const FrameNode& node = model.frame.nodes[m];
        if (node.held.empty())
            continue;
        // The probes on either side of the support.
        const Resultant* before = nullptr;
        const Resultant* after = nullptr;
        Eigen::Vector3d p1;
        Eigen::Vector3d p2;
        for (std::size_t k = 0; k < deck.probes.size(); ++k) {
            const FrameElement& e = model.frame.elements[deck.probes[k].element];
            if (e.to <= m) {
                before = &theirs[k];
                p1 = deck.probes[k].position;
            } else if (e.from >= m && !after) {
                after = &theirs[k];
                p2 = deck.probes[k].position;
            }
        }
        const Resultant fromProbes = loadFromProbes(node.position, before, p1, after, p2);
        const Resultant ours = -model.solution.support[m] * kModulus;
        forces.compare(ours.head<3>(), fromProbes.head<3>(), where);
        moments.compare(ours.tail<3>(), fromProbes.tail<3>(), where);
    }
    std::cout << "[ CalculiX ] " << c.name << ": " << deck.probes.size() << " probes, largest deviation: forces "
              << forces.check() * 100 << " %, moments " << moments.check() * 100 << " %, movements "
              << movements.check() * 100 << " %\n";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteCalculixTest,
    ::testing::Values(
        CalculixCase{"plane L", {{0, -4, 0}, {6, 0, 0}}, {}, {}, {}},
        CalculixCase{"three legs square to one another", {{4, 0, 0}, {0, 0, 3}, {0, 5, 0}}, {}, {}, {}},
        CalculixCase{"the spatial screen's diagram",
                     {{5, 0, 0}, {0, 3, 0}, {0, 0, 2}, {4, 0, 0}, {0, -3, 0}, {6, 0, 0}},
                     {},
                     {},
                     {}},
        CalculixCase{"an oblique leg", {{4, 0, 0}, {2, 3, 1.5}, {0, 0, 3}, {3, 0, 0}}, {}, {}, {}},
        CalculixCase{"a guide on a run", {{3, 0, 0}, {3, 0, 0}, {0, 4, 0}, {0, 0, 2}, {3, 0, 0}}, {1}, {}, {}},
        CalculixCase{"a guide on an oblique run", {{3, 0, 0}, {2, 2, 0}, {2, 2, 0}, {0, 0, 3}, {3, 0, 0}}, {2}, {}, {}},
        CalculixCase{
            "a rest on the run above a riser", {{4, 0, 0}, {0, 0, 3}, {3, 0, 0}, {3, 0, 0}, {0, 4, 0}}, {}, {3}, {}},
        CalculixCase{
            "a further anchor at a corner", {{4, 0, 0}, {0, 3, 0}, {0, 0, 2}, {3, 0, 0}, {0, -3, 0}}, {}, {}, {2}},
        CalculixCase{"bends of R = 200 in three planes",
                     {{4, 0, 0}, {0, 3, 0}, {0, 0, 2.5}, {3, 0, 0}},
                     {},
                     {},
                     {},
                     true,
                     38,
                     3,
                     200},
        CalculixCase{"bends with a guide and a rest",
                     {{3, 0, 0}, {3, 0, 0}, {0, 4, 0}, {0, 0, 3}, {2, 0, 0}, {3, 0, 0}},
                     {1},
                     {4},
                     {},
                     true,
                     38,
                     3,
                     200}));
