// natcomp size loop, driven as a user drives it: the smallest square loop
// within the allowable stress range, as figures or one JSON object, the
// messages, the usage errors, and the same size as the loop's sheet gives.

#include "support/NatcompProcess.h"
#include "support/PdfText.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

// 108 × 4, Q235-A, 100 °C / 20 °C over L 20 with L1 5; σA 187.5 MPa.
const QStringList kSize = {"size", "loop", "--tm",   "100", "--l",          "20",  "--l1",        "5",
                           "--od", "108",  "--wall", "4",   "--allow-cold", "125", "--allow-hot", "125"};

// The arguments without one option and its value.
QStringList without(QStringList arguments, const QString& option)
{
    // The option must be present and followed by its value, because the element after it is
    // removed with it. The list is taken by value, so kSize never changes and calls can nest, as
    // in noAllowable.
    const qsizetype at = arguments.indexOf(option);
    arguments.remove(at, 2);
    return arguments;
}

TEST(Size, PrintsOneFigureALine)
{
    const Finished finished = NatcompProcess().run(kSize);
    EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
    EXPECT_EQ(finished.err, QString());
    // The stress range with E at the ambient 20 °C (2.058, not the medium's 1.999).
    EXPECT_EQ(finished.out, QStringLiteral("补偿器高 H= 1.56 m\n"
                                           "补偿器宽 B= 0.78 m（B/H= 0.5）\n"
                                           "L1= 5 m\n"
                                           "Fx= 198.597708566902 Kgf\n"
                                           "最大弯曲应力 σ= 185.51 MPa（在 C2）\n"
                                           "许用应力范围 σA= 187.50 MPa\n"
                                           "应力比 σ/σA= 98.9 %\n"
                                           "对照：导向悬臂法所需臂长 Lg= 1.84 m\n"));
}

// With a nominal diameter the loop also meets the screen's criterion
// R ≤ 20.8; the output names which of the two governs.
TEST(Size, ANominalDiameterAddsTheScreensCriterion)
{
    int status = -1;
    // With --dn 108 the criterion asks more than the stress does: H rises from the 1.56 m the
    // stress needs to 1.6 m, and governs reads criterion. With --dn 100, H stays at 1.56 and the
    // stress governs.
    const QJsonObject byFigure = NatcompProcess().runJson(kSize + QStringList{"--dn", "108", "--json"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(byFigure["h"].toDouble(), 1.6);
    EXPECT_EQ(byFigure["governs"].toString(), QStringLiteral("criterion"));
    EXPECT_LE(byFigure["r"].toDouble(), 20.8);
    const QJsonObject byStress = NatcompProcess().runJson(kSize + QStringList{"--dn", "100", "--json"}, &status);
    EXPECT_DOUBLE_EQ(byStress["h"].toDouble(), 1.56);
    EXPECT_EQ(byStress["governs"].toString(), QStringLiteral("stress"));
    // A cold spring does not change the size the stress asks for.
    const QJsonObject sprung = NatcompProcess().runJson(kSize + QStringList{"--k", "0.5", "--json"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(sprung["h"].toDouble(), 1.56);
    // The cold-sprung run is compared with a second run of kSize alone.
    EXPECT_DOUBLE_EQ(sprung["max_stress_mpa"].toDouble(),
                     NatcompProcess().runJson(kSize + QStringList{"--json"})["max_stress_mpa"].toDouble());
}

TEST(Size, JsonHoldsTheSizeAsNumbers)
{
    int status = -1;
    const QJsonObject typed = NatcompProcess().runJson(kSize + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 0);
    // QJsonObject keeps its keys sorted, so this list is in alphabetical order, not the order the
    // program writes them. An added or missing key fails here.
    EXPECT_EQ(typed.keys(), (QStringList{"at", "b", "fx", "h", "l1", "max_stress_mpa", "utilisation"}));
    EXPECT_DOUBLE_EQ(typed["h"].toDouble(), 1.56);
    EXPECT_DOUBLE_EQ(typed["b"].toDouble(), 0.78);
    EXPECT_DOUBLE_EQ(typed["l1"].toDouble(), 5);
    EXPECT_NEAR(typed["fx"].toDouble(), 198.597708566902, 1e-9);
    EXPECT_NEAR(typed["max_stress_mpa"].toDouble(), 185.51, 0.005);
    EXPECT_EQ(typed["at"].toString(), QStringLiteral("C2"));
    // With both allowables at 125, σA is 187.5, which is 1.5 × 125, matching the core tests' 20 →
    // 30 and 100 → 150. Then 185.51 / 187.5 × 100 ≈ 98.9, the percentage the plain output prints.
    EXPECT_NEAR(typed["utilisation"].toDouble(), typed["max_stress_mpa"].toDouble() / 187.5 * 100, 1e-9);

    // L1 left out: the loop in the middle of the span.
    const QJsonObject middle = NatcompProcess().runJson(without(kSize, "--l1") + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 0);
    // Without L1 the loop sits in the middle: the two side runs share equally what B leaves of the
    // 20 m span.
    EXPECT_DOUBLE_EQ(middle["l1"].toDouble(), (20 - middle["b"].toDouble()) / 2);
    EXPECT_LE(middle["max_stress_mpa"].toDouble(), 187.5);
}

// A case whose figures the program rejects with a message of the case, and that message in full.
struct MessageCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class SizeMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(SizeMessage, EndsWithStatusOneAndTheMessage)
{
    // One process object serves both runs, so both share one home folder.
    const NatcompProcess natcomp;
    const QString message = QString::fromUtf8(GetParam().message);
    int status = -1;
    const QJsonObject object = natcomp.runJson(GetParam().arguments + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 1);
    // With --json the message is the object's only member.
    EXPECT_EQ(object, (QJsonObject{{"message", message}}));

    const Finished plain = natcomp.run(GetParam().arguments);
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, QString());
    // Without --json the same message, followed by one newline, is the whole error output.
    EXPECT_EQ(plain.err, message + '\n');
}

// An empty --allow-hot counts as not given. One allowable alone is a message of the case with
// status 1, while leaving out both is a usage error (see noAllowable). With L 20, an L1 of 10
// leaves no room, since 2 × 10 + B exceeds 20 for any width. "20m" is not a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeMessage,
    ::testing::Values(
        MessageCase{"beyond50m",
                    {"size", "loop", "--tm", "300", "--l", "200", "--od", "530", "--wall", "9", "--allow-cold", "1",
                     "--allow-hot", "1"},
                    "在 50 m 以内无满足许用应力的方形补偿器"},
        MessageCase{"allowableLeftEmpty", without(kSize, "--allow-hot") + QStringList{"--allow-hot", ""},
                    "许用应力[σ]c与[σ]h须同时给出"},
        MessageCase{"oneAllowableAlone", without(kSize, "--allow-hot"), "许用应力[σ]c与[σ]h须同时给出"},
        MessageCase{"noRoomBesideL1", without(kSize, "--l1") + QStringList{"--l1", "10"},
                    "L1 过长：2·L1 + B 大于 L，放不下方形补偿器"},
        MessageCase{"ratioOutOfBounds", kSize + QStringList{"--ratio", "2.5"}, "宽高比B/H应在0.25至2之间"},
        MessageCase{"radiusTooSmall", kSize + QStringList{"--radius", "50"}, "弯管半径R不能小于管道外径的一半"},
        MessageCase{"spanNotANumber", without(kSize, "--l") + QStringList{"--l", "20m"}, "数据有误"}),
    [](const auto& info) { return std::string(info.param.name); });

// A command line size cannot take, and a piece of the reason it gives.
struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* reason;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class SizeUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SizeUsage, EndsWithStatusTwoAndAReason)
{
    const Finished finished = NatcompProcess().run(GetParam().arguments);
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.out, QString());
    // Usage errors carry the program's name as a prefix, unlike the messages of the case above.
    EXPECT_TRUE(finished.err.startsWith("natcomp: ")) << finished.err.toStdString();
    EXPECT_TRUE(finished.err.contains(QString::fromUtf8(GetParam().reason))) << finished.err.toStdString();
}

