/*
 * Writes the sizing section of a loop sheet from a LoopSizing. When sizing failed, it states the
 * ratio and the reason in red and stops. Otherwise it describes the method and tabulates the size
 * found with its thrust, stress and governing condition. It then adds why the height one 0.01 m
 * step lower was rejected, and closes with the guided-cantilever cross-check. Every table uses the
 * same four columns: item, value, unit and note.
 */
#include "sheet/SizingSection.h"

#include "core/analysis/LoopSizing.h"
#include "core/runtime/NumberText.h"
#include "sheet/SheetParts.h"

namespace natcomp {

namespace {

const QStringList kHeader{QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"),
                          QStringLiteral("说明")};
const QList<double> kWidths{2.6, 1.5, 0.6, 2.8};

QString general(double value) { return qText(formatGeneral(value)); }

// A typed ratio is noted with its accepted range of 0.25–2; otherwise the default of 0.5 is noted.
QString ratioNote(const ShapeRatio& ratio)
{
    return ratio.typed ? QStringLiteral("按输入，0.25～2") : QStringLiteral("默认 0.5");
}

void writeCrossCheck(SheetWriter& writer, const LoopSizing& s)
{
    const LegCrossCheck& c = s.crossCheck;
    writer.paragraph(
        QStringLiteral("对照（导向悬臂法）：每条伸缩臂两端导向、承担一半热伸长量时，所需臂长 "
                       "Lg = √(3·E·D·δ / σA)，δ = Δ / 2。E 以 MPa、D 与 δ 以 mm 代入，Lg 得 mm。"));
    QList<SheetRow> rows;
    // The note shows the conversion of the installed modulus to MPa; for example, 2 × 10⁶ kgf/cm²
    // × 0.0980665 is 196133 MPa.
    rows << row({QStringLiteral("弹性模量 Ea"), fixedText(c.modulus, 0), QStringLiteral("MPa"),
                 QStringLiteral("%1 × 10⁶ kgf/cm² × 0.0980665").arg(general(s.analysis.installed.modulus))});
    rows << row({QStringLiteral("管道外径 D"), general(c.diameter), QStringLiteral("mm"), QString()});
    rows << row({QStringLiteral("热伸长量 Δ = ΔX"), fixedText(c.elongation, 2), QStringLiteral("mm"),
                 QStringLiteral("L 的全部热伸长量，不计冷紧")});
    rows << row({QStringLiteral("每臂位移 δ = Δ / 2"), fixedText(c.deflection, 2), QStringLiteral("mm"), QString()});
    // Lg is held in metres; the note repeats it in millimetres (×1000, no decimals) beside the
    // loop height H.
    rows << row({QStringLiteral("所需臂长 Lg"), fixedText(c.legLength, 2), QStringLiteral("m"),
                 QStringLiteral("= %1 mm，对照 H = %2 m").arg(fixedText(c.legLength * 1000, 0), general(s.h))});
    writer.table(kWidths, kHeader, rows);
    writer.paragraph(QStringLiteral("Lg 为简化估算，仅作对照；方形补偿器的尺寸以上表弹性中心法的结果为准。"));
}

}  // namespace

void writeSizingSection(SheetWriter& writer, const LoopSizing& s)
{
    writer.section(QStringLiteral("按许用应力确定尺寸"));
    const QString ratio = general(s.ratio.value);
    // A non-empty message means no size was found. The ratio line is written only when the ratio
    // had no error of its own, and the section ends after the red reason.
    if (!s.message.empty()) {
        if (s.ratio.message.empty())
            writer.paragraph(QStringLiteral("宽高比 B/H = %1（%2）。").arg(ratio, ratioNote(s.ratio)));
        QString why = QStringLiteral("未能确定尺寸：%1。").arg(qText(s.message));
        // Only the stress-not-checked failure adds the hint that both allowables must be typed.
        if (s.message == kStressNotChecked)
            why += QStringLiteral("按许用应力确定尺寸须输入 [σ]c 与 [σ]h。");
        writer.paragraph(why, qColour(kRed));
        return;
    }
    QString method = QStringLiteral(
        "在相同的固定点间距 L、管道与温度下取 B = (B/H)·H，按上节方法（全部热伸长，不计冷紧，Ea）"
        "求最大弯曲应力，得最大应力不超过 σA 的最小 H（H 取 0.01 m 的整倍数，向上取整）");
    // The DN criterion appears in the method text only when a nominal diameter was given.
    if (s.nominalDiameter)
        method += QStringLiteral(
                      "，且满足计算界面的补偿判据 R = DN·Y / 4 / H² ≤ 20.8（DN = %1 mm，Y 含冷紧系数），"
                      "回填后计算界面判为补偿合格")
                      .arg(general(*s.nominalDiameter));
    writer.paragraph(method + QStringLiteral("。"));
    const PlaneAnalysis& a = s.analysis;
    // This names the point of largest stress. Here, as with the allowable and utilisation
    // dereferenced below, the analysis is taken to be filled whenever the sizing message is empty.
    const QString at = qText(a.points[a.largestStress].point.name);
    QList<SheetRow> rows;
    rows << row({QStringLiteral("宽高比 B/H"), ratio, QString(), ratioNote(s.ratio)});
    rows << SheetRow{cell(QStringLiteral("补偿器高 H")), cell(general(s.h), Qt::black, true), cell(QStringLiteral("m")),
                     cell(QStringLiteral("0.01 m 的整倍数"))};
    rows << SheetRow{cell(QStringLiteral("补偿器宽 B = (B/H)·H")), cell(general(s.b), Qt::black, true),
                     cell(QStringLiteral("m")), cell(QString())};
    rows << row({QStringLiteral("L1"), general(s.l1), QStringLiteral("m"),
                 s.middle ? QStringLiteral("L1 = (L − B) / 2，补偿器居中") : QStringLiteral("按计算界面输入")});
    rows << row({QStringLiteral("推力 Fx"), general(s.forces.fx), QStringLiteral("Kgf"),
                 QStringLiteral("此尺寸下，同计算界面")});
    rows << row({QStringLiteral("最大弯曲应力 σ"), fixedText(a.maxStress, 2), QStringLiteral("MPa"),
                 QStringLiteral("在 %1").arg(at)});
    rows << row({QStringLiteral("许用应力范围 σA"), fixedText(*a.allowable, 2), QStringLiteral("MPa"), QString()});
    rows << row({QStringLiteral("应力比 σ / σA"), fixedText(*a.utilisation, 1), QStringLiteral("%"), QString()});
    if (s.figure)
        rows << row({QStringLiteral("补偿判据 R = DN·Y / 4 / H²"), fixedText(*s.figure, 2), QString(),
                     QStringLiteral("≤ 20.8")});
    // The governing row names either the criterion or the stress limit. Its note says whether both
    // were weighed or, without DN, only the stress.
    const bool byCriterion = s.governs == LoopSizing::Governs::Criterion;
    rows << row({QStringLiteral("控制条件"),
                 byCriterion ? QStringLiteral("补偿判据 R ≤ 20.8") : QStringLiteral("许用应力范围 σ ≤ σA"), QString(),
                 s.nominalDiameter ? QStringLiteral("两者中要求 H 较大者") : QStringLiteral("未给 DN，只按许用应力")});
    // This labels the loop one step lower; for example, H = 2.35 m gives 2.34 m. Each optional row
    // below gives one reason that smaller height was rejected.
    const QString lower = QStringLiteral("H = %1 m").arg(general(s.h - 0.01));
    if (s.lowerStress)
        rows << row({QStringLiteral("H − 0.01 m 时的最大弯曲应力"), fixedText(*s.lowerStress, 2), QStringLiteral("MPa"),
                     lower + QStringLiteral("，大于 σA")});
    if (s.lowerLegsTooShort)
        rows << row(
            {QStringLiteral("H − 0.01 m 时"), kDash, QString(), lower + QStringLiteral("，臂长小于弯管所需长度")});
    if (s.lowerFigure)
        rows << row({QStringLiteral("H − 0.01 m 时的补偿判据 R"), fixedText(*s.lowerFigure, 2), QString(),
                     lower + QStringLiteral("，大于 20.8")});
    writer.table(kWidths, kHeader, rows);
    writeCrossCheck(writer, s);
}

}  // namespace natcomp
