#include "core/roads/UnitElongation.h"

namespace natcomp {

double unitElongation(double tMedium, double tAmbient, double alpha) { return 1e-4 * alpha * (tMedium - tAmbient); }

}  // namespace natcomp
