#pragma once

#include <functional>
#include <optional>

namespace natcomp {

// The smallest whole number of steps n in 1 … largest whose stress is within
// the allowable one: n doubles from 1 until the stress is within it, then
// the bracket is halved down to one step. The search holds only where the
// stress falls as n grows, so every n tried must show that.
struct StepSearch {
    enum class Outcome {
        Found,       // steps is the smallest n within the allowable
        NoneWithin,  // not even n = largest is within it
        NotFalling,  // a larger n tried gave a larger stress
        Stopped,     // a stress could not be formed
    };
    Outcome outcome = Outcome::Stopped;
    int steps = 0;
    std::optional<double> lowerStress;  // the stress of steps − 1, when steps > 1
};

// stressAt gives the stress of n steps, or nothing when it cannot be formed.
StepSearch searchSmallestSteps(int largest, double allowable,
                               const std::function<std::optional<double>(int)>& stressAt);

}  // namespace natcomp
