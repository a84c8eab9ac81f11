/*
 * Assembles the sheet of a spatial pipe check from a SpatialCalculation. It copies the legs,
 * derives their nodes into a shared Run, and decides once whether to run a route analysis of the
 * same coordinates. It then writes the sections in reading order: inputs, basis, drawing,
 * material, calculation, displayed results, route analysis, assumptions, conclusion and the node
 * appendix. The route result feeds the drawing marks, its legend, its own section and the
 * conclusion, and its message is also returned on the content.
 */
#include "sheet/SpatialSheet.h"

#include "core/analysis/Conclusion.h"
#include "core/analysis/SpatialRun.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "core/roads/LayoutDescription.h"
#include "core/roads/SpatialCriterion.h"
#include "core/runtime/NumberText.h"
#include "sheet/BasisSection.h"
#include "sheet/ConclusionSection.h"
#include "sheet/MaterialSection.h"
#include "sheet/RouteSection.h"

#include <memory>

namespace natcomp {

namespace {

// A long run names only its fixed points in the drawing: its nodes are listed in the table.
constexpr std::size_t kNamedNodes = 40;

// Beyond 40 nodes, only the first and last node, the fixed points, keep their names. For example,
// with 41 nodes only indices 0 and 40 are named.
SpatialPicture pictureOf(const std::vector<SpatialNode>& nodes, double straight)
{
    SpatialPicture picture;
    picture.nodes.reserve(static_cast<qsizetype>(nodes.size()));
    const bool nameAll = nodes.size() <= kNamedNodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const SpatialNode& n = nodes[i];
        const bool named = nameAll || i == 0 || i + 1 == nodes.size();
        picture.nodes << SpatialPicturePoint{named ? qText(n.name) : QString(), n.x, n.y, n.z};
    }
    picture.straightLabel = QStringLiteral("U = %1 m").arg(fixedText(straight, 2));
    return picture;
}

// The legs and their nodes, shared by the rows of the table, which are
// made only when they are painted or copied.
struct Run {
    std::vector<SpatialLeg> legs;
    // legRow reads node i+1 for leg i, so nodes needs at least one more entry than legs.
    std::vector<SpatialNode> nodes;
};

SheetRow legRow(const Run& run, int i)
{
    const SpatialLeg& leg = run.legs[i];
    const SpatialNode& node = run.nodes[i + 1];
    // Each leg gives one row: start–end names, the leg's Δx, Δy, Δz and counted length, then the
    // end node's coordinates, all to 7 significant digits.
    return row({qText(run.nodes[i].name + "–" + node.name), significantText(leg.x), significantText(leg.y),
                significantText(leg.z), significantText(legLength(leg)), significantText(node.x),
                significantText(node.y), significantText(node.z)});
}

// The route analysis of the run's coordinates, or why there is none.
std::shared_ptr<const RouteResult> analyseRun(const RouteInput& input, std::size_t nodes)
{
    auto result = std::make_shared<RouteResult>();
    // The analysis is skipped for missing input only when both D and s are blank. It is also
    // skipped above kRouteSheetNodes nodes, with the message pointing to the command instead. The
    // result is never null, so callers dereference it directly.
    if (isBlankText(input.diameter) && isBlankText(input.wall))
        result->message = "未输入管道外径与壁厚";
    else if (nodes > kRouteSheetNodes)
        result->message = "节点多于 " + std::to_string(kRouteSheetNodes) +
                          " 个，计算书不作管系应力分析（可用命令 natcomp route 计算）";
    else
        *result = analyseRoute(input);
    return result;
}

RouteInput routeInput(const SpatialInput& in, const StressInput& stress, const RouteSheetTexts& route)
{
    RouteInput input;
    input.coordinates = in.coordinates;
    input.nodeCount = in.nodeCount;
    input.diameter = route.diameter;
    input.wall = route.wall;
    input.material = in.material;
    input.medium = in.medium;
    input.ambient = in.ambient;
    input.stress = stress;
    input.supports = route.supports;
    // The vertical axis is z, matching the drawing, where z points up.
    input.vertical = "z";
    input.flexibleBends = route.flexibleBends;
    return input;
}

}  // namespace

