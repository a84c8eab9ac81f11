/*
 * Maps each Field to its option or column name and back by position in one name table, whose order
 * must follow the enum's order, and trims blanks from names and keywords as they are read.
 * fieldName indexes the table directly, while fieldNamed scans it from the start for an exact
 * match. No state changes after start-up, so the calls may come in any order.
 */
#include "core/roads/LayoutField.h"

namespace natcomp {

namespace {

// Entry i names the Field whose value is i, so a Field added to the enum needs its name at the
// same position here.
constexpr std::array<const char*, kFieldCount> kNames = {"tm",
                                                         "ta",
                                                         "l",
                                                         "l1",
                                                         "l2",
                                                         "l3",
                                                         "b",
                                                         "h",
                                                         "od",
                                                         "wall",
                                                         "material",
                                                         "k",
                                                         "check",
                                                         "dn",
                                                         "nodes",
                                                         "coords",
                                                         "pressure",
                                                         "medium",
                                                         "insulation",
                                                         "factor",
                                                         "left-length",
                                                         "left-support",
                                                         "left-mu",
                                                         "left-elastic",
                                                         "left-bellows-stiffness",
                                                         "left-bellows-movement",
                                                         "left-bellows-area",
                                                         "left-pressure-end",
                                                         "right-length",
                                                         "right-support",
                                                         "right-mu",
                                                         "right-elastic",
                                                         "right-bellows-stiffness",
                                                         "right-bellows-movement",
                                                         "right-bellows-area",
                                                         "right-pressure-end"};

}  // namespace

// Indexes the table by the enumerator's value: Field::Od has value 8 and gives "od".
const char* fieldName(Field field) { return kNames[indexOf(field)]; }

std::optional<Field> fieldNamed(std::string_view name)
{
    // The comparison is exact and case-sensitive, so " tm" or "TM" find nothing and callers trim
    // first. The names are distinct, so the first match is the only one.
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (name == kNames[i])
            return static_cast<Field>(i);
    // Reached for any unmatched name, the empty name included.
    return std::nullopt;
}

std::string trimmed(std::string_view text)
{
    // Only these four characters count as blanks, so a form feed or a non-breaking space stays in
    // the text.
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text trims to an empty string.
    if (first == std::string_view::npos)
        return {};
    // A non-blank character exists here, so last is at or after first.
    const auto last = text.find_last_not_of(" \t\r\n");
    // Worked case: "  l1\r\n" gives first 2 and last 3, so substr(2, 2) is "l1".
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace natcomp
