#include "cli/batch/TerminalProgress.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

#include <unistd.h>

namespace natcomp {

namespace {

// A batch that ends sooner shows no progress; after that the line changes
// at most this often.
constexpr qint64 kFirstShownMs = 300;
constexpr qint64 kStepMs = 100;

}  // namespace

TerminalProgress::TerminalProgress() { clock_.start(); }

TerminalProgress::~TerminalProgress()
{
    if (shownAt_ >= 0)
        std::fputs("\n", stderr);
}

bool TerminalProgress::standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void TerminalProgress::update(int rows, double fraction)
{
    const qint64 now = clock_.elapsed();
    const bool last = fraction >= 1.0;
    if (shownAt_ < 0 ? (now < kFirstShownMs) : (now - shownAt_ < kStepMs && !last))
        return;
    shownAt_ = now;
    const QByteArray line =
        QStringLiteral("\r批量计算：已算 %1 例（%2%）\x1b[K").arg(rows).arg(static_cast<int>(fraction * 100)).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace natcomp
