#include "cli/cases/Case.h"

namespace natcomp {

const std::string& Case::text(Field field) const
{
    static const std::string empty;
    const std::optional<std::string>& value = texts[indexOf(field)];
    return value ? *value : empty;
}

std::optional<LoopOption> loopOptionNamed(std::string_view name)
{
    if (name == "none")
        return LoopOption::NotChecked;
    if (name == "spatial")
        return LoopOption::SpatialCheck;
    if (name == "chart")
        return LoopOption::Chart;
    return std::nullopt;
}

std::variant<Case, CaseProblem> makeCase(const LayoutSpec& spec, FieldTexts&& given)
{
    // Made in place and returned as the one result, so that the texts are
    // not moved again.
    std::variant<Case, CaseProblem> made(std::in_place_type<Case>);
    Case& result = std::get<Case>(made);
    result.spec = &spec;
    for (const LayoutInput& input : spec.inputs) {
        std::optional<std::string>& text = given[indexOf(input.field)];
        // The check is a keyword that names an option button, not a typed
        // text: read without blanks, and left empty the first option stays
        // selected.
        if (text && input.field == Field::Check) {
            text = trimmed(*text);
            if (text->empty())
                text.reset();
        }
        if (text) {
            result.texts[indexOf(input.field)] = std::move(*text);
        } else if (input.required) {
            made = CaseProblem{CaseProblem::Kind::MissingInput, input.field, {}};
            return made;
        } else if (input.initialText) {
            result.texts[indexOf(input.field)] = input.initialText;
        }
    }
    if (spec.layout == Layout::Loop) {
        std::string check = result.text(Field::Check);
        const std::optional<LoopOption> option = loopOptionNamed(check);
        // The screen asks for the nominal diameter; a case must bring it.
        const bool dnMissing = option == LoopOption::SpatialCheck && !result.texts[indexOf(Field::Dn)];
        if (!option)
            made = CaseProblem{CaseProblem::Kind::UnknownCheck, Field::Check, std::move(check)};
        else if (dnMissing)
            made = CaseProblem{CaseProblem::Kind::MissingInput, Field::Dn, {}};
    }
    return made;
}

}  // namespace natcomp
