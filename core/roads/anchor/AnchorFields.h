#pragma once

#include "core/roads/anchor/AnchorInput.h"

#include <optional>
#include <string>

namespace natcomp {

// The fields of the anchor calculator, in the order they are read: the
// pipe and its conditions, then the fields of each side.
enum class AnchorField {
    Diameter,
    Wall,
    Material,
    Medium,
    Ambient,
    Pressure,
    Fluid,
    Insulation,
    Factor,
    Length,
    Support,
    Elastic,
    Lateral,
    Stiffness,
    Movement,
    Area,
};

enum class AnchorSide { Left, Right };

// One field as the user meets it: the name that its caption and its
// messages use, its unit, the key of its command-line option and batch
// column (a side's fields carry the side's key in front: "left-length"), and
// the text its box starts with.
struct AnchorFieldSpec {
    const char* name;         // "滑动长度L"
    const char* unit;         // "m"; empty when it has none
    const char* key;          // "length"
    const char* initialText;  // "" when the box starts empty
    bool perSide;
};

const AnchorFieldSpec& anchorFieldSpec(AnchorField field);

// The caption beside the field's box: its name, its unit in brackets, a
// full-width colon: "滑动长度L(m)：", "管道材质：".
std::string anchorCaption(AnchorField field);

const char* sideName(AnchorSide side);  // "左侧", "右侧"
const char* sideKey(AnchorSide side);   // "left", "right"

// The message that names a field (and its side) with a problem:
// "左侧滑动长度L" + "不能为负".
std::string anchorFieldMessage(AnchorField field, std::optional<AnchorSide> side, const char* problem);

// The captions of a side's option buttons.
const char* compensationCaption(Compensation compensation);
const char* runEndCaption(bool pressureEnd);

}  // namespace natcomp
