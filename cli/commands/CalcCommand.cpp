/*
 * Builds a case from the command-line options and runs it for the calc subcommand. caseFromOptions
 * checks, in order, a known layout, not route, each given field used by the layout, the case
 * itself, and then the stress options; the first failure becomes the usage-error text. runCalc
 * runs the case and, with --json, adds the stress analysis and prints one compact object;
 * otherwise it prints label lines or the message.
 */
#include "cli/commands/CalcCommand.h"

#include "cli/cases/AnalysisJson.h"
#include "cli/cases/CaseAnalysis.h"
#include "cli/cases/CaseJson.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/cases/RowProblems.h"
#include "cli/cases/RunCase.h"
#include "cli/commands/CommandOutput.h"
#include "cli/commands/ScratchFile.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace natcomp {

namespace {

// Why the stress check's options do not belong to this command, or an
// empty text: they serve the plane layouts, and calc only with --json.
QString stressOptionMisplaced(const CommandOptions& options, const LayoutSpec& spec)
{
    const QString option = options.firstOfKind(OptionKind::Stress);
    if (option.isEmpty())
        return {};
    // Spatial, chart and anchor layouts take no stress options at all.
    if (spec.layout == Layout::Spatial || spec.layout == Layout::Chart || spec.layout == Layout::Anchor)
        return QStringLiteral("%1 不用选项 %2").arg(QString::fromUtf8(spec.name), option);
    // Only calc without --json is refused; another subcommand that builds its case here keeps the
    // stress options for the plane layouts.
    if (options.positional().value(0) == QLatin1String("calc") && !options.json())
        return QStringLiteral("选项 %1 只用于 calc --json 和 sheet").arg(option);
    return {};
}

}  // namespace

std::variant<Case, QString> caseFromOptions(const CommandOptions& options, const QString& layoutName)
{
    const LayoutSpec* spec = layoutNamed(layoutName.toStdString());
    // The text comes from layoutProblemText with an empty RowPlace, as makeCase's problems do
    // below.
    if (!spec)
        return QString::fromStdString(layoutProblemText(RowPlace{}, layoutName.toStdString()));
    if (spec->layout == Layout::Route)
        return QStringLiteral("calc 不算 route：请用 natcomp route");
    for (Field field : options.fieldsGiven())
        if (!inputOf(*spec, field))
            return QStringLiteral("%1 不用选项 --%2")
                .arg(QString::fromUtf8(spec->name), QString::fromUtf8(fieldName(field)));
    std::variant<Case, CaseProblem> made = makeCase(*spec, options.fieldTexts());
    if (const auto* problem = std::get_if<CaseProblem>(&made))
        return QString::fromStdString(problemText(RowPlace{}, *problem));
    // Checked only after the case is made, so a missing or invalid field is reported before a
    // misplaced stress option.
    if (const QString stress = stressOptionMisplaced(options, *spec); !stress.isEmpty())
        return stress;
    return std::get<Case>(std::move(made));
}

int runCalc(const CommandOptions& options)
{
    std::variant<Case, QString> made = caseFromOptions(options, options.positional()[1]);
    if (const auto* reason = std::get_if<QString>(&made))
        return usageError(*reason);
    const Case& c = std::get<Case>(made);

    const ScratchFile scratch;
    // The calculation is kept only for --json; the plain output needs only the labels.
    CaseResult result = runCase(c, scratch.place(), options.json() ? KeepCalculation::Yes : KeepCalculation::No);
    if (options.json()) {
        // Stress options that cannot be used end the case in their message;
        // an analysis that cannot be made says why in its own object.
        analyseCase(result, options.stressInput());
        QJsonObject object;
        object.insert(QLatin1String("layout"), QLatin1String(c.spec->name));
        object.insert(QLatin1String("inputs"), inputsObject(c));
        addOutcome(object, result);
        if (result.analysis)
            object.insert(QLatin1String("analysis"), analysisObject(*result.analysis));
        if (!CommandOutput::out(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'))
            return kExitUsage;
        // analysed holds when no analysis was made or it carries no message, so a computed case
        // whose analysis failed exits with the message status.
        const bool analysed = !result.analysis || result.analysis->message.empty();
        return result.computed() && analysed ? kExitComputed : kExitMessage;
    } else if (result.computed()) {
        for (const std::string& line : plainLines(*c.spec, result))
            if (!CommandOutput::out(QString::fromStdString(line) + QLatin1Char('\n')))
                return kExitUsage;
    } else {
        CommandOutput::error(QString::fromStdString(result.message) + QLatin1Char('\n'));
    }
    return result.computed() ? kExitComputed : kExitMessage;
}

}  // namespace natcomp
