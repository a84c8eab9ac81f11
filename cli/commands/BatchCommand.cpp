/*
 * Runs the batch subcommand. It checks --format, opens the input (standard input for "-"), refuses
 * an output path that is the input itself, and opens the output before any case runs. runBatch
 * then reads the bytes and writes through a writer to the file or standard output, with a progress
 * line when standard error is a terminal. The output file is committed only after a run without
 * errors. File problems end in the usage status; otherwise the batch's own status is returned.
 */
#include "cli/commands/BatchCommand.h"

#include "bridge/QtText.h"

#include "cli/batch/Batch.h"
#include "cli/batch/BatchReader.h"
#include "cli/batch/TerminalProgress.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/commands/CommandOutput.h"
#include "cli/commands/ScratchFile.h"
#include "core/runtime/OutputFile.h"
#include "core/runtime/SystemCall.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
BatchFormat outputFormat(const CommandOptions& options, InputBytes& input)
{
    // The dereference relies on runBatchCommand having already refused a --format that names
    // neither csv nor json.
    if (options.isSet(QStringLiteral("format")))
        return *formatNamed(options.value(QStringLiteral("format")));
    // The suffix is lowercased, so "results.JSON" gives JSON; a suffix such as "txt" falls through
    // to the input's kind.
    if (options.isSet(QStringLiteral("output")))
        if (auto bySuffix = formatNamed(QFileInfo(options.value(QStringLiteral("output"))).suffix().toLower()))
            return *bySuffix;
    return holdsJson(input) ? BatchFormat::Json : BatchFormat::Csv;
}

// The input file, open ("-": standard input); a descriptor below 0, with
// the reason, when it cannot be opened or is a folder.
class InputFile {
public:
    explicit InputFile(const QString& path)
    {
        // open is retried while interrupted. O_CLOEXEC keeps the descriptor from child processes,
        // and O_NOCTTY keeps a terminal path from becoming the controlling terminal.
        descriptor_ = path == QLatin1String("-") ? STDIN_FILENO : unlessInterrupted([&] {
            return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        });
        // When open failed, fstat is skipped, so errno still holds open's reason; otherwise
        // status_ is filled for size() and isAt().
        if (descriptor_ < 0 || ::fstat(descriptor_, &status_) != 0) {
            reason_ = std::strerror(errno);
            close();
        } else if (S_ISDIR(status_.st_mode)) {
            reason_ = std::strerror(EISDIR);
            close();
        }
    }
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int descriptor() const { return descriptor_; }
    const std::string& reason() const { return reason_; }
    // The number of its bytes where that is known beforehand; -1 else.
    std::int64_t size() const { return S_ISREG(status_.st_mode) ? status_.st_size : -1; }
    // Whether the path names this same file (also through another name or a link).
    bool isAt(const QString& path) const
    {
        struct stat other {};
        // The comparison is by device and inode; a path that does not exist fails stat and is
        // never taken for the input.
        return ::stat(QFile::encodeName(path).constData(), &other) == 0 && other.st_dev == status_.st_dev &&
               other.st_ino == status_.st_ino;
    }

private:
    void close()
    {
        // Standard input is forgotten but never closed, and setting -1 makes a second close do
        // nothing.
        if (descriptor_ > STDIN_FILENO)
            ::close(descriptor_);
        descriptor_ = -1;
    }

    int descriptor_ = -1;
    struct stat status_ {};
    std::string reason_;
};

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
    const InputFile inputFile(inputPath);
    if (inputFile.descriptor() < 0)
        return fileError(QStringLiteral("无法读取 %1：%2").arg(echoedPath(inputPath), qText(inputFile.reason())));

    // The output file is opened, or refused, before any case is run; never
    // over the input that is still to be read.
    const bool toFile = options.isSet(QStringLiteral("output"));
    const QString outputPath = options.value(QStringLiteral("output"));
    if (toFile && inputFile.isAt(outputPath))
        return fileError(QStringLiteral("输出文件 %1 就是输入文件，不能覆盖它").arg(echoedPath(outputPath)));
    std::optional<OutputFile> output;
    if (toFile) {
        output.emplace(outputPath.toStdString());
        if (!output->isOpen())
            return outputFileError(outputPath, output->reason());
    }
    InputBytes input(inputFile.descriptor(), inputFile.size());
    const ScratchFile scratch;
    BatchOptions batchOptions;
    batchOptions.format = outputFormat(options, input);
    batchOptions.byteOrderMark = toFile;
    batchOptions.scratch = scratch.place();
    std::optional<TerminalProgress> progress;
    BatchProgress report;
    if (TerminalProgress::standardErrorIsTerminal()) {
        progress.emplace();
        report = [&progress](int rows, double fraction) { progress->update(rows, fraction); };
    }
    // Each part goes to the output file when one is open, otherwise to standard output; the writer
    // returns whether that write succeeded.
    const BatchOutput write = [&output](std::string_view part) {
        return output ? output->write(part) : CommandOutput::out(part);
    };
    const BatchRun run = runBatch(input, batchOptions, write, report);
    progress.reset();  // ends the progress line before anything else is written
    if (!run.error.empty()) {
        // readFailed tells a failure to read the bytes apart from the run's other errors, which
        // are shown after the input path.
        if (input.readFailed())
            return fileError(QStringLiteral("无法读取 %1：%2").arg(echoedPath(inputPath), qText(run.error)));
        return fileError(echoedPath(inputPath) + QStringLiteral("：") + qText(run.error));
    }
    if (run.outputFailed)
        return output ? outputFileError(outputPath, output->reason()) : kExitUsage;
    if (output && !output->commit())
        return outputFileError(outputPath, output->reason());
    return run.status;
}

}  // namespace natcomp
