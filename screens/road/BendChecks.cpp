/*
 * Shared input check for the L and Z bend calculators: it returns the message of the first rule
 * broken, or null when all hold, so the order of the checks decides which message a set of bad
 * inputs shows.
 */
#include "screens/road/BendChecks.h"

#include "screens/road/Messages.h"
#include "screens/road/PipeCatalogue.h"
#include "shell/runtime/NumberText.h"

namespace natcomp {

const char* checkBendInputs(std::initializer_list<double> arms, double outsideDiameter, double wallThickness,
                            double tMedium, double tAmbient)
{
    for (double arm : arms)
        if (!(arm > 0))
            return messages::kLengthWrong;
    if (!pipeSizeValid(outsideDiameter, wallThickness))
        return messages::kPipeSizeWrong;
    if (tMedium < tAmbient)
        return messages::kMediumBelowAmbient;
    for (double arm : arms)
        if (!toSingle(arm))
            return messages::kOutOfRange;
    if (!toSingle(tMedium) || !toSingle(tAmbient))
        return messages::kOutOfRange;
    return nullptr;
}

}  // namespace natcomp
