/*
 * Runs the spatial compensation check. openRoad first tests the four numeric texts and looks up
 * the material. The coordinate text is then written to the scratch file with CR LF line ends, read
 * back, and split by readLegs into node legs. The legs' sums give the developed length and the
 * straight distance, which feed R. The result carries either a message alone or the labels' texts
 * together with the numbers behind them.
 */
#include "core/roads/SpatialRoad.h"

#include "core/roads/CoordinateText.h"
#include "core/roads/Failure.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/ShownFigure.h"
#include "core/roads/SpatialCriterion.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ScratchRoundTrip.h"

#include <cmath>
#include <vector>

namespace natcomp {

namespace {

// The typed text with its lines separated by CR LF.
std::string withCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR goes in only before an LF that lacks one, so "a\r\nb" is kept and "a\nb" becomes
        // "a\r\nb"; a lone CR stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

const std::vector<std::string>& nominalDiameters()
{
    static const std::vector<std::string> entries = {"25",  "32",  "40",  "50",  "65",   "80",   "100", "125",
                                                     "150", "200", "250", "300", "350",  "400",  "450", "500",
                                                     "600", "700", "800", "900", "1000", "1100", "1200"};
    return entries;
}

SpatialResult calculateSpatial(const SpatialInput& in)
{
    // The order of these texts fixes the order of the numbers unpacked below.
    const auto opening = openRoad<4>({in.diameter, in.nodeCount, in.ambient, in.medium}, in.medium, in.material);
    if (!opening.message.empty())
        return failure<SpatialResult>(opening.message);
    const auto [d, count, tAmbient, tMedium] = opening.numbers;
    // The count is tested before D, so a case with both wrong shows the node-count message.
    if (count < 0)
        return failure<SpatialResult>(messages::kNodeCountWrong);
    // The negated comparison rejects zero, negatives and any value that compares false.
    if (!(d > 0))
        return failure<SpatialResult>(messages::kDataWrong);

    // With no usable scratch folder, the empty optional takes the same failure path as a failed
    // write or read.
    const auto text = in.scratchUsable ? writeLineAndReadBack(in.scratchPath, withCrLf(in.coordinates))
                                       : std::optional<std::string>();
    // The message ends with the path, so the user sees which file failed.
    if (!text)
        return failure<SpatialResult>(messages::kScratchFileFailed + in.scratchPath);
    const auto legs = readLegs(*text, count);
    if (!legs)
        return failure<SpatialResult>(messages::kNodeCoordinatesWrong);

    double sx = 0, sy = 0, sz = 0;
    double ax = 0, ay = 0, az = 0;
    // The signed sums give the displacement from the first node to the last, and the absolute sums
    // count each leg as runs along the axes. For example, legs (3,0,0) and (0,4,0) give a
    // developed length of 7 and a straight distance of 5.
    for (const SpatialLeg& leg : *legs) {
        sx += leg.x;
        sy += leg.y;
        sz += leg.z;
        ax += std::fabs(leg.x);
        ay += std::fabs(leg.y);
        az += std::fabs(leg.z);
    }
    const double developed = (ax + ay) + az;
    const double straight = std::pow(sx * sx + sy * sy + sz * sz, 0.5);
    if (!std::isfinite(developed) || !std::isfinite(straight))
        return failure<SpatialResult>(messages::kNumberOutOfRange);
    // Exact equality holds when every leg runs along one axis in the same direction, as (2,0,0)
    // then (3,0,0) giving 5 and 5. The slack would then be zero.
    if (straight == developed)
        return failure<SpatialResult>(messages::kStraightLine);
    // ΔL is in cm: metres × 10^-6 × 100 gives the 1e-4. For example, U 5, α 12 and Δt 100 give 0.6
    // cm.
    const double elongation = ((straight * opening.material.alpha) * 1e-4) * (tMedium - tAmbient);
    const double figure = spatialFigure(d, elongation, developed, straight);
    // An infinite R, or one beyond single range, is reported the same way.
    if (!showable(figure))
        return failure<SpatialResult>(messages::kNumberOutOfRange);

    SpatialResult result;
    result.figure = formatFixed2(figure);
    result.legs = *legs;
    result.alpha = opening.material.alpha;
    result.modulus = opening.material.modulus;
    result.materialRows = opening.material.rows;
    result.nominalDiameter = d;
    result.developedLength = developed;
    result.straightDistance = straight;
    result.elongation = elongation;
    result.figureValue = figure;
    if (spatiallyCompensated(figure)) {
        result.sign = "≤";
        result.verdict = {kCompensationAdequate, kDarkGreen};
        result.remark = "推力未算";
    } else {
        // Only the failing branch sets remarkColour; on success lblxs keeps its current colour.
        result.sign = ">";
        result.verdict = {"自然补偿", kRed};
        result.remark = "不合格 ";
        result.remarkColour = kRed;
    }
    return result;
}

}  // namespace natcomp
