/*
 * Names a scratch file for this process under the application's local data folder, and removes the
 * file when the ScratchFile is destroyed.
 */
#include "cli/ScratchFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace natcomp {

namespace {

QString pathFor(const QString& processId)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // For process 1234 this gives the data folder, then 空间补偿/cli-1234.txt, with native separators.
    return QDir::toNativeSeparators(folder + QStringLiteral("/空间补偿/cli-") + processId + QStringLiteral(".txt"));
}

}  // namespace

ScratchFile::ScratchFile() : path_(pathFor(QString::number(QCoreApplication::applicationPid())).toStdString()) {}

// Removal runs whether or not the file was ever written.
ScratchFile::~ScratchFile() { QFile::remove(QString::fromStdString(path_)); }

QString ScratchFile::pattern() { return pathFor(QStringLiteral("<进程号>")); }

}  // namespace natcomp
