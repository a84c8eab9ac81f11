#include "cli/commands/AnchorCommand.h"

#include "cli/cases/ExitStatus.h"
#include "cli/commands/AnchorOptions.h"
#include "cli/commands/CommandOutput.h"
#include "core/roads/anchor/AnchorRoad.h"
#include "core/roads/anchor/AnchorUnits.h"
#include "core/runtime/NumberText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace natcomp {

namespace {

// A side's forces as magnitudes along its run.
QJsonValue sideObject(const std::optional<SideLoad>& side)
{
    if (!side)
        return QJsonValue::Null;
    QJsonObject object;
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

QString kgf(double value) { return QString::fromStdString(formatFixed(value, 2)); }
QString kn(double value) { return QString::fromStdString(formatFixed(kilonewtons(value), 3)); }

QStringList plainLines(const AnchorResult& r)
{
    QStringList lines;
    lines << QStringLiteral("单位长度管重 q= %1 kgf/m（钢管 %2，介质 %3，保温 %4）")
                 .arg(QString::fromStdString(formatFixed(r.weight.total, 4)),
                      QString::fromStdString(formatFixed(r.weight.steel, 4)),
                      QString::fromStdString(formatFixed(r.weight.medium, 4)),
                      QString::fromStdString(formatFixed(r.weight.insulation, 4)));
    const std::pair<const char*, const std::optional<SideLoad>*> sides[] = {{"左侧", &r.left}, {"右侧", &r.right}};
    for (const auto& [name, side] : sides) {
        if (!*side) {
            lines << QStringLiteral("%1：无管段").arg(QString::fromUtf8(name));
            continue;
        }
        const SideLoad& s = **side;
        lines << QStringLiteral("%1：Ff= %2 Fe= %3 Fp= %4 合计= %5 kgf（%6 kN）")
                     .arg(QString::fromUtf8(name), kgf(s.friction), kgf(s.compensation), kgf(s.pressureForce),
                          kgf(s.total), kn(s.total));
    }
    lines << QStringLiteral("净推力= %1 kgf（%2 kN）").arg(kgf(r.load.net), kn(r.load.net));
    if (r.load.factor)
        lines << QStringLiteral("抵消系数= %1（两侧反向）").arg(QString::fromStdString(formatGeneral(*r.load.factor)));
    lines << QStringLiteral("横向力= %1 kgf（%2 kN）").arg(kgf(r.load.lateral), kn(r.load.lateral));
    return lines;
}

}  // namespace

int runAnchor(const CommandOptions& options)
{
    std::variant<AnchorInput, QString> made = anchorInputFromOptions(options);
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const AnchorResult result = calculateAnchorLoad(std::get<AnchorInput>(made));
    if (options.json()) {
        QJsonObject object;
        if (result.message.empty())
            object = resultObject(result);
        else
            object.insert(QLatin1String("message"), QString::fromStdString(result.message));
        if (!CommandOutput::out(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'))
            return kExitUsage;
    } else if (result.message.empty()) {
        for (const QString& line : plainLines(result))
            if (!CommandOutput::out(line + QLatin1Char('\n')))
                return kExitUsage;
    } else {
        CommandOutput::error(QString::fromStdString(result.message) + QLatin1Char('\n'));
    }
    return result.message.empty() ? kExitComputed : kExitMessage;
}

}  // namespace natcomp
