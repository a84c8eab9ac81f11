#pragma once

namespace natcomp {

// The program's version, "1.1.0".
const char* programVersion();

}  // namespace natcomp