SheetContent spatialSheet(const SpatialCalculation& calculation, const SheetHeader& header, const StressInput& stress,
                          const RouteSheetTexts& route)
{
    const SpatialInput& in = calculation.input;
    const SpatialResult& r = calculation.result;
    // This is shared so the appendix row maker below can still read the legs after this function
    // returns.
    auto run = std::make_shared<Run>();
    run->legs = r.legs;
    run->nodes = spatialNodes(r.legs);
    const RouteInput routeTexts = routeInput(in, stress, route);
    // It is computed once, before any section is written, because the drawing, its note, the route
    // section and the conclusion all use it.
    const std::shared_ptr<const RouteResult> analysis = analyseRun(routeTexts, run->nodes.size());
    SheetWriter writer(QStringLiteral("空间管道自然补偿近似计算与管系应力分析"), header);

    writer.section(QStringLiteral("输入数据"));
    writer.table({2, 2, 1}, {QStringLiteral("项目"), QStringLiteral("输入"), QStringLiteral("单位")},
                 {row({qText(kMediumTemperatureCaption), qText(in.medium), QStringLiteral("℃")}),
                  row({qText(kAmbientTemperatureCaption), qText(in.ambient), QStringLiteral("℃")}),
                  row({QStringLiteral("公称直径"), qText(in.diameter), QStringLiteral("mm")}),
                  row({qText(kMaterialCaption), qText(in.material), QString()}),
                  row({QStringLiteral("节点个数"), qText(in.nodeCount), QString()})});

    writeSpatialBasis(writer);

    writer.section(QStringLiteral("简图"));
    SpatialPicture picture = pictureOf(run->nodes, r.straightDistance);
    // The marks go on before the picture is handed to the writer, which assigns its own copy into
    // the content; marking afterwards would not reach the sheet.
    markRoute(picture, *analysis);
    writer.picture(picture);
    QString note = QStringLiteral(
        "斜轴测图，按比例绘制（单位 m），方向同计算界面的示意图：x 向右，y 向右上方（按 0.75 缩短），z 向上；"
        "× 为两端固定点，虚线为两固定点间直线距离 U。各节点坐标见附表。");
    // The legend of arrows, supports and the stress circle is added only when the analysis left no
    // message.
    if (analysis->message.empty())
        note += QStringLiteral(
            "管系应力分析：紫色箭头为管道作用于固定点的力 Fx、Fy、Fz 的方向（数值 kgf），方框为导向支架，三角为滑动支架，"
            "红圈为最大应力处。");
    writer.paragraph(note);

    writeMaterialSection(writer, in.medium, {r.alpha, r.modulus, in.material, r.materialRows}, false);

    writer.section(QStringLiteral("计算"));
    writer.table({3, 1.4, 0.8, 2},
                 {QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"), QStringLiteral("说明")},
                 {row({QStringLiteral("管线展开长度 L"), significantText(r.developedLength), QStringLiteral("m"),
                       QStringLiteral("各管段计入长度之和")}),
                  row({QStringLiteral("固定点间直线距离 U"), significantText(r.straightDistance), QStringLiteral("m"),
                       QString()}),
                  row({QStringLiteral("L − U"), significantText(r.developedLength - r.straightDistance),
                       QStringLiteral("m"), QString()}),
                  row({QStringLiteral("热伸长量 ΔL = 10⁻⁴·α·U·(t介质 − t环境)"), significantText(r.elongation),
                       QStringLiteral("cm"), QString()}),
                  row({QStringLiteral("R = D·ΔL / (L − U)²"), significantText(r.figureValue), QString(),
                       QStringLiteral("限值 %1").arg(QString::fromLatin1(kSpatialLimitText))})});

    writer.section(QStringLiteral("计算结果（与计算界面显示一致）"));
    // Purple is used when the result carries no remark colour.
    const QColor remarkColour = r.remarkColour ? qColour(*r.remarkColour) : qColour(kPurple);
    writer.table(
        {2, 3}, {QStringLiteral("项目"), QStringLiteral("显示")},
        {row({QStringLiteral("R"), qText(r.figure)}),
         row({QStringLiteral("比较"), qText(r.sign) + QLatin1Char(' ') + QString::fromLatin1(kSpatialLimitText)}),
         SheetRow{cell(QStringLiteral("结论")), cell(qText(r.verdict.text), qColour(r.verdict.colour), true)},
         SheetRow{cell(QStringLiteral("备注")), cell(qText(r.remark), remarkColour)}});

    writeRouteAnalysis(writer, routeTexts, analysis);

    writeSpatialAssumptions(writer);
    CheckOutcome stressCheck = stressOutcome(*analysis);
    // A skipped analysis overrides the stress verdict, so the conclusion says no analysis was
    // made.
    if (!analysis->message.empty())
        stressCheck.verdict = "未作管系应力分析";
    writeConclusionSection(writer, conclude({compensationOutcome(calculation), stressCheck}));

    writer.section(QStringLiteral("附表：节点坐标"));
    writer.paragraph(
        QStringLiteral("单位 m。各节点坐标相对于前一点输入，起点 A 取为原点；计入长度为 |Δx| + |Δy| + |Δz|，"
                       "管段沿坐标轴走向时即为其长度。"));
    writer.madeTable({1.2, 1, 1, 1, 1.2, 1, 1, 1},
                     {QStringLiteral("管段"), QStringLiteral("Δx"), QStringLiteral("Δy"), QStringLiteral("Δz"),
                      QStringLiteral("计入长度"), QStringLiteral("终点 x"), QStringLiteral("终点 y"),
                      QStringLiteral("终点 z")},
                     static_cast<int>(run->legs.size()), [run](int i) { return legRow(*run, i); });
    SheetContent content = writer.take();
    // The route message travels with the content; it is empty when none was set.
    content.routeMessage = qText(analysis->message);
    return content;
}

}  // namespace natcomp
