// natcomp batch as a stream: the same bytes as the batches of earlier
// versions wrote (tests/cli/data/batch/expected), results that come while
// the input is still being written, and an output that never takes the
// place of the input it reads.

#include "support/NatcompProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString dataFile(const QString& name) { return QStringLiteral(NATCOMP_BATCH_DATA "/") + name; }

// ---------------------------------------------------------------------------
// The output of every kind of row, byte for byte as before.

struct Capture {
    const char* input;
    const char* format;  // --format
    bool toFile;         // -o, else standard output
    int status;
};

void PrintTo(const Capture& c, std::ostream* os) { *os << c.input << " " << c.format << (c.toFile ? " -o" : ""); }

class SameBytes : public ::testing::TestWithParam<Capture> {
protected:
    NatcompProcess natcomp;
};

TEST_P(SameBytes, AsTheBatchWroteThem)
{
    const Capture& c = GetParam();
    const QString input = dataFile(QString::fromLatin1(c.input));
    const QString expected =
        dataFile(QStringLiteral("expected/%1.%2%3")
                     .arg(QString::fromLatin1(c.input), c.toFile ? "file." : "", QString::fromLatin1(c.format)));
    QStringList arguments{"batch", input, "--format", c.format};
    const QString output = natcomp.folder() + "/results";
    if (c.toFile)
        arguments << "-o" << output;
    const Finished finished = natcomp.run(arguments);
    EXPECT_EQ(finished.status, c.status) << finished.err.toStdString();
    EXPECT_EQ(finished.err, QString());
    const QByteArray written = c.toFile ? contentOf(output) : finished.outBytes;
    EXPECT_EQ(written.toStdString(), contentOf(expected).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SameBytes,
    ::testing::Values(Capture{"mixed.csv", "csv", false, 1}, Capture{"mixed.csv", "json", false, 1},
                      Capture{"mixed.csv", "csv", true, 1}, Capture{"tabs.csv", "csv", false, 1},
                      Capture{"tabs.csv", "json", false, 1}, Capture{"header-only.csv", "csv", false, 0},
                      Capture{"header-only.csv", "json", false, 0}, Capture{"mixed.json", "csv", false, 1},
                      Capture{"mixed.json", "json", false, 1}, Capture{"mixed.json", "json", true, 1},
                      Capture{"one-line.json", "csv", false, 1}, Capture{"one-line.json", "json", false, 1},
                      Capture{"empty-array.json", "csv", false, 0}, Capture{"empty-array.json", "json", false, 0}));

// ---------------------------------------------------------------------------
// Rows through a pipe: the first result comes out before the input ends.

TEST(Stream, TheFirstResultComesBeforeTheInputEnds)
{
    NatcompProcess natcomp;
    QProcess process;
    natcomp.start(process, {"batch", "-", "--format", "csv"});
    ASSERT_TRUE(process.waitForStarted());
    process.write("layout,tm,l1,l2,od,wall\nlbend,100,4,6,108,4\n");
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("\r\n2,2,lbend,") && process.state() == QProcess::Running && waited.elapsed() < 60000)
        if (process.waitForReadyRead(1000))
            out += process.readAllStandardOutput();
    EXPECT_TRUE(out.contains("\r\n2,2,lbend,,26.49,-13.12,1.60,合格,")) << out.toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);  // still waiting for the rest

    process.write("lbend,abc,4,6,108,4\n");
    process.closeWriteChannel();
    const Finished finished = NatcompProcess::finish(process);
    EXPECT_EQ(finished.status, 1);
    EXPECT_TRUE((out + finished.outBytes).contains("\r\n3,3,lbend,数据有误,"))
        << (out + finished.outBytes).toStdString();
}

// ---------------------------------------------------------------------------
// -o naming the input, by any of its names, is refused before anything is
// written; the input stays as it was.

TEST(Stream, AnOutputThatIsTheInputIsRefused)
{
    NatcompProcess natcomp;
    const QByteArray cases = "layout,tm,l1,l2,od,wall\nlbend,100,4,6,108,4\n";
    const QString input = natcomp.writeFile("cases.csv", cases);
    QDir(natcomp.folder()).mkdir("sub");
    ASSERT_TRUE(QFile::link(input, natcomp.folder() + "/link.csv"));
    ASSERT_EQ(
        ::link(QFile::encodeName(input).constData(), QFile::encodeName(natcomp.folder() + "/hard.csv").constData()), 0);
    for (const QString& output : {input, natcomp.folder() + "/sub/../cases.csv", natcomp.folder() + "/link.csv",
                                  natcomp.folder() + "/hard.csv"}) {
        const Finished finished = natcomp.run({"batch", input, "-o", output});
        EXPECT_EQ(finished.status, 2) << output.toStdString();
        EXPECT_EQ(finished.out, QString());
        EXPECT_TRUE(finished.err.startsWith("natcomp: 输出文件 ") && finished.err.contains("就是输入文件"))
            << finished.err.toStdString();
        EXPECT_EQ(contentOf(input), cases);
    }
    // Standard input redirected from the file is the file too.
    QProcess process;
    natcomp.prepare(process);
    process.setStandardInputFile(input);
    process.start(NatcompProcess::program(), {"batch", "-", "-o", input});
    const Finished finished = NatcompProcess::finish(process);
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(contentOf(input), cases);
    EXPECT_EQ(QDir(natcomp.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"cases.csv", "hard.csv", "link.csv"}));
}

// A batch that fails halfway (a JSON file broken after its first rows)
// leaves the older output as it was and ends with status 2.
TEST(Stream, AFailedBatchLeavesTheOlderOutput)
{
    NatcompProcess natcomp;
    QByteArray cases = "[";
    for (int i = 0; i < 5000; ++i)
        cases += R"({"layout": "lbend", "tm": "100", "l1": "4", "l2": "6", "od": "108", "wall": "4"},)"
                 "\n";
    cases += "{broken";
    const QString input = natcomp.writeFile("cases.json", cases);
    const QString output = natcomp.writeFile("results.json", "older\n");
    const Finished finished = natcomp.run({"batch", input, "-o", output});
    EXPECT_EQ(finished.status, 2);
    EXPECT_TRUE(finished.err.contains("JSON 有误")) << finished.err.toStdString();
    EXPECT_EQ(contentOf(output), "older\n");
    EXPECT_EQ(QDir(natcomp.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"cases.json", "results.json"}));
}

}  // namespace
