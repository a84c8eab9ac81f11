/*
 * Puts the 3-D beam route analysis on a sheet and marks its result on the route's isometric
 * picture. writeRouteAnalysis always writes the inputs table first. If the result carries a
 * message, it writes that message in red and stops; otherwise it writes the basis, support loads,
 * node movements, moments and stresses, and the stress check, in that order. The movements and
 * stresses tables are built row by row through lambdas that hold a shared_ptr to the result, so
 * the result outlives the call. markRoute adds a marker for each support and a label at the
 * largest stress, and does nothing when the result has a message.
 */
#include "sheet/RouteSection.h"

#include "core/analysis/frame/StressPlaceText.h"

#include "core/analysis/Units.h"
#include "core/runtime/NumberText.h"
#include "sheet/SheetParts.h"

#include <QSet>

#include <cmath>

namespace natcomp {

namespace {

// Four-column header used by the stress check table: item, value, unit, note.
const QStringList kFigureHeader{QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"),
                                QStringLiteral("说明")};

// Anchor takes precedence over guide, and a support with neither flag is a sliding rest; markRoute
// picks its marker kind in the same order.
QString supportKind(const NodeSupport& s)
{
    if (s.anchor)
        return QStringLiteral("固定");
    if (s.guide)
        return QStringLiteral("导向");
    return QStringLiteral("滑动支架");
}

// simplified() trims and collapses whitespace, so a list typed as only spaces still prints as 无.
QString typedOrNone(const std::string& text)
{
    const QString t = qText(text).simplified();
    return t.isEmpty() ? QStringLiteral("无") : t;
}

void writeInputs(SheetWriter& writer, const RouteInput& in)
{
    // A blank radius shows the default wording instead of a number; the radius actually used
    // appears in the basis table from the result's parameters.
    const QString radius = qText(in.stress.bendRadius).trimmed();
    writer.table(
        {2, 2, 1}, {QStringLiteral("项目"), QStringLiteral("输入"), QStringLiteral("单位")},
        {row({QStringLiteral("管道外径 D"), qText(in.diameter), QStringLiteral("mm")}),
         row({QStringLiteral("管道壁厚 s"), qText(in.wall), QStringLiteral("mm")}),
         row({QStringLiteral("弯管半径 R"), radius.isEmpty() ? QStringLiteral("默认 1.5·D") : radius,
              QStringLiteral("mm")}),
         row({QStringLiteral("考虑弯管柔性"),
              in.flexibleBends ? QStringLiteral("是（弯管按半径 R 的曲梁，k = 1.65/h）")
                               : QStringLiteral("否（弯头按刚性尖角）"),
              QString()}),
         row({QStringLiteral("剪切变形"), in.shear ? QStringLiteral("计入") : QStringLiteral("不计"), QString()}),
         row({QStringLiteral("导向支架（节点）"), typedOrNone(in.supports.guides), QString()}),
         row({QStringLiteral("滑动支架（节点）"), typedOrNone(in.supports.rests), QString()}),
         row({QStringLiteral("固定（中间固定点，节点）"), typedOrNone(in.supports.anchors), QString()})});
}

void writeBasis(SheetWriter& writer, const RouteResult& r)
{
    const BeamSection& s = r.section;
    // The bend wording follows the result's flexibleBends, not the input's, so it describes what
    // was actually computed.
    const QString bends =
        r.flexibleBends
            ? QStringLiteral("每个转弯处为半径 R 的弯管（曲梁单元），弯曲柔性乘柔性系数 k = 1.65/h = %1")
                  .arg(fixedText(r.bends.flexibility, 3))
            : QStringLiteral("转弯处按刚性尖角（经典算法的基础，推力偏大，偏于安全）；应力仍乘弯管的应力增强系数");
    QList<SheetRow> rows;
    // The section is held in metres, so the factors convert to the printed units: area ×1e4 to
    // cm², inertia ×1e8 to cm⁴, modulus ×1e6 to cm³. For example, 1.2e-3 m² prints as 12 cm².
    rows << row({QStringLiteral("A = π/4·(D² − d²)，I = π/64·(D⁴ − d⁴)"),
                 QStringLiteral("按管子实际截面：A = %1 cm²，I = %2 cm⁴（平面布置推力所用 0.049·(D⁴ − d⁴) 为其近似）")
                     .arg(significantText(s.area * 1e4), significantText(s.inertia * 1e8))});
    rows << row({QStringLiteral("J = 2·I，W = 2·I / D"),
                 QStringLiteral("扭转常数与截面模量：W = %1 cm³").arg(significantText(s.modulus * 1e6))});
    rows << row({QStringLiteral("G = E / (2·(1 + ν))，ν = 0.3"), QStringLiteral("剪切模量，用于扭转（及剪切变形）")});
    rows << row(
        {QStringLiteral("ε = α·(t介质 − t环境)"), QStringLiteral("全线均匀热应变：α = %1 ×10⁻⁶/℃，ε = %2")
                                                      .arg(significantText(r.alpha), significantText(r.strain))});
    // The note about taking the 20 ℃ value is appended only when the cold modulus was read below
    // the table's range.
    rows << row({QStringLiteral("E"),
                 QStringLiteral("支架反力（工作状态）用介质温度下的 Em = %1 ×10⁶ kgf/cm²；"
                                "应力范围用环境（安装）温度下的 Ea = %2 ×10⁶ kgf/cm²%3")
                     .arg(significantText(r.hotModulus), significantText(r.coldModulus.modulus),
                          r.coldModulus.belowTable ? QStringLiteral("（低于 20 ℃ 取 20 ℃ 的值）") : QString())});
    rows << row({QStringLiteral("h = s·R / r²，r = (D − s) / 2"),
                 QStringLiteral("R = %1 mm：h = %2")
                     .arg(significantText(r.parameters.bendRadius), fixedText(r.bends.characteristic, 4))});
    rows << row({QStringLiteral("弯管"), bends});
    rows << row({QStringLiteral("ii = 0.9 / h^(2/3)，io = 0.75 / h^(2/3)，均不小于 1"),
                 QStringLiteral("弯管平面内、平面外的应力增强系数：ii = %1，io = %2；直管处为 1")
                     .arg(fixedText(r.bends.inPlane, 3), fixedText(r.bends.outOfPlane, 3))});
    rows << row(
        {QStringLiteral("σE = √(Sb² + 4·St²)"),
         QStringLiteral("Sb = √((ii·Mi)² + (io·Mo)²) / W，St = Mt / (2·W)；Mi、Mo 为平面内、平面外弯矩，Mt 为扭矩")});
    rows << row({QStringLiteral("σA = f·(1.25·[σ]c + 0.25·[σ]h)，f = min(1, 6·N^−0.2)"),
                 QStringLiteral("[σ]c、[σ]h 由计算人输入，MPa")});
    writer.table({2.3, 3}, {QStringLiteral("公式"), QStringLiteral("代入与说明")}, rows);
    // The shear wording is inserted into the paragraph so it matches the result's shear setting.
    writer.paragraph(
        QStringLiteral(
            "直接刚度法三维框架：直管单元计轴向、扭转与两个平面内的弯曲变形%1；两端为固定点（六个自由度全约束）。"
            "简化：只计热胀（不计自重、内压、风等荷载）；全线温度均匀；支架双向约束、无摩擦、无间隙；"
            "固定点完全刚性；不计冷紧；弯管截面的椭圆化只经柔性系数 k 与应力增强系数计入。")
            .arg(r.shear ? QStringLiteral("与剪切变形") : QStringLiteral("（不计剪切变形）")));
}

// One row per vector: its x, y and z components at the given number of decimals, after the node,
// support kind and quantity columns.
SheetRow loadRow(const QString& name, const QString& kind, const QString& what, const RouteVector& v, int decimals)
{
    return row({name, kind, what, fixedText(v.x, decimals), fixedText(v.y, decimals), fixedText(v.z, decimals)});
}

void writeLoads(SheetWriter& writer, const RouteResult& r)
{
    writer.section(QStringLiteral("支架反力（管系应力分析）"));
    writer.paragraph(
        QStringLiteral("管道作用于支架的力与力矩（工作状态，Em），沿输入坐标的 x、y、z 轴，正向为正；"
                       "力矩对支架所在节点（弯管处为弯管中点）。导向支架与滑动支架只承受力。"));
    QList<SheetRow> rows;
    // Every support gets a force row in kgf and one in kN. Only anchors add moment rows, so an
    // anchor takes four rows and a guide or rest takes two.
    for (const RouteSupportLoad& load : r.supports) {
        const QString name = qText(load.name);
        const QString kind = supportKind(load.support);
        rows << loadRow(name, kind, QStringLiteral("F (kgf)"), load.force, 2);
        if (load.support.anchor)
            rows << loadRow(name, kind, QStringLiteral("M (kgf·m)"), load.moment, 2);
        rows << loadRow(name, kind, QStringLiteral("F (kN)"), inKilonewtons(load.force), 3);
        if (load.support.anchor)
            rows << loadRow(name, kind, QStringLiteral("M (kN·m)"), inKilonewtons(load.moment), 3);
    }
    writer.table({0.8, 1, 1.1, 1.2, 1.2, 1.2},
                 {QStringLiteral("节点"), QStringLiteral("支架"), QStringLiteral("量"), QStringLiteral("x"),
                  QStringLiteral("y"), QStringLiteral("z")},
                 rows);
}

void writeMovements(SheetWriter& writer, const std::shared_ptr<const RouteResult>& r)
{
    writer.section(QStringLiteral("节点位移（管系应力分析）"));
    writer.paragraph(
        QStringLiteral("管道中心线由安装（冷态）位置至工作（热态）位置的位移，mm；弯管处为弯管中点的位移。"));
    // The row count and a row maker are passed instead of rows. The lambda copies the shared_ptr,
    // so the result stays alive for as long as the writer keeps the maker. Positions print with
    // significant digits in metres; movements print to two decimals in mm.
    writer.madeTable({1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1},
                     {QStringLiteral("节点"), QStringLiteral("x (m)"), QStringLiteral("y (m)"), QStringLiteral("z (m)"),
                      QStringLiteral("Δx (mm)"), QStringLiteral("Δy (mm)"), QStringLiteral("Δz (mm)")},
                     static_cast<int>(r->nodes.size()), [r](int i) {
                         const RouteNodeResult& n = r->nodes[static_cast<std::size_t>(i)];
                         return row({qText(n.name), significantText(n.position.x), significantText(n.position.y),
                                     significantText(n.position.z), fixedText(n.movement.x, 2),
                                     fixedText(n.movement.y, 2), fixedText(n.movement.z, 2)});
                     });
}

void writeStresses(SheetWriter& writer, const std::shared_ptr<const RouteResult>& r)
{
    writer.section(QStringLiteral("弯矩与应力（管系应力分析）"));
    writer.paragraph(
        QStringLiteral("应力范围的弯矩（全部热伸长，Ea）：Mi 平面内、Mo 平面外、Mt 扭矩，kgf·m；"
                       "σE 为该点的应力范围，MPa。粗体为最大应力处。"));
    // The index is copied into the lambda. Only the row at that index has its node name and σE
    // cells in bold.
    const std::size_t largest = r->largestStress;
    writer.madeTable({0.8, 1.4, 1.1, 1.1, 1.1, 0.8, 0.8, 1.1},
                     {QStringLiteral("节点"), QStringLiteral("位置"), QStringLiteral("Mi"), QStringLiteral("Mo"),
                      QStringLiteral("Mt"), QStringLiteral("ii"), QStringLiteral("io"), QStringLiteral("σE (MPa)")},
                     static_cast<int>(r->points.size()), [r, largest](int i) {
                         const RouteStressPoint& p = r->points[static_cast<std::size_t>(i)];
                         const bool bold = static_cast<std::size_t>(i) == largest;
                         return SheetRow{
                             cell(qText(p.name), Qt::black, bold), cell(qText(stressPlaceText(p))),
                             cell(fixedText(p.inPlane, 2)),        cell(fixedText(p.outOfPlane, 2)),
                             cell(fixedText(p.torsion, 2)),        cell(fixedText(p.inPlaneSif, 3)),
                             cell(fixedText(p.outOfPlaneSif, 3)),  cell(fixedText(p.stress, 2), Qt::black, bold)};
                     });
}

void writeCheck(SheetWriter& writer, const RouteResult& r, const StressInput& typed)
{
    writer.section(QStringLiteral("应力校核（管系应力分析）"));
    // largestStress indexes points, so a result without a message must have at least one stress
    // point.
    const RouteStressPoint& worst = r.points[r.largestStress];
    const StressParameters& p = r.parameters;
    const QString notTyped = QStringLiteral("未输入");
    const QString source = qText(typed.allowSource).trimmed();
    // The same source note ends both allowable-stress rows; a blank source says the basis was not
    // filled in.
    const QString sourceNote =
        source.isEmpty() ? QStringLiteral("由计算人输入，取值依据未填写") : QStringLiteral("取值依据：") + source;
    QList<SheetRow> rows;
    rows << row({QStringLiteral("最大应力 σE"), fixedText(r.maxStress, 2), QStringLiteral("MPa"),
                 QStringLiteral("在 %1（%2）").arg(qText(worst.name), qText(stressPlaceText(worst)))});
    rows << row({QStringLiteral("热循环次数 N"), significantText(p.cycles), QStringLiteral("次"),
                 p.cyclesTyped ? QStringLiteral("按输入") : QStringLiteral("默认 7000")});
    rows << row({QStringLiteral("应力范围减小系数 f"), fixedText(r.factor, 3), QString(), QString()});
    // Each allowable stress is optional, and one that was not typed prints as 未输入 instead of a
    // number.
    rows << row({QStringLiteral("基本许用应力 [σ]c"), p.allowCold ? significantText(*p.allowCold) : notTyped,
                 QStringLiteral("MPa"),
                 QStringLiteral("环境温度 %1 ℃ 下，").arg(significantText(r.tAmbient)) + sourceNote});
    rows << row({QStringLiteral("基本许用应力 [σ]h"), p.allowHot ? significantText(*p.allowHot) : notTyped,
                 QStringLiteral("MPa"),
                 QStringLiteral("介质温度 %1 ℃ 下，").arg(significantText(r.tMedium)) + sourceNote});
    // σA and the stress ratio are optional in the result and print as a dash when absent. The
    // ratio is shown in percent to one decimal.
    rows << row({QStringLiteral("许用应力范围 σA"), r.allowable ? fixedText(*r.allowable, 2) : kDash,
                 QStringLiteral("MPa"), QString()});
    rows << row({QStringLiteral("应力比 σE / σA"), r.utilisation ? fixedText(*r.utilisation, 1) : kDash,
                 QStringLiteral("%"), QString()});
    // The verdict row is bold throughout, with the verdict text in its own colour.
    rows << SheetRow{cell(QStringLiteral("结论"), Qt::black, true),
                     cell(qText(r.verdict.text), qColour(r.verdict.colour), true), cell(QString()), cell(QString())};
    writer.table({3, 1.2, 0.7, 2.3}, kFigureHeader, rows);
    // Without σA the stresses were not checked, so the sheet adds that allowable values must be
    // typed by the person doing the calculation.
    if (!r.allowable)
        writer.paragraph(
            QStringLiteral("未输入 [σ]c 与 [σ]h，应力未校核。程序不提供许用应力数值，须由计算人按材料标准输入。"));
}

}  // namespace

// The result is taken as a shared_ptr so that the movements and stresses tables can keep it for
// their deferred rows.
void writeRouteAnalysis(SheetWriter& writer, const RouteInput& input, std::shared_ptr<const RouteResult> result)
{
    writer.section(QStringLiteral("管系应力分析（三维梁模型）"));
    writeInputs(writer, input);
    // The inputs stay on the sheet even when the analysis was not made, so the message can be read
    // against what was typed.
    if (!result->message.empty()) {
        writer.paragraph(QStringLiteral("未作管系应力分析：%1。").arg(qText(result->message)), qColour(kRed));
        return;
    }
    writeBasis(writer, *result);
    writeLoads(writer, *result);
    writeMovements(writer, result);
    writeStresses(writer, result);
    writeCheck(writer, *result, input.stress);
}

void markRoute(SpatialPicture& picture, const RouteResult& result)
{
    // A result with a message leaves the picture unchanged.
    if (!result.message.empty())
        return;
    // Collects the node names the drawing already prints, so a support at such a node is not
    // labelled a second time.
    QSet<QString> named;
    for (const SpatialPicturePoint& node : picture.nodes)
        if (!node.name.isEmpty())
            named.insert(node.name);
    for (const RouteSupportLoad& load : result.supports) {
        SpatialPictureSupport support;
        // Written beside the support where the drawing does not name its node.
        support.name = named.contains(qText(load.name)) ? QString() : qText(load.name);
        support.kind = load.support.anchor  ? SpatialPictureSupport::Kind::Anchor
                       : load.support.guide ? SpatialPictureSupport::Kind::Guide
                                            : SpatialPictureSupport::Kind::Rest;
        // The marker takes the support's position and force components straight from the load, in
        // the route's x, y, z axes.
        support.x = load.position.x;
        support.y = load.position.y;
        support.z = load.position.z;
        support.fx = load.force.x;
        support.fy = load.force.y;
        support.fz = load.force.z;
        // Only anchors get a load text, with kgf to one decimal. A guide or rest carries its force
        // components but no text.
        if (load.support.anchor)
            support.loads =
                QStringLiteral("Fx = %1\nFy = %2\nFz = %3 kgf")
                    .arg(fixedText(load.force.x, 1), fixedText(load.force.y, 1), fixedText(load.force.z, 1));
        // For an anchor whose node the drawing does not name, the name heads the load text on its
        // own line.
        if (load.support.anchor && !support.name.isEmpty())
            support.loads = support.name + QLatin1Char('\n') + support.loads;
        picture.supports << support;
    }
    // The largest-stress label goes at that point's position and shows σE to two decimals, which
    // again assumes the result has stress points.
    const RouteStressPoint& worst = result.points[result.largestStress];
    picture.largest = SpatialPicturePoint{QStringLiteral("σE max = %1 MPa").arg(fixedText(worst.stress, 2)),
                                          worst.position.x, worst.position.y, worst.position.z};
}

}  // namespace natcomp
