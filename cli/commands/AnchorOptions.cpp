/*
 * Turns the anchor subcommand's options into the texts of an AnchorInput, as the screen would hold
 * them. List keywords become their entries' texts, and options left out take initial texts. Each
 * side is read by Reader::side, which reports contradicting options through its problem argument.
 */
#include "cli/commands/AnchorOptions.h"

#include "core/roads/PipeCatalogue.h"
#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/AnchorLists.h"

namespace natcomp {

namespace {

// The entry of a list whose keyword the text is; the text itself otherwise.
template <class Entry>
std::string entryText(const std::vector<Entry>& entries, const QString& given)
{
    // The search needs an exact keyword match: a --medium of "steam" becomes the steam entry's
    // text, while a density such as "950" is kept as typed.
    for (const Entry& entry : entries)
        if (given == QLatin1String(entry.keyword))
            return entry.text;
    return given.toStdString();
}

class Reader {
public:
    explicit Reader(const CommandOptions& options) : options_(options) {}

    bool isSet(const QString& name) const { return options_.isSet(name); }
    std::string text(const QString& name, const char* initial = "") const
    {
        // An option left out yields the initial text; an option given with an empty value stays
        // empty.
        return isSet(name) ? options_.value(name).toStdString() : std::string(initial);
    }

    // Reads one side; a usage error in problem when its options disagree.
    AnchorSideInput side(AnchorSide which, QString& problem) const
    {
        // Each option is the side's key and a dash before its name, which gives names such as
        // --left-support and --left-length.
        const QString key = QString::fromUtf8(sideKey(which)) + QLatin1Char('-');
        const auto option = [&key](const char* name) { return key + QLatin1String(name); };
        AnchorSideInput in;
        in.present = isSet(option("length"));
        // Without a length the side is absent, and any other option of that side is a usage error,
        // the first in the listed order.
        if (!in.present) {
            for (const char* name :
                 {"support", "mu", "elastic", "bellows-stiffness", "bellows-movement", "bellows-area", "pressure-end"})
                if (isSet(option(name))) {
                    problem = QStringLiteral("选项 --%1 要与 --%2 一起给").arg(option(name), option("length"));
                    return in;
                }
            return in;
        }
        in.length = text(option("length"));
        if (isSet(option("support")) && isSet(option("mu"))) {
            problem = QStringLiteral("--%1 与 --%2 只能给一个").arg(option("support"), option("mu"));
            return in;
        }
        // Only one of the mu and support options may be given. μ is taken as typed, a support
        // keyword maps to its entry's text (other text as typed), and neither gives
        // kInitialSupport.
        in.support = isSet(option("mu"))        ? text(option("mu"))
                     : isSet(option("support")) ? entryText(supportEntries(), options_.value(option("support")))
                                                : std::string(kInitialSupport);
        const bool elastic = isSet(option("elastic"));
        const bool axial = isSet(option("bellows-stiffness"));
        if (elastic && axial) {
            problem = QStringLiteral("--%1 与 --%2 只能给一个").arg(option("elastic"), option("bellows-stiffness"));
            return in;
        }
        // Movement and area belong to the axial compensator, so they are refused unless its
        // stiffness option is given.
        for (const char* name : {"bellows-movement", "bellows-area"})
            if (!axial && isSet(option(name))) {
                problem = QStringLiteral("选项 --%1 要与 --%2 一起给").arg(option(name), option("bellows-stiffness"));
                return in;
            }
        in.compensation = elastic ? Compensation::Elastic : axial ? Compensation::Axial : Compensation::None;
        in.elastic = text(option("elastic"));
        // No option sets the lateral text; it always takes its field's initial text.
        in.lateral = anchorFieldSpec(AnchorField::Lateral).initialText;
        in.stiffness = text(option("bellows-stiffness"));
        in.movement = text(option("bellows-movement"));
        in.area = text(option("bellows-area"));
        in.pressureEnd = isSet(option("pressure-end"));
        return in;
    }

private:
    const CommandOptions& options_;
};

}  // namespace

std::variant<AnchorInput, QString> anchorInputFromOptions(const CommandOptions& options)
{
    const Reader reader(options);
    AnchorInput in;
    in.diameter = reader.text(QStringLiteral("od"));
    in.wall = reader.text(QStringLiteral("wall"));
    in.material = reader.text(QStringLiteral("material"), kInitialMaterial);
    in.medium = reader.text(QStringLiteral("tm"));
    in.ambient = reader.text(QStringLiteral("ta"), kInitialAmbient);
    in.pressure = reader.text(QStringLiteral("pressure"));
    in.fluid = reader.isSet(QStringLiteral("medium"))
                   ? entryText(fluidEntries(), options.value(QStringLiteral("medium")))
                   : std::string(kInitialFluid);
    in.insulation = reader.text(QStringLiteral("insulation"), anchorFieldSpec(AnchorField::Insulation).initialText);
    in.factor = reader.text(QStringLiteral("factor"), anchorFieldSpec(AnchorField::Factor).initialText);
    QString problem;
    in.left = reader.side(AnchorSide::Left, problem);
    // The right side is read only when the left raised no problem, so the usage error names the
    // left side's contradiction first.
    if (problem.isEmpty())
        in.right = reader.side(AnchorSide::Right, problem);
    if (!problem.isEmpty())
        return problem;
    return in;
}

QString firstAnchorOption(const CommandOptions& options) { return options.firstOfKind(OptionKind::Anchor); }

}  // namespace natcomp
