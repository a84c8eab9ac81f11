/*
 * Runs the route subcommand. The options are checked against the "route" layout, turned into a
 * Case and then into a RouteInput, analysed, and written as JSON or as plain lines through
 * writeOutcome. routeFromOptions returns a reason text instead of an input, and the caller reports
 * it as a usage error. Callers pass their own subcommand name for messages, so "sheet route" can
 * share this path.
 */
#include "cli/commands/RouteCommand.h"

#include "bridge/QtText.h"

#include "cli/cases/RouteCase.h"
#include "cli/cases/RouteJson.h"
#include "cli/cases/RowProblems.h"
#include "cli/commands/CommandOutput.h"
#include "core/analysis/Units.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "core/analysis/frame/StressPlaceText.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

namespace {

QString optionText(Field field) { return QStringLiteral("--") + QString::fromUtf8(fieldName(field)); }
QString fixed(double value, int decimals) { return qText(formatFixed(value, decimals)); }

QString supportName(const NodeSupport& s)
{
    // Anchor wins over guide, so a node flagged as both is named as the anchor.
    if (s.anchor)
        return QStringLiteral("固定点");
    return s.guide ? QStringLiteral("导向") : QStringLiteral("滑动支架");
}

QString vectorLine(const QString& prefix, const RouteVector& v, const QString& unit)
{
    // %5 repeats the unit on each axis. For example, prefix "F", v=(1,2,3) and unit "kgf" give
    // "Fx= 1.00 kgf  Fy= 2.00 kgf  Fz= 3.00 kgf".
    return QStringLiteral("%1x= %2 %5  %1y= %3 %5  %1z= %4 %5")
        .arg(prefix, fixed(v.x, 2), fixed(v.y, 2), fixed(v.z, 2), unit);
}

QString plainText(const RouteResult& r)
{
    QString out;
    // Each support gets its force in kgf, then the same force in kN to 3 decimals. Moments in
    // kgf·m and kN·m appear only for anchors.
    for (const RouteSupportLoad& load : r.supports) {
        out += QStringLiteral("%1 %2：%3\n")
                   .arg(supportName(load.support), qText(load.name),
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
                   .arg(qText(node.name), fixed(node.movement.x, 2), fixed(node.movement.y, 2),
                        fixed(node.movement.z, 2), fixed(node.sif, 3), fixed(node.stress, 2));
    // r.largestStress must be a valid index into r.points.
    const RouteStressPoint& worst = r.points[r.largestStress];
    out += QStringLiteral("最大应力 σE= %1 MPa（在 %2，%3）\n")
               .arg(fixed(r.maxStress, 2), qText(worst.name), qText(stressPlaceText(worst)));
    // Without an allowable, the line names the two options that would have given it.
    out += r.allowable ? QStringLiteral("许用应力范围 σA= %1 MPa\n").arg(fixed(*r.allowable, 2))
                       : QStringLiteral("许用应力范围 σA：未给 --allow-cold 与 --allow-hot\n");
    out += QStringLiteral("应力校核：%1\n").arg(qText(r.verdict.text));
    return out;
}

}  // namespace

std::string supportNodes(const CommandOptions& options, const char* name)
{
    // Every occurrence of the option is kept, joined by spaces: "--guide 2 --guide 5" gives "2 5".
    return options.values(QString::fromLatin1(name)).join(QLatin1Char(' ')).toStdString();
}

std::variant<RouteInput, QString> routeFromOptions(const CommandOptions& options, const QString& subcommand)
{
    // Dereferenced without a check, so the "route" layout must exist.
    const LayoutSpec& spec = *layoutNamed("route");
    // The checks run in a fixed order: options foreign to the layout, then missing required ones,
    // then makeCase's own problems. Only the first failure found is reported.
    for (Field field : options.fieldsGiven())
        if (!inputOf(spec, field))
            return QStringLiteral("%1 不用选项 %2").arg(subcommand, optionText(field));
    for (const LayoutInput& input : spec.inputs)
        if (input.required && !options.isSet(QString::fromUtf8(fieldName(input.field))))
            return QStringLiteral("%1 必须给 %2").arg(subcommand, optionText(input.field));
    const std::variant<Case, CaseProblem> made = makeCase(spec, options.fieldTexts());
    if (const auto* problem = std::get_if<CaseProblem>(&made))
        return qText(problemText(RowPlace{}, *problem));
    return routeInputOf(
        std::get<Case>(made), options.stressInput(),
        {.supports = {supportNodes(options, "guide"), supportNodes(options, "rest"), supportNodes(options, "anchor")},
         .flexibleBends = options.isSet(QStringLiteral("flexible-bends")),
         .shear = options.isSet(QStringLiteral("shear"))});
}

int runRoute(const CommandOptions& options)
{
    std::variant<RouteInput, QString> made = routeFromOptions(options, QStringLiteral("route"));
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const RouteResult result = analyseRouteInput(std::get<RouteInput>(made));
    // writeOutcome receives the analysis message and both renderings as callables that capture
    // result by reference. The choice between them is left to writeOutcome.
    return writeOutcome(
        qText(result.message), options.json(),
        [&result] {
            std::string json;
            appendRouteJson(json, result);
            return json;
        },
        [&result] { return plainText(result); });
}

}  // namespace natcomp
