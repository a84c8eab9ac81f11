#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What one run of the program gave back.
struct Finished {
    int status = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

// Runs the built program as a user runs it from a shell: without a display
// (no DISPLAY, no QT_QPA_PLATFORM), with a home and data folder of the
// test's own.
class NatcompProcess {
public:
    NatcompProcess();

    // The folder the test may write its files into.
    QString folder() const { return home_.path(); }
    QString writeFile(const QString& name, const QByteArray& bytes) const;

    // Sets the process up as start() does (environment, folder), so that a
    // test can change more before it starts the program itself.
    void prepare(QProcess& process) const;
    static QString program();

    // Starts the program; wait with finish().
    void start(QProcess& process, const QStringList& arguments) const;
    static Finished finish(QProcess& process);

    Finished run(const QStringList& arguments, const QByteArray& input = {}) const;
    // The program's single JSON object.
    QJsonObject runJson(const QStringList& arguments, int* status = nullptr) const;

    // Names of the files left in the program's spatial scratch folder.
    QStringList scratchFiles() const;

private:
    QTemporaryDir home_;
};
