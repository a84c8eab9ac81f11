#include "cli/commands/SheetCommand.h"

#include "cli/cases/CaseAnalysis.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/cases/RunCase.h"
#include "cli/commands/CalcCommand.h"
#include "cli/commands/CommandOutput.h"
#include "cli/commands/ScratchFile.h"
#include "sheet/CalculationSheet.h"
#include "sheet/SheetOutput.h"

#include <QDate>

namespace natcomp {

namespace {

SheetHeader headerOf(const CommandOptions& options)
{
    const auto text = [&options](const char* name) { return options.value(QLatin1String(name)); };
    SheetHeader header{text("project"), text("line"),     text("designer"), text("date"),
                       text("checker"), text("approver"), text("revision")};
    if (!options.isSet(QStringLiteral("date")))
        header.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    return header;
}

}  // namespace

int runSheet(const CommandOptions& options)
{
    const QStringList positional = options.positional();
    if (positional[1] == QLatin1String("chart"))
        return usageError(QStringLiteral("chart 没有计算书"));
    // The ratio B/H shapes only the square loop sized by the allowable stress.
    if (options.isSet(QStringLiteral("ratio")) && positional[1] != QLatin1String("loop"))
        return usageError(QStringLiteral("选项 --ratio 只用于 size loop 和 sheet loop"));
    const QString path = options.value(QStringLiteral("output"));
    if (path.isEmpty())
        return usageError(QStringLiteral("sheet 要用 -o 给出 PDF 文件"));
    std::variant<Case, QString> made = caseFromOptions(options, positional[1]);
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const Case& c = std::get<Case>(made);

    const ScratchFile scratch;
    CaseResult result = runCase(c, scratch.place(), KeepCalculation::Yes);
    const std::optional<Calculation> calculation = result.calculation;
    analyseCase(result, options.stressInput());
    if (!result.computed()) {
        CommandOutput::error(QString::fromStdString(result.message) + QLatin1Char('\n'));
        return kExitMessage;
    }
    const SheetContent sheet = makeSheet(*calculation, options.stressInput(), headerOf(options),
                                         options.value(QStringLiteral("ratio")).toStdString());
    // A sheet that cannot check its stress or size its loop is not written.
    if (!sheet.problem.isEmpty()) {
        CommandOutput::error(sheet.problem + QLatin1Char('\n'));
        return kExitMessage;
    }
    QString reason;
    if (!exportPdf(sheet, path, &reason))
        return outputFileError(path, reason.toStdString());
    return kExitComputed;
}

}  // namespace natcomp
