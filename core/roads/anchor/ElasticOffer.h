#pragma once

#include "core/roads/LBendRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"
#include "core/roads/anchor/AnchorInput.h"

#include <string>
#include <vector>

namespace natcomp {

// The elastic force that one anchor of a calculated L-bend, Z-bend or
// square loop takes, offered to a side of the anchor calculator: the
// magnitudes of the thrust's components along and across the run that ends
// at that anchor, as the calculator showed them. An L-bend's anchor at the
// end of L2 (along x) takes Fx along and Fy across, at the end of L1 the
// other way round; both anchors of a Z-bend lie on its parallel arms (Fx
// along, Fy across); a square loop's anchors take Fx along and nothing
// across.
struct ElasticOffer {
    std::string label;   // the entry that offers it: "L型补偿 L2端固定支架：Fe = 118.15 Kgf，Fy = 8.21 Kgf"
    std::string along;   // Fe (kgf)
    std::string across;  // Fy (kgf)
    std::string source;  // the calculation and its anchor, in words, for the sheet
    // The pipe and temperatures of that calculation, as typed there.
    std::string diameter;
    std::string wall;
    std::string material;
    std::string medium;
    std::string ambient;
};

std::vector<ElasticOffer> elasticOffers(const LBendInput& input, const LBendResult& result);
std::vector<ElasticOffer> elasticOffers(const ZBendInput& input, const ZBendResult& result);
std::vector<ElasticOffer> elasticOffers(const SquareLoopInput& input, const SquareLoopResult& result);

// Where the calculation an offer came from differs from the anchor's line:
// the names of the fields that differ ("管道外径、介质温度"), numbers compared
// as numbers; empty when they agree.
std::string offerDifferences(const ElasticOffer& offer, const AnchorInput& anchor);

}  // namespace natcomp
