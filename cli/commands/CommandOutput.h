#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace natcomp {

// Where the command line writes: standard output and standard error, UTF-8.
struct CommandOutput {
    // Writes to standard output and flushes it; false, once it has said so
    // on standard error, when the bytes could not all be written.
    [[nodiscard]] static bool out(std::string_view bytes);
    [[nodiscard]] static bool out(const QByteArray& bytes)
    {
        return out(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    [[nodiscard]] static bool out(const QString& text) { return out(text.toUtf8()); }
    static void error(const QString& text);

    // Closes standard output at the end of a command: the command's exit
    // status, or the usage status when what it wrote could not be delivered.
    static int finish(int status);
};

// The end of a command that gives one result or one of the program's
// messages: with --json the result's JSON text or {"message"} on standard
// output, else the plain text on standard output or the message on standard
// error; the exit status (computed, message, or usage when the output could
// not be written).
int writeOutcome(const QString& message, bool json, const std::function<std::string()>& jsonText,
                 const std::function<QString()>& plainText);

// A usage error: the reason and where to read the usage, on standard
// error; returns the usage exit status.
int usageError(const QString& reason);

// A file that cannot be written: "无法写入文件：" with the path and the
// reason, on standard error; returns the usage exit status.
int outputFileError(const QString& path, const std::string& reason);

}  // namespace natcomp
