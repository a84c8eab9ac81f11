#pragma once

#include "core/roads/LBendRoad.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"
#include "core/roads/anchor/AnchorRoad.h"
#include "core/roads/anchor/ElasticOffer.h"

#include <optional>
#include <variant>

namespace natcomp {

// One successful calculation of a calculator screen: the texts it read and
// what it showed. The calculation sheet is made from it.
struct LBendCalculation {
    LBendInput input;
    LBendResult result;
};

struct ZBendCalculation {
    ZBendInput input;
    ZBendResult result;
};

struct SquareLoopCalculation {
    SquareLoopInput input;
    SquareLoopResult result;
    // The spatial compensation check, when the option asked for it: the
    // accepted nominal diameter and the texts it wrote.
    std::optional<double> nominalDiameter;
    std::optional<CompensationVerdict> compensation;
};

struct SpatialCalculation {
    SpatialInput input;
    SpatialResult result;
};

struct AnchorCalculation {
    AnchorInput input;
    AnchorResult result;
    // Where a side's elastic force was taken from, when it was taken from a
    // calculation and not typed.
    std::optional<ElasticOffer> leftOffer;
    std::optional<ElasticOffer> rightOffer;
};

using Calculation =
    std::variant<LBendCalculation, ZBendCalculation, SquareLoopCalculation, SpatialCalculation, AnchorCalculation>;

}  // namespace natcomp
