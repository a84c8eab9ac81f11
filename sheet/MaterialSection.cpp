#include "sheet/MaterialSection.h"

#include "core/modules/xpengzhang.h"
#include "sheet/SheetParts.h"

namespace natcomp {

void writeMaterialSection(SheetWriter& writer, const std::string& medium, const std::string& material, double alpha,
                          double modulus, bool modulusUsed)
{
    writer.section(QStringLiteral("材料性能"));
    const std::vector<MaterialRow> rows = chaxishuRows(Value(medium), material);
    QString how;
    if (rows.size() == 1)
        how = QStringLiteral("取表中 %1 ℃ 一行").arg(rows[0].temperature);
    else if (rows.size() == 2)
        how = QStringLiteral("在表中 %1 ℃ 与 %2 ℃ 两行之间线性插值").arg(rows[0].temperature).arg(rows[1].temperature);
    QString text =
        QStringLiteral("管道材质 %1，介质温度 %2 ℃，%3：线膨胀系数 α = %4 ×10⁻⁶/℃，弹性模量 E = %5 ×10⁶ kgf/cm²。")
            .arg(qText(material), qText(medium).trimmed(), how, significantText(alpha), significantText(modulus));
    if (!modulusUsed)
        text += QStringLiteral("E 只检验有无数据，不参与本项计算。");
    writer.paragraph(text);

    QList<SheetRow> table;
    for (const MaterialRow& r : rows)
        table << row({QString::number(r.temperature),
                      r.coefficient ? significantText(*r.coefficient) : QStringLiteral("超界"),
                      significantText(r.modulus)});
    SheetRow used{cell(QStringLiteral("%1（采用值）").arg(qText(medium).trimmed()), Qt::black, true),
                  cell(significantText(alpha), Qt::black, true), cell(significantText(modulus), Qt::black, true)};
    table << used;
    writer.table({1, 1, 1},
                 {QStringLiteral("温度 (℃)"), QStringLiteral("α (×10⁻⁶/℃)"), QStringLiteral("E (×10⁶ kgf/cm²)")},
                 table);
}

}  // namespace natcomp
