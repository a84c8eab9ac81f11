// Where the command line writes: a write that fails is never a success, an
// older file stays until the new one is whole, and what is not a regular
// file is never replaced, emptied or deleted.

#include "support/NatcompProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The same L-bend inputs recur in kSheet and as the only row of kCases, so each subcommand works
// on one case; the batch run below expects its Fx of 26.49 in the results.
const QStringList kLBend = {"calc", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4"};
const QStringList kSheet = {"sheet", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4"};
// A header plus one lbend row; the full-disk test appends 2000 copies of that row to make the
// output large.
const QByteArray kCases = "layout,tm,l1,l2,od,wall\nlbend,100,4,6,108,4\n";

// Each test gets its own NatcompProcess, whose folder holds every input and target, so fileNames
// can prove that nothing else was left there.
class Output : public ::testing::Test {
protected:
    NatcompProcess natcomp;

    // Runs the program with a change to its process made in the child,
    // just before the program starts.
    Finished runModified(const QStringList& arguments, const std::function<void(QProcess&)>& change) const
    {
        QProcess process;
        natcomp.prepare(process);
        // The change is applied after prepare and before start, since a child process modifier or
        // an output file only takes effect for a process not yet started.
        change(process);
        process.start(NatcompProcess::program(), arguments);
        // Closing the write channel gives the child's standard input end of file at once, so
        // nothing it does can wait on input that never comes.
        process.closeWriteChannel();
        return NatcompProcess::finish(process);
    }

    QByteArray content(const QString& path) const
    {
        QFile file(path);
        // EXPECT rather than ASSERT: a file that will not open records a failure, and readAll then
        // returns an empty array, so the caller's comparison fails too instead of the test
        // stopping here.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The files in the test's folder, a temporary one left behind among them.
    QStringList fileNames() const
    {
        // Hidden and System are included so that a dot-named temporary or a leftover pipe also
        // shows up; QDir built from a path sorts by name, which the exact list comparisons below
        // rely on.
        return QDir(natcomp.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

// ---------------------------------------------------------------------------
// Standard output that cannot be written: status 2 and the reason.

struct StandardOutputCase {
    const char* name;
    QStringList arguments;
    // Writes fail with EBADF when the descriptor is closed and with ENOSPC on /dev/full, which is
    // where the two reason strings in the cases come from.
    bool closed;  // started with standard output closed (>&-), else on /dev/full
    const char* reason;
};

void PrintTo(const StandardOutputCase& c, std::ostream* os) { *os << c.name; }

class StandardOutput : public Output, public ::testing::WithParamInterface<StandardOutputCase> {};

TEST_P(StandardOutput, ThatCannotBeWrittenEndsWithStatusTwo)
{
    QStringList arguments = GetParam().arguments;
    // The parameter lists are built before any test folder exists, so the placeholder CASES is
    // swapped here for the path of this test's own case file.
    arguments.replaceInStrings("CASES", natcomp.writeFile("cases.csv", kCases));
    const bool closed = GetParam().closed;
    const Finished finished = runModified(arguments, [closed](QProcess& process) {
        if (closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    EXPECT_EQ(finished.status, 2);
    // The expected message is the fixed prefix, the reason and a newline, e.g. for
    // batchToAFullDevice the prefix followed by "No space left on device".
    EXPECT_EQ(finished.err.toStdString(), std::string("natcomp: 无法写入标准输出：") + GetParam().reason + "\n");
}

// The six cases cover batch, calc plain and with --json, size, --help and --version, each failing
// on a full device or a closed descriptor.
INSTANTIATE_TEST_SUITE_P(
    EverySubcommand, StandardOutput,
    ::testing::Values(StandardOutputCase{"batchToAFullDevice", {"batch", "CASES"}, false, "No space left on device"},
                      StandardOutputCase{"calcClosed", kLBend, true, "Bad file descriptor"},
                      StandardOutputCase{"calcJsonToAFullDevice", kLBend + QStringList{"--json"}, false,
                                         "No space left on device"},
                      StandardOutputCase{"sizeToAFullDevice",
                                         {"size", "loop", "--tm", "100", "--l", "20", "--od", "108", "--wall", "4",
                                          "--allow-cold", "125", "--allow-hot", "125"},
                                         false,
                                         "No space left on device"},
                      StandardOutputCase{"helpClosed", {"--help"}, true, "Bad file descriptor"},
                      StandardOutputCase{"versionToAFullDevice", {"--version"}, false, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Output, AClosedStandardOutputIsNoFailureWhenNothingGoesThere)
{
    const QString cases = natcomp.writeFile("cases.csv", kCases);
    const QString results = natcomp.folder() + "/results.csv";
    // With -o the batch results go to a file, so a closed standard output is never written and
    // must not turn a success into status 2.
    const Finished finished = runModified({"batch", cases, "-o", results}, [](QProcess& process) {
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    });
    EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
    EXPECT_TRUE(content(results).contains("26.49"));
}

// ---------------------------------------------------------------------------
// A full disk (a file size limit stands in for one): the older file stays.

TEST_F(Output, AFullDiskLeavesTheOlderFileAsItWas)
{
    const QString sheet = natcomp.writeFile("sheet.pdf", "%PDF- the older sheet");
    const QString results = natcomp.writeFile("results.csv", "the older results");
    // The 2000 extra rows make the batch results large enough for the size limit below to cut them
    // off, which the status-2 check expects.
    const QString cases = natcomp.writeFile("cases.csv", kCases + QByteArray("lbend,100,4,6,108,4\n").repeated(2000));
    const auto smallFileLimit = [](QProcess& process) {
        process.setChildProcessModifier([] {
            // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with EFBIG instead of ending
            // the process, so the program has to report the failure itself.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16384;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    };
    for (const QStringList& arguments :
         {kSheet + QStringList{"-o", sheet}, QStringList{"batch", cases, "-o", results}}) {
        const Finished finished = runModified(arguments, smallFileLimit);
        EXPECT_EQ(finished.status, 2) << arguments.join(' ').toStdString();
        // arguments.last() is the target path in both runs; only the start of the message up to
        // the opening bracket is checked, because the reason text that follows is not compared.
        EXPECT_TRUE(finished.err.startsWith("natcomp: 无法写入文件：" + arguments.last() + "（"))
            << finished.err.toStdString();
    }
    EXPECT_EQ(content(sheet), "%PDF- the older sheet");
    EXPECT_EQ(content(results), "the older results");
    // The older contents above and this exact list together show that neither the targets nor any
    // temporary were changed or left behind.
    EXPECT_EQ(fileNames(), (QStringList{"cases.csv", "results.csv", "sheet.pdf"}));
}

TEST_F(Output, ReplacesAnOlderFileWhole)
{
    const QString sheet = natcomp.writeFile("sheet.pdf", "the older sheet");
    const Finished finished = natcomp.run(kSheet + QStringList{"-o", sheet});
    EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
    EXPECT_TRUE(content(sheet).startsWith("%PDF-"));
    // A single name means the new sheet took the old one's place and no temporary was left beside
    // it.
    EXPECT_EQ(fileNames(), QStringList{"sheet.pdf"});
}

// ---------------------------------------------------------------------------
// Targets that are not regular files.

TEST_F(Output, ANamedPipeOrAFolderIsRefusedAtOnceAndLeftAlone)
{
    const QString cases = natcomp.writeFile("cases.csv", kCases);
    const QString pipe = natcomp.folder() + "/pipe.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = natcomp.folder() + "/folder.csv";
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QStringList& arguments : {kSheet + QStringList{"-o", pipe}, QStringList{"batch", cases, "-o", pipe},
                                         QStringList{"batch", cases, "-o", folder}}) {
        const Finished finished = natcomp.run(arguments);  // a pipe without a reader would wait for ever
        EXPECT_EQ(finished.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(finished.err, "natcomp: 无法写入文件：" + arguments.last() + "（不是普通文件或字符设备）\n");
        EXPECT_EQ(finished.out, QString());
    }
    struct stat status {};
    // lstat looks at the path itself, so the check sees that a FIFO is still there and has not
    // been swapped for a link or a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// Device nodes of the test's own (making them needs root), so that a fault
// never touches the machine's /dev.
TEST_F(Output, ACharacterDeviceIsWrittenDirectlyAndStaysADevice)
{
    const QString null = natcomp.folder() + "/null";
    const QString full = natcomp.folder() + "/full";
    // If either node cannot be made the test skips; a null node made before the full one failed
    // simply stays in the test folder.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    const QString cases = natcomp.writeFile("cases.csv", kCases);

    for (const QStringList& arguments : {QStringList{"batch", cases, "-o", null}, kSheet + QStringList{"-o", null}}) {
        const Finished finished = natcomp.run(arguments);
        EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
    }
    // The full node makes every write fail with ENOSPC, so both subcommands must end with status 2
    // and name the device path.
    for (const QStringList& arguments : {QStringList{"batch", cases, "-o", full}, kSheet + QStringList{"-o", full}}) {
        const Finished finished = natcomp.run(arguments);
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.err, "natcomp: 无法写入文件：" + full + "（No space left on device）\n");
    }
    for (const QString& device : {null, full}) {
        struct stat status {};
        // After all six runs both paths must still be character devices, not regular files put in
        // their place.
        ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &status), 0) << device.toStdString();
        EXPECT_TRUE(S_ISCHR(status.st_mode)) << device.toStdString();
    }
}

}  // namespace
