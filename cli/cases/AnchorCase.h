#pragma once

#include "cli/cases/Case.h"
#include "core/roads/anchor/AnchorInput.h"

#include <string>
#include <variant>

namespace natcomp {

// The anchor calculator's texts from a case of the anchor layout, as the
// screen would hold them: "water" and "steam" stand for the entries of the
// medium list and "steel", "ptfe" and "rolling" for those of the support
// list (any other text is taken as typed, a density or a μ); a side is
// present when its length is given, its compensation is the elastic force
// or the axial compensator given, and inputs left out take the screen's
// initial texts. A blank text counts as not given (a batch file's empty
// cell). The pressure end is set by any text but "0", "no" and "false".
// A text names the first input that contradicts another or belongs to a
// side without its length.
std::variant<AnchorInput, std::string> anchorInputOf(const Case& c);

}  // namespace natcomp
