/*
 * Writes the 结论 table: one row per check, with its verdict coloured by outcome, then one overall
 * row. The overall text has the list of unchecked items appended when there is one. When nothing
 * was checked at all, that list is phrased as "none of these were done".
 */
#include "sheet/ConclusionSection.h"

#include "core/analysis/Conclusion.h"
#include "sheet/SheetParts.h"

namespace natcomp {

namespace {

// Holds gives dark green and Fails gives red. NotChecked, and any value outside the switch, falls
// through to blue.
QColor colourOf(CheckOutcome::Result result)
{
    switch (result) {
    case CheckOutcome::Result::Holds:
        return qColour(kDarkGreen);
    case CheckOutcome::Result::Fails:
        return qColour(kRed);
    case CheckOutcome::Result::NotChecked:
        break;
    }
    return qColour(kBlue);
}

}  // namespace

void writeConclusionSection(SheetWriter& writer, const Conclusion& conclusion)
{
    writer.section(QStringLiteral("结论"));
    QList<SheetRow> rows;
    for (const CheckOutcome& check : conclusion.checks)
        rows << SheetRow{cell(qText(check.name)), cell(qText(check.verdict), colourOf(check.result), true)};
    QString overall = qText(conclusion.overall.text);
    const QString notChecked = qText(conclusion.notChecked);
    // The comparison uses the raw overall text. When it equals `kNothingChecked`, the unchecked
    // list is always appended, even if empty; otherwise the list is added only when non-empty.
    if (conclusion.overall.text == kNothingChecked)
        overall += QStringLiteral("（%1均未进行）").arg(notChecked);
    else if (!notChecked.isEmpty())
        overall += QStringLiteral("（未校核：%1）").arg(notChecked);
    // The caption cell is forced black, while the overall verdict takes the conclusion's own
    // colour.
    rows << SheetRow{cell(QStringLiteral("总结论"), Qt::black, true),
                     cell(overall, qColour(conclusion.overall.colour), true)};
    writer.table({1, 3}, {QStringLiteral("校核项目"), QStringLiteral("结论")}, rows);
}

}  // namespace natcomp
