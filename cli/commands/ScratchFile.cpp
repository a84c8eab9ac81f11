#include "cli/commands/ScratchFile.h"

#include "core/runtime/HomeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstring>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace natcomp {

namespace {

QString pathFor(const QString& processId)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir::toNativeSeparators(folder + QStringLiteral("/空间补偿/cli-") + processId + QStringLiteral(".txt"));
}

// Removes the scratch file when it is one (never a link or anything else
// put at its path). Safe in a signal handler.
void removeIfRegular(const char* path)
{
    struct stat status {};
    if (::lstat(path, &status) == 0 && S_ISREG(status.st_mode))
        ::unlink(path);
}

// The path the signal handler removes. A handler reaches nothing but
// static storage; this is the program's one such buffer, written before the
// handlers are set and emptied after they are reset.
char removedOnSignal[PATH_MAX];

// Removes the scratch file, then ends the program by the signal as it would
// have ended without the handler.
void removeAndEnd(int signal)
{
    removeIfRegular(removedOnSignal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

ScratchFile::ScratchFile()
    : place_(pathFor(QString::number(QCoreApplication::applicationPid())).toStdString(), dataFolderKnown())
{
    if (place_.path.size() >= sizeof removedOnSignal)
        return;
    std::memcpy(removedOnSignal, place_.path.c_str(), place_.path.size() + 1);
    struct sigaction removing {};
    removing.sa_handler = removeAndEnd;
    sigemptyset(&removing.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        // A signal the program was started to ignore (nohup) stays ignored.
        if (::sigaction(kEndingSignals[i], nullptr, &previous_[i]) == 0 && previous_[i].sa_handler != SIG_IGN)
            handled_[i] = ::sigaction(kEndingSignals[i], &removing, nullptr) == 0;
    }
}

ScratchFile::~ScratchFile()
{
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (handled_[i])
            ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    removedOnSignal[0] = '\0';
    removeIfRegular(place_.path.c_str());
}

QString ScratchFile::pattern() { return pathFor(QStringLiteral("<进程号>")); }

}  // namespace natcomp
