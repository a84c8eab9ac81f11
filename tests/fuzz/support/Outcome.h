#pragma once

#include "core/roads/Verdict.h"
#include "support/Check.h"

#include <optional>
#include <string>

namespace natcomp::fuzz {

// The road's message against the order of checks: the expected message; or,
// where none is expected, no message (the figures follow) or "数值超出范围"
// (figures beyond the shown range).
void checkMessage(const std::string& message, const std::optional<std::string>& expected, const Inputs& inputs);

// A bend's verdict: "合格" in dark green or "不合格" in red.
bool isBendVerdict(const Verdict& verdict);

}  // namespace natcomp::fuzz
