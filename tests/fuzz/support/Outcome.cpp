/*
 * Shared outcome checks for the fuzz targets: a road's message against the one expected, and the
 * form of a bend's verdict.
 */
#include "support/Outcome.h"

#include "core/roads/Messages.h"

namespace natcomp::fuzz {

void checkMessage(const std::string& message, const std::optional<std::string>& expected, const Inputs& inputs)
{
    // With no message expected, both an empty message and the out-of-range one pass; any other
    // aborts with the run's inputs.
    if (expected)
        FUZZ_CHECK(message == *expected, inputs);
    else
        FUZZ_CHECK(message.empty() || message == messages::kNumberOutOfRange, inputs);
}

bool isBendVerdict(const Verdict& verdict)
{
    // Text and colour must match as a pair, so the passing text in red fails.
    return (verdict.text == "合格" && verdict.colour == kDarkGreen) ||
           (verdict.text == "不合格" && verdict.colour == kRed);
}

}  // namespace natcomp::fuzz
