/*
 * Turns one calculation, of any Calculation alternative, and a stress analysis into CheckOutcome
 * values. conclude then folds them into one overall verdict. The compensation result comes from
 * comparing each layout's verdict text with the adequate text. A stress check that carried a
 * message counts as not run.
 */
#include "core/analysis/Conclusion.h"

namespace natcomp {

namespace {

CheckOutcome::Result resultOf(bool holds) { return holds ? CheckOutcome::Result::Holds : CheckOutcome::Result::Fails; }

}  // namespace

CheckOutcome compensationOutcome(const Calculation& calculation)
{
    CheckOutcome outcome{kCompensationCheckName, CheckOutcome::Result::NotChecked, {}};
    if (const auto* c = std::get_if<LBendCalculation>(&calculation)) {
        outcome.verdict = c->result.verdict.text;
        // L- and Z-bends hold exactly when their verdict text equals adequate().text.
        outcome.result = resultOf(c->result.verdict.text == adequate().text);
    } else if (const auto* c = std::get_if<ZBendCalculation>(&calculation)) {
        outcome.verdict = c->result.verdict.text;
        outcome.result = resultOf(c->result.verdict.text == adequate().text);
    } else if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation)) {
        // Without the compensation option the square loop stays NotChecked but shows its result's
        // verdict.
        if (c->compensation) {
            outcome.verdict = c->compensation->verdict;
            outcome.result = resultOf(c->compensation->verdict == kCompensationAdequate);
        } else {
            outcome.verdict = c->result.verdict;
        }
    } else {
        // Not compensated, the screen writes "自然补偿" and its remark "不合格 ".
        const SpatialResult& r = std::get<SpatialCalculation>(calculation).result;
        const bool holds = r.verdict.text == kCompensationAdequate;
        outcome.verdict =
            holds ? r.verdict.text : r.verdict.text + r.remark.substr(0, r.remark.find_last_not_of(' ') + 1);
        outcome.result = resultOf(holds);
    }
    return outcome;
}

CheckOutcome stressOutcome(const PlaneAnalysis& analysis)
{
    CheckOutcome outcome{kStressCheckName, CheckOutcome::Result::NotChecked, analysis.verdict.text};
    // A message overrides the verdict with kStressNotChecked. A verdict matching neither text also
    // stays NotChecked but keeps its own wording.
    if (!analysis.message.empty())
        outcome.verdict = kStressNotChecked;
    else if (analysis.verdict.text == kStressAdequate)
        outcome.result = CheckOutcome::Result::Holds;
    else if (analysis.verdict.text == kStressInadequate)
        outcome.result = CheckOutcome::Result::Fails;
    return outcome;
}

CheckOutcome stressOutcome(const RouteResult& route)
{
    // Unlike the plane overload, the verdict starts as kStressNotChecked and is replaced only once
    // the route has no message.
    CheckOutcome outcome{kStressCheckName, CheckOutcome::Result::NotChecked, kStressNotChecked};
    if (!route.message.empty())
        return outcome;
    outcome.verdict = route.verdict.text;
    if (route.verdict.text == kStressAdequate)
        outcome.result = CheckOutcome::Result::Holds;
    else if (route.verdict.text == kStressInadequate)
        outcome.result = CheckOutcome::Result::Fails;
    return outcome;
}

Conclusion conclude(std::vector<CheckOutcome> checks)
{
    Conclusion conclusion;
    bool ran = false;
    bool fails = false;
    for (const CheckOutcome& check : checks) {
        if (check.result == CheckOutcome::Result::NotChecked) {
            // Names of skipped checks are joined by "、", e.g. "补偿校核、应力校核".
            if (!conclusion.notChecked.empty())
                conclusion.notChecked += "、";
            conclusion.notChecked += check.name;
            continue;
        }
        ran = true;
        fails = fails || check.result == CheckOutcome::Result::Fails;
    }
    // Any failure wins; otherwise one check run is enough for adequate. An empty list, or one with
    // every check skipped, gives kNothingChecked in kBlue.
    conclusion.overall = fails ? inadequate() : ran ? adequate() : Verdict{kNothingChecked, kBlue};
    conclusion.checks = std::move(checks);
    return conclusion;
}

}  // namespace natcomp
