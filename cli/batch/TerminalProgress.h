#pragma once

#include <QElapsedTimer>

namespace natcomp {

// A progress line on standard error that updates in place, for batches
// that run long enough to wait for. Shown only when standard error is a
// terminal.
class TerminalProgress {
public:
    TerminalProgress();
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    static bool standardErrorIsTerminal();

    void update(int rows, double fraction);

private:
    QElapsedTimer clock_;
    qint64 shownAt_ = -1;  // ms; -1 before the line is first shown
};

}  // namespace natcomp
