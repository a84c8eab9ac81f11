/*
 * Writes the anchor calculator's forces and senses as the texts it shows: forces in kgf, or
 * converted to kN, at fixed decimals, and senses as fixed phrases.
 */
#include "core/roads/anchor/AnchorTexts.h"

#include "core/roads/anchor/AnchorUnits.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

std::string kgfText(double kgf) { return formatFixed(kgf, 2); }

std::string kilonewtonText(double kgf) { return formatFixed(kilonewtons(kgf), 3); }

// None, and any value outside the listed cases, falls through to "无".
const char* loadSenseText(LoadSense sense)
{
    switch (sense) {
    case LoadSense::TowardLeft:
        return "指向左侧管段（右侧为主）";
    case LoadSense::TowardRight:
        return "指向右侧管段（左侧为主）";
    case LoadSense::Either:
        return "两侧相等，两个方向均可能";
    case LoadSense::None:
        break;
    }
    return "无";
}

const char* sideSenseText(SideSense sense)
{
    switch (sense) {
    case SideSense::Pushes:
        return "推向固定支架";
    case SideSense::Pulls:
        return "拉离固定支架";
    case SideSense::None:
        break;
    }
    return "无";
}

}  // namespace natcomp
