#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace natcomp {

// Where the command line writes: standard output and standard error, UTF-8.
struct CommandOutput {
    // Writes to standard output and flushes it; false, once it has said so
    // on standard error, when the bytes could not all be written.
    [[nodiscard]] static bool out(const QByteArray& bytes);
    [[nodiscard]] static bool out(const QString& text) { return out(text.toUtf8()); }
    static void error(const QString& text);

    // Closes standard output at the end of a command: the command's exit
    // status, or the usage status when what it wrote could not be delivered.
    static int finish(int status);
};

// A usage error: the reason and where to read the usage, on standard
// error; returns the usage exit status.
int usageError(const QString& reason);

// A file that cannot be written: "无法写入文件：" with the path and the
// reason, on standard error; returns the usage exit status.
int outputFileError(const QString& path, const std::string& reason);

}  // namespace natcomp
