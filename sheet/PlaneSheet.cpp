/*
 * Builds the calculation sheet of a plane layout from PlaneSheetData in a fixed order: inputs,
 * basis, a scaled picture and its note, materials, section and elastic-centre figures, on-screen
 * results and their check, anchor reactions, stress-range moments, the stress check, the flexible
 * solution, sizing, assumptions and the conclusion. pictureOf turns the route, the elastic-centre
 * thrust and the operating reactions into a PlanePicture for the drawing. Each other helper writes
 * one section through the same SheetWriter. The returned content carries a problem message, the
 * analysis's before the sizing's.
 */
#include "sheet/PlaneSheet.h"

#include "core/analysis/Conclusion.h"
#include "core/analysis/Units.h"
#include "core/roads/LayoutDescription.h"
#include "sheet/BasisSection.h"
#include "sheet/ConclusionSection.h"
#include "sheet/FlexibleSection.h"
#include "sheet/MaterialSection.h"
#include "sheet/ReactionSection.h"
#include "sheet/ScreenCheckSection.h"
#include "sheet/SizingSection.h"

namespace natcomp {

namespace {

const QStringList kInputHeader{QStringLiteral("项目"), QStringLiteral("输入"), QStringLiteral("单位")};
const QStringList kFigureHeader{QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"),
                                QStringLiteral("说明")};

// Fx is always written; Fy and M only when either is non-zero. Example: fx = 1234.5 with fy = m =
// 0 gives the single line for Fx.
QString loadsText(const AnchorReaction& r)
{
    QStringList lines{QStringLiteral("Fx = %1 kgf").arg(fixedText(r.fx, 2))};
    if (r.fy != 0 || r.m != 0) {
        lines << QStringLiteral("Fy = %1 kgf").arg(fixedText(r.fy, 2));
        lines << QStringLiteral("M = %1 kgf·m").arg(fixedText(r.m, 2));
    }
    return lines.join(QLatin1Char('\n'));
}

PlanePicture pictureOf(const PlaneSheetData& data)
{
    const PlaneAnalysis& a = data.analysis;
    const PlaneLayout& layout = data.layout;
    const std::vector<RoutePoint> route = layoutRoute(layout);
    PlanePicture picture;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const RoutePoint& p = route[i];
        // The point of largest |M| is matched by its index in the route, so the route and the
        // analysis's points are taken to be in the same order. With no analysed points nothing is
        // emphasised.
        picture.points << PicturePoint{qText(p.name), p.x, p.y, !p.corner, !a.points.empty() && i == a.largestMoment};
    }
    picture.legLabels = data.legLabels;
    const Forces& thrust = data.basis.forces;
    picture.xc = thrust.centre.xc;
    picture.yc = thrust.centre.yc;
    picture.fx = thrust.fx;
    picture.fy = thrust.fy;
    picture.fxLabel = QStringLiteral("Fx = %1 kgf").arg(fixedText(thrust.fx, 2));
    picture.fyLabel = QStringLiteral("Fy = %1 kgf").arg(fixedText(thrust.fy, 2));
    // Only the L-bend is drawn with y downwards.
    picture.yDown = layout.shape == PlaneLayout::Shape::LBend;
    picture.guided = layout.guided();

