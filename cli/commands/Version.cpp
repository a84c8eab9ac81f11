/*
 * Returns the version text that the NATCOMP_VERSION macro supplies at build time.
 */
#include "cli/commands/Version.h"

namespace natcomp {

const char* programVersion() { return NATCOMP_VERSION; }

}  // namespace natcomp
