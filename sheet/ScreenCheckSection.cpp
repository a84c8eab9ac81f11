/*
 * Writes the compensation-check section for one calculation. writeScreenCheckSection picks the
 * calculation's variant alternative and passes it to a writer for that shape. Each writer builds a
 * four-column table (item, value, unit, note) that ends in a coloured verdict row. The L-bend
 * compares the input short arm with the needed one, and the Z-bend compares L2 with l2max. The
 * square loop depends on its option: two options write only a paragraph, and the spatial check
 * writes the R table.
 */
#include "sheet/ScreenCheckSection.h"

#include "core/roads/LoopChartRoad.h"
#include "core/roads/SpatialCriterion.h"
#include "core/runtime/NumberText.h"
#include "sheet/SheetParts.h"

namespace natcomp {

namespace {

const QStringList kHeader{QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"),
                          QStringLiteral("说明")};
const QList<double> kWidths{3, 1.3, 0.7, 2.2};

// The judgement goes in the note column and spells out the comparison. The verdict cell carries
// the verdict's own text in its own colour, in bold.
SheetRow verdictRow(const QString& judgement, const Verdict& verdict)
{
    return {cell(QStringLiteral("判定")), cell(qText(verdict.text), qColour(verdict.colour), true), cell(QString()),
            cell(judgement)};
}

void writeLBend(SheetWriter& writer, const LBendCalculation& c)
{
    const LBendResult& r = c.result;
    // The longer arm is the long arm. With equal arms l1Long is false, so L1 is reported as the
    // short arm. Example: L1 = 5 and L2 = 3 give a long arm of 5 and a short arm L2 = 3.
    const bool l1Long = r.l1 > r.l2;
    const float longArm = l1Long ? r.l1 : r.l2;
    const float shortArm = l1Long ? r.l2 : r.l1;
    const QString shortName = l1Long ? QStringLiteral("L2") : QStringLiteral("L1");
    const PipeConditions& pipe = r.basis.pipe;
    QList<SheetRow> rows;
    rows << row({QStringLiteral("长臂 L长 = max(L1, L2)"), significantText(longArm), QStringLiteral("m"), QString()});
    rows << row({QStringLiteral("短臂（输入）"), significantText(shortArm), QStringLiteral("m"), shortName});
    rows << row({QStringLiteral("单位管长热伸长量 e"), significantText(pipe.unitElongation), QStringLiteral("cm/m"),
                 QString()});
    rows << row({QStringLiteral("管道外径 D"), significantText(pipe.outsideDiameter), QStringLiteral("mm"), QString()});
    // The value column shows r.shortArm as text, the form the screen shows. The note adds the
    // unrounded r.shortArmNeeded.
    rows << row({QStringLiteral("所需最小短臂长 = 1.1·(10·L长·e·D / 300)^0.5"), qText(r.shortArm), QStringLiteral("m"),
                 QStringLiteral("计算界面“短臂长”，未取整为 %1 m").arg(significantText(r.shortArmNeeded))});
    // The sign compares the unrounded needed length with the input short arm. With needed 2.4 m
    // and short arm 3 m it reads "≥". The verdict itself comes from r.verdict and is not
    // recomputed here.
    rows << verdictRow(QStringLiteral("短臂 %1 = %2 m %3 %4 m")
                           .arg(shortName, significantText(shortArm),
                                r.shortArmNeeded <= shortArm ? QStringLiteral("≥") : QStringLiteral("<"),
                                significantText(r.shortArmNeeded)),
                       r.verdict);
    writer.table(kWidths, kHeader, rows);
}

void writeZBend(SheetWriter& writer, const ZBendCalculation& c)
{
    const ZBendResult& r = c.result;
    const PipeConditions& pipe = r.basis.pipe;
    QList<SheetRow> rows;
    rows << row(
        {QStringLiteral("温差 Δt"), significantText(pipe.tMedium - pipe.tAmbient), QStringLiteral("℃"), QString()});
    rows << row({QStringLiteral("L1 + L3"), significantText(r.span), QStringLiteral("m"), QString()});
    rows << row({QStringLiteral("n = min(L1, L3) / L2"), significantText(r.ratio), QString(), QString()});
    rows << row({QStringLiteral("α"), significantText(pipe.material.alpha), QStringLiteral("10⁻⁶/℃"), QString()});
    rows << row({QStringLiteral("E"), significantText(pipe.material.modulus), QStringLiteral("10⁶ kgf/cm²"),
                 QStringLiteral("介质温度下")});
    rows << row({QStringLiteral("管道外径 D"), significantText(pipe.outsideDiameter), QStringLiteral("mm"), QString()});
    rows << row({QStringLiteral("l2max = (6·Δt·(L1 + L3)·α·10⁻³·E·10⁶·D / 10⁷ / 700 / (1 + 1.2·n))^0.5"),
                 qText(r.limit), QStringLiteral("m"), QStringLiteral("计算界面“l2max”")});
    // "≥" is chosen when L2 ≥ limitValue. For example, L2 = 4 and limitValue = 3.5 read "L2 = 4 m
    // ≥ l2max = 3.5 m". The limit column itself shows r.limit as text.
    rows << verdictRow(QStringLiteral("L2 = %1 m %2 l2max = %3 m")
                           .arg(significantText(r.l2), r.l2 >= r.limitValue ? QStringLiteral("≥") : QStringLiteral("<"),
                                significantText(r.limitValue)),
                       r.verdict);
    writer.table(kWidths, kHeader, rows);
}

void writeSquareLoop(SheetWriter& writer, const SquareLoopCalculation& c)
{
    const SquareLoopInput& in = c.input;
    const SquareLoopResult& r = c.result;
    // Only SpatialCheck falls through to the table. The other two options write one paragraph and
    // return.
    switch (in.option) {
    case LoopOption::NotChecked:
        writer.paragraph(QStringLiteral("计算界面选“不校核补偿”：补偿未校核（%1）。").arg(qText(r.verdict)));
        return;
    case LoopOption::Chart: {
        // The chart's elongation per metre is formed from the medium and ambient temperatures, the
        // material and the cold-spring factor of the input.
        const std::string elongation = chartElongationText({in.medium, in.material, in.ambient, in.coldSpring});
        writer.paragraph(
            QStringLiteral("计算界面选“参看图表”：按方形补偿器图表选型，本计算书不作判定。图表的单位管长热伸长量 "
                           "= 10⁻³·α·Δt·k = %1 mm/m。")
                .arg(qText(elongation)));
        return;
    }
    case LoopOption::SpatialCheck:
        break;
    }
    // Without a nominal diameter or a compensation result, the section keeps only its heading.
    if (!c.nominalDiameter || !c.compensation)
        return;
    // R is computed from the check and DN. Whether it meets the spatial limit decides both the
    // comparison sign and the verdict colour: dark green when it holds, red otherwise. The verdict
    // text comes from c.compensation.
    const double figure = compensationFigure(r.check, *c.nominalDiameter);
    const bool holds = spatiallyCompensated(figure);
    QList<SheetRow> rows;
    rows << row(
        {QStringLiteral("管道公称直径 DN"), qText(formatGeneral(*c.nominalDiameter)), QStringLiteral("mm"), QString()});
    rows << row({QStringLiteral("热伸长量 Y = e·L"), significantText(r.check.elongation), QStringLiteral("cm"),
                 QStringLiteral("固定点间距 L 的热伸长，含冷紧系数 k")});
    // 2·H is shown as L − U, the part by which the loop lengthens the run.
    rows << row({QStringLiteral("L − U = 2·H"), significantText(2.0 * r.check.h), QStringLiteral("m"),
                 QStringLiteral("补偿器使展开长度增加的部分")});
    rows << row({QStringLiteral("R = DN·Y / 4 / H²"), qText(formatFixed(figure, 2)), QString(),
                 QStringLiteral("R = D·ΔL / (L − U)²，限值 %1").arg(QString::fromLatin1(kSpatialLimitText))});
    rows << verdictRow(QStringLiteral("R %1 %2").arg(holds ? QStringLiteral("≤") : QStringLiteral(">"),
                                                     QString::fromLatin1(kSpatialLimitText)),
                       {c.compensation->verdict, holds ? kDarkGreen : kRed});
    writer.table(kWidths, kHeader, rows);
    // The note on limit (guide) supports appears only when R holds and the check flags
    // limitSupports.
    if (holds && r.check.limitSupports)
        writer.paragraph(
            QStringLiteral("2·L1 + B 小于 L：补偿器两侧有限位（导向）支架，计算界面注“(注意：有限位支架)”。"));
}

}  // namespace

void writeScreenCheckSection(SheetWriter& writer, const Calculation& calculation)
{
    writer.section(QStringLiteral("补偿校核（计算界面的判定）"));
    // Alternatives are tried in this order. A calculation that is none of the three gets the
    // heading alone.
    if (const auto* c = std::get_if<LBendCalculation>(&calculation))
        writeLBend(writer, *c);
    else if (const auto* c = std::get_if<ZBendCalculation>(&calculation))
        writeZBend(writer, *c);
    else if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation))
        writeSquareLoop(writer, *c);
}

}  // namespace natcomp
