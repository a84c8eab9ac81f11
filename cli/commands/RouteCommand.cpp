#include "cli/commands/RouteCommand.h"

#include "cli/cases/ExitStatus.h"
#include "cli/cases/UnknownMaterial.h"
#include "cli/commands/CommandOutput.h"
#include "core/analysis/Units.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "core/analysis/frame/StressPlaceText.h"
#include "core/roads/Messages.h"
#include "core/roads/PipeCatalogue.h"
#include "core/runtime/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace natcomp {

namespace {

constexpr std::array kRequiredFields{Field::Coords, Field::Od, Field::Wall, Field::Tm};
constexpr std::array kRouteFields{Field::Coords, Field::Nodes, Field::Od,      Field::Wall,
                                  Field::Tm,     Field::Ta,    Field::Material};

QString optionText(Field field) { return QStringLiteral("--") + QString::fromUtf8(fieldName(field)); }
QString fixed(double value, int decimals) { return QString::fromStdString(formatFixed(value, decimals)); }
QString text(const std::string& s) { return QString::fromStdString(s); }

QString supportName(const NodeSupport& s)
{
    if (s.anchor)
        return QStringLiteral("固定点");
    return s.guide ? QStringLiteral("导向") : QStringLiteral("滑动支架");
}

QString vectorLine(const QString& prefix, const RouteVector& v, const QString& unit)
{
    return QStringLiteral("%1x= %2 %5  %1y= %3 %5  %1z= %4 %5")
        .arg(prefix, fixed(v.x, 2), fixed(v.y, 2), fixed(v.z, 2), unit);
}

QString plainText(const RouteResult& r)
{
    QString out;
    for (const RouteSupportLoad& load : r.supports) {
        out += QStringLiteral("%1 %2：%3\n")
                   .arg(supportName(load.support), text(load.name),
                        vectorLine(QStringLiteral("F"), load.force, QStringLiteral("kgf")));
        if (load.support.anchor)
            out +=
                QStringLiteral("    %1\n").arg(vectorLine(QStringLiteral("M"), load.moment, QStringLiteral("kgf·m")));
        out += QStringLiteral("    %1\n")
                   .arg(QStringLiteral("Fx= %1 kN  Fy= %2 kN  Fz= %3 kN")
                            .arg(fixed(load.force.x * kKnPerKgf, 3), fixed(load.force.y * kKnPerKgf, 3),
                                 fixed(load.force.z * kKnPerKgf, 3)));
        if (load.support.anchor)
            out += QStringLiteral("    Mx= %1 kN·m  My= %2 kN·m  Mz= %3 kN·m\n")
                       .arg(fixed(load.moment.x * kKnmPerKgfm, 3), fixed(load.moment.y * kKnmPerKgfm, 3),
                            fixed(load.moment.z * kKnmPerKgfm, 3));
    }
    for (const RouteNodeResult& node : r.nodes)
        out += QStringLiteral("节点 %1：Δx= %2 mm  Δy= %3 mm  Δz= %4 mm  i= %5  σE= %6 MPa\n")
                   .arg(text(node.name), fixed(node.movement.x, 2), fixed(node.movement.y, 2),
                        fixed(node.movement.z, 2), fixed(node.sif, 3), fixed(node.stress, 2));
    const RouteStressPoint& worst = r.points[r.largestStress];
    out += QStringLiteral("最大应力 σE= %1 MPa（在 %2，%3）\n")
               .arg(fixed(r.maxStress, 2), text(worst.name), text(stressPlaceText(worst)));
    out += r.allowable ? QStringLiteral("许用应力范围 σA= %1 MPa\n").arg(fixed(*r.allowable, 2))
                       : QStringLiteral("许用应力范围 σA：未给 --allow-cold 与 --allow-hot\n");
    out += QStringLiteral("应力校核：%1\n").arg(text(r.verdict.text));
    return out;
}

QJsonObject jsonObject(const RouteResult& r)
{
    QJsonArray anchors;
    for (const RouteSupportLoad& load : r.supports) {
        if (!load.support.anchor)
            continue;
        anchors.append(QJsonObject{{QLatin1String("name"), text(load.name)},
                                   {QLatin1String("case"), QLatin1String("operating")},
                                   {QLatin1String("fx_kgf"), load.force.x},
                                   {QLatin1String("fy_kgf"), load.force.y},
                                   {QLatin1String("fz_kgf"), load.force.z},
                                   {QLatin1String("mx_kgfm"), load.moment.x},
                                   {QLatin1String("my_kgfm"), load.moment.y},
                                   {QLatin1String("mz_kgfm"), load.moment.z}});
    }
    QJsonArray nodes;
    for (const RouteNodeResult& node : r.nodes)
        nodes.append(QJsonObject{{QLatin1String("name"), text(node.name)},
                                 {QLatin1String("x"), node.position.x},
                                 {QLatin1String("y"), node.position.y},
                                 {QLatin1String("z"), node.position.z},
                                 {QLatin1String("dx_mm"), node.movement.x},
                                 {QLatin1String("dy_mm"), node.movement.y},
                                 {QLatin1String("dz_mm"), node.movement.z},
                                 {QLatin1String("sif"), node.sif},
                                 {QLatin1String("stress_mpa"), node.stress}});
    return QJsonObject{{QLatin1String("anchors"), anchors},
                       {QLatin1String("nodes"), nodes},
                       {QLatin1String("max_stress_mpa"), r.maxStress},
                       {QLatin1String("allowable_mpa"), r.allowable ? QJsonValue(*r.allowable) : QJsonValue()},
                       {QLatin1String("stress_verdict"), text(r.verdict.text)}};
}

}  // namespace

