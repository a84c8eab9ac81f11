/*
 * Writes UTF-8 bytes straight to the C standard streams, and words usage errors for the command
 * line.
 */
#include "cli/CommandOutput.h"

#include "cli/ExitStatus.h"

#include <cstdio>

namespace natcomp {

namespace {

void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    // Each write is flushed at once, so text reaches its stream before anything is written to the
    // other one.
    std::fflush(stream);
}

}  // namespace

void CommandOutput::out(const QByteArray& bytes) { write(stdout, bytes); }

void CommandOutput::error(const QString& text) { write(stderr, text.toUtf8()); }

int usageError(const QString& reason)
{
    // The message names the program, gives the reason, and points to --help. The caller returns
    // kExitUsage as the exit status.
    CommandOutput::error(QStringLiteral("natcomp: ") + reason + QStringLiteral("\n用法见 natcomp --help\n"));
    return kExitUsage;
}

}  // namespace natcomp
