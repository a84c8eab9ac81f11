#pragma once

#include "core/roads/Verdict.h"

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// Entries of the nominal-diameter list (DN, mm), in list order, and its
// initial text, which is not among them.
const std::vector<std::string>& nominalDiameters();
inline constexpr const char* kInitialNominalDiameter = "20";

// The texts of the spatial screen's inputs, and where its coordinate text
// passes through on its way to the calculation.
struct SpatialInput {
    std::string medium;       // txtjw
    std::string ambient;      // txthw
    std::string diameter;     // cbodn
    std::string material;     // cbocz
    std::string nodeCount;    // txtjs
    std::string coordinates;  // txtxs, its lines separated by "\n"
    std::string scratchPath;  // the scratch file, UTF-8
};

// Either a message to show (and no label changes) or the panel's texts.
struct SpatialResult {
    std::string message;
    std::string figure;               // lbljg1: R
    std::string sign;                 // lblfh: "≤" or ">"
    Verdict verdict;                  // lbljg2
    std::string remark;               // lblxs
    std::optional<Rgb> remarkColour;  // nothing: lblxs keeps the colour it has
};

// The spatial compensation check: writes the coordinate text to the scratch
// file, reads the node legs back and judges R against the limit.
SpatialResult calculateSpatial(const SpatialInput& input);

}  // namespace natcomp
