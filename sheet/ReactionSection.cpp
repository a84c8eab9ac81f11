/*
 * Writes the anchor reaction section of a plane-layout sheet and states its sign convention. After
 * the heading, an analysis with no reactions gets only its message in red. Otherwise the section
 * has a paragraph with the sign convention, then the cold-spring rule (square loop) or a fixed
 * no-cold-spring note, then a table of every reaction in kgf and kN. A note follows for guided
 * layouts. When a cold spring is present, a last note explains why the screen's thrust differs
 * from the operating reaction.
 */
#include "sheet/ReactionSection.h"

#include "core/analysis/PlaneAnalysis.h"
#include "core/analysis/Units.h"
#include "core/roads/Messages.h"
#include "sheet/SheetParts.h"

namespace natcomp {

namespace {

// Any state other than Operating is printed as the installation state.
QString stateName(AnchorReaction::State state)
{
    return state == AnchorReaction::State::Operating ? QStringLiteral("工作状态") : QStringLiteral("安装状态");
}

}  // namespace

QString signConvention(const PlaneLayout& layout)
{
    // Only the L-bend's drawing counts as y-down, so the positive turn from +x to +y reads
    // clockwise there and counterclockwise for every other shape.
    const bool yDown = layout.shape == PlaneLayout::Shape::LBend;
    return QStringLiteral("符号按简图的坐标轴：Fx、Fy 沿 +x、+y 为正；M 以由 +x 转向 +y 为正（简图中为%1）。")
        .arg(yDown ? QStringLiteral("顺时针") : QStringLiteral("逆时针"));
}

void writeReactionSection(SheetWriter& writer, const PlaneLayout& layout, const PlaneAnalysis& analysis,
                          const Forces& screenThrust)
{
    writer.section(QStringLiteral("固定点反力"));
    // With no reactions, the message is the whole section; the sign convention and the table are
    // skipped.
    if (analysis.reactions.empty()) {
        writer.paragraph(QStringLiteral("未给出反力：%1。").arg(qText(analysis.message)), qColour(kRed));
        return;
    }
    writer.paragraph(QStringLiteral("下表为管道作用于固定点的力与力矩（作用在固定点上，供支架设计）。") +
                     signConvention(layout));
    // analysis.coldSpring is the factor k on the thermal expansion, and this is C = 1 − k. For
    // example, k = 0.6 gives C = 0.4; k = 1 gives C = 0, which later suppresses the screen-thrust
    // note.
    const double coldSpring = 1 - analysis.coldSpring;
    // Only the square loop gets the cold-spring paragraph with C filled in; every other shape gets
    // the fixed text stating k = 1.
    if (layout.shape == PlaneLayout::Shape::SquareLoop)
        writer.paragraph(
            QStringLiteral(
                "工作状态：全部热伸长以 Em 计算的反力 R 乘 (1 − 2C/3)，C = 1 − k = %1 为冷紧比（规范只计 2/3 的冷紧"
                "在工作状态有效：ASME B31.3 319.5.1，Rm = R·(1 − 2C/3)·(Em/Ea)，R 以 Ea 计算）。"
                "安装状态（0 ≤ k < 1 时）：冷紧后的管道以 Ra = C·R（R 以 Ea 计算）拉固定点，方向与工作状态相反。")
                .arg(significantText(coldSpring)));
    else
        writer.paragraph(
            QStringLiteral("本布置无冷紧（k = 1，C = 0）：工作状态反力即全部热伸长以 Em 计算的推力，无安装状态反力。"));

    QList<SheetRow> rows;
    // Each reaction gives one row: kgf and kgf·m to two decimals, then the same values converted
    // to kN and kN·m to three decimals.
    for (const AnchorReaction& r : analysis.reactions)
        rows << row({qText(r.name), stateName(r.state), fixedText(r.fx, 2), fixedText(r.fy, 2), fixedText(r.m, 2),
                     fixedText(r.fx * kKnPerKgf, 3), fixedText(r.fy * kKnPerKgf, 3), fixedText(r.m * kKnmPerKgfm, 3)});
    writer.table({0.8, 1, 1, 1, 1.1, 0.9, 0.9, 1},
                 {QStringLiteral("固定点"), QStringLiteral("状态"), QStringLiteral("Fx (kgf)"),
                  QStringLiteral("Fy (kgf)"), QStringLiteral("M (kgf·m)"), QStringLiteral("Fx (kN)"),
                  QStringLiteral("Fy (kN)"), QStringLiteral("M (kN·m)")},
                 rows);
    if (layout.guided())
        writer.paragraph(QStringLiteral(
            "补偿器两侧为导向点 G1、G2：固定点只承受经导向直管段传来的轴向力，导向点处的弯矩由导向支架承受"
            "（见下节 G1、G2 处的弯矩）。"));
    // When C > 0, the second reaction is read as the operating one, so the analysis must list at
    // least two reactions in that case.
    if (coldSpring > 0) {
        const AnchorReaction& operating = analysis.reactions[1];
        writer.paragraph(
            QStringLiteral(
                "计算界面的 Fx = %1 Kgf 按冷紧全部生效（热伸长乘 k = %2）计算；工作状态反力按规范只计 2/3 冷紧有效，"
                "为 %3 kgf，故二者不同。")
                .arg(fixedText(screenThrust.fx, 2), significantText(analysis.coldSpring), fixedText(operating.fx, 2)));
    }
}

}  // namespace natcomp
