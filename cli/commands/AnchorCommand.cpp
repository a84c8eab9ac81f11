/*
 * Runs the anchor subcommand. It builds a case from the options, refuses contradicting anchor
 * options, and runs the case with its calculation kept. It then prints either one compact JSON
 * object of the forces or the screen's label lines. A case that ends in a message is printed as
 * the JSON object's only field, or on standard error in plain mode. A failed write to standard
 * output ends in the usage status.
 */
#include "cli/commands/AnchorCommand.h"

#include "bridge/QtText.h"

#include "cli/cases/AnchorCase.h"
#include "cli/cases/ExitStatus.h"
#include "cli/cases/RunCase.h"
#include "cli/commands/CalcCommand.h"
#include "cli/commands/CommandOutput.h"
#include "core/roads/anchor/AnchorRoad.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace natcomp {

namespace {

// A side's forces as magnitudes along its run.
QJsonValue sideObject(const std::optional<SideLoad>& side)
{
    // An absent side is null, so both "left" and "right" keys always appear in "sides".
    if (!side)
        return QJsonValue::Null;
    QJsonObject object;
    // fabs drops the sign, so each figure is a magnitude whatever direction the side's force
    // points.
    object.insert(QLatin1String("friction_kgf"), std::fabs(side->friction));
    object.insert(QLatin1String("elastic_kgf"), std::fabs(side->compensation));
    object.insert(QLatin1String("pressure_kgf"), std::fabs(side->pressureForce));
    object.insert(QLatin1String("total_kgf"), std::fabs(side->total));
    return object;
}

QJsonObject resultObject(const AnchorResult& r)
{
    QJsonObject sides;
    sides.insert(QLatin1String("left"), sideObject(r.left));
    sides.insert(QLatin1String("right"), sideObject(r.right));
    QJsonObject object;
    object.insert(QLatin1String("weight_kgf_per_m"), r.weight.total);
    object.insert(QLatin1String("sides"), sides);
    object.insert(QLatin1String("net_kgf"), r.load.net);
    // The factor applied to the smaller of two opposed sides; null when
    // the sides did not oppose.
    object.insert(QLatin1String("factor"), r.load.factor ? QJsonValue(*r.load.factor) : QJsonValue(QJsonValue::Null));
    object.insert(QLatin1String("lateral_kgf"), r.load.lateral);
    return object;
}

}  // namespace

int runAnchor(const CommandOptions& options)
{
    std::variant<Case, QString> made = caseFromOptions(options, QStringLiteral("anchor"));
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const Case& c = std::get<Case>(made);
    // A contradiction of the options is a usage error, as any other.
    const std::variant<AnchorInput, std::string> input = anchorInputOf(c);
    if (const auto* problem = std::get_if<std::string>(&input))
        return usageError(qText(*problem));
    // The calculation is kept because the JSON branch takes the AnchorCalculation out of
    // result.calculation; the plain branch uses only the labels.
    const CaseResult result = runCase(c, ScratchPlace{}, KeepCalculation::Yes);
    if (options.json()) {
        QJsonObject object;
        if (result.computed())
            object = resultObject(std::get<AnchorCalculation>(*result.calculation).result);
        else
            object.insert(QLatin1String("message"), qText(result.message));
        if (!CommandOutput::out(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'))
            return kExitUsage;
    } else if (result.computed()) {
        for (const std::string& line : plainLines(*c.spec, result))
            if (!CommandOutput::out(qText(line) + QLatin1Char('\n')))
                return kExitUsage;
    } else {
        CommandOutput::error(qText(result.message) + QLatin1Char('\n'));
    }
    // In every output mode, a result gives the computed status and a message gives the message
    // status.
    return result.computed() ? kExitComputed : kExitMessage;
}

}  // namespace natcomp
