#include "sheet/PlaneSheet.h"

#include "core/analysis/Units.h"
#include "sheet/MaterialSection.h"
#include "sheet/SizingSection.h"

namespace natcomp {

namespace {

const QStringList kInputHeader{QStringLiteral("项目"), QStringLiteral("输入"), QStringLiteral("单位")};
const QStringList kFigureHeader{QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"),
                                QStringLiteral("说明")};

PlanePicture pictureOf(const PlaneSheetData& data)
{
    const PlaneAnalysis& a = data.analysis;
    PlanePicture picture;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const PointAnalysis& p = a.points[i];
        picture.points << PicturePoint{qText(p.point.name),
                                       p.point.x,
                                       p.point.y,
                                       !p.point.corner,
                                       QStringLiteral("M = %1 kgf·m").arg(fixedText(p.moment, 2)),
                                       i == a.largestMoment};
    }
    picture.legLabels = data.legLabels;
    picture.xc = a.xc;
    picture.yc = a.yc;
    picture.fx = data.basis.forces.fx;
    picture.fy = data.basis.forces.fy;
    picture.fxLabel = QStringLiteral("Fx = %1 kgf").arg(fixedText(picture.fx, 2));
    picture.fyLabel = QStringLiteral("Fy = %1 kgf").arg(fixedText(picture.fy, 2));
    return picture;
}

void writeSection(SheetWriter& writer, const PlaneSheetData& data)
{
    const PipeConditions& pipe = data.basis.pipe;
    writer.section(QStringLiteral("管道截面与热伸长"));
    const double inner = pipe.outsideDiameter - 2 * pipe.wallThickness;
    QList<SheetRow> rows;
    rows << row({QStringLiteral("管道内径 d = D − 2s"), significantText(inner), QStringLiteral("mm"), QString()});
    rows << row({QStringLiteral("截面惯性矩 I = 0.049·(D⁴ − d⁴)·10⁻⁴"), significantText(pipe.section),
                 QStringLiteral("cm⁴"), QStringLiteral("推力与应力共用")});
    rows << row({QStringLiteral("截面模量 W = I / (D / 20)"), fixedText(data.analysis.sectionModulus, 2),
                 QStringLiteral("cm³"), QString()});
    rows << row({QStringLiteral("温差 Δt = t介质 − t环境"), significantText(pipe.tMedium - pipe.tAmbient),
                 QStringLiteral("℃"), QString()});
    rows << row(
        {QStringLiteral("单位管长热伸长量 e"), significantText(pipe.unitElongation), QStringLiteral("cm/m"),
         data.symmetricLoop ? QStringLiteral("e = 10⁻⁴·α·Δt·k，含冷紧系数 k") : QStringLiteral("e = 10⁻⁴·α·Δt")});
    writer.table({3, 1.3, 0.8, 2}, kFigureHeader, rows);
}

void writeIntermediate(SheetWriter& writer, const PlaneSheetData& data)
{
    const ElasticCentre& c = data.basis.forces.centre;
    writer.section(QStringLiteral("弹性中心法中间值"));
    QList<SheetRow> rows;
    rows << row({QStringLiteral("Ls"), significantText(c.ls), QStringLiteral("m"), QStringLiteral("管线展开长度")});
    rows << row({QStringLiteral("xc"), significantText(c.xc), QStringLiteral("m"), QStringLiteral("弹性中心坐标")});
    rows << row({QStringLiteral("yc"), significantText(c.yc), QStringLiteral("m"), QStringLiteral("弹性中心坐标")});
    rows << row({QStringLiteral("Ix"), significantText(c.ix), QStringLiteral("m³"),
                 QStringLiteral("管线对过弹性中心 x 轴的线惯性矩")});
    if (!data.symmetricLoop) {
        rows << row({QStringLiteral("Iy"), significantText(c.iy), QStringLiteral("m³"),
                     QStringLiteral("管线对过弹性中心 y 轴的线惯性矩")});
        rows << row({QStringLiteral("Ixy"), significantText(c.ixy), QStringLiteral("m³"), QStringLiteral("线惯性积")});
        rows << row(
            {QStringLiteral("Det"), significantText(c.det), QStringLiteral("m⁶"), QStringLiteral("Ix·Iy − Ixy²")});
    }
    rows << row({QStringLiteral("ΔX"), significantText(c.dx), QStringLiteral("cm"),
                 QStringLiteral("管线两端相对自由热位移（x 向）")});
    if (!data.symmetricLoop)
        rows << row({QStringLiteral("ΔY"), significantText(c.dy), QStringLiteral("cm"),
                     QStringLiteral("管线两端相对自由热位移（y 向）")});
    writer.table({1, 1.5, 0.7, 3},
                 {QStringLiteral("符号"), QStringLiteral("数值"), QStringLiteral("单位"), QStringLiteral("说明")},
                 rows);
    if (data.symmetricLoop)
        writer.paragraph(
            QStringLiteral("方形补偿器对称布置：Ixy = 0，ΔY = 0，Fy = 0，推力 Fx = E·ΔX·I / Ix，"
                           "不需 Iy 与 Det；ΔX 含冷紧系数。"));
    else
        writer.paragraph(
            QStringLiteral("Fx = E·I·(Iy·ΔX + Ixy·ΔY) / Det，Fy = E·I·(Ix·ΔY + Ixy·ΔX) / Det，"
                           "作用于弹性中心。"));
}

void writeMoments(SheetWriter& writer, const PlaneSheetData& data)
{
    const PlaneAnalysis& a = data.analysis;
    const bool stressed = a.message.empty();
    writer.section(QStringLiteral("固定点与弯头处的弯矩和应力"));
    QList<SheetRow> rows;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const PointAnalysis& p = a.points[i];
        const bool largest = i == a.largestMoment;
        SheetRow r;
        r << cell(qText(p.point.name), Qt::black, largest)
          << cell(p.point.corner ? QStringLiteral("弯头") : QStringLiteral("固定点"))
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
                  QStringLiteral("σ (MPa)")},
                 rows);
    if (a.points.empty())
        return;
    const PointAnalysis& largest = a.points[a.largestMoment];
    writer.paragraph(
        QStringLiteral("M(P) = Fx·(yP − yc) − Fy·(xP − xc)。弯矩沿各直管段线性变化，最大值出现在固定点或弯头处；"
                       "|M| 最大处为 %1：M = %2 kgf·m（%3 kN·m）。")
            .arg(qText(largest.point.name), fixedText(largest.moment, 2), fixedText(largest.moment * kKnmPerKgfm, 3)));
}