    // The anchors: the line's ends, or further out on the guided runs, the
    // loop in the middle of the span.
    const RoutePoint& first = route.front();
    const RoutePoint& last = route.back();
    QList<QPointF> anchors{{first.x, first.y}, {last.x, last.y}};
    if (picture.guided) {
        // On guided layouts the anchors sit beyond the route's ends on y = 0, each by half of what
        // L leaves past last.x. Example: L = 40 with the route running from x = 0 to 8 gives
        // beyond = 16 and anchors at −16 and 24, 40 m apart with the route in the middle.
        const double beyond = (static_cast<double>(layout.loop.l) - last.x) / 2;
        anchors = {{first.x - beyond, 0}, {last.x + beyond, 0}};
    }
    const QStringList names{QStringLiteral("A"), QStringLiteral("B")};
    for (int i = 0; i < 2; ++i) {
        PictureAnchor anchor{names[i], anchors[i].x(), anchors[i].y(), 0, 0, 0, QString()};
        // The operating reaction named A or B fills that anchor, and a later match replaces an
        // earlier one. An anchor without a match keeps zero loads and an empty text, so it gets no
        // arrows and no figures.
        for (const AnchorReaction& r : a.reactions) {
            if (qText(r.name) == names[i] && r.state == AnchorReaction::State::Operating) {
                anchor.fx = r.fx;
                anchor.fy = r.fy;
                anchor.m = r.m;
                anchor.loads = loadsText(r);
            }
        }
        picture.anchors << anchor;
    }
    // Only the square loop gets the span dimension.
    if (layout.shape == PlaneLayout::Shape::SquareLoop)
        picture.spanLabel = QStringLiteral("L = %1 m").arg(significantText(layout.loop.l));
    return picture;
}

void writeSection(SheetWriter& writer, const PlaneSheetData& data)
{
    const PipeConditions& pipe = data.basis.pipe;
    const bool loop = data.layout.shape == PlaneLayout::Shape::SquareLoop;
    writer.section(QStringLiteral("管道截面与热伸长"));
    // Inner diameter in mm: for example, D = 108 and s = 4 give 100.
    const double inner = pipe.outsideDiameter - 2 * pipe.wallThickness;
    QList<SheetRow> rows;
    rows << row({QStringLiteral("管道内径 d = D − 2s"), significantText(inner), QStringLiteral("mm"), QString()});
    rows << row({QStringLiteral("截面惯性矩 I = 0.049·(D⁴ − d⁴)·10⁻⁴"), significantText(pipe.secondMoment),
                 QStringLiteral("cm⁴"), QStringLiteral("推力与应力共用")});
    rows << row({QStringLiteral("截面模量 W = I / (D / 20)"),
                 fixedText(sectionModulus(pipe.secondMoment, pipe.outsideDiameter), 2), QStringLiteral("cm³"),
                 QString()});
    rows << row({QStringLiteral("温差 Δt = t介质 − t环境"), significantText(pipe.tMedium - pipe.tAmbient),
                 QStringLiteral("℃"), QString()});
    // For the loop the elongation already includes the cold-spring factor, as the row's note says;
    // other shapes show the plain formula.
    rows << row(
        {QStringLiteral("单位管长热伸长量 e"), significantText(pipe.unitElongation), QStringLiteral("cm/m"),
         loop ? QStringLiteral("e = 10⁻⁴·α·Δt·k，含冷紧系数 k（计算界面的推力）") : QStringLiteral("e = 10⁻⁴·α·Δt")});
    writer.table({3, 1.3, 0.8, 2}, kFigureHeader, rows);
}

void writeIntermediate(SheetWriter& writer, const PlaneSheetData& data)
{
    const bool loop = data.layout.shape == PlaneLayout::Shape::SquareLoop;
    const ElasticCentre& c = data.basis.forces.centre;
    writer.section(QStringLiteral("弹性中心法中间值"));
    QList<SheetRow> rows;
    rows << row({QStringLiteral("Ls"), significantText(c.ls), QStringLiteral("m"), QStringLiteral("管线展开长度")});
    rows << row({QStringLiteral("xc"), significantText(c.xc), QStringLiteral("m"), QStringLiteral("弹性中心坐标")});
    rows << row({QStringLiteral("yc"), significantText(c.yc), QStringLiteral("m"), QStringLiteral("弹性中心坐标")});
    rows << row({QStringLiteral("Ix"), significantText(c.ix), QStringLiteral("m³"),
                 QStringLiteral("管线对过弹性中心 x 轴的线惯性矩")});
    // The symmetric loop leaves out Iy, Ixy, Det and ΔY, which its closed form does not use.
    if (!loop) {
        rows << row({QStringLiteral("Iy"), significantText(c.iy), QStringLiteral("m³"),
                     QStringLiteral("管线对过弹性中心 y 轴的线惯性矩")});
        rows << row({QStringLiteral("Ixy"), significantText(c.ixy), QStringLiteral("m³"), QStringLiteral("线惯性积")});
        rows << row(
            {QStringLiteral("Det"), significantText(c.det), QStringLiteral("m⁶"), QStringLiteral("Ix·Iy − Ixy²")});
    }
    rows << row({QStringLiteral("ΔX"), significantText(c.dx), QStringLiteral("cm"),
                 QStringLiteral("管线两端相对自由热位移（x 向）")});
    if (!loop)
        rows << row({QStringLiteral("ΔY"), significantText(c.dy), QStringLiteral("cm"),
                     QStringLiteral("管线两端相对自由热位移（y 向）")});
    writer.table({1, 1.5, 0.7, 3},
                 {QStringLiteral("符号"), QStringLiteral("数值"), QStringLiteral("单位"), QStringLiteral("说明")},
                 rows);
    if (loop)
        writer.paragraph(
            QStringLiteral("方形补偿器对称布置：Ixy = 0，ΔY = 0，Fy = 0，推力 Fx = E·ΔX·I / Ix，"
                           "不需 Iy 与 Det；ΔX 含冷紧系数。以上为计算界面的推力，E 取介质温度下的 Em。"));
    else
        writer.paragraph(
            QStringLiteral("Fx = E·I·(Iy·ΔX + Ixy·ΔY) / Det，Fy = E·I·(Ix·ΔY + Ixy·ΔX) / Det，"
                           "作用于弹性中心；以上为计算界面的推力，E 取介质温度下的 Em。"));
}

// Corners are bends; the ends are guides on a guided layout and anchors otherwise.
QString pointKind(const RoutePoint& point, bool guided)
{
    if (point.corner)
        return QStringLiteral("弯头");
    return guided ? QStringLiteral("导向点") : QStringLiteral("固定点");
}

void writeMoments(SheetWriter& writer, const PlaneSheetData& data)
{
    const PlaneAnalysis& a = data.analysis;
    writer.section(QStringLiteral("热胀应力范围：弯矩与应力"));
    // With no points there is nothing to tabulate, so the message is shown in red and the section
    // ends.
    if (a.points.empty()) {
        writer.paragraph(QStringLiteral("未计算弯矩：%1。").arg(qText(a.message)), qColour(kRed));
        return;
    }
    // The stress columns need both an empty message and long enough legs; otherwise i and σE show
    // a dash while the moments still appear.
    const bool stressed = a.message.empty() && !a.legsTooShort;
    const Forces& f = a.rangeForces;
    writer.paragraph(
        QStringLiteral(
            "按全部热伸长（k = 1，不计冷紧）与环境温度下的 Ea = %1 ×10⁶ kgf/cm² 计算：Fx = %2 kgf，Fy = %3 kgf，"
            "作用于弹性中心 O（xc = %4 m，yc = %5 m）；M(P) = Fx·(yP − yc) − Fy·(xP − xc)。")
            .arg(significantText(a.installed.modulus), fixedText(f.fx, 2), fixedText(f.fy, 2), significantText(a.xc),
                 significantText(a.yc)));
    QList<SheetRow> rows;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const PointAnalysis& p = a.points[i];
        // The largest-|M| row is bold in its name and M; σE is bold at the largest stress, and
        // only when stresses were computed.
        const bool largest = i == a.largestMoment;
        SheetRow r;
        r << cell(qText(p.point.name), Qt::black, largest) << cell(pointKind(p.point, data.layout.guided()))
          << cell(significantText(p.point.x)) << cell(significantText(p.point.y))
          << cell(fixedText(p.moment, 2), Qt::black, largest) << cell(fixedText(p.moment * kKnmPerKgfm, 3))
          << cell(stressed ? fixedText(p.sif, 3) : kDash)
          << cell(stressed ? fixedText(p.stress * kMpaPerKgfCm2, 2) : kDash, Qt::black,
                  stressed && i == a.largestStress);
        rows << r;
    }
    writer.table({0.8, 1, 1, 1, 1.3, 1.2, 0.9, 1.1},
                 {QStringLiteral("点"), QStringLiteral("类型"), QStringLiteral("x (m)"), QStringLiteral("y (m)"),
                  QStringLiteral("M (kgf·m)"), QStringLiteral("M (kN·m)"), QStringLiteral("i"),
                  QStringLiteral("σE (MPa)")},
                 rows);
    // a.points is not empty here because of the early return above.
    const PointAnalysis& largest = a.points[a.largestMoment];
    writer.paragraph(
        QStringLiteral("弯矩沿各直管段线性变化，最大值出现在端点或弯头处；|M| 最大处为 %1：M = %2 kgf·m（%3 kN·m）。")
            .arg(qText(largest.point.name), fixedText(largest.moment, 2), fixedText(largest.moment * kKnmPerKgfm, 3)));
}

