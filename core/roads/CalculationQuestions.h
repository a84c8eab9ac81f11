#pragma once

#include "core/roads/Calculation.h"
#include "core/roads/LayoutDescription.h"

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// The layout of a calculator screen's calculation.
Layout layoutOf(const Calculation& calculation);

// The layout as the sheet names it: "L型补偿", "Z型补偿", "方形补偿器",
// "空间补偿", "固定支架推力".
std::string layoutNameOf(const Calculation& calculation);

// Whether the layout is a plane one with a stress analysis: the L-bend,
// the Z-bend and the square loop.
bool isPlane(const Calculation& calculation);

// The texts the pipe's material and temperatures were read from.
struct PipeInputTexts {
    std::string material;
    std::string medium;   // t_m (°C)
    std::string ambient;  // t_a (°C)
};

// Those of a calculator with a stress check or a route analysis (the
// plane layouts and the spatial run); nothing for the anchor load.
std::optional<PipeInputTexts> pipeInputsOf(const Calculation& calculation);

// D (mm) of a plane layout's pipe; nothing for the others.
std::optional<double> outsideDiameterOf(const Calculation& calculation);

// The elastic forces a plane layout offers to the anchor load; none for
// the others.
std::vector<ElasticOffer> elasticOffersOf(const Calculation& calculation);

}  // namespace natcomp
