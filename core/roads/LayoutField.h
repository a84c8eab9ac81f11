#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace natcomp {

// The inputs a case can carry: the option names of the command line, which
// are also the column names of a batch file.
enum class Field {
    Tm,        // medium temperature (°C)
    Ta,        // ambient temperature (°C)
    L,         // square loop: anchor to anchor (m)
    L1,        // first arm (m); square loop: guide to the nearer leg
    L2,        // second arm (m)
    L3,        // third arm of the Z-bend (m)
    B,         // square loop width (m)
    H,         // square loop height (m)
    Od,        // outside diameter (mm)
    Wall,      // wall thickness (mm)
    Material,  // pipe material
    K,         // cold-spring coefficient
    Check,     // what the square loop does after the thrust
    Dn,        // nominal diameter (mm)
    Nodes,     // node count of a spatial run
    Coords,    // node coordinates of a spatial run
    // The anchor load: the line's conditions, then each side's run.
    Pressure,
    Medium,
    Insulation,
    Factor,
    LeftLength,
    LeftSupport,
    LeftMu,
    LeftElastic,
    LeftBellowsStiffness,
    LeftBellowsMovement,
    LeftBellowsArea,
    LeftPressureEnd,
    RightLength,
    RightSupport,
    RightMu,
    RightElastic,
    RightBellowsStiffness,
    RightBellowsMovement,
    RightBellowsArea,
    RightPressureEnd,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::RightPressureEnd) + 1;

// The texts given for a case, by field; nothing where a field was not given.
using FieldTexts = std::array<std::optional<std::string>, kFieldCount>;

inline std::size_t indexOf(Field field) { return static_cast<std::size_t>(field); }

// "tm", "ta", "l", "l1" …
const char* fieldName(Field field);

// The field of an option or column name; nothing for an unknown name.
std::optional<Field> fieldNamed(std::string_view name);

// A name or keyword (column, layout, check) as read: without blanks
// (space, tab, CR, LF) at either end. Texts of inputs are never trimmed.
std::string trimmed(std::string_view text);

}  // namespace natcomp
