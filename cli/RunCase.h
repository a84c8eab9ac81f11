#pragma once

#include "cli/Case.h"
#include "cli/CaseResult.h"

#include <string>

namespace natcomp {

// Runs a case through the calculation road of its screen: the same checks
// in the same order, the same messages, the same label texts. A spatial
// case passes its coordinate text through the scratch file at scratchPath.
// The calculation behind the labels is kept in the result when asked for
// (for the analysis and the sheet; a batch needs only the labels).
enum class KeepCalculation { No, Yes };
CaseResult runCase(const Case& c, const std::string& scratchPath, KeepCalculation keep = KeepCalculation::No);

}  // namespace natcomp
