#pragma once

#include <string>

namespace natcomp {

// A case's message as the command line gives it. The screens answer a
// material that the lookup does not know with their "no data for this
// temperature" message; typed on the command line (" 20", "Q235") it is
// named for what it is: "未知材质：Q235（可用：Q235-A、20、10）". Any other
// message stays as it is.
std::string namingUnknownMaterial(std::string message, const std::string& material);

}  // namespace natcomp