void writeStressCheck(SheetWriter& writer, const PlaneSheetData& data)
{
    const PlaneAnalysis& a = data.analysis;
    const PipeConditions& pipe = data.basis.pipe;
    writer.section(QStringLiteral("热胀应力校核"));
    if (!a.message.empty()) {
        writer.paragraph(QStringLiteral("应力校核未进行：%1。").arg(qText(a.message)), qColour(kRed));
        return;
    }
    const StressParameters& p = a.parameters;
    const PointAnalysis& worst = a.points[a.largestStress];
    const QString notTyped = QStringLiteral("未输入");
    QList<SheetRow> rows;
    rows << row({QStringLiteral("弯管半径 R"), significantText(p.bendRadius), QStringLiteral("mm"),
                 p.bendRadiusTyped ? QStringLiteral("按输入") : QStringLiteral("默认 1.5·D")});
    rows << row({QStringLiteral("弯头尺寸系数 h = s·R / r²"), fixedText(a.characteristic, 4), QString(),
                 QStringLiteral("r = (D − s) / 2 = %1 mm")
                     .arg(significantText((pipe.outsideDiameter - pipe.wallThickness) / 2))});
    rows << row({QStringLiteral("应力增强系数 i = max(1, 0.9 / h^(2/3))"), fixedText(a.bendSif, 3), QString(),
                 QStringLiteral("用于弯头；固定点 i = 1")});
    rows << row({QStringLiteral("截面模量 W"), fixedText(a.sectionModulus, 2), QStringLiteral("cm³"), QString()});
    rows << row({QStringLiteral("最大弯曲应力 σ = i·|M|·100 / W"), fixedText(a.maxStress, 2), QStringLiteral("MPa"),
                 QStringLiteral("在 %1，合 %2 kgf/cm²").arg(qText(worst.point.name), fixedText(worst.stress, 1))});
    rows << row({QStringLiteral("热循环次数 N"), significantText(p.cycles), QStringLiteral("次"),
                 p.cyclesTyped ? QStringLiteral("按输入") : QStringLiteral("默认 7000")});
    rows << row(
        {QStringLiteral("应力范围减小系数 f = min(1, 6.0·N^−0.2)"), fixedText(a.factor, 3), QString(), QString()});
    rows << row({QStringLiteral("基本许用应力 [σ]c"), p.allowCold ? significantText(*p.allowCold) : notTyped,
                 QStringLiteral("MPa"),
                 QStringLiteral("环境温度 %1 ℃ 下，由计算人输入").arg(significantText(pipe.tAmbient))});
    rows << row({QStringLiteral("基本许用应力 [σ]h"), p.allowHot ? significantText(*p.allowHot) : notTyped,
                 QStringLiteral("MPa"),
                 QStringLiteral("介质温度 %1 ℃ 下，由计算人输入").arg(significantText(pipe.tMedium))});
    rows << row({QStringLiteral("许用应力范围 σA = f·(1.25·[σ]c + 0.25·[σ]h)"),
                 a.allowable ? fixedText(*a.allowable, 2) : kDash, QStringLiteral("MPa"), QString()});
    rows << row({QStringLiteral("应力比 σ / σA"), a.utilisation ? fixedText(*a.utilisation, 1) : kDash,
                 QStringLiteral("%"), QString()});
    const QColor verdictColour = qColour(a.verdict.colour);
    rows << SheetRow{cell(QStringLiteral("结论"), Qt::black, true), cell(qText(a.verdict.text), verdictColour, true),
                     cell(QString()), cell(QString())};
    writer.table({3, 1.2, 0.7, 2.3}, kFigureHeader, rows);
    if (!a.allowable)
        writer.paragraph(
            QStringLiteral("未输入 [σ]c 与 [σ]h，应力未校核。程序不提供许用应力数值，须由计算人按材料标准输入。"));
}

}  // namespace

