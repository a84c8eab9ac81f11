/*
 * Writes the anchor thrust calculation sheet from an AnchorCalculation through one SheetWriter, so
 * the order of calls is the order on the sheet: inputs, basis, material properties when the pipe
 * has them, pipe weight, the left then right run's forces, their combination, the results and the
 * assumptions. Helpers pick the left or right member of an input, result or offer by side. The
 * totals printed come from the result; the only arithmetic here picks magnitudes for formula text
 * and scales an area for display.
 */
#include "sheet/AnchorSheet.h"

#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/AnchorTexts.h"
#include "core/roads/anchor/AnchorUnits.h"
#include "core/roads/anchor/PipeWeight.h"
#include "sheet/MaterialSection.h"

#include <algorithm>
#include <cmath>

namespace natcomp {

namespace {

// One width per column: three for the two input tables, four for each side's force table.
const QList<double> kInputWidths{2.2, 2.4, 1};
const QList<double> kSideInputWidths{1.6, 2, 2};
const QList<double> kForceWidths{1.5, 1.9, 3, 1.2};

// Field names and units come from the field table as UTF-8.
QString name(AnchorField field) { return QString::fromUtf8(anchorFieldSpec(field).name); }
QString unit(AnchorField field) { return QString::fromUtf8(anchorFieldSpec(field).unit); }

// A row of the field's name, the text as typed and its unit.
SheetRow inputRow(AnchorField field, const std::string& typed) { return row({name(field), qText(typed), unit(field)}); }

QString figure(double value) { return significantText(value); }
QString kgf(double value) { return qText(kgfText(value)); }
QString kn(double value) { return qText(kilonewtonText(value)); }

QString sideWords(AnchorSide side) { return QString::fromUtf8(sideName(side)); }

// Any side other than Left selects the right member; the two helpers below follow the same rule.
const AnchorSideInput& sideInput(const AnchorInput& in, AnchorSide side)
{
    return side == AnchorSide::Left ? in.left : in.right;
}

const std::optional<SideLoad>& sideLoadOf(const AnchorResult& r, AnchorSide side)
{
    return side == AnchorSide::Left ? r.left : r.right;
}

const std::optional<ElasticOffer>& offerOf(const AnchorCalculation& c, AnchorSide side)
{
    return side == AnchorSide::Left ? c.leftOffer : c.rightOffer;
}

void writeInputs(SheetWriter& writer, const AnchorCalculation& c)
{
    const AnchorInput& in = c.input;
    // The pressure is read only when a present side has an unbalanced end; an absent side's flag
    // is ignored, and otherwise the row shows a note and no unit.
    const bool pressureRead = (in.left.present && in.left.pressureEnd) || (in.right.present && in.right.pressureEnd);
    writer.section(QStringLiteral("输入数据"));
    QList<SheetRow> line{inputRow(AnchorField::Diameter, in.diameter), inputRow(AnchorField::Wall, in.wall),
                         inputRow(AnchorField::Material, in.material), inputRow(AnchorField::Medium, in.medium),
                         inputRow(AnchorField::Ambient, in.ambient)};
    line << row({name(AnchorField::Pressure),
                 pressureRead ? qText(in.pressure) : QStringLiteral("（无不平衡端，未用）"),
                 pressureRead ? unit(AnchorField::Pressure) : QString()});
    // The density beside the fluid is the one the result used, not a typed figure.
    line << row({QStringLiteral("介质（密度）"), qText(in.fluid),
                 QStringLiteral("%1 kg/m³").arg(figure(c.result.pipe.mediumDensity))});
    line << inputRow(AnchorField::Insulation, in.insulation);
    // With only one run the factor row shows a note instead of the typed factor.
    const bool both = in.left.present && in.right.present;
    line << row({name(AnchorField::Factor), both ? qText(in.factor) : QStringLiteral("（单侧，未用）"), QString()});
    writer.table(kInputWidths, {QStringLiteral("项目"), QStringLiteral("输入"), QStringLiteral("单位")}, line);

    QList<SheetRow> sides;
    // Each side row calls text for Left then Right and adds item, left text and right text as one
    // row of the second table.
    const auto sideRow = [&](const QString& item, const auto& text) {
        sides << row({item, text(AnchorSide::Left), text(AnchorSide::Right)});
    };
    const auto present = [&](AnchorSide s) { return sideInput(in, s).present; };
    // Absent sides show the dash; the text is still built for them before being dropped.
    const auto whenPresent = [&](AnchorSide s, const QString& text) { return present(s) ? text : kDash; };
    sideRow(QStringLiteral("管段"),
            [&](AnchorSide s) { return present(s) ? QStringLiteral("有") : QStringLiteral("无（端部固定支架）"); });
    sideRow(name(AnchorField::Length) + QStringLiteral("（m）"),
            [&](AnchorSide s) { return whenPresent(s, qText(sideInput(in, s).length)); });
    // The friction coefficient comes from the side's result load; a present side without one shows
    // an empty cell.
    sideRow(name(AnchorField::Support), [&](AnchorSide s) {
        const std::optional<SideLoad>& load = sideLoadOf(c.result, s);
        return whenPresent(
            s, load ? QStringLiteral("%1（μ = %2）").arg(qText(sideInput(in, s).support), figure(load->run.mu))
                    : QString());
    });
    sideRow(QStringLiteral("补偿"), [&](AnchorSide s) {
        return whenPresent(s, QString::fromUtf8(compensationCaption(sideInput(in, s).compensation)));
    });
    // Yields the dash when the side is absent or uses another compensation; a non-empty unit
    // follows the text after one space.
    const auto compensationText = [&](AnchorSide s, Compensation wanted, const std::string& text, const QString& u) {
        const AnchorSideInput& side = sideInput(in, s);
        if (!side.present || side.compensation != wanted)
            return kDash;
        return qText(text) + (u.isEmpty() ? QString() : QLatin1Char(' ') + u);
    };
    // Elastic rows appear only when at least one side's compensation is Elastic, and the axial
    // rows likewise for Axial, so a sheet with neither shows none of those input rows.
    if (in.left.compensation == Compensation::Elastic || in.right.compensation == Compensation::Elastic) {
        sideRow(name(AnchorField::Elastic), [&](AnchorSide s) {
            return compensationText(s, Compensation::Elastic, sideInput(in, s).elastic, unit(AnchorField::Elastic));
        });
        sideRow(name(AnchorField::Lateral), [&](AnchorSide s) {
            return compensationText(s, Compensation::Elastic, sideInput(in, s).lateral, unit(AnchorField::Lateral));
        });
    }
    if (in.left.compensation == Compensation::Axial || in.right.compensation == Compensation::Axial) {
        sideRow(name(AnchorField::Stiffness), [&](AnchorSide s) {
            return compensationText(s, Compensation::Axial, sideInput(in, s).stiffness, unit(AnchorField::Stiffness));
        });
        sideRow(name(AnchorField::Movement), [&](AnchorSide s) {
            const std::string& typed = sideInput(in, s).movement;
            // A movement that is empty or only spaces and tabs shows the note that the elongation
            // of L is taken.
            return compensationText(s, Compensation::Axial,
                                    typed.find_first_not_of(" \t") == std::string::npos ? "（空：取L的热伸长）" : typed,
                                    unit(AnchorField::Movement));
        });
        sideRow(name(AnchorField::Area), [&](AnchorSide s) {
            const AnchorSideInput& side = sideInput(in, s);
            // Without an unbalanced end the area is shown as unused rather than as typed.
            return side.pressureEnd ? compensationText(s, Compensation::Axial, side.area, unit(AnchorField::Area))
                                    : compensationText(s, Compensation::Axial, "（连续管道，未用）", QString());
        });
    }
    sideRow(QStringLiteral("管端"), [&](AnchorSide s) {
        return whenPresent(s, QString::fromUtf8(runEndCaption(sideInput(in, s).pressureEnd)));
    });
    writer.table(kSideInputWidths, {QStringLiteral("项目"), QStringLiteral("左侧"), QStringLiteral("右侧")}, sides);

    // For each side whose elastic force was taken from another calculation, a paragraph names the
    // forces and their source, and a red warning follows when offerDifferences reports inputs that
    // differ.
    for (AnchorSide s : {AnchorSide::Left, AnchorSide::Right}) {
        const std::optional<ElasticOffer>& offer = offerOf(c, s);
        if (!offer)
            continue;
        writer.paragraph(QStringLiteral("%1弹性力 Fe = %2 kgf、横向力 Fy = %3 kgf 取自%4。")
                             .arg(sideWords(s), qText(offer->along), qText(offer->across), qText(offer->source)));
        const std::string differences = offerDifferences(*offer, in);
        if (!differences.empty())
            writer.paragraph(
                QStringLiteral("注意：该计算的%1与本计算不同，所取弹性力未必适用于本管线。").arg(qText(differences)),
                qColour(kRed));
    }
}

// Fixed text: the principle and the table of formulas with their units; it uses no input, and the
// only figure filled in is the steel density constant.
void writeBasis(SheetWriter& writer)
{
    writer.section(QStringLiteral("计算依据"));
    writer.paragraph(QStringLiteral(
        "固定支架承受两侧管段沿管轴传来的力。每侧管段受热伸长时在滑动支架上滑动，支架摩擦力反作用于管段并传至固定支架；"
        "管段的热伸长由其补偿（L型、Z型、方形补偿或轴向补偿器）吸收，补偿的弹性力（或补偿器的反力）同样传至固定支架；"
        "管段末端为盲板、关闭的阀门或轴向补偿器等不平衡端时，内压作用在该端的推力不由管壁平衡，亦传至固定支架。"
        "每侧三力同向相加；两侧按方向组合。"));
    QList<SheetRow> rows;
    rows << row({QStringLiteral("q = q钢 + q介 + q保"), QStringLiteral("单位长度管重，kgf/m")});
    rows << row({QStringLiteral("q钢 = ρ钢·π·s·(D − s)·10⁻⁶"),
                 QStringLiteral("ρ钢 = %1 kg/m³；D、s 以 mm 代入，得 kg/m，即 kgf/m").arg(figure(kSteelDensity))});
    rows << row({QStringLiteral("q介 = ρ介·π·d²/4·10⁻⁶，d = D − 2·s"),
                 QStringLiteral("介质充满管内；ρ介：水 1000 kg/m³，蒸汽取 0，或输入值")});
    rows << row({QStringLiteral("Ff = μ·q·L"),
                 QStringLiteral("μ：滑动支架(钢对钢) 0.3，聚四氟乙烯滑板 0.1，滚动支架 0.1，或输入值；"
                                "q 以 kgf/m、L 以 m 代入，得 kgf")});
    rows << row({QStringLiteral("Fe（弹性力）"),
                 QStringLiteral("L型、Z型或方形补偿计算所得推力沿本侧管段方向的分量，kgf（取自该计算或输入）")});
    rows << row({QStringLiteral("Fe = K·x（轴向补偿器）"),
                 QStringLiteral("K 以 kgf/mm、x 以 mm 代入，得 kgf；x 默认取 L 的热伸长 x = 10·e·L，"
                                "e = 10⁻⁴·α·(t介质 − t环境) cm/m")});
    rows << row(
        {QStringLiteral("Fp = P·A / 9.80665"),
         QStringLiteral("P 以 MPa（N/mm²）、A 以 mm² 代入得 N，除以 9.80665 N/kgf 得 kgf；A 取管内截面积 π·d²/4，"
                        "轴向补偿器取其有效面积")});
    rows << row({QStringLiteral("F = Ff + Fe + Fp"), QStringLiteral("一侧管段作用于固定支架的轴向力，kgf")});
    rows << row({QStringLiteral("N = Fmax − c·Fmin（两侧反向）；N = F左 + F右（同向）"),
                 QStringLiteral("c：抵消系数，由计算人按所依据的设计规范确定并输入")});
    rows << row({QStringLiteral("1 kgf = 9.80665 N"), QStringLiteral("kN = kgf × 9.80665 / 1000")});
    writer.table({2.3, 3}, {QStringLiteral("公式"), QStringLiteral("代入单位与说明")}, rows);
}

// Each row shows the formula with this pipe's figures, then the value to four decimals; the total
// row restates the three parts and is bold.
void writeWeight(SheetWriter& writer, const AnchorResult& r)
{
    const AnchorPipe& p = r.pipe;
    const PipeWeight& q = r.weight;
    writer.section(QStringLiteral("单位长度管重"));
    QList<SheetRow> rows;
    rows << row({QStringLiteral("钢管 q钢"),
                 QStringLiteral("%1 × π × %2 × (%3 − %2) × 10⁻⁶")
                     .arg(figure(kSteelDensity), figure(p.wallThickness), figure(p.outsideDiameter)),
                 fixedText(q.steel, 4)});
    // Argument order matters: %2 is the bore and appears twice, while %3 and %4 are the outside
    // diameter and wall.
    rows << row(
        {QStringLiteral("介质 q介"),
         QStringLiteral("%1 × π × %2² / 4 × 10⁻⁶（d = %3 − 2 × %4 = %2 mm）")
             .arg(figure(p.mediumDensity), figure(p.boreDiameter), figure(p.outsideDiameter), figure(p.wallThickness)),
         fixedText(q.medium, 4)});
    rows << row({QStringLiteral("保温层 q保"), QStringLiteral("输入"), fixedText(q.insulation, 4)});
    rows << SheetRow{cell(QStringLiteral("合计 q"), Qt::black, true),
                     cell(QStringLiteral("%1 + %2 + %3")
                              .arg(fixedText(q.steel, 4), fixedText(q.medium, 4), fixedText(q.insulation, 4))),
                     cell(fixedText(q.total, 4), Qt::black, true)};
    writer.table({1.2, 3.4, 1.2}, {QStringLiteral("项目"), QStringLiteral("算式"), QStringLiteral("kgf/m")}, rows);
}

// The Fe formula text for one side: for Elastic, whether it came from a calculation or was typed;
// for Axial, K × x, with the derivation of x from the unit elongation and length when the movement
// was taken from elongation; None falls through to the no-compensation text.
QString compensationFormula(const SideLoad& load, const std::optional<ElasticOffer>& offer, double unitElongation)
{
    switch (load.run.compensation) {
    case Compensation::Elastic:
        return offer ? QStringLiteral("取自计算（见输入数据）") : QStringLiteral("输入");
    case Compensation::Axial:
        if (load.movementFromElongation)
            return QStringLiteral("K·x = %1 × %2，x = 10 × %3 × %4 = %2 mm")
                .arg(figure(load.run.stiffness), figure(load.movement), figure(unitElongation),
                     figure(load.run.length));
        return QStringLiteral("K·x = %1 × %2").arg(figure(load.run.stiffness), figure(load.movement));
    case Compensation::None:
        break;
    }
    return QStringLiteral("无补偿");
}

// A side without a load gets one paragraph and no table; otherwise the direction paragraph comes
// before the table of friction, compensation, pressure and total, with a lateral row only for
// elastic compensation.
void writeSide(SheetWriter& writer, const AnchorCalculation& c, AnchorSide s, double weight)
{
    const std::optional<SideLoad>& load = sideLoadOf(c.result, s);
    if (!load) {
        writer.paragraph(QStringLiteral("%1：无管段（端部固定支架），不受力。").arg(sideWords(s)));
        return;
    }
    const SideLoad& l = *load;
    const AnchorPipe& p = c.result.pipe;
    QList<SheetRow> rows;
    rows << row({QStringLiteral("摩擦力 Ff"), QStringLiteral("μ·q·L"),
                 QStringLiteral("%1 × %2 × %3").arg(figure(l.run.mu), fixedText(weight, 4), figure(l.run.length)),
                 kgf(l.friction)});
    rows << row(
        {l.run.compensation == Compensation::Axial ? QStringLiteral("补偿器反力 Fe") : QStringLiteral("弹性力 Fe"),
         l.run.compensation == Compensation::Axial ? QStringLiteral("K·x") : QStringLiteral("沿管分量"),
         compensationFormula(l, offerOf(c, s), p.unitElongation), kgf(l.compensation)});
    // The area is held in cm²; the formula shows it converted to mm² for P × A, while the note
    // gives the cm² figure and whether it is the compensator's effective area or the bore.
    if (l.run.pressureEnd)
        rows << row({QStringLiteral("内压推力 Fp"), QStringLiteral("P·A / 9.80665"),
                     QStringLiteral("%1 × %2 / 9.80665（A = %3 cm²，%4）")
                         .arg(figure(p.pressure), figure(l.pressureArea * kSquareMillimetresPerSquareCentimetre),
                              figure(l.pressureArea),
                              l.run.compensation == Compensation::Axial ? QStringLiteral("补偿器有效面积")
                                                                        : QStringLiteral("管内截面积")),
                     kgf(l.pressureForce)});
    else
        rows << row({QStringLiteral("内压推力 Fp"), QStringLiteral("—"),
                     QStringLiteral("连续管道：内压推力由管壁平衡，不传至固定支架"), kgf(0)});
    // The total row restates the three parts with the side's total in kgf and kN; the figures are
    // the result's, not summed here.
    rows << SheetRow{
        cell(QStringLiteral("合计 F"), Qt::black, true), cell(QStringLiteral("Ff + Fe + Fp")),
        cell(QStringLiteral("%1 + %2 + %3 = %4 kgf（%5 kN）")
                 .arg(kgf(l.friction), kgf(l.compensation), kgf(l.pressureForce), kgf(l.total), kn(l.total))),
        cell(kgf(l.total), Qt::black, true)};
    if (l.run.compensation == Compensation::Elastic)
        rows << row({QStringLiteral("横向力 Fy"), QStringLiteral("垂直于管段"), QStringLiteral("输入或取自计算"),
                     kgf(l.lateral)});
    writer.paragraph(
        QStringLiteral("%1管段：方向 %2。").arg(sideWords(s), QString::fromUtf8(sideSenseText(senseOf(l)))));
    writer.table(kForceWidths,
                 {QStringLiteral("力"), QStringLiteral("公式"), QStringLiteral("代入数值"), QStringLiteral("kgf")},
                 rows);
}

// Chooses the formula by case: a factor in the load gives the opposite-direction formula, two runs
// without one the same-direction formula, otherwise the one-run formula. A missing side counts as
// 0.
QString netFormula(const AnchorResult& r)
{
    const AnchorLoad& load = r.load;
    const double left = r.left ? r.left->total : 0;
    const double right = r.right ? r.right->total : 0;
    if (load.factor) {
        // The text uses magnitudes: totals 500 and −300 appear as 500 − c × 300, while the N shown
        // is load.net as the result holds it.
        const double larger = std::max(std::fabs(left), std::fabs(right));
        const double smaller = std::min(std::fabs(left), std::fabs(right));
        return QStringLiteral("两侧反向：N = Fmax − c·Fmin = %1 − %2 × %3 = %4 kgf")
            .arg(kgf(larger), figure(*load.factor), kgf(smaller), kgf(load.net));
    }
    if (r.left && r.right)
        return QStringLiteral("两侧同向：N = |F左 + F右| = |%1 + %2| = %3 kgf，不用抵消系数")
            .arg(kgf(left), kgf(right), kgf(load.net));
    return QStringLiteral("单侧管段（端部固定支架）：N = |F| = %1 kgf，不用抵消系数").arg(kgf(load.net));
}

void writeCombination(SheetWriter& writer, const AnchorCalculation& c)
{
    const AnchorResult& r = c.result;
    writer.section(QStringLiteral("两侧组合"));
    writer.paragraph(netFormula(r));
    // The factor paragraph appears only with two runs and shows the result's factor when it has
    // one, else the factor as typed.
    if (r.left && r.right)
        writer.paragraph(
            QStringLiteral(
                "抵消系数 c = %1 为计算人输入的值（默认 0.7）。两侧推力反向时是否折减、折减系数取多少，由计算人所依据的设计规范确定；"
                "本计算书只按输入值计算。")
                .arg(r.load.factor ? figure(*r.load.factor) : qText(c.input.factor)));
    // A missing side's lateral force counts as 0 in the text; the total shown is the result's.
    const double leftLateral = r.left ? r.left->lateral : 0;
    const double rightLateral = r.right ? r.right->lateral : 0;
    writer.paragraph(
        QStringLiteral(
            "横向力：Fy = |Fy左| + |Fy右| = %1 + %2 = %3 kgf（两侧补偿臂的横向方向未知，按同向相加，偏于安全）。")
            .arg(kgf(leftLateral), kgf(rightLateral), kgf(r.load.lateral)));
}

// Rows for each present side's total, then the net axial and lateral loads always, each in kgf and
// kN and bold.
void writeResult(SheetWriter& writer, const AnchorResult& r)
{
    writer.section(QStringLiteral("计算结果"));
    QList<SheetRow> rows;
    const auto force = [&](const QString& what, double value) {
        rows << SheetRow{cell(what, Qt::black, true), cell(kgf(value), Qt::black, true),
                         cell(kn(value), Qt::black, true)};
    };
    if (r.left)
        force(QStringLiteral("左侧合计 F左"), r.left->total);
    if (r.right)
        force(QStringLiteral("右侧合计 F右"), r.right->total);
    force(QStringLiteral("固定支架净推力（轴向）N"), r.load.net);
    force(QStringLiteral("横向力 Fy"), r.load.lateral);
    writer.table({2.4, 1.3, 1.3}, {QStringLiteral("项目"), QStringLiteral("kgf"), QStringLiteral("kN")}, rows);
    writer.paragraph(QStringLiteral("净推力方向：%1。").arg(QString::fromUtf8(loadSenseText(r.load.sense))));
}

// Fixed, numbered assumptions starting from 1.
void writeAssumptions(SheetWriter& writer)
{
    writer.section(QStringLiteral("计算假定"));
    const QStringList items{
        QStringLiteral("计算工作状态（升温后）：管段已在支架上滑动，摩擦力充分发挥；安装（冷态）状态不计算。"),
        QStringLiteral(
            "摩擦力按滑动长度 L 全长的管重计，管重含钢管、充满管内的介质和保温层；支架反力取管重，不计其他竖向荷载。"),
        QStringLiteral("连续管道的内压推力由管壁平衡，不计入；不平衡端的内压推力全部传至固定支架。"),
        QStringLiteral(
            "轴向补偿器的位移默认取本侧滑动长度 L 的热伸长；补偿器同时吸收另一侧管段的伸长时，须输入其位移。"),
        QStringLiteral("不计风荷载、地震作用、管内介质流动的反力及支架安装偏差；这些荷载由计算人另行考虑。")};
    for (int i = 0; i < items.size(); ++i)
        writer.paragraph(QStringLiteral("%1. %2").arg(i + 1).arg(items[i]));
}

}  // namespace

// Both sides are always written, an absent one as a single paragraph, and both use the same total
// weight per metre.
SheetContent anchorSheet(const AnchorCalculation& c, const SheetHeader& header)
{
    SheetWriter writer(QStringLiteral("固定支架推力：摩擦力、弹性力与内压推力"), header);
    writeInputs(writer, c);
    writeBasis(writer);
    // The material section is written only when the result holds material properties.
    if (const std::optional<MaterialProperties>& m = c.result.pipe.material)
        writeMaterialSection(writer, c.input.medium, *m, false);
    writeWeight(writer, c.result);
    writer.section(QStringLiteral("各侧管段的力"));
    for (AnchorSide s : {AnchorSide::Left, AnchorSide::Right})
        writeSide(writer, c, s, c.result.weight.total);
    writeCombination(writer, c);
    writeResult(writer, c.result);
    writeAssumptions(writer);
    return writer.take();
}

}  // namespace natcomp
