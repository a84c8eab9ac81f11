/*
 * Returns the message of the first check that fails, so when several inputs are wrong the order of
 * the checks decides which message is shown.
 */
#include "core/roads/BendChecks.h"

#include "core/roads/Messages.h"
#include "core/roads/SecondMoment.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

const char* checkBendInputs(std::initializer_list<double> arms, double outsideDiameter, double wallThickness,
                            double tMedium, double tAmbient)
{
    // !(arm > 0) also rejects NaN, which a test of arm <= 0 would let through.
    for (double arm : arms)
        if (!(arm > 0))
            return messages::kLengthWrong;
    if (!pipeSizeValid(outsideDiameter, wallThickness))
        return messages::kPipeSizeWrong;
    if (tMedium < tAmbient)
        return messages::kMediumBelowAmbient;
    // The range checks run last, so a negative arm reports the length message rather than the
    // range one.
    for (double arm : arms)
        if (!toSingle(arm))
            return messages::kNumberOutOfRange;
    if (!toSingle(tMedium) || !toSingle(tAmbient))
        return messages::kNumberOutOfRange;
    return nullptr;
}

}  // namespace natcomp
