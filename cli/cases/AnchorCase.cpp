/*
 * Turns a case's texts into the anchor calculator's input, one side at a time. Reader treats a
 * blank text as not given, fills left-out inputs with initial texts and maps list keywords to
 * their entries. side() reads one side through a SideFields table, so left and right share one
 * code path. The first contradiction found is written to problem and stops the reading, and
 * anchorInputOf then returns that text instead of the input.
 */
#include "cli/cases/AnchorCase.h"

#include "core/roads/PipeCatalogue.h"
#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/AnchorLists.h"

#include <optional>

namespace natcomp {

namespace {

// The entry of a list whose keyword the text is; the text itself otherwise.
template <class Entry>
std::string entryText(const std::vector<Entry>& entries, const std::string& given)
{
    // The text is compared without its blanks, but it is returned as given when no keyword
    // matches, so " 7.85 " stays " 7.85 ".
    for (const Entry& entry : entries)
        if (trimmed(given) == entry.keyword)
            return entry.text;
    return given;
}

// A side's fields, in the order of the Field enumeration.
struct SideFields {
    Field length, support, mu, elastic, stiffness, movement, area, pressureEnd;
};

constexpr SideFields kLeft{Field::LeftLength,      Field::LeftSupport,          Field::LeftMu,
                           Field::LeftElastic,     Field::LeftBellowsStiffness, Field::LeftBellowsMovement,
                           Field::LeftBellowsArea, Field::LeftPressureEnd};
constexpr SideFields kRight{Field::RightLength,      Field::RightSupport,          Field::RightMu,
                            Field::RightElastic,     Field::RightBellowsStiffness, Field::RightBellowsMovement,
                            Field::RightBellowsArea, Field::RightPressureEnd};

class Reader {
public:
    explicit Reader(const Case& c) : case_(c) {}

    std::optional<std::string> given(Field field) const
    {
        const std::optional<std::string>& text = case_.texts[indexOf(field)];
        // A text that is present but blank, such as an empty batch cell, counts the same as an
        // absent one.
        if (!text || trimmed(*text).empty())
            return std::nullopt;
        return text;
    }
    std::string text(Field field, const char* initial = "") const { return given(field).value_or(initial); }
    bool isSet(Field field) const { return given(field).has_value(); }

    bool flag(Field field) const
    {
        const std::optional<std::string> text = given(field);
        if (!text)
            return false;
        const std::string word = trimmed(*text);
        // Only these three words switch the flag off, and they are compared exactly, so "NO" or
        // "off" switch it on.
        return word != "0" && word != "no" && word != "false";
    }

    AnchorSideInput side(const SideFields& f, std::string& problem) const
    {
        const auto together = [&](Field field, Field with) {
            problem = std::string(fieldName(field)) + " 要与 " + fieldName(with) + " 一起给";
        };
        const auto onlyOne = [&](Field a, Field b) {
            problem = std::string(fieldName(a)) + " 与 " + fieldName(b) + " 只能给一个";
        };
        AnchorSideInput in;
        in.present = isSet(f.length);
        // Without a length the side is absent. The first other field of that side that is set
        // gives a problem; for example, a left μ with no left length names both fields.
        if (!in.present) {
            for (Field field : {f.support, f.mu, f.elastic, f.stiffness, f.movement, f.area, f.pressureEnd})
                if (isSet(field)) {
                    together(field, f.length);
                    break;
                }
            return in;
        }
        in.length = text(f.length);
        if (isSet(f.support) && isSet(f.mu)) {
            onlyOne(f.support, f.mu);
            return in;
        }
        // A μ is taken as typed, and a support keyword becomes its entry's text; when neither is
        // given, kInitialSupport is used.
        in.support = isSet(f.mu)        ? text(f.mu)
                     : isSet(f.support) ? entryText(supportEntries(), text(f.support))
                                        : std::string(kInitialSupport);
        const bool elastic = isSet(f.elastic);
        const bool axial = isSet(f.stiffness);
        if (elastic && axial) {
            onlyOne(f.elastic, f.stiffness);
            return in;
        }
        // Movement and area belong to the axial compensator, so either one given without the
        // stiffness is a problem.
        for (Field field : {f.movement, f.area})
            if (!axial && isSet(field)) {
                together(field, f.stiffness);
                return in;
            }
        in.compensation = elastic ? Compensation::Elastic : axial ? Compensation::Axial : Compensation::None;
        in.elastic = text(f.elastic);
        // The lateral text is always the initial text from the field spec.
        in.lateral = anchorFieldSpec(AnchorField::Lateral).initialText;
        in.stiffness = text(f.stiffness);
        in.movement = text(f.movement);
        in.area = text(f.area);
        in.pressureEnd = flag(f.pressureEnd);
        return in;
    }

private:
    const Case& case_;
};

}  // namespace

std::variant<AnchorInput, std::string> anchorInputOf(const Case& c)
{
    const Reader reader(c);
    AnchorInput in;
    // These five come straight from Case::text, so a blank text stays blank here instead of
    // falling back to an initial text.
    in.diameter = c.text(Field::Od);
    in.wall = c.text(Field::Wall);
    in.material = c.text(Field::Material);
    in.medium = c.text(Field::Tm);
    in.ambient = c.text(Field::Ta);
    in.pressure = reader.text(Field::Pressure);
    in.fluid = reader.isSet(Field::Medium) ? entryText(fluidEntries(), reader.text(Field::Medium))
                                           : std::string(kInitialFluid);
    in.insulation = reader.text(Field::Insulation, anchorFieldSpec(AnchorField::Insulation).initialText);
    in.factor = reader.text(Field::Factor, anchorFieldSpec(AnchorField::Factor).initialText);
    std::string problem;
    in.left = reader.side(kLeft, problem);
    // The right side is read only when the left has no problem, so the message names the left
    // side's first problem.
    if (problem.empty())
        in.right = reader.side(kRight, problem);
    if (!problem.empty())
        return problem;
    return in;
}

}  // namespace natcomp
