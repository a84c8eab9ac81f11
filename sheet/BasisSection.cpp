/*
 * Writes the 计算依据 and 计算假定 sections of the sheet as headings, numbered or plain paragraphs and
 * two-column formula tables. The plane pair serves every plane layout and changes wording by the
 * layout's shape and by whether it is guided. The spatial pair is fixed text, except for the
 * criterion's limit. Each section starts with `writer.section`, so a section's paragraphs and
 * tables follow its heading in the order written.
 */
#include "sheet/BasisSection.h"

#include "core/analysis/PlaneAnalysis.h"
#include "core/roads/SpatialCriterion.h"
#include "sheet/SheetParts.h"

namespace natcomp {

namespace {

// Shared by the plane and spatial formula tables: a formula column and a units-and-notes column,
// sized 2.3 to 3 relative to each other.
const QStringList kFormulaHeader{QStringLiteral("公式"), QStringLiteral("代入单位与说明")};
const QList<double> kFormulaWidths{2.3, 3};

}  // namespace

void writePlaneBasis(SheetWriter& writer, const PlaneLayout& layout, const PlaneAnalysis& analysis)
{
    // Only the square loop counts as `loop`. It switches the thrust formula to the
    // single-component form and the cold-spring paragraph to the one that speaks of k.
    const bool loop = layout.shape == PlaneLayout::Shape::SquareLoop;
    writer.section(QStringLiteral("计算依据"));
    writer.paragraph(
        QStringLiteral("热胀应力按位移应力范围校核，取 ASME B31.1 的形式；ASME B31.3 的许用应力范围 σA 形式相同，"
                       "GB 50316 采用相同的弯头柔性特征 h 与应力增强系数 i。"));
    QList<SheetRow> rows;
    rows << row({QStringLiteral("σE = i·M / W ≤ σA"),
                 QStringLiteral("M 以 kgf·m、W 以 cm³ 代入：σE = i·|M|·100 / W，得 kgf/cm²；乘 0.0980665 得 MPa")});
    rows << row({QStringLiteral("σA = f·(1.25·[σ]c + 0.25·[σ]h)"),
                 QStringLiteral("[σ]c、[σ]h：环境温度、介质温度下的基本许用应力，MPa，由计算人输入")});
    rows << row({QStringLiteral("f = min(1, 6·N^−0.2)"), QStringLiteral("N：全温度循环次数")});
    rows << row({QStringLiteral("i = 0.9 / h^(2/3)，不小于 1"),
                 QStringLiteral("弯头的应力增强系数，用于转角点；固定点、导向点处 i = 1")});
    rows << row({QStringLiteral("h = s·R / r²，r = (D − s) / 2"), QStringLiteral("s、R、D 以 mm 代入，h 无量纲")});
    rows << row({QStringLiteral("W = I / (D / 20)"), QStringLiteral("I 以 cm⁴、D 以 mm 代入，得 cm³")});
    // For the loop, Fy is stated as zero and Fx needs only Ix. Any other shape uses the coupled
    // form with Ixy and Det.
    rows << row({loop ? QStringLiteral("Fx = E·I·ΔX / Ix，Fy = 0")
                      : QStringLiteral("Fx = E·I·(Iy·ΔX + Ixy·ΔY) / Det，Fy = E·I·(Ix·ΔY + Ixy·ΔX) / Det"),
                 QStringLiteral(
                     "弹性中心法：E 以 10⁶ kgf/cm²（乘 10⁶）、I 以 cm⁴、线惯性矩以 m³（除以 10⁶ 化为 cm³ 的单位换算）、"
                     "ΔX、ΔY 以 cm 代入，得 kgf")});
    rows << row({QStringLiteral("M(P) = Fx·(yP − yc) − Fy·(xP − xc)"),
                 QStringLiteral("Fx、Fy 以 kgf、坐标以 m 代入，得 kgf·m；乘 0.00980665 得 kN·m")});
    writer.table(kFormulaWidths, kFormulaHeader, rows);
    writer.paragraph(
        loop
            ? QStringLiteral(
                  "应力范围按全部热伸长计算，不计冷紧（取 k = 1）：冷紧不减小位移应力范围，冷紧系数 k 只用于固定点反力。")
            : QStringLiteral("应力范围按全部热伸长计算；本布置无冷紧输入（k = 1，C = 0）。"));
    // The modulus paragraph is written only when the analysis has a positive installed modulus;
    // otherwise it is left out. Ea is the analysis's installed modulus and Em is the pipe
    // material's modulus, each written with `significantText`.
    if (analysis.installed.modulus > 0)
        writer.paragraph(
            QStringLiteral(
                "弹性模量：应力范围的弯矩用环境（安装）温度下的 Ea = %1 ×10⁶ kgf/cm²；计算界面的推力与工作状态反力"
                "用介质温度下的 Em = %2 ×10⁶ kgf/cm²；安装状态反力用 Ea。")
                .arg(significantText(analysis.installed.modulus), significantText(layout.pipe.material.modulus)));
}

void writePlaneAssumptions(SheetWriter& writer, const PlaneLayout& layout)
{
    writer.section(QStringLiteral("计算假定"));
    QStringList items;
    items << QStringLiteral("按弹性中心法计算，弯头按尖角考虑；弯头处的应力取转角点的弯矩乘应力增强系数 i。");
    items << QStringLiteral("不计管道的轴向变形与剪切变形（推力偏于保守）。");
    items << QStringLiteral("全线温度均匀，温度范围由环境温度（安装温度）至介质温度。");
    // Guided layouts get the guide-point assumption in place of the fully fixed ends, so the list
    // always has four items.
    if (layout.guided())
        items << QStringLiteral(
            "方形补偿器在两侧导向点 G1、G2 处横向位移与转角均受约束（导向支架），全跨 L 的热伸长经导向直管段传至补偿器；"
            "固定点只承受导向段传来的轴向力。简图中补偿器画在两固定点的正中。");
    else
        items << QStringLiteral("两端固定点完全固定（无位移、无转角），其间无其他约束。");
    items << QStringLiteral(
        "端部直管段不短于弯管半径 R、两弯头之间的直管段不短于 2R 时梁模型才有意义，否则不校核应力。");
    // Numbered from 1 in the order pushed, e.g. "1. …" through "4. …"; the note after the loop is
    // left unnumbered.
    for (int i = 0; i < items.size(); ++i)
        writer.paragraph(QStringLiteral("%1. %2").arg(i + 1).arg(items[i]));
    writer.paragraph(
        QStringLiteral("注：弯头柔性未计入推力（推力保持为偏于保守的数值），仅以应力增强系数 i 计入弯头处的应力。"));
}

void writeSpatialBasis(SheetWriter& writer)
{
    writer.section(QStringLiteral("计算依据"));
    // The limit is inserted with `fromLatin1`, so `kSpatialLimitText` must be Latin-1 text.
    writer.table(
        kFormulaWidths, kFormulaHeader,
        {row({QStringLiteral("R = D·ΔL / (L − U)² ≤ %1").arg(QString::fromLatin1(kSpatialLimitText)),
              QStringLiteral("空间补偿近似判据：D 为公称直径，以 mm 代入；ΔL 为两固定点间直线距离的热伸长，以 cm 代入；"
                             "L 为管线展开长度、U 为两固定点间直线距离，以 m 代入")}),
         row({QStringLiteral("ΔL = 10⁻⁴·α·U·(t介质 − t环境)"), QStringLiteral("α 以 10⁻⁶/℃、U 以 m 代入，得 cm")})});
}

// Takes no calculation data: the same paragraph is written for every spatial check.
void writeSpatialAssumptions(SheetWriter& writer)
{
    writer.section(QStringLiteral("计算假定"));
    writer.paragraph(
        QStringLiteral("按空间补偿近似判据判断管线能否以自身形状吸收热伸长；未计算推力与弯矩，也未校核应力。"
                       "一根管道，管径、管材一致；两端为固定点，完全固定；其间无限位支吊点，无分支管；全线温度均匀。"));
}

}  // namespace natcomp
