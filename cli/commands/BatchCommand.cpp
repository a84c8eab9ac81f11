#include "cli/commands/BatchCommand.h"

#include "cli/batch/Batch.h"
#include "cli/batch/BatchReader.h"
#include "cli/batch/TerminalProgress.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/commands/CommandOutput.h"
#include "cli/commands/ScratchFile.h"
#include "core/runtime/OutputFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace natcomp {

namespace {

std::optional<BatchFormat> formatNamed(const QString& name)
{
    if (name == QLatin1String("csv"))
        return BatchFormat::Csv;
    if (name == QLatin1String("json"))
        return BatchFormat::Json;
    return std::nullopt;
}

// --format when given; else the output file's suffix; else the kind of the
// input file.
BatchFormat outputFormat(const CommandOptions& options, const QByteArray& input)
{
    if (options.isSet(QStringLiteral("format")))
        return *formatNamed(options.value(QStringLiteral("format")));
    if (options.isSet(QStringLiteral("output")))
        if (auto bySuffix = formatNamed(QFileInfo(options.value(QStringLiteral("output"))).suffix().toLower()))
            return *bySuffix;
    return isJsonBatch(std::string_view(input.constData(), static_cast<std::size_t>(input.size()))) ? BatchFormat::Json
                                                                                                    : BatchFormat::Csv;
}

// The file's bytes ("-": standard input); nothing, with the reason, when
// it cannot be read.
std::optional<QByteArray> readInput(const QString& path, QString& reason)
{
    QFile file;
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

int fileError(const QString& text)
{
    CommandOutput::error(QStringLiteral("natcomp: ") + text + QLatin1Char('\n'));
    return kExitUsage;
}

}  // namespace

int runBatchCommand(const CommandOptions& options)
{
    if (options.isSet(QStringLiteral("format")) && !formatNamed(options.value(QStringLiteral("format"))))
        return usageError(QStringLiteral("--format 应为 csv 或 json"));

    const QString inputPath = options.positional()[1];
    QString reason;
    const std::optional<QByteArray> input = readInput(inputPath, reason);
    if (!input)
        return fileError(QStringLiteral("无法读取 %1：%2").arg(echoedPath(inputPath), reason));

    // The output file is opened, or refused, before any case is run.
    const bool toFile = options.isSet(QStringLiteral("output"));
    const QString outputPath = options.value(QStringLiteral("output"));
    std::optional<OutputFile> output;
    if (toFile) {
        output.emplace(outputPath.toStdString());
        if (!output->isOpen())
            return outputFileError(outputPath, output->reason());
    }
    const ScratchFile scratch;
    BatchOptions batchOptions;
    batchOptions.format = outputFormat(options, *input);
    batchOptions.byteOrderMark = toFile;
    batchOptions.scratch = scratch.place();
    std::optional<TerminalProgress> progress;
    BatchProgress report;
    if (TerminalProgress::standardErrorIsTerminal()) {
        progress.emplace();
        report = [&progress](int rows, double fraction) { progress->update(rows, fraction); };
    }
    const BatchOutcome outcome =
        runBatch(std::string_view(input->constData(), static_cast<std::size_t>(input->size())), batchOptions, report);
    progress.reset();  // ends the progress line before anything else is written
    if (!outcome.error.empty())
        return fileError(echoedPath(inputPath) + QStringLiteral("：") + QString::fromStdString(outcome.error));

    if (!output)
        return CommandOutput::out(outcome.output) ? outcome.status : kExitUsage;
    const std::string_view bytes(outcome.output.constData(), static_cast<std::size_t>(outcome.output.size()));
    if (!output->write(bytes) || !output->commit())
        return outputFileError(outputPath, output->reason());
    return outcome.status;
}

}  // namespace natcomp
