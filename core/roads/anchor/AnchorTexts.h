#pragma once

#include "core/roads/anchor/AnchorLoad.h"
#include "core/roads/anchor/SideLoad.h"

#include <string>

namespace natcomp {

// How the anchor calculator writes its figures and senses, on the screen,
// the sheet and the command line alike.

std::string kgfText(double kgf);         // two decimals: "6586.44"
std::string kilonewtonText(double kgf);  // the force in kN, three decimals: "64.591"

// "指向右侧管段（左侧为主）" …
const char* loadSenseText(LoadSense sense);
// "推向固定支架" …
const char* sideSenseText(SideSense sense);

}  // namespace natcomp
