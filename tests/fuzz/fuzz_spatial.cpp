// The spatial check with the fuzz data split into the screen's fields:
// where the scratch file goes ("!" below a plain file, "/" a folder, "|" a
// named pipe, any other text the usable path), then medium, ambient,
// nominal diameter, material, node count, and the rest as the coordinate
// text. The scratch file lives in a private temporary folder.
#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/roads/SpatialRoad.h"
#include "support/Check.h"
#include "support/CoordinateFields.h"
#include "support/Fields.h"
#include "support/Grammar.h"
#include "support/Labels.h"
#include "support/Oracle.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

using namespace natcomp;
using namespace natcomp::fuzz;
namespace fs = std::filesystem;

// The message that the order of checks calls for; nothing once the legs are
// read (then the figures, "不能计算一条直线" or "数值超出范围" follow).
// writes tells whether the check gets as far as the scratch file.
std::optional<std::string> expectedMessage(const SpatialInput& in, bool& writes)
{
    writes = false;
    for (const std::string* text : {&in.diameter, &in.nodeCount, &in.ambient, &in.medium})
        if (!grammarAccepts(*text))
            return messages::kDataWrong;
    if (!lookupHasData(in.medium, in.material))
        return messages::kNoTemperatureData;
    const double count = strtodReading(in.nodeCount);
    if (count < 0)
        return messages::kNodeCountWrong;
    if (!(strtodReading(in.diameter) > 0))
        return messages::kDataWrong;
    writes = true;
    if (in.scratchPath != scratchFolder().usable)
        return messages::kScratchFileFailed + in.scratchPath;
    const std::vector<std::string> fields = fieldsOf(in.coordinates);
    if (std::floor(count) > static_cast<double>(fields.size() / 3))
        return messages::kNodeCoordinatesWrong;
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(count); ++i)
        if (!grammarAccepts(fields[i]))
            return messages::kNodeCoordinatesWrong;
    return std::nullopt;
}

std::string scratchPathFor(const std::string& where)
{
    const ScratchFolder& scratch = scratchFolder();
    if (where == "!")
        return scratch.belowAFile;
    if (where == "/")
        return scratch.folder;
    if (where == "|")
        return scratch.pipe;
    return scratch.usable;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(fs::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string withoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The scratch file holds the typed text with its lines ended by CR LF, and
// one CR LF after it.
void checkScratchFile(const SpatialInput& in, const Inputs& inputs)
{
    const std::string written = fileText(in.scratchPath);
    FUZZ_CHECK(written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0, inputs);
    FUZZ_CHECK(withoutCarriageReturns(written) == withoutCarriageReturns(in.coordinates) + "\n", inputs);
    for (std::size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 1))
        FUZZ_CHECK(at > 0 && written[at - 1] == '\r', inputs);
}

// The developed length L and the straight distance U, in long double, and
// whether every leg runs one way along one axis (a straight line).
struct Line {
    long double developed = 0;
    long double straight = 0;
    bool oneWayAlongOneAxis = true;
};

Line lineOf(const SpatialInput& in)
{
    const std::vector<std::string> fields = fieldsOf(in.coordinates);
    const auto nodes = static_cast<std::size_t>(strtodReading(in.nodeCount));
    long double sum[3] = {0, 0, 0};
    int axis = -1;
    int direction = 0;
    Line line;
    for (std::size_t i = 0; i < 3 * nodes; ++i) {
        const long double value = strtodReading(fields[i]);
        sum[i % 3] += value;
        line.developed += std::fabs(value);
        if (value == 0)
            continue;
        const int sign = value > 0 ? 1 : -1;
        if (axis == -1) {
            axis = static_cast<int>(i % 3);
            direction = sign;
        } else if (axis != static_cast<int>(i % 3) || direction != sign) {
            line.oneWayAlongOneAxis = false;
        }
    }
    line.straight = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    return line;
}

void checkPanel(const SpatialInput& in, const SpatialResult& r, const Inputs& inputs)
{
    const Line line = lineOf(in);
    const bool ordinary = line.developed >= 1e-140L && line.developed <= 1e140L;
    if (r.message == messages::kStraightLine) {
        FUZZ_CHECK(!ordinary || near(line.developed, line.straight, 1e-12L), inputs);
        return;
    }
    FUZZ_CHECK(!(ordinary && line.oneWayAlongOneAxis), inputs);
    if (r.message == messages::kNumberOutOfRange)
        return;

    FUZZ_CHECK(r.message.empty() && isShownFixed2(r.figure), inputs);
    const bool adequate = r.sign == "≤";
    FUZZ_CHECK(adequate || r.sign == ">", inputs);
    if (adequate)
        FUZZ_CHECK(r.verdict.text == "补偿合格" && r.verdict.colour == kDarkGreen && r.remark == "推力未算" &&
                       !r.remarkColour,
                   inputs);
    else
        FUZZ_CHECK(r.verdict.text == "自然补偿" && r.verdict.colour == kRed && r.remark == "不合格 " &&
                       r.remarkColour == kRed,
                   inputs);
    // The sign agrees with the figure shown, and where the line's slack is
    // not lost to rounding, the figure with R recomputed.
    const double shown = labelValue(r.figure);
    if (shown < 20.795 || shown > 20.805)
        FUZZ_CHECK(adequate == (shown < 20.8), inputs);
    if (ordinary && line.developed - line.straight > 1e-3L * line.developed) {
        const MaterialProperties material = *lookUpMaterial(in.medium, in.material);
        const long double rise = strtodReading(in.medium) - strtodReading(in.ambient);
        const long double slack = line.developed - line.straight;
        const long double figure =
            line.straight * material.alpha * 1e-4L * rise * strtodReading(in.diameter) / (slack * slack);
        FUZZ_CHECK(near(shown, figure, 1e-9L, 0.005L), inputs);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string where = nextField(provider);
    SpatialInput in;
    for (std::string* field : {&in.medium, &in.ambient, &in.diameter, &in.material, &in.nodeCount})
        *field = nextField(provider);
    in.coordinates = provider.ConsumeRemainingBytesAsString();
    const ScratchFolder& scratch = scratchFolder();
    in.scratchPath = scratchPathFor(where);
    const Inputs inputs{{"scratch", in.scratchPath}, {"txtjw", in.medium},   {"txthw", in.ambient},
                        {"cbodn", in.diameter},      {"cbocz", in.material}, {"txtjs", in.nodeCount},
                        {"txtxs", in.coordinates}};

    std::error_code ignored;
    fs::remove(fs::path(scratch.usable), ignored);
    const SpatialResult r = calculateSpatial(in);
    bool writes = false;
    const std::optional<std::string> expected = expectedMessage(in, writes);
    if (expected)
        FUZZ_CHECK(r.message == *expected, inputs);
    const bool written = in.scratchPath == scratch.usable && writes;
    FUZZ_CHECK(fs::exists(fs::path(scratch.usable)) == written, inputs);
    // What stands at a path that cannot serve is left as it was.
    FUZZ_CHECK(fs::is_directory(scratch.folder) && fs::is_fifo(scratch.pipe), inputs);
    if (written)
        checkScratchFile(in, inputs);
    if (!r.message.empty())
        FUZZ_CHECK(r.figure.empty() && r.sign.empty() && r.verdict.text.empty() && r.remark.empty(), inputs);
    if (!expected)
        checkPanel(in, r, inputs);
    return 0;
}
