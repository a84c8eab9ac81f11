/*
 * Writes the material part of a calculation sheet: a sentence naming the material and medium
 * temperature and the table rows that α and E came from, then a table of those rows with the
 * adopted values in bold. When an installed modulus is given, the rows it came from are added
 * without repeating temperatures already listed, followed by a bold Ea row. howTaken and tableRows
 * serve both the medium and the installed rows.
 */
#include "sheet/MaterialSection.h"

#include "core/analysis/InstalledModulus.h"
#include "sheet/SheetParts.h"

#include <algorithm>

namespace natcomp {

namespace {

// One row means the values are read straight from that temperature; two mean linear interpolation
// between them. Any other count yields an empty phrase in the sentence.
QString howTaken(const std::vector<MaterialRow>& rows)
{
    if (rows.size() == 1)
        return QStringLiteral("取表中 %1 ℃ 一行").arg(rows[0].temperature);
    if (rows.size() == 2)
        return QStringLiteral("在表中 %1 ℃ 与 %2 ℃ 两行之间线性插值").arg(rows[0].temperature).arg(rows[1].temperature);
    return QString();
}

// A row without a coefficient shows the out-of-range word in place of α, while its modulus is
// always printed.
QList<SheetRow> tableRows(const std::vector<MaterialRow>& rows)
{
    QList<SheetRow> table;
    for (const MaterialRow& r : rows)
        table << row({QString::number(r.temperature),
                      r.coefficient ? significantText(*r.coefficient) : QStringLiteral("超界"),
                      significantText(r.modulus)});
    return table;
}

}  // namespace

void writeMaterialSection(SheetWriter& writer, const std::string& medium, const MaterialProperties& material,
                          bool modulusUsed, const std::optional<InstalledModulus>& installed)
{
    writer.section(QStringLiteral("材料性能"));
    const std::vector<MaterialRow>& rows = material.rows;
    const double alpha = material.alpha;
    const double modulus = material.modulus;
    QString text =
        QStringLiteral("管道材质 %1，介质温度 %2 ℃，%3：线膨胀系数 α = %4 ×10⁻⁶/℃，弹性模量 E = %5 ×10⁶ kgf/cm²。")
            .arg(qText(material.name), qText(medium).trimmed(), howTaken(rows), significantText(alpha),
                 significantText(modulus));
    // When E is not used, the text adds that it was only checked for presence.
    if (!modulusUsed)
        text += QStringLiteral("E 只检验有无数据，不参与本项计算。");
    if (installed) {
        text += QStringLiteral("环境（安装）温度下，%1：Ea = %2 ×10⁶ kgf/cm²")
                    .arg(howTaken(installed->rows), significantText(installed->modulus));
        // belowTable adds that the ambient temperature lay below the table's lowest 20 ℃ row, so
        // the 20 ℃ value was taken.
        text += installed->belowTable ? QStringLiteral("（环境温度低于表中最低的 20 ℃，取 20 ℃ 的值）。")
                                      : QStringLiteral("。");
        text += QStringLiteral(
            "Em（介质温度）用于计算界面的推力与工作状态反力，Ea（环境温度）用于热胀应力范围与安装状态反力。");
    }
    writer.paragraph(text);

    QList<SheetRow> table = tableRows(rows);
    const QString usedAs = installed ? QStringLiteral("（Em，推力与工作反力）") : QStringLiteral("（采用值）");
    table << SheetRow{cell(qText(medium).trimmed() + usedAs, Qt::black, true),
                      cell(significantText(alpha), Qt::black, true), cell(significantText(modulus), Qt::black, true)};
    if (installed) {
        // Installed rows whose temperature already appears among the medium rows are skipped by
        // exact equality, so a row shared by both lookups, such as 20 ℃, is shown once.
        std::vector<MaterialRow> more;
        for (const MaterialRow& r : installed->rows) {
            const bool listed = std::any_of(rows.begin(), rows.end(),
                                            [&r](const MaterialRow& m) { return m.temperature == r.temperature; });
            if (!listed)
                more.push_back(r);
        }
        table << tableRows(more);
        // The Ea row has no α, hence the dash.
        table << SheetRow{cell(significantText(installed->temperature) + QStringLiteral("（Ea，应力范围与安装反力）"),
                               Qt::black, true),
                          cell(kDash, Qt::black, true), cell(significantText(installed->modulus), Qt::black, true)};
    }
    writer.table({1.4, 1, 1},
                 {QStringLiteral("温度 (℃)"), QStringLiteral("α (×10⁻⁶/℃)"), QStringLiteral("E (×10⁶ kgf/cm²)")},
                 table);
}

}  // namespace natcomp