std::string supportNodes(const CommandOptions& options, const char* name)
{
    return options.values(QString::fromLatin1(name)).join(QLatin1Char(' ')).toStdString();
}

std::variant<RouteInput, QString> routeFromOptions(const CommandOptions& options, const QString& subcommand)
{
    for (Field field : options.fieldsGiven())
        if (std::find(kRouteFields.begin(), kRouteFields.end(), field) == kRouteFields.end())
            return QStringLiteral("%1 不用选项 %2").arg(subcommand, optionText(field));
    for (Field field : kRequiredFields)
        if (!options.isSet(QString::fromUtf8(fieldName(field))))
            return QStringLiteral("%1 必须给 %2").arg(subcommand, optionText(field));
    const FieldTexts texts = options.fieldTexts();
    const auto given = [&texts](Field field, const char* initial) {
        return texts[indexOf(field)].value_or(std::string(initial));
    };
    RouteInput in;
    in.coordinates = given(Field::Coords, "");
    in.nodeCount = given(Field::Nodes, "");
    in.diameter = given(Field::Od, "");
    in.wall = given(Field::Wall, "");
    in.material = given(Field::Material, kInitialMaterial);
    in.medium = given(Field::Tm, "");
    in.ambient = given(Field::Ta, kInitialAmbient);
    in.stress = options.stressInput();
    in.supports = {supportNodes(options, "guide"), supportNodes(options, "rest"), supportNodes(options, "anchor")};
    in.vertical = "z";
    in.flexibleBends = options.isSet(QStringLiteral("flexible-bends"));
    in.shear = options.isSet(QStringLiteral("shear"));
    return in;
}

int runRoute(const CommandOptions& options)
{
    std::variant<RouteInput, QString> made = routeFromOptions(options, QStringLiteral("route"));
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const RouteInput& input = std::get<RouteInput>(made);
    RouteResult result;
    if (isBlankText(input.stress.allowCold) != isBlankText(input.stress.allowHot))
        result.message = messages::kAllowablesUnpaired;
    else
        result = analyseRoute(input);
    const QString message = text(namingUnknownMaterial(result.message, input.material));
    bool written = true;
    if (options.json()) {
        const QJsonObject object =
            message.isEmpty() ? jsonObject(result) : QJsonObject{{QLatin1String("message"), message}};
        written = CommandOutput::out(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    } else if (message.isEmpty()) {
        written = CommandOutput::out(plainText(result));
    } else {
        CommandOutput::error(message + QLatin1Char('\n'));
    }
    if (!written)
        return kExitUsage;
    return message.isEmpty() ? kExitComputed : kExitMessage;
}

}  // namespace natcomp
