// The "0.00" pattern and the general text form, against references built on
// printf: the 15-significant-digit form rounded in whole numbers, and %.15G.
#include "core/runtime/NumberText.h"
#include "support/Check.h"
#include "support/Labels.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The value's %.14e form rounded to hundredths, halves away from zero: with
// 15 digits m and exponent e the value is m × 10^(e − 14), so the count of
// hundredths is m × 10^(e − 12), rounded in integers.
std::string referenceFixed2(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string form(buffer);
    const bool negative = form[0] == '-';
    std::string digits;
    std::size_t i = negative ? 1 : 0;
    for (; form[i] != 'e'; ++i)
        if (form[i] != '.')
            digits += form[i];
    const int shift = std::atoi(form.c_str() + i + 1) - 12;

    std::string hundredths;
    if (shift >= 0) {
        hundredths = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else if (shift < -16) {
        hundredths = "0";  // below a tenth of a hundredth
    } else {
        const std::uint64_t m = std::strtoull(digits.c_str(), nullptr, 10);
        std::uint64_t p = 1;
        for (int k = 0; k < -shift; ++k)
            p *= 10;
        const std::uint64_t rounded = m / p + (2 * (m % p) >= p ? 1 : 0);
        hundredths = std::to_string(rounded);
    }
    hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::string text =
        hundredths.substr(0, hundredths.size() - 2) + "." + hundredths.substr(hundredths.size() - 2);
    return negative && text != "0.00" ? "-" + text : text;
}

std::string referenceGeneral(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    const std::string text(buffer);
    return text == "-0" ? "0" : text;
}

// The value to format: its eight bytes as they come ('b'), a quotient n / 10^k
// that lands near the halves the pattern rounds ('q'), or a text read as a
// number (anything else).
double valueOf(FuzzedDataProvider& data, char mode)
{
    if (mode == 'b') {
        const auto bits = data.ConsumeIntegral<std::uint64_t>();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    if (mode == 'q') {
        const auto numerator = data.ConsumeIntegral<std::int64_t>();
        const int places = data.ConsumeIntegralInRange(0, 8);
        return static_cast<double>(numerator) / std::pow(10.0, places);
    }
    const std::string text = data.ConsumeRemainingBytesAsString();
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace natcomp;
    using namespace natcomp::fuzz;
    if (size == 0)
        return 0;
    FuzzedDataProvider provider(data + 1, size - 1);
    const double value = valueOf(provider, static_cast<char>(data[0]));
    char bits[32];
    std::snprintf(bits, sizeof bits, "%a", value);
    const Inputs inputs{{"value", bits}};

    const std::string fixed = formatFixed2(value);
    const std::string general = formatGeneral(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(fixed == "0.00" && general == "0", inputs);
        return 0;
    }
    FUZZ_CHECK(fixed == referenceFixed2(value), inputs);
    FUZZ_CHECK(general == referenceGeneral(value), inputs);
    if (std::fabs(value) <= kLargestShown) {
        FUZZ_CHECK(isShownFixed2(fixed), inputs);
        FUZZ_CHECK(isShownGeneral(general), inputs);
    }
    return 0;
}
