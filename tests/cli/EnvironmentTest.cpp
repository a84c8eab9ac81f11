// The program in the surroundings it meets: signals and a reader that goes
// away, no home, no display, no runtime folder.

#include "support/NatcompProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <pwd.h>
#include <unistd.h>

namespace {

const QStringList kLBend = {"calc", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4"};

// A batch of spatial cases: it passes each through its scratch file.
QByteArray spatialCases(int rows)
{
    QByteArray cases = "layout,tm,dn,nodes,coords\n";
    for (int i = 0; i < rows; ++i)
        cases += "spatial,200,100,6,\"5,0,0,0,3,0,0,0,2,4,0,0,0,-3,0,6,0,0\"\n";
    return cases;
}

// ---------------------------------------------------------------------------
// A signal that ends a batch removes its scratch file on the way.

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class EndingSignal : public ::testing::TestWithParam<SignalCase> {
protected:
    NatcompProcess natcomp;
};

TEST_P(EndingSignal, RemovesTheScratchFile)
{
    const QString cases = natcomp.writeFile("cases.csv", spatialCases(200000));
    QProcess process;
    natcomp.start(process, {"batch", cases});
    ASSERT_TRUE(process.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (natcomp.scratchFiles().isEmpty() && process.state() == QProcess::Running && waited.elapsed() < 30000)
        QThread::msleep(5);
    ASSERT_EQ(natcomp.scratchFiles().size(), 1);
    ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);  // ended by the signal, as without a handler
    EXPECT_EQ(natcomp.scratchFiles(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SignalCase{"terminate", SIGTERM}, SignalCase{"hangUp", SIGHUP},
                                           SignalCase{"interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenPipe, EndsWithStatusTwoAndRemovesTheScratchFile)
{
    NatcompProcess natcomp;
    const QString cases = natcomp.writeFile("cases.csv", spatialCases(300));
    // Standard output a pipe whose reader has gone, as "| head -c 0" leaves it.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ::close(pipe[0]);
    QProcess process;
    natcomp.prepare(process);
    process.setChildProcessModifier([writer = pipe[1]] { ::dup2(writer, STDOUT_FILENO); });
    process.start(NatcompProcess::program(), {"batch", cases});
    ::close(pipe[1]);
    const Finished finished = NatcompProcess::finish(process);
    EXPECT_EQ(finished.status, 2);
    EXPECT_TRUE(finished.err.contains("无法写入标准输出：Broken pipe")) << finished.err.toStdString();
    EXPECT_EQ(natcomp.scratchFiles(), QStringList());
}

// ---------------------------------------------------------------------------
// No HOME: the home the password database gives. Run as another user, whose
// home (nobody's /nonexistent) does not exist, so that nothing is written.

TEST(NoHome, TheScratchFileGoesToTheHomeOfThePasswordDatabase)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody || !nobody->pw_dir || QString(nobody->pw_dir) == "/")
        GTEST_SKIP() << "running as another user needs root and a user nobody with a home of its own";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QString home = QString::fromLocal8Bit(nobody->pw_dir);

    NatcompProcess natcomp;
    QProcess process;
    natcomp.prepare(process);
    QProcessEnvironment environment = process.processEnvironment();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory("/");
    process.setChildProcessModifier([uid, gid] {
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(99);
    });
    process.start(NatcompProcess::program(),
                  {"calc", "spatial", "--tm", "200", "--nodes", "2", "--coords", "3,0,0,0,4,0"});
    const Finished finished = NatcompProcess::finish(process);
    EXPECT_EQ(finished.status, 1);
    const QRegularExpression message("^无法读写临时文件：" + QRegularExpression::escape(home) +
                                     "/\\.cache/natcomp/cli-\\d+\\.txt\\n$");
    EXPECT_TRUE(message.match(finished.err).hasMatch()) << finished.err.toStdString();
}

// ---------------------------------------------------------------------------
// No display: the windows cannot open, and say so; a subcommand still runs.

TEST(NoDisplay, TheWindowsSayWhereTheCommandLineIs)
{
    const Finished finished = NatcompProcess().run({});
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.err, "没有可用的显示器，无法打开窗口；命令行用法见 natcomp --help\n");
    EXPECT_EQ(finished.out, QString());
}

TEST(NoDisplay, QtsPlatformOptionLeavesTheSubcommandToRun)
{
    for (const QStringList& platform :
         {QStringList{"-platform", "offscreen"}, QStringList{"--platform", "offscreen"}}) {
        const Finished finished = NatcompProcess().run(platform + kLBend);
        EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
        EXPECT_EQ(finished.out, "Fx= 26.49 Kgf\nFy= -13.12 Kgf\n短臂长(m)：1.60\n合格\n");
    }
}

// ---------------------------------------------------------------------------
// Without XDG_RUNTIME_DIR (cron, ssh as root) a sheet says nothing but its
// own words.

TEST(NoRuntimeFolder, TheSheetGivesNoQtWarning)
{
    NatcompProcess natcomp;
    QProcess process;
    natcomp.prepare(process);
    QProcessEnvironment environment = process.processEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(environment);
    process.start(NatcompProcess::program(),
                  QStringList{"sheet"} + kLBend.mid(1) + QStringList{"-o", natcomp.folder() + "/sheet.pdf"});
    const Finished finished = NatcompProcess::finish(process);
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.err, QString());
}

}  // namespace
