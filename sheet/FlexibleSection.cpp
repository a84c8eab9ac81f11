/*
 * Writes the 考虑弯管柔性 section of a plane layout. It rebuilds the layout as a route with flexible
 * bends from the sheet's typed texts and analyses it as a three-dimensional beam. Its end support
 * loads and largest stress are then set beside the closed-form elastic-centre figures in a
 * three-column table. When the route analysis returns a message, only a red note is written,
 * giving that message and the route's node names; no table follows.
 */
#include "sheet/FlexibleSection.h"

#include "core/analysis/frame/StressPlaceText.h"

#include "core/analysis/Reactions.h"
#include "core/analysis/frame/LayoutRoute.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "sheet/PlaneSheet.h"
#include "sheet/RouteSection.h"
#include "sheet/SheetParts.h"

namespace natcomp {

namespace {

// The route's own names of its nodes beside the layout's: A = A, B = C1, …
QString namesAside(const LayoutRoute& route)
{
    QStringList pairs;
    // Letters follow the route's order from A. For example, names {A, C1, B} give "A = A，B = C1，C
    // = B".
    for (std::size_t i = 0; i < route.names.size(); ++i)
        pairs << QStringLiteral("%1 = %2").arg(QChar(static_cast<char16_t>(u'A' + i)), qText(route.names[i]));
    return pairs.join(QStringLiteral("，"));
}

}  // namespace

void writeFlexibleSection(SheetWriter& writer, const PlaneSheetData& data)
{
    const PipeConditions& pipe = data.basis.pipe;
    // The route input is built from the sheet's typed texts and stress input, with flexible bends
    // switched on.
    RouteInput texts;
    texts.diameter = data.diameter;
    texts.wall = data.wall;
    texts.material = data.material;
    texts.medium = data.medium;
    texts.ambient = data.ambient;
    texts.stress = data.stress;
    texts.flexibleBends = true;
    const LayoutRoute route = layoutRouteOf(data.layout, texts);
    const RouteResult flexible = analyseRoute(route.input);

    writer.section(QStringLiteral("考虑弯管柔性"));
    // The table below reads supports and points, so a failed analysis has to stop here.
    if (!flexible.message.empty()) {
        writer.paragraph(QStringLiteral("考虑弯管柔性：未计算：%1（此处节点按管线顺序命名：%2）。")
                             .arg(qText(flexible.message), namesAside(route)),
                         qColour(kRed));
        return;
    }
    writer.paragraph(
        QStringLiteral(
            "考虑弯管柔性：同一管线按三维梁模型计算，每个转角为半径 R = %1 mm 的弯管（曲梁），柔性系数 k = 1.65/h = %2"
            "（h = %3），应力增强系数 ii = %4、io = %5，按管子实际截面，计入轴向变形，不计剪切变形。"
            "闭合解为上文的弹性中心法（弯头为刚性尖角，不计轴向变形，截面 0.049·(D⁴ − d⁴)）。两者均按全部热伸长、"
            "不计冷紧：反力用 Em，管道作用于固定点，符号同上文；应力范围用 Ea。")
            .arg(significantText(flexible.parameters.bendRadius), fixedText(flexible.bends.flexibility, 3),
                 fixedText(flexible.bends.characteristic, 4), fixedText(flexible.bends.inPlane, 3),
                 fixedText(flexible.bends.outOfPlane, 3)));

    // The closed form uses the pipe material's modulus (Em) and operating-state anchor loads with
    // 1.0 as the last argument, matching the full-range, no-cold-spring basis stated above.
    const Forces closedForm = fullRangeThrust(data.layout, pipe.material.modulus);
    const std::vector<AnchorReaction> closed =
        anchorLoads(data.layout, closedForm, AnchorReaction::State::Operating, 1.0);
    // The first and last route supports are set against the first two closed-form anchors by
    // index, so both lists need at least two entries.
    const RouteSupportLoad* ends[] = {&flexible.supports.front(), &flexible.supports.back()};
    QList<SheetRow> rows;
    for (int i = 0; i < 2; ++i) {
        const AnchorReaction& c = closed[static_cast<std::size_t>(i)];
        const RouteSupportLoad& f = *ends[i];
        const QString name = qText(c.name);
        rows << row({name + QStringLiteral(" Fx (kgf)"), fixedText(c.fx, 2), fixedText(f.force.x, 2)});
        rows << row({name + QStringLiteral(" Fy (kgf)"), fixedText(c.fy, 2), fixedText(f.force.y, 2)});
        rows << row({name + QStringLiteral(" M (kgf·m)"), fixedText(c.m, 2), fixedText(f.moment.z, 2)});
    }
    const PlaneAnalysis& a = data.analysis;
    // Closed-form stress is shown only when the plane analysis has no message, legs long enough
    // and at least one point; otherwise its cells show a dash and black text.
    const bool closedStress = a.message.empty() && !a.legsTooShort && !a.points.empty();
    // The worst point is picked by `largestStress`, and its node index names it through the
    // route's own names.
    const RouteStressPoint& worst = flexible.points[flexible.largestStress];
    const QString where = qText(route.names[worst.node]);
    rows << row(
        {QStringLiteral("最大应力 σE (MPa)"),
         closedStress
             ? QStringLiteral("%1（%2）").arg(fixedText(a.maxStress, 2), qText(a.points[a.largestStress].point.name))
             : kDash,
         QStringLiteral("%1（%2 %3）").arg(fixedText(flexible.maxStress, 2), where, qText(stressPlaceText(worst)))});
    rows << SheetRow{cell(QStringLiteral("应力校核")),
                     cell(closedStress ? qText(a.verdict.text) : kDash,
                          closedStress ? qColour(a.verdict.colour) : QColor(Qt::black)),
                     cell(qText(flexible.verdict.text), qColour(flexible.verdict.colour))};
    writer.table({1.6, 2, 2},
                 {QStringLiteral("项目"), QStringLiteral("闭合解（刚性尖角）"), QStringLiteral("考虑弯管柔性")}, rows);
    // Guided layouts get a note on why the anchors' Fy and M need not be zero in the beam model.
    if (data.layout.guided())
        writer.paragraph(QStringLiteral(
            "三维梁模型中固定点在全跨两端，导向点 G1、G2 只限制横向位移：导向直管段把补偿器端部的弯矩传至固定点，"
            "故固定点的 Fy、M 可不为零。"));
}

}  // namespace natcomp
