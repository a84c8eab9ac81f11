#pragma once

#include "core/roads/MaterialLookup.h"
#include "core/roads/ThrustBasis.h"

#include <optional>
#include <string>
#include <tuple>

namespace natcomp {

// What the square-loop screen does after the thrust: the three option buttons.
enum class LoopOption { NotChecked, SpatialCheck, Chart };

// The texts of the square-loop screen's inputs and the chosen option.
struct SquareLoopInput {
    std::string l;           // txtl: anchor to anchor
    std::string l1;          // txtl1: guide to the nearer leg
    std::string b;           // txtb: loop width
    std::string h;           // txth: loop height
    std::string coldSpring;  // txtlj
    std::string medium;      // txtjw
    std::string ambient;     // txthw
    std::string diameter;    // cbowj
    std::string wall;        // cbobh
    std::string material;    // cbocz
    LoopOption option = LoopOption::NotChecked;
};

// Whether two sets of texts are the same, field by field.
inline bool operator==(const SquareLoopInput& a, const SquareLoopInput& b)
{
    return std::tie(a.l, a.l1, a.b, a.h, a.coldSpring, a.medium, a.ambient, a.diameter, a.wall, a.material, a.option) ==
           std::tie(b.l, b.l1, b.b, b.h, b.coldSpring, b.medium, b.ambient, b.diameter, b.wall, b.material, b.option);
}
inline bool operator!=(const SquareLoopInput& a, const SquareLoopInput& b) { return !(a == b); }

// The text the cold-spring coefficient starts with.
inline constexpr const char* kInitialColdSpring = "1";

// What the compensation check needs once the nominal diameter is known.
struct CompensationCheck {
    double elongation = 0;       // e × L (cm), the cold spring included
    float h = 0;                 // loop height (m)
    bool limitSupports = false;  // 2 × L1 + B is less than L
};

// A square loop's size as fxtuili takes it (m, single precision) and the
// cold-spring coefficient.
struct LoopSize {
    float l1 = 0;  // guide to the nearer leg
    float h = 0;   // loop height
    float b = 0;   // loop width
    float l = 0;   // anchor to anchor
    double k = 1;
};

// The thrust of a loop of this size under the pipe's conditions, by
// fxtuili; the temperatures must lie within the single range.
Forces loopThrust(const LoopSize& size, const PipeConditions& pipe);

// Either a message to show (and nothing else changes) or the texts to write.
struct SquareLoopResult {
    std::string message;
    std::string fx;                   // lbljg, in the general text form
    std::string verdict;              // lblew; a blank while the nominal diameter is asked for
    std::optional<std::string> note;  // lblmy, when the option writes it
    bool askNominalDiameter = false;  // the compensation check follows
    bool showChart = false;
    double outsideDiameter = 0;  // the bound of the nominal diameter
    CompensationCheck check;

    // The numbers behind the labels, on success.
    ThrustBasis basis;
    LoopSize size;
};

SquareLoopResult calculateSquareLoop(const SquareLoopInput& input);

// One answer of the nominal-diameter input box (nothing when cancelled):
// either the accepted diameter or the prompt to ask again with.
struct NominalDiameterAnswer {
    std::optional<double> accepted;
    std::string prompt;
};

inline constexpr const char* kNominalDiameterTitle = "Dn";
inline constexpr const char* kNominalDiameterDefault = "20";

NominalDiameterAnswer judgeNominalDiameter(const std::optional<std::string>& entry, double outsideDiameter);

// The spatial compensation criterion's figure of the loop: R = DN × Y / 4 / H²,
// formed in that order.
double compensationFigure(const CompensationCheck& check, double nominalDiameter);

// The spatial compensation criterion applied to the loop.
struct CompensationVerdict {
    std::string verdict;  // lblew
    std::string note;     // lblmy
};

CompensationVerdict checkCompensation(const CompensationCheck& check, double nominalDiameter);

}  // namespace natcomp
