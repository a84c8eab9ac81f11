#pragma once

#include "core/analysis/PlaneAnalysis.h"
#include "core/analysis/frame/RouteResult.h"
#include "core/roads/Calculation.h"

#include <string>
#include <vector>

namespace natcomp {

// One check of a calculation and how it came out, with the verdict as the
// screen or the stress check shows it.
struct CheckOutcome {
    enum class Result { Holds, Fails, NotChecked };
    std::string name;  // 补偿校核 or 应力校核
    Result result = Result::NotChecked;
    std::string verdict;
};

// The overall conclusion: 合格 only when every check that ran holds,
// 不合格 when one of them fails, 未校核 when none ran; the checks that did not
// run are named.
struct Conclusion {
    std::vector<CheckOutcome> checks;
    Verdict overall;
    std::string notChecked;  // the names of the checks that did not run, joined by "、"
};

inline constexpr const char* kCompensationCheckName = "补偿校核";
inline constexpr const char* kStressCheckName = "应力校核";
inline constexpr const char* kNothingChecked = "未校核";

// The screen's own compensation check: the L-bend's short arm, the Z-bend's
// l2max, the square loop's spatial criterion when its option asked for it
// (the other options check nothing), the spatial run's criterion.
CheckOutcome compensationOutcome(const Calculation& calculation);

// The stress check of a plane layout's analysis; one with a message did not run.
CheckOutcome stressOutcome(const PlaneAnalysis& analysis);
// The stress check of a route's beam model; one that gave a message did not run.
CheckOutcome stressOutcome(const RouteResult& route);

Conclusion conclude(std::vector<CheckOutcome> checks);

}  // namespace natcomp
