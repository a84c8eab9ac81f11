#include "cli/CommandLine.h"

#include "cli/BatchCommand.h"
#include "cli/CalcCommand.h"
#include "cli/CommandOptions.h"
#include "cli/CommandOutput.h"
#include "cli/ExitStatus.h"
#include "cli/ParserTexts.h"
#include "cli/SheetCommand.h"
#include "cli/SizeCommand.h"
#include "cli/Version.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace natcomp {

namespace {

// The option's name without its dashes and value: "--tm=100" → "tm".
QString optionName(const QString& argument)
{
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Whether the arguments ask for the sheet, which paints its pages and so
// needs a QGuiApplication; the other subcommands make do with Qt Core.
bool asksForSheet(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandOptions options;
    QString error;
    return options.parse(arguments, error) && options.positional().value(0) == QLatin1String("sheet");
}

// The application a subcommand runs in. The sheet draws without a display,
// on the offscreen platform.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[])
{
    if (!asksForSheet(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

bool isCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    if (argv[1][0] != '-')
        return true;
    const QStringList names = CommandOptions::names();
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1Char('-')) && names.contains(optionName(argument)))
            return true;
    }
    return false;
}

int runCommandLine(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("natcomp"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion()));
    ParserTexts parserTexts;
    QCoreApplication::installTranslator(&parserTexts);

    CommandOptions options;
    QString error;
    const QStringList arguments = QCoreApplication::arguments();
    // -h is the loop's height; alone it can only ask for the help.
    const bool onlyH = arguments.size() == 2 && arguments[1] == QLatin1String("-h");
    if (!onlyH && !options.parse(arguments, error))
        return usageError(error);
    if (onlyH || options.helpAsked()) {
        CommandOutput::out(options.helpText());
        return kExitComputed;
    }
    if (options.versionAsked()) {
        CommandOutput::out(QStringLiteral("natcomp %1\n").arg(QString::fromLatin1(programVersion())));
        return kExitComputed;
    }
    if (const QString option = options.repeated(); !option.isEmpty())
        return usageError(QStringLiteral("选项 %1 给了不止一次").arg(option));
    const QStringList positional = options.positional();
    if (positional.isEmpty())
        return usageError(QStringLiteral("缺少子命令 calc、batch、sheet 或 size"));
    // The ratio B/H shapes only the square loop sized by the allowable stress.
    if (options.isSet(QStringLiteral("ratio")) && positional[0] != QLatin1String("size") &&
        !(positional[0] == QLatin1String("sheet") && positional.value(1) == QLatin1String("loop")))
        return usageError(QStringLiteral("选项 --ratio 只用于 size loop 和 sheet loop"));
    if (const QString option = options.firstSheetOption(); !option.isEmpty() && positional[0] != QLatin1String("sheet"))
        return usageError(QStringLiteral("选项 %1 只用于 sheet").arg(option));
    if (positional[0] == QLatin1String("calc"))
        return runCalc(options);
    if (positional[0] == QLatin1String("batch"))
        return runBatchCommand(options);
    if (positional[0] == QLatin1String("sheet"))
        return runSheet(options);
    if (positional[0] == QLatin1String("size"))
        return runSize(options);
    return usageError(QStringLiteral("未知子命令“%1”，应为 calc、batch、sheet 或 size").arg(positional[0]));
}

}  // namespace natcomp
