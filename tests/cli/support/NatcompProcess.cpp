/*
 * Runs the built natcomp executable as a child process with a private home and collects what it
 * gave back. Failures show up as non-fatal gtest expectations, so the caller still receives a
 * Finished. run calls start, which calls prepare for the environment and working folder; run then
 * feeds optional input, closes standard input and waits in finish. runJson parses run's raw output
 * bytes. The instance's QTemporaryDir is HOME, the parent of the XDG folders and the working
 * folder, so files from writeFile, relative paths and the scratch folder all live there.
 */
#include "support/NatcompProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

NatcompProcess::NatcompProcess() = default;

QString NatcompProcess::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = home_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

void NatcompProcess::prepare(QProcess& process) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed, Qt in the child finds no display, as when run from a plain
    // shell.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("run")));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home_.path());
}

QString NatcompProcess::program() { return QStringLiteral(NATCOMP_EXECUTABLE); }

void NatcompProcess::start(QProcess& process, const QStringList& arguments) const
{
    prepare(process);
    process.start(program(), arguments);
}

Finished NatcompProcess::finish(QProcess& process)
{
    Finished finished;
    // Waits at most 60 s. On a timeout the expectation fails, and the exit code and output are
    // read all the same.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    finished.status = process.exitCode();
    finished.outBytes = process.readAllStandardOutput();
    finished.out = QString::fromUtf8(finished.outBytes);
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

Finished NatcompProcess::run(const QStringList& arguments, const QByteArray& input) const
{
    QProcess process;
    start(process, arguments);
    if (!input.isEmpty())
        process.write(input);
    // Standard input is closed even when there is no input, so a program that reads it sees the
    // end.
    process.closeWriteChannel();
    return finish(process);
}

QJsonObject NatcompProcess::runJson(const QStringList& arguments, int* status) const
{
    const Finished finished = run(arguments);
    if (status)
        *status = finished.status;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(finished.outBytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << finished.out.toStdString() << finished.err.toStdString();
    // On a parse error this is an empty object.
    return document.object();
}

QStringList NatcompProcess::scratchFiles() const
{
    return QDir(home_.filePath(QStringLiteral("run/natcomp"))).entryList(QDir::Files);
}