SheetContent planeSheet(const PlaneSheetData& data, const SheetHeader& header)
{
    SheetWriter writer(data.subtitle, header);

    writer.section(QStringLiteral("输入数据"));
    writer.table({2, 2, 1}, kInputHeader, data.inputs);

    writer.section(QStringLiteral("简图"));
    writer.picture(pictureOf(data));
    writer.paragraph(
        QStringLiteral("按比例绘制，坐标轴同推力计算（单位 m）。O 为弹性中心，箭头为作用于弹性中心的推力 Fx、Fy，"
                       "各点旁注该点弯矩，粗体为 |M| 最大处。") +
        data.drawingNote);

    writeMaterialSection(writer, data.medium, data.material, data.basis.pipe.material.alpha,
                         data.basis.pipe.material.modulus, true);
    writeSection(writer, data);
    writeIntermediate(writer, data);

    writer.section(QStringLiteral("计算结果（与计算界面显示一致）"));
    writer.table({2, 3}, {QStringLiteral("项目"), QStringLiteral("显示")}, data.results);

    writeMoments(writer, data);
    writeStressCheck(writer, data);
    if (data.sizing)
        writeSizingSection(writer, *data.sizing);

    writer.section(QStringLiteral("计算假定"));
    writer.paragraph(
        QStringLiteral("按弹性中心法计算；计算推力时弯头按尖角考虑；全线温度均匀，由环境温度升至介质温度；"
                       "两端固定点完全固定（无位移、无转角），其间无其他约束。"));
    writer.paragraph(
        QStringLiteral("注：弯头柔性未计入推力（推力保持为偏于保守的数值），仅以应力增强系数 i 计入弯头处的应力。"));
    SheetContent content = writer.take();
    content.problem = qText(data.analysis.message);
    if (content.problem.isEmpty() && data.sizing)
        content.problem = qText(data.sizing->ratio.message);
    content.sizing = data.sizing;
    return content;
}

}  // namespace natcomp
