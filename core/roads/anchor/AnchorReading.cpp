#include "core/roads/anchor/AnchorReading.h"

#include "core/roads/Messages.h"
#include "core/roads/SecondMoment.h"
#include "core/roads/ShownFigure.h"
#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/AnchorLists.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

namespace {

enum class Bound { Any, NotNegative, Positive, ZeroToOne };

// The problem of a number outside its field's bounds; nullptr within them.
const char* outOfBounds(double value, Bound bound)
{
    switch (bound) {
    case Bound::NotNegative:
        return value < 0 ? messages::kFieldNegative : nullptr;
    case Bound::Positive:
        return value > 0 ? nullptr : messages::kFieldNotPositive;
    case Bound::ZeroToOne:
        return value >= 0 && value <= 1 ? nullptr : messages::kFieldOutsideZeroToOne;
    case Bound::Any:
        break;
    }
    return nullptr;
}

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
        const char* problem = nullptr;
        if (!isNumericText(text))
            problem = messages::kDataWrong;
        else if (value = *parseNumber(text); !showable(value))
            problem = messages::kNumberOutOfRange;
        else
            problem = outOfBounds(value, bound);
        return !problem || fail(anchorFieldMessage(field, side, problem));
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
    bool optionalNumber(std::optional<double>& value, const std::string& text, AnchorField field, AnchorSide side)
    {
        if (isBlankText(text))
            return true;
        return number(value.emplace(), text, field, Bound::Any, side);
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
               reader.optionalNumber(r.movement, in.movement, AnchorField::Movement, side) &&
               (!in.pressureEnd || reader.number(r.area, in.area, AnchorField::Area, Bound::Positive, side));
    case Compensation::None:
        break;
    }
    return true;
}

bool endsUnbalanced(const AnchorSideInput& side) { return side.present && side.pressureEnd; }

// The pipe and its conditions, and the factor when both sides are present.
bool readLine(FieldReader& reader, const AnchorInput& in, AnchorData& d)
{
    if (!reader.number(d.diameter, in.diameter, AnchorField::Diameter, Bound::Positive) ||
        !reader.number(d.wall, in.wall, AnchorField::Wall, Bound::Positive))
        return false;
    if (!pipeSizeValid(d.diameter, d.wall))
        return reader.fail(messages::kPipeSizeWrong);
    if (!reader.number(d.medium, in.medium, AnchorField::Medium, Bound::Any) ||
        !reader.number(d.ambient, in.ambient, AnchorField::Ambient, Bound::Any))
        return false;
    if (d.medium < d.ambient)
        return reader.fail(messages::kMediumBelowAmbient);
    if ((endsUnbalanced(in.left) || endsUnbalanced(in.right)) &&
        !reader.number(d.pressure, in.pressure, AnchorField::Pressure, Bound::NotNegative))
        return false;
    if (!reader.listed(d.density, in.fluid, fluidDensity(in.fluid), AnchorField::Fluid) ||
        !reader.number(d.insulation, in.insulation, AnchorField::Insulation, Bound::NotNegative))
        return false;
    return !(in.left.present && in.right.present) ||
           reader.number(d.factor.emplace(), in.factor, AnchorField::Factor, Bound::ZeroToOne);
}

}  // namespace

AnchorReading readAnchorInput(const AnchorInput& in)
{
    AnchorReading reading;
    FieldReader reader(reading.message);
    AnchorData& d = reading.data;
    if (!in.left.present && !in.right.present)
        reader.fail(messages::kNoAnchorSide);
    else if (readLine(reader, in, d) && readSide(reader, in.left, AnchorSide::Left, d.left))
        readSide(reader, in.right, AnchorSide::Right, d.right);
    return reading;
}

}  // namespace natcomp
