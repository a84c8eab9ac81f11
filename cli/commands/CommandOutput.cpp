/*
 * Writes the command line's text as UTF-8 to standard output and standard error, and maps how a
 * command ends to its exit status. out flushes and checks every write to standard output, and says
 * once on standard error when it fails. finish closes standard output, so it must be the last use
 * of it. writeOutcome, usageError and outputFileError are the shared ways a command ends, and each
 * returns its status.
 */
#include "cli/commands/CommandOutput.h"

#include "bridge/QtText.h"

#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace natcomp {

namespace {

// Used only by error: a failure to write to standard error is not checked, since there is nowhere
// left to report it.
void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void reportStandardOutput(int error)
{
    CommandOutput::error(QStringLiteral("natcomp: 无法写入标准输出：") +
                         qText(std::error_code(error, std::generic_category()).message()) + QLatin1Char('\n'));
}

}  // namespace

bool CommandOutput::out(std::string_view bytes)
{
    // errno is cleared first so that a value left over from an earlier call is not reported; EIO
    // is reported when neither fwrite nor fflush set errno.
    errno = 0;
    const std::size_t size = bytes.size();
    // Flushing on each write makes a failure show up here, where it can be reported, rather than
    // only when standard output is closed.
    if (std::fwrite(bytes.data(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return true;
    reportStandardOutput(errno != 0 ? errno : EIO);
    return false;
}

void CommandOutput::error(const QString& text) { write(stderr, text.toUtf8()); }

int CommandOutput::finish(int status)
{
    // A failed write has been told already; closing tells of one that a
    // file system reports only at the end.
    if (std::ferror(stdout))
        return kExitUsage;
    errno = 0;
    if (std::fclose(stdout) == 0)
        return status;
    reportStandardOutput(errno != 0 ? errno : EIO);
    return kExitUsage;
}

int usageError(const QString& reason)
{
    CommandOutput::error(QStringLiteral("natcomp: ") + reason + QStringLiteral("\n用法见 natcomp --help\n"));
    return kExitUsage;
}

int outputFileError(const QString& path, const std::string& reason)
{
    CommandOutput::error(QStringLiteral("natcomp: 无法写入文件：%1（%2）\n")
                             .arg(echoedPath(QDir::toNativeSeparators(path)), qText(reason)));
    return kExitUsage;
}

// There are four cases. With --json and no message, the JSON text goes out; with --json and a
// message, {"message":"…"} goes out. Without --json and no message, the plain text goes out;
// otherwise the message goes to standard error. jsonText and plainText are called only in their
// own case.
int writeOutcome(const QString& message, bool json, const std::function<std::string()>& jsonText,
                 const std::function<QString()>& plainText)
{
    bool written = true;
    if (json && message.isEmpty()) {
        written = CommandOutput::out(jsonText() + '\n');
    } else if (json) {
        const QJsonObject object{{QLatin1String("message"), message}};
        written = CommandOutput::out(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    } else if (message.isEmpty()) {
        written = CommandOutput::out(plainText());
    } else {
        CommandOutput::error(message + QLatin1Char('\n'));
    }
    if (!written)
        return kExitUsage;
    // A message ends with status "message" even with --json, where it was written to standard
    // output.
    return message.isEmpty() ? kExitComputed : kExitMessage;
}

}  // namespace natcomp
