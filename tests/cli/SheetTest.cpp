// natcomp sheet, driven as a user drives it: the calculation sheet of one
// case as an A4 PDF that holds its figures as text, without a display.

#include "support/NatcompProcess.h"
#include "support/PdfText.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

// The L-bend case's figures without -o, shared by both suites; cases append to it. The --l2 value
// "6" is its only element that is exactly "6", which the caseMessage case relies on when it swaps
// that element for "abc".
const QStringList kLBend = {"sheet", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4"};

// One layout's command line and the strings its sheet must contain; the arguments lack -o, which
// the test appends with a path in its own folder.
struct SheetCase {
    const char* name;
    QStringList arguments;
    QStringList figures;  // as pdftotext gives them, blanks removed
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// Each test gets its own NatcompProcess, so its temporary home, and the PDF written there, starts
// empty and is removed when the test ends.
class Sheet : public ::testing::TestWithParam<SheetCase> {
protected:
    NatcompProcess natcomp;
};

TEST_P(Sheet, IsAnA4PdfThatHoldsTheFiguresAsText)
{
    // A file name outside ASCII, so every case also writes to such a path.
    const QString path = natcomp.folder() + QStringLiteral("/计算书.pdf");
    const Finished finished = natcomp.run(GetParam().arguments + QStringList{"-o", path});
    // ASSERT stops here and shows the program's error output, since there would be no file to
    // read.
    ASSERT_EQ(finished.status, 0) << finished.err.toStdString();
    // With -o the sheet goes to the file only, and standard output stays empty.
    EXPECT_EQ(finished.out, QString());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
    // pdfinfo's page size line names A4 in brackets. If pdfinfo is missing, popplerText returns a
    // text without it, so the check fails rather than passing unnoticed.
    EXPECT_TRUE(popplerText("pdfinfo", {path}).contains(QStringLiteral("(A4)")));
    const QString text = pdfText(path);
    // The text has every blank stripped, so each figure is written without blanks, as in
    // "ASMEB31.1". The title block case therefore runs its labels and values together in one
    // string.
    for (const QString& figure : GetParam().figures)
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString();
}

// Each case is named by its name field, which gtest allows to hold only letters, digits and
// underscores. lbendUnchecked gives no allowables, so its sheet shows the verdict text the core
// tests expect when no allowable is typed.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, Sheet,
    ::testing::Values(SheetCase{"lbend",
                                kLBend + QStringList{"--allow-cold", "125", "--allow-hot", "125"},
                                {"26.49Kgf", "-13.12Kgf", "1.60", "61.17", "-46.12", "33.89", "32.71", "187.50",
                                 "应力合格", "弯头柔性未计入推力"}},
                      SheetCase{"lbendUnchecked",
                                kLBend + QStringList{"--radius", "300", "--cycles", "20000"},
                                {"未校核应力", "300", "20000"}},
                      // The title block from the options; the basis, the assumptions, the
                      // reactions and the conclusion.
                      SheetCase{"lbendSigned",
                                kLBend + QStringList{"--project",   "热力管网",   "--line",         "HW-7",
                                                     "--designer",  "张工",       "--checker",      "李工",
                                                     "--approver",  "王工",       "--revision",     "B",
                                                     "--date",      "2026-05-04", "--allow-cold",   "125",
                                                     "--allow-hot", "125",        "--allow-source", "GB/T 20801.2"},
                                {"工程名称热力管网管线号HW-7计算张工日期2026-05-04校核李工版次B审核王工", "计算依据",
                                 "ASMEB31.1", "计算假定", "固定点反力", "工作状态", "-61.17", "取值依据：GB/T20801.2",
                                 "结论", "总结论合格", "Ea=2.058", "Em=1.999"}},
                      SheetCase{"zbend",
                                {"sheet", "zbend", "--tm", "100", "--l1", "4", "--l2", "3", "--l3", "6", "--od", "108",
                                 "--wall", "4"},
                                {"46.65Kgf", "21.19Kgf", "0.83m", "C2"}},
                      SheetCase{"loop",
                                {"sheet", "loop", "--tm", "100", "--l",    "20", "--l1",    "5",       "--b",  "3",
                                 "--h",   "2",    "--od", "108", "--wall", "4",  "--check", "spatial", "--dn", "100"},
                                {"60.1904916072227Kgf", "补偿合格", "(注意：有限位支架)", "C4"}},
                      SheetCase{"spatial",
                                {"sheet", "spatial", "--tm", "200", "--dn", "100", "--nodes", "6", "--coords",
                                 "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0"},
                                {"5.72", "补偿合格", "推力未算", "15.13275", "7.867254", "F–G"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A command line the program refuses, the exit status it must end with and a piece of its error
// output. Here status 2 is for a command line the program cannot take, and 1 is for figures the
// case rejects.
struct RefusedCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedSheet : public ::testing::TestWithParam<RefusedCase> {
protected:
    NatcompProcess natcomp;
};

TEST_P(RefusedSheet, WritesNoFileAndSaysWhy)
{
    const QString path = natcomp.folder() + QStringLiteral("/计算书.pdf");
    QStringList arguments = GetParam().arguments;
    // Every argument that holds "OUT" has it replaced as a substring. So "OUT/in/no/folder.pdf"
    // becomes a path beneath the would-be PDF, whose folders cannot exist.
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    const Finished finished = natcomp.run(arguments);
    EXPECT_EQ(finished.status, GetParam().status);
    EXPECT_TRUE(finished.err.contains(QString::fromUtf8(GetParam().reason))) << finished.err.toStdString();
    // Whatever the reason for refusing, the PDF path itself must not have been created.
    EXPECT_FALSE(QFile::exists(path));
}

// noOutput and headerOptionOnCalc hold no "OUT", so nothing is replaced in them.
// headerOptionOnCalc uses calc, which must refuse the title block's --line. caseMessage swaps the
// exact element "6" (the --l2 value) for "abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSheet,
    ::testing::Values(
        RefusedCase{"noOutput", kLBend, 2, "-o"}, RefusedCase{"noLayout", {"sheet", "-o", "OUT"}, 2, "lbend"},
        RefusedCase{"chart", {"sheet", "chart", "--tm", "200", "-o", "OUT"}, 2, "chart"},
        RefusedCase{"json", kLBend + QStringList{"--json", "-o", "OUT"}, 2, "--json"},
        RefusedCase{"optionTwice", kLBend + QStringList{"--l1", "5", "-o", "OUT"}, 2, "--l1"},
        RefusedCase{"caseMessage",
                    QStringList(kLBend).replaceInStrings(QRegularExpression("^6$"), "abc") + QStringList{"-o", "OUT"},
                    1, "数据有误"},
        // A stress option given but impossible: a message of the case.
        RefusedCase{"radiusTooSmall", kLBend + QStringList{"--radius", "50", "-o", "OUT"}, 1,
                    "弯管半径R不能小于管道外径的一半"},
        RefusedCase{"cyclesZero", kLBend + QStringList{"--cycles", "0", "-o", "OUT"}, 1, "循环次数N必须大于0"},
        RefusedCase{"allowableNegative", kLBend + QStringList{"--allow-cold", "-1", "--allow-hot", "125", "-o", "OUT"},
                    1, "许用应力[σ]c必须大于0"},
        RefusedCase{"oneAllowable", kLBend + QStringList{"--allow-cold", "125", "-o", "OUT"}, 1,
                    "许用应力[σ]c与[σ]h须同时给出"},
        RefusedCase{"coldSpringBeyondOne",
                    {"sheet", "loop", "--tm", "100", "--l",    "20", "--l1", "5",   "--b", "3",
                     "--h",   "2",    "--od", "108", "--wall", "4",  "--k",  "1.5", "-o",  "OUT"},
                    1,
                    "冷紧系数应在 0 至 1 之间"},
        RefusedCase{"headerOptionOnCalc", {"calc", "lbend", "--tm", "100", "--line", "HW-1"}, 2, "--line"},
        RefusedCase{"stressOptionOnSpatial",
                    {"sheet", "spatial", "--tm", "200", "--nodes", "2", "--coords", "3,0,0,0,4,0", "--radius", "5",
                     "-o", "OUT"},
                    2,
                    "--radius"},
        RefusedCase{"unwritableFile", kLBend + QStringList{"-o", "OUT/in/no/folder.pdf"}, 2, "无法写入"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetHelp, NamesTheSubcommandAndTheStressOptions)
{
    // A temporary NatcompProcess, whose home lives only for this one run.
    const Finished help = NatcompProcess().run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help text must name the sheet subcommand, each stress option with its placeholder, and
    // the quoted string "analysis".
    for (const char* text :
         {"sheet 布置", "--radius <mm>", "--cycles <N>", "--allow-cold <MPa>", "--allow-hot <MPa>", "\"analysis\""})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