// A basis that is empty after trimming is stated as entered by the person calculating, with no
// basis given.
QString allowableNote(const QString& where, double temperature, const StressInput& stress)
{
    const QString source = qText(stress.allowSource).trimmed();
    return QStringLiteral("%1 %2 ℃ 下，%3")
        .arg(where, significantText(temperature),
             source.isEmpty() ? QStringLiteral("由计算人输入，取值依据未填写") : QStringLiteral("取值依据：") + source);
}

void writeStressCheck(SheetWriter& writer, const PlaneSheetData& data)
{
    const PlaneAnalysis& a = data.analysis;
    const PipeConditions& pipe = data.basis.pipe;
    writer.section(QStringLiteral("热胀应力校核"));
    // Any analysis message stops the check entirely; planeSheet also skips the flexible section in
    // that case.
    if (!a.message.empty()) {
        writer.paragraph(QStringLiteral("应力校核未进行：%1。").arg(qText(a.message)), qColour(kRed));
        return;
    }
    const StressParameters& p = a.parameters;
    const QString notTyped = QStringLiteral("未输入");
    QList<SheetRow> rows;
    rows << row({QStringLiteral("弯管半径 R"), significantText(p.bendRadius), QStringLiteral("mm"),
                 p.bendRadiusTyped ? QStringLiteral("按输入") : QStringLiteral("默认 1.5·D")});
    rows << row({QStringLiteral("弯头尺寸系数 h = s·R / r²"), fixedText(a.characteristic, 4), QString(),
                 QStringLiteral("r = (D − s) / 2 = %1 mm")
                     .arg(significantText((pipe.outsideDiameter - pipe.wallThickness) / 2))});
    rows << row({QStringLiteral("应力增强系数 i = max(1, 0.9 / h^(2/3))"), fixedText(a.bendSif, 3), QString(),
                 QStringLiteral("用于弯头；固定点、导向点 i = 1")});
    rows << row({QStringLiteral("截面模量 W"), fixedText(a.sectionModulus, 2), QStringLiteral("cm³"), QString()});
    // Legs that are too short give a dash for σE; largestStress is read only otherwise.
    if (a.legsTooShort) {
        rows << row(
            {QStringLiteral("最大弯曲应力 σE"), kDash, QStringLiteral("MPa"), QStringLiteral("臂长不足，未计算")});
    } else {
        const PointAnalysis& worst = a.points[a.largestStress];
        rows << row(
            {QStringLiteral("最大弯曲应力 σE = i·|M|·100 / W"), fixedText(a.maxStress, 2), QStringLiteral("MPa"),
             QStringLiteral("在 %1：%2 kgf/cm² × 0.0980665").arg(qText(worst.point.name), fixedText(worst.stress, 1))});
    }
    rows << row({QStringLiteral("热循环次数 N"), significantText(p.cycles), QStringLiteral("次"),
                 p.cyclesTyped ? QStringLiteral("按输入") : QStringLiteral("默认 7000")});
    rows << row(
        {QStringLiteral("应力范围减小系数 f = min(1, 6.0·N^−0.2)"), fixedText(a.factor, 3), QString(), QString()});
    // Allowables that were not entered show as not entered, and σA and the ratio show dashes when
    // the analysis has none.
    rows << row({QStringLiteral("基本许用应力 [σ]c"), p.allowCold ? significantText(*p.allowCold) : notTyped,
                 QStringLiteral("MPa"), allowableNote(qText(kAmbientTemperatureCaption), pipe.tAmbient, data.stress)});
    rows << row({QStringLiteral("基本许用应力 [σ]h"), p.allowHot ? significantText(*p.allowHot) : notTyped,
                 QStringLiteral("MPa"), allowableNote(qText(kMediumTemperatureCaption), pipe.tMedium, data.stress)});
    rows << row({QStringLiteral("许用应力范围 σA = f·(1.25·[σ]c + 0.25·[σ]h)"),
                 a.allowable ? fixedText(*a.allowable, 2) : kDash, QStringLiteral("MPa"), QString()});
    rows << row({QStringLiteral("应力比 σE / σA"), a.utilisation ? fixedText(*a.utilisation, 1) : kDash,
                 QStringLiteral("%"), QString()});
    const QColor verdictColour = qColour(a.verdict.colour);
    rows << SheetRow{cell(QStringLiteral("结论"), Qt::black, true), cell(qText(a.verdict.text), verdictColour, true),
                     cell(QString()), cell(QString())};
    writer.table({3, 1.2, 0.7, 2.3}, kFigureHeader, rows);
    // The short-legs warning takes precedence over the missing-allowable note, so at most one of
    // them is written.
    if (a.legsTooShort)
        writer.paragraph(
            QStringLiteral("%1：端部直管段应不短于 R = %2 mm，两弯头之间的直管段应不短于 2R = %3 mm；"
                           "否则梁模型无意义，不给出应力。推力与反力不受影响。")
                .arg(qText(kStressLegsTooShort), significantText(p.bendRadius), significantText(2 * p.bendRadius)),
            qColour(kRed));
    else if (!a.allowable)
        writer.paragraph(
            QStringLiteral("未输入 [σ]c 与 [σ]h，应力未校核。程序不提供许用应力数值，须由计算人按材料标准输入。"));
}

}  // namespace

