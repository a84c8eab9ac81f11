#pragma once

namespace natcomp {

// Registers the built-in diagrams (they live in a static library, whose
// resource registration the linker would otherwise drop). Safe to call
// any number of times.
void ensureResourcesLoaded();

}  // namespace natcomp
