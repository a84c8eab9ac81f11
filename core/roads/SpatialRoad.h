#pragma once

#include "core/modules/xpengzhang.h"
#include "core/roads/Verdict.h"

#include <optional>
#include <string>
#include <tuple>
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
    // False where the program has no folder for the scratch file (no home):
    // the check then ends where it would write it, as when it cannot.
    bool scratchUsable = true;
};

// Whether two sets of texts are the same, field by field.
inline bool operator==(const SpatialInput& a, const SpatialInput& b)
{
    return std::tie(a.medium, a.ambient, a.diameter, a.material, a.nodeCount, a.coordinates, a.scratchPath) ==
           std::tie(b.medium, b.ambient, b.diameter, b.material, b.nodeCount, b.coordinates, b.scratchPath);
}
inline bool operator!=(const SpatialInput& a, const SpatialInput& b) { return !(a == b); }

// One node of the run: its coordinates relative to the node before it (m).
struct SpatialLeg {
    double x = 0;
    double y = 0;
    double z = 0;
};

// Either a message to show (and no label changes) or the panel's texts.
struct SpatialResult {
    std::string message;
    std::string figure;               // lbljg1: R
    std::string sign;                 // lblfh: "≤" or ">"
    Verdict verdict;                  // lbljg2
    std::string remark;               // lblxs
    std::optional<Rgb> remarkColour;  // nothing: lblxs keeps the colour it has

    // The numbers behind the labels, on success.
    std::vector<SpatialLeg> legs;           // as read back from the scratch file
    double alpha = 0;                       // α at the medium temperature (10^-6 per °C)
    double modulus = 0;                     // E, tested only (10^6 kgf/cm²)
    std::vector<MaterialRow> materialRows;  // the material table's rows they were taken from
    double nominalDiameter = 0;             // D (mm)
    double developedLength = 0;             // L (m)
    double straightDistance = 0;            // U (m)
    double elongation = 0;                  // ΔL (cm)
    double figureValue = 0;                 // R, unrounded
};

// The spatial compensation check: writes the coordinate text to the scratch
// file, reads the node legs back and judges R against the limit.
SpatialResult calculateSpatial(const SpatialInput& input);

}  // namespace natcomp