SheetContent planeSheet(const PlaneSheetData& data, const Calculation& calculation, const SheetHeader& header)
{
    SheetWriter writer(data.subtitle, header);
    const PlaneAnalysis& a = data.analysis;

    writer.section(QStringLiteral("输入数据"));
    writer.table({2, 2, 1}, kInputHeader, data.inputs);

    writePlaneBasis(writer, data.layout, a);

    writer.section(QStringLiteral("简图"));
    writer.picture(pictureOf(data));
    // The note ends with the layout's sign convention; guided layouts add the sentence on G1 and
    // G2.
    QString note =
        QStringLiteral(
            "按比例绘制（单位 m），坐标轴同推力计算，方向同计算界面的示意图。O 为弹性中心，蓝色箭头为作用于弹性中心的"
            "推力 Fx、Fy（计算界面的数值）；固定点处的紫色箭头与数值为管道作用于固定点的工作状态反力；"
            "粗体为应力范围 |M| 最大处。") +
        signConvention(data.layout);
    if (data.layout.guided())
        note += QStringLiteral("G1、G2 为导向点，两端固定点相距 L，补偿器画在跨中。");
    writer.paragraph(note);

    // The installed modulus is passed only when it is positive; otherwise the material section
    // shows only the medium values.
    writeMaterialSection(writer, data.medium, data.basis.pipe.material, true,
                         a.installed.modulus > 0 ? std::optional(a.installed) : std::nullopt);
    writeSection(writer, data);
    writeIntermediate(writer, data);

    writer.section(QStringLiteral("计算结果（与计算界面显示一致）"));
    writer.table({2, 3}, {QStringLiteral("项目"), QStringLiteral("显示")}, data.results);
    writeScreenCheckSection(writer, calculation);

    writeReactionSection(writer, data.layout, a, data.basis.forces);
    writeMoments(writer, data);
    writeStressCheck(writer, data);
    // The flexible solution is written only when the analysis has no message.
    if (a.message.empty())
        writeFlexibleSection(writer, data);
    if (data.sizing)
        writeSizingSection(writer, *data.sizing);

    writePlaneAssumptions(writer, data.layout);
    // The conclusion combines the compensation outcome of the calculation with the stress outcome.
    writeConclusionSection(writer, conclude({compensationOutcome(calculation), stressOutcome(a)}));

    SheetContent content = writer.take();
    // The analysis message takes precedence; the sizing ratio's message is used only when that
    // message is empty and sizing exists.
    content.problem = qText(a.message);
    if (content.problem.isEmpty() && data.sizing)
        content.problem = qText(data.sizing->ratio.message);
    content.sizing = data.sizing;
    return content;
}

}  // namespace natcomp
