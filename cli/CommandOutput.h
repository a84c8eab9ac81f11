#pragma once

#include <QByteArray>
#include <QString>

namespace natcomp {

// Where the command line writes: standard output and standard error, UTF-8.
struct CommandOutput {
    static void out(const QByteArray& bytes);
    static void out(const QString& text) { out(text.toUtf8()); }
    static void error(const QString& text);
};

// A usage error: the reason and where to read the usage, on standard
// error; returns the usage exit status.
int usageError(const QString& reason);

}  // namespace natcomp
