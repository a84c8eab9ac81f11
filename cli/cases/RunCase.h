#pragma once

#include "cli/cases/Case.h"
#include "cli/cases/CaseResult.h"
#include "cli/cases/ScratchPlace.h"

#include <string>

namespace natcomp {

// Runs a case through the calculation road of its screen: the same checks
// in the same order, the same messages, the same label texts, but for a
// material that the lookup does not know, which is named as such ("未知材质：").
// A spatial case passes its coordinate text through the scratch file.
// The calculation behind the labels is kept in the result when asked for
// (for the analysis and the sheet; a batch needs only the labels).
enum class KeepCalculation { No, Yes };
CaseResult runCase(const Case& c, const ScratchPlace& scratch, KeepCalculation keep = KeepCalculation::No);

}  // namespace natcomp
