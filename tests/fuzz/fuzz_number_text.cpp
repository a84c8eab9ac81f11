// The numeric-text test and number reading, against a second reading of the
// grammar and against strtod.
#include "core/runtime/NumberText.h"
#include "core/runtime/Value.h"
#include "support/Check.h"
#include "support/Grammar.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The same double, the sign of zero included.
bool identical(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace natcomp;
    using namespace natcomp::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Inputs inputs{{"text", text}};

    // The result must agree with the grammar reading, with isNumeric on a Value holding the same
    // text, and with whether parseNumber yields a number.
    const bool accepted = isNumericText(text);
    FUZZ_CHECK(accepted == grammarAccepts(text), inputs);
    FUZZ_CHECK(isNumeric(Value{text}) == accepted, inputs);
    const std::optional<double> number = parseNumber(text);
    FUZZ_CHECK(number.has_value() == accepted, inputs);
    if (!accepted) {
        FUZZ_CHECK(std::isnan(toDouble(Value{text})), inputs);
        return 0;
    }

    const double reference = strtodReading(text);
    // identical compares bytes, so -0 against +0 fails here.
    FUZZ_CHECK(identical(*number, reference), inputs);
    FUZZ_CHECK(identical(toDouble(Value{text}), reference), inputs);

    const std::optional<float> single = toSingle(*number);
    // toSingle must refuse exactly the magnitudes above FLT_MAX, infinity included; 3e38 must
    // equal its plain float cast, while 1e39 has none.
    FUZZ_CHECK(single.has_value() == (std::fabs(reference) <= FLT_MAX), inputs);
    if (single)
        FUZZ_CHECK(*single == static_cast<float>(reference), inputs);
    return 0;
}
