#pragma once

#include <string>

namespace natcomp {

// The square-loop screen's texts that the chart reads when it opens.
struct ChartInput {
    std::string medium;      // txtjw
    std::string material;    // cbocz
    std::string ambient;     // txthw
    std::string coldSpring;  // txtlj
};

// The chart's figure: the thermal elongation per metre of pipe (mm/m),
// ((10^-3 × α) × (t_medium − t_ambient)) × k, in the general text form; or
// the chart's own no-data text.
std::string chartElongationText(const ChartInput& input);

}  // namespace natcomp