// The anchored pattern replaces only the element that is exactly "loop". -o is refused with a
// reason that names --output.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeUsage,
    ::testing::Values(UsageCase{"noLayout", {"size"}, "size 后面应为 loop"},
                      UsageCase{"otherLayout",
                                QStringList(kSize).replaceInStrings(QRegularExpression("^loop$"), "lbend"), "lbend"},
                      UsageCase{"noAllowable", without(without(kSize, "--allow-cold"), "--allow-hot"), "--allow-cold"},
                      UsageCase{"noSpan", without(kSize, "--l"), "--l"},
                      UsageCase{"heightGiven", kSize + QStringList{"--h", "2"}, "--h"},
                      UsageCase{"outputFile", kSize + QStringList{"-o", "size.txt"}, "--output"},
                      UsageCase{"ratioOnCalc",
                                {"calc", "loop", "--tm", "100", "--l", "20", "--l1", "5", "--b", "3", "--h", "2",
                                 "--od", "108", "--wall", "4", "--ratio", "1"},
                                "--ratio"}),
    [](const auto& info) { return std::string(info.param.name); });

QString number(const QJsonValue& value) { return QString::number(value.toDouble(), 'g', 15); }

// The loop's calculation sheet sizes the loop as size loop does: the same
// H and B for the same span, pipe, temperatures, allowables and ratio.
TEST(Size, AgreesWithTheLoopsSheet)
{
    // Three option sets: none; B/H 1 with a bend radius of 300; and B/H 0.3 with a cold spring and
    // cycles.
    for (const QStringList& extra : {QStringList{}, QStringList{"--ratio", "1", "--radius", "300"},
                                     QStringList{"--ratio", "0.3", "--k", "0.5", "--cycles", "20000"}}) {
        // A fresh process for each set, so each sheet is written into its own folder.
        const NatcompProcess natcomp;
        int status = -1;
        const QJsonObject size = natcomp.runJson(kSize + extra + QStringList{"--json"}, &status);
        ASSERT_EQ(status, 0) << extra.join(' ').toStdString();

        // The sheet gets the same options plus B 3 and H 2, yet its sizing lines must show the
        // size that size loop found.
        QStringList sheet = kSize + extra + QStringList{"--b", "3", "--h", "2"};
        sheet[0] = QStringLiteral("sheet");
        const QString path = natcomp.folder() + QStringLiteral("/计算书.pdf");
        const Finished finished = natcomp.run(sheet + QStringList{"-o", path});
        ASSERT_EQ(finished.status, 0) << finished.err.toStdString();
        const QString text = pdfText(path);
        // The labels are written without blanks because pdfText removes them. %1 takes the
        // 15-digit figure from size loop's JSON.
        EXPECT_TRUE(text.contains(QStringLiteral("补偿器高H%1m").arg(number(size["h"])))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("补偿器宽B=(B/H)·H%1m").arg(number(size["b"]))));
        EXPECT_TRUE(text.contains(QStringLiteral("推力Fx%1Kgf").arg(number(size["fx"]))));
    }
}

TEST(SizeHelp, NamesTheSubcommandAndTheRatio)
{
    const Finished help = NatcompProcess().run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help must name the subcommand, the ratio option with its placeholder, and the quoted key
    // utilisation.
    for (const char* text : {"size loop", "--ratio <B/H>", "\"utilisation\""})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
