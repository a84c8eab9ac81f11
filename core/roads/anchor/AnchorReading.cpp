#include "core/roads/anchor/AnchorReading.h"

#include "core/roads/Messages.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/ShownFigure.h"
#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/AnchorLists.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

namespace {

enum class Bound { Any, NotNegative, Positive, ZeroToOne };

// Reads fields until the first one fails, whose message it keeps.
class FieldReader {
public:
    explicit FieldReader(std::string& message) : message_(message) {}

    bool fail(std::string message)
    {
        message_ = std::move(message);
        return false;
    }

    bool number(double& value, const std::string& text, AnchorField field, Bound bound,
                std::optional<AnchorSide> side = std::nullopt)
    {
        const auto problem = [&](const char* what) { return fail(anchorFieldMessage(field, side, what)); };
        if (!isNumericText(text))
            return problem(messages::kDataWrong);
        value = *parseNumber(text);
        if (!showable(value))
            return problem(messages::kNumberOutOfRange);
        if (bound == Bound::Positive && !(value > 0))
            return problem(messages::kFieldNotPositive);
        if ((bound == Bound::NotNegative || bound == Bound::ZeroToOne) && value < 0)
            return problem(bound == Bound::ZeroToOne ? messages::kFieldOutsideZeroToOne : messages::kFieldNegative);
        if (bound == Bound::ZeroToOne && value > 1)
            return problem(messages::kFieldOutsideZeroToOne);
        return true;
    }

    // An entry of the field's list stands for its value; any other text is
    // a number typed instead, not negative.
    bool listed(double& value, const std::string& text, std::optional<double> entry, AnchorField field,
                std::optional<AnchorSide> side = std::nullopt)
    {
        if (!entry)
            return number(value, text, field, Bound::NotNegative, side);
        value = *entry;
        return true;
    }

    // An empty field (blanks only) stays empty.
    bool optionalNumber(std::optional<double>& value, const std::string& text, AnchorField field, Bound bound,
                        AnchorSide side)
    {
        if (isBlankText(text))
            return true;
        double number = 0;
        if (!this->number(number, text, field, bound, side))
            return false;
        value = number;
        return true;
    }

private:
    std::string& message_;
};

bool readSide(FieldReader& reader, const AnchorSideInput& in, AnchorSide side, std::optional<SideRun>& run)
{
    if (!in.present)
        return true;
    SideRun& r = run.emplace();
    r.compensation = in.compensation;
    r.pressureEnd = in.pressureEnd;
    if (!reader.number(r.length, in.length, AnchorField::Length, Bound::NotNegative, side) ||
        !reader.listed(r.mu, in.support, supportFriction(in.support), AnchorField::Support, side))
        return false;
    switch (in.compensation) {
    case Compensation::Elastic:
        return reader.number(r.elastic, in.elastic, AnchorField::Elastic, Bound::NotNegative, side) &&
               reader.number(r.lateral, in.lateral, AnchorField::Lateral, Bound::NotNegative, side);
    case Compensation::Axial:
        return reader.number(r.stiffness, in.stiffness, AnchorField::Stiffness, Bound::NotNegative, side) &&
               reader.optionalNumber(r.movement, in.movement, AnchorField::Movement, Bound::Any, side) &&
               (!in.pressureEnd || reader.number(r.area, in.area, AnchorField::Area, Bound::Positive, side));
    case Compensation::None:
        break;
    }
    return true;
}

bool endsUnbalanced(const AnchorSideInput& side) { return side.present && side.pressureEnd; }

}  // namespace

AnchorReading readAnchorInput(const AnchorInput& in)
{
    AnchorReading reading;
    AnchorData& d = reading.data;
    FieldReader reader(reading.message);
    if (!in.left.present && !in.right.present) {
        reader.fail(messages::kNoAnchorSide);
        return reading;
    }

    if (!reader.number(d.diameter, in.diameter, AnchorField::Diameter, Bound::Positive) ||
        !reader.number(d.wall, in.wall, AnchorField::Wall, Bound::Positive))
        return reading;
    if (!pipeSizeValid(d.diameter, d.wall)) {
        reader.fail(messages::kPipeSizeWrong);
        return reading;
    }
    if (!reader.number(d.medium, in.medium, AnchorField::Medium, Bound::Any) ||
        !reader.number(d.ambient, in.ambient, AnchorField::Ambient, Bound::Any))
        return reading;
    if (d.medium < d.ambient) {
        reader.fail(messages::kMediumBelowAmbient);
        return reading;
    }
    if (endsUnbalanced(in.left) || endsUnbalanced(in.right))
        if (!reader.number(d.pressure, in.pressure, AnchorField::Pressure, Bound::NotNegative))
            return reading;
    if (!reader.listed(d.density, in.fluid, fluidDensity(in.fluid), AnchorField::Fluid) ||
        !reader.number(d.insulation, in.insulation, AnchorField::Insulation, Bound::NotNegative))
        return reading;
    if (in.left.present && in.right.present)
        if (!reader.number(d.factor.emplace(), in.factor, AnchorField::Factor, Bound::ZeroToOne))
            return reading;

    if (readSide(reader, in.left, AnchorSide::Left, d.left))
        readSide(reader, in.right, AnchorSide::Right, d.right);
    return reading;
}

}  // namespace natcomp
