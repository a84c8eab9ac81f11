#include "cli/commands/CommandLine.h"

#include "bridge/QtText.h"

#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/commands/AnchorCommand.h"
#include "cli/commands/BatchCommand.h"
#include "cli/commands/CalcCommand.h"
#include "cli/commands/CommandOptions.h"
#include "cli/commands/CommandOutput.h"
#include "cli/commands/OptionTable.h"
#include "cli/commands/ParserTexts.h"
#include "cli/commands/RouteCommand.h"
#include "cli/commands/SizeCommand.h"
#include "cli/commands/Version.h"
#include "core/roads/LayoutDescription.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <memory>

namespace natcomp {

namespace {

// Qt's own options, which go to the windows' application object: those that
// take the next argument as their value, and those that stand alone.
const QStringList kQtOptionsWithValue = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                         QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                         QStringLiteral("display"),         QStringLiteral("geometry"),
                                         QStringLiteral("style"),           QStringLiteral("stylesheet")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb")};

// How many arguments a Qt option at the start of the arguments takes up
// ("-platform offscreen": 2; "-style=fusion", "-reverse": 1); 0 when it is
// not one of Qt's.
int qtOptionLength(const QString& argument, bool valueFollows)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return 0;
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const bool joined = name.contains(QLatin1Char('='));
    name = name.left(name.indexOf(QLatin1Char('=')));
    if (kQtOptionsWithValue.contains(name))
        return joined || !valueFollows ? 1 : 2;
    return kQtFlags.contains(name) && !joined ? 1 : 0;
}

// The arguments without Qt's own options (the program's name stays).
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (int i = 1; i < arguments.size();) {
        const int length = qtOptionLength(arguments[i], i + 1 < arguments.size());
        if (length == 0)
            kept << arguments[i++];
        else
            i += length;
    }
    return kept;
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Qt's messages as Qt writes them, but for the one the offscreen platform
// gives where XDG_RUNTIME_DIR is unset (cron, ssh as root): it falls back to
// a folder of its own, and the sheet needs none.
void commandLineMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
    std::fflush(stderr);
}

// The option's name without its dashes and value: "--tm=100" → "tm".
QString optionName(const QString& argument)
{
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// A subcommand: what must follow its name, and how it runs; in the order
// of the subcommands.
struct SubcommandRow {
    Subcommand subcommand;
    QString (*expects)();
    int (*run)(const CommandOptions&);
    int arguments = 1;
};

const SubcommandRow& rowOf(Subcommand subcommand)
{
    static const SubcommandRow rows[] = {
        {Subcommand::Calc, [] { return QStringLiteral("calc 后面应为布置：") + qText(layoutNames()); }, runCalc},
        {Subcommand::Batch, [] { return QStringLiteral("batch 后面应为 CSV 或 JSON 文件"); }, runBatchCommand},
        // Run by the sheet's support, where the program has it.
        {Subcommand::Sheet,
         [] { return QStringLiteral("sheet 后面应为布置：lbend、zbend、loop、spatial、anchor 或 route"); }, nullptr},
        {Subcommand::Size, [] { return QStringLiteral("size 后面应为 loop"); }, runSize},
        {Subcommand::Anchor, [] { return QString(); }, runAnchor, 0},
        {Subcommand::Route, [] { return QString(); }, runRoute, 0},
    };
    return rows[static_cast<std::size_t>(subcommand)];
}

// The subcommand the arguments ask for, run; its exit status.
int runSubcommand(const QStringList& arguments, const SheetSupport* sheet)
{
    CommandOptions options;
    QString error;
    // -h is the loop's height; alone it can only ask for the help.
    const bool onlyH = arguments.size() == 2 && arguments[1] == QLatin1String("-h");
    if (!onlyH && !options.parse(arguments, error))
        return usageError(error);
    if (onlyH || options.helpAsked())
        return CommandOutput::out(options.helpText()) ? kExitComputed : kExitUsage;
    if (options.versionAsked())
        return CommandOutput::out(QStringLiteral("natcomp %1\n").arg(QString::fromLatin1(programVersion())))
                   ? kExitComputed
                   : kExitUsage;
    if (const QString option = options.repeated(); !option.isEmpty())
        return usageError(QStringLiteral("选项 %1 给了不止一次").arg(option));
    const QStringList positional = options.positional();
    if (positional.isEmpty())
        return usageError(QStringLiteral("缺少子命令 calc、batch、sheet、size、anchor 或 route"));
    const std::optional<Subcommand> subcommand = subcommandNamed(positional[0]);
    if (!subcommand)
        return usageError(QStringLiteral("未知子命令“%1”，应为 calc、batch、sheet、size、anchor 或 route")
                              .arg(echoed(positional[0])));
    const SubcommandRow& row = rowOf(*subcommand);
    if (positional.size() < row.arguments + 1)
        return usageError(row.expects());
    if (positional.size() > row.arguments + 1)
        return usageError(QStringLiteral("多余的参数“%1”").arg(echoed(positional[row.arguments + 1])));
    if (const QString misplaced = options.misplaced(*subcommand); !misplaced.isEmpty())
        return usageError(misplaced);
    if (*subcommand == Subcommand::Sheet)
        return sheet ? sheet->run(options) : usageError(QStringLiteral("这个程序不能生成计算书"));
    return row.run(options);
}

}  // namespace

bool asksForSheet(int argc, char* argv[])
{
    CommandOptions options;
    QString error;
    return options.parse(withoutQtOptions(argumentList(argc, argv)), error) &&
           options.positional().value(0) == QLatin1String("sheet");
}

bool isCommandLine(int argc, char* argv[])
{
    const QStringList arguments = withoutQtOptions(argumentList(argc, argv));
    if (arguments.size() < 2)
        return false;
    if (!arguments[1].startsWith(QLatin1Char('-')))
        return true;
    const QStringList names = CommandOptions::names();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1Char('-')) && names.contains(optionName(argument)))
            return true;
    }
    return false;
}

int runCommandLine(int argc, char* argv[], const SheetSupport* sheet)
{
    // A reader that goes away is a write error like any other, told as such.
    std::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler(commandLineMessages);
    // The sheet draws in a QGuiApplication; the other subcommands make do
    // with Qt Core.
    const std::unique_ptr<QCoreApplication> application = sheet && asksForSheet(argc, argv)
                                                              ? sheet->application(argc, argv)
                                                              : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("natcomp"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion()));
    ParserTexts parserTexts;
    QCoreApplication::installTranslator(&parserTexts);
    return CommandOutput::finish(runSubcommand(withoutQtOptions(QCoreApplication::arguments()), sheet));
}

}  // namespace natcomp
