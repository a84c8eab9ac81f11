/*
 * Writes the calculation sheet PDF for one layout. runSheet checks the layout word and the options
 * first. A route goes to writeRouteSheet. Any other layout is built into a Case, run through a
 * per-process ScratchFile, stress-analysed, and made into a sheet; exportPdf writes the result.
 * Problems with the case, the allowables or the sheet end with kExitMessage and no file written.
 * kSheetSupport pairs sheetApplication with runSheet, so the caller can create the GUI application
 * this code needs.
 */
#include "cli/commands/SheetCommand.h"

#include "bridge/QtText.h"

#include "cli/cases/CaseAnalysis.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/cases/RunCase.h"
#include "cli/cases/UnknownMaterial.h"
#include "cli/commands/CalcCommand.h"
#include "cli/commands/CommandOutput.h"
#include "cli/commands/RouteCommand.h"
#include "cli/commands/ScratchFile.h"
#include "core/roads/Messages.h"
#include "core/runtime/NumberText.h"
#include "sheet/CalculationSheet.h"
#include "sheet/RouteSheet.h"
#include "sheet/SheetOutput.h"

#include <QDate>
#include <QGuiApplication>

namespace natcomp {

namespace {

std::unique_ptr<QCoreApplication> sheetApplication(int& argc, char* argv[])
{
    // The environment variable must be set before QGuiApplication is constructed, so that no
    // display is needed. It overrides any platform set by the user.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

SheetHeader headerOf(const CommandOptions& options)
{
    const auto text = [&options](const char* name) { return options.value(QLatin1String(name)); };
    SheetHeader header{.project = text("project"),
                       .line = text("line"),
                       .author = text("designer"),
                       .date = text("date"),
                       .checker = text("checker"),
                       .approver = text("approver"),
                       .revision = text("revision")};
    // Without --date the sheet carries today's date in yyyy-MM-dd form, whatever text the date
    // option would otherwise give.
    if (!options.isSet(QStringLiteral("date")))
        header.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    return header;
}

// natcomp sheet route: the sheet of the route analysis alone.
int writeRouteSheet(const CommandOptions& options, const QString& path)
{
    std::variant<RouteInput, QString> made = routeFromOptions(options, QStringLiteral("sheet route"));
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const RouteInput& input = std::get<RouteInput>(made);
    // Exactly one allowable blank is refused; both blank or both given go on to the sheet.
    if (isBlankText(input.stress.allowCold) != isBlankText(input.stress.allowHot)) {
        CommandOutput::error(QString::fromUtf8(messages::kAllowablesUnpaired) + QLatin1Char('\n'));
        return kExitMessage;
    }
    const SheetContent sheet = routeSheet(input, headerOf(options));
    if (!sheet.problem.isEmpty()) {
        // The sheet's problem text is passed through namingUnknownMaterial with the route's
        // material.
        CommandOutput::error(qText(namingUnknownMaterial(sheet.problem.toStdString(), input.material)) +
                             QLatin1Char('\n'));
        return kExitMessage;
    }
    QString reason;
    if (!exportPdf(sheet, path, &reason))
        return outputFileError(path, reason.toStdString());
    return kExitComputed;
}

}  // namespace

const SheetSupport kSheetSupport{sheetApplication, runSheet};

int runSheet(const CommandOptions& options)
{
    const QStringList positional = options.positional();
    // positional[1] is the layout word, so positional must hold at least two entries.
    if (positional[1] == QLatin1String("chart"))
        return usageError(QStringLiteral("chart 没有计算书"));
    // The ratio B/H shapes only the square loop sized by the allowable stress.
    if (options.isSet(QStringLiteral("ratio")) && positional[1] != QLatin1String("loop"))
        return usageError(QStringLiteral("选项 --ratio 只用于 size loop 和 sheet loop"));
    const QString path = options.value(QStringLiteral("output"));
    if (path.isEmpty())
        return usageError(QStringLiteral("sheet 要用 -o 给出 PDF 文件"));
    if (positional[1] == QLatin1String("route"))
        return writeRouteSheet(options, path);
    // This check comes after the route branch, so these route-only options are refused only for
    // the other layouts.
    for (const char* own : {"flexible-bends", "shear", "guide", "rest", "anchor"})
        if (options.isSet(QLatin1String(own)))
            return usageError(QStringLiteral("选项 --%1 只用于 route 和 sheet route").arg(QLatin1String(own)));
    std::variant<Case, QString> made = caseFromOptions(options, positional[1]);
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const Case& c = std::get<Case>(made);

    // The scratch file lives until runSheet returns and is removed when it goes out of scope.
    const ScratchFile scratch;
    CaseResult result = runCase(c, scratch.place(), KeepCalculation::Yes);
    // The calculation is copied out of result before analyseCase gets result. It is dereferenced
    // below only after result.computed() holds.
    const std::optional<Calculation> calculation = result.calculation;
    analyseCase(result, options.stressInput());
    if (!result.computed()) {
        CommandOutput::error(qText(result.message) + QLatin1Char('\n'));
        return kExitMessage;
    }
    // The --ratio text goes to makeSheet unparsed.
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
