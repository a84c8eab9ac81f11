/*
 * Tests calculateSpatial. It takes typed temperatures, a diameter, a material, a node count and
 * coordinate legs, and returns either a message or a figure with a ≤ or > sign, saving the typed
 * coordinates to a scratch file along the way. A table of parameterised cases checks the figure,
 * the sign, the verdict colours, and which error is reported when several inputs are wrong. The
 * ScratchFolder fixture gives each test process its own temporary root, holding a non-ASCII folder
 * that every test starts without. Further fixture tests cover what goes into the scratch file,
 * when nothing is written, refused paths, two processes sharing one file, and the intermediate
 * figures kept in the result.
 */
#include "core/roads/SpatialRoad.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace natcomp;

namespace {

// The legs of the diagram: A–B along x, B–C along y, C–D up, D–E along x,
// E–F back along y, F–G along x.
constexpr const char* kDiagramLegs = "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0";

// A scratch file in a folder that does not exist yet. Every test process
// has a root folder of its own, so that cases running side by side never
// share a scratch file.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown deletes the whole root, so it is made again here. The path is the same each
        // time because root() creates it only once per process.
        std::filesystem::create_directories(root());
        // The tests that check nothing was written rely on the folder being absent at the start of
        // each test.
        std::filesystem::remove_all(folder());
    }
    void TearDown() override { std::filesystem::remove_all(root()); }

    static const std::filesystem::path& root()
    {
        // mkdtemp fills in the trailing XXXXXX in place, which is why the pattern is a mutable
        // std::string passed through data(). The static initialiser runs once per process, so
        // every test in one process shares this root.
        static const std::filesystem::path unique = [] {
            std::string pattern = ::testing::TempDir() + "natcomp-spatial-XXXXXX";
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot make a temporary folder");
            return std::filesystem::path(pattern);
        }();
        return unique;
    }
    // The folder name is non-ASCII, so each scratch path passes through a non-ASCII directory.
    static std::filesystem::path folder() { return root() / std::filesystem::path("空间补偿"); }
    static std::string path() { return (folder() / "my.txt").string(); }

    // Builds the diagram case: medium 200, ambient 20, material Q235-A and six nodes. Callers
    // change only the diameter, and the scratch path always lies under this process's root.
    static SpatialInput example(const char* diameter = "100")
    {
        return {.medium = "200",
                .ambient = "20",
                .diameter = diameter,
                .material = "Q235-A",
                .nodeCount = "6",
                .coordinates = kDiagramLegs,
                .scratchPath = path()};
    }

    // Reads in binary mode so that CRLF line ends written by the calculation reach the comparison
    // unchanged.
    static std::string written()
    {
        std::ifstream in(std::filesystem::path(path()), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Takes the input by value and sets one string member through a pointer-to-member, so a case can
// be derived from example() in a single expression.
SpatialInput with(SpatialInput in, std::string SpatialInput::*field, const char* text)
{
    in.*field = text;
    return in;
}

SpatialInput legs(SpatialInput in, const std::string& count, const std::string& coordinates)
{
    in.nodeCount = count;
    in.coordinates = coordinates;
    return in;
}

// The leg repeated count times, one line each.
std::string repeated(const std::string& leg, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += leg + "\n";
    return text;
}

// Runs the calculation rounds times in a process of its own, which starts
// when the start pipe closes: when the writing end held at start[1] is
// closed by every process. The process ends with 0 when every round gave the
// expected result, 1 otherwise.
pid_t calculateInAProcess(const SpatialInput& input, const SpatialResult& expected, int rounds, const int start[2])
{
    // fork returns 0 in the child, and the child's pid or -1 in the parent. The parent returns at
    // once, and the callers' ASSERT_GT catches -1.
    const pid_t child = fork();
    if (child != 0)
        return child;
    // The child drops its own copy of the writing end. Without this, its read below would never
    // see end of file.
    close(start[1]);
    char nothing;
    // read blocks until every writing end is closed and then returns 0. Only an interrupted read
    // is retried.
    while (read(start[0], &nothing, 1) < 0 && errno == EINTR) {
    }
    bool same = true;
    // Stops at the first round whose message, figure or sign differs from what the parent computed
    // alone.
    for (int i = 0; i < rounds && same; ++i) {
        const SpatialResult r = calculateSpatial(input);
        same = r.message == expected.message && r.figure == expected.figure && r.sign == expected.sign;
    }
    // _exit leaves without running the exit handlers and destructors the child inherited from the
    // test process, so the child reports only through its exit code.
    _exit(same ? 0 : 1);
}

int exitCodeOf(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that did not exit normally, such as one killed by a signal, gives -1, so it never
    // counts as a pass.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct SpatialCase {
    const char* name;
    // This is a function rather than a built input, so example() and path() run inside the test
    // body, not when the cases are registered.
    SpatialInput (*input)();
    const char* message;
    const char* figure;
    const char* sign;  // "≤" or ">", empty with a message
};

// googletest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const SpatialCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class SpatialRoadTest : public ScratchFolder, public ::testing::WithParamInterface<SpatialCase> {
public:
    using ScratchFolder::example;
};

TEST_P(SpatialRoadTest, ShowsThePanelOrTheMessage)
{
    const SpatialCase& c = GetParam();
    const SpatialResult r = calculateSpatial(c.input());
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.figure, c.figure);
    EXPECT_EQ(r.sign, c.sign);
    // The sign decides the whole panel. ≤ gives a dark green verdict with an uncoloured remark; >
    // gives a red verdict with a red remark ending in a space; a message leaves both texts empty.
    if (std::string(c.sign) == "≤") {
        EXPECT_EQ(r.verdict.text, "补偿合格");
        EXPECT_EQ(r.verdict.colour, kDarkGreen);
        EXPECT_EQ(r.remark, "推力未算");
        EXPECT_FALSE(r.remarkColour.has_value());
    } else if (std::string(c.sign) == ">") {
        EXPECT_EQ(r.verdict.text, "自然补偿");
        EXPECT_EQ(r.verdict.colour, kRed);
        EXPECT_EQ(r.remark, "不合格 ");
        EXPECT_EQ(r.remarkColour, kRed);
    } else {
        EXPECT_EQ(r.verdict.text, "");
        EXPECT_EQ(r.remark, "");
    }
}

using C = SpatialRoadTest;

// In these cases the figure is proportional to the diameter: 5.7212 at 100 becomes 28.61 at 500
// and 1.14 at 20. At 5e39 it is 5.7212 × 5e37 ≈ 2.86e38, just under the single-precision maximum
// of about 3.40e38, while 6e39 would give about 3.43e38 and is refused. A count of 1.9 reads as
// one node, so the unreadable x that follows is never parsed. Blanks, tabs, CR, full-width commas
// and runs of separators all split fields, but a full-width digit does not parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpatialRoadTest,
    ::testing::Values(
        SpatialCase{"ExampleDn100", [] { return C::example(); }, "", "5.72", "≤"},
        SpatialCase{"ExampleDn500", [] { return C::example("500"); }, "", "28.61", ">"},
        SpatialCase{"InitialDn20", [] { return C::example("20"); }, "", "1.14", "≤"},
        SpatialCase{"StraightLine", [] { return legs(C::example(), "2", "5,0,0\n3,0,0"); }, "不能计算一条直线", "", ""},
        SpatialCase{"NoNodes", [] { return legs(C::example(), "0", ""); }, "不能计算一条直线", "", ""},
        SpatialCase{"BackToTheStart", [] { return legs(C::example(), "2", "5,0,0\n-5,0,0"); }, "", "0.00", "≤"},
        SpatialCase{"SlantedLegCountsItsThreeParts", [] { return legs(C::example(), "1", "3,4,0"); }, "", "29.25", ">"},
        SpatialCase{
            "MediumBelowAmbientGivesNegativeR",
            [] { return with(with(C::example(), &SpatialInput::medium, "120"), &SpatialInput::ambient, "150"); }, "",
            "-0.91", "≤"},
        SpatialCase{"FieldsBeyondTheNodesIgnored", [] { return legs(C::example(), "1", "1,2,3\n4,5,6"); }, "", "17.17",
                    "≤"},
        SpatialCase{"FractionalCountReadsItsWholePart", [] { return legs(C::example(), "1.9", "1,2,3\nx,5,6"); }, "",
                    "17.17", "≤"},
        SpatialCase{"BlanksFullWidthCommasAndRuns",
                    [] { return legs(C::example(), "6", " 5 0 0，0,,3,0\r\n\n0 ,\t0 , 2，，4,0,0 0,-3,0\n6,0,0 \n"); },
                    "", "5.72", "≤"},
        SpatialCase{"InitialTexts", [] { return legs(with(C::example(), &SpatialInput::medium, ""), "", ""); },
                    "数据有误", "", ""},
        SpatialCase{"DiameterNotANumber", [] { return C::example("DN100"); }, "数据有误", "", ""},
        SpatialCase{"CountNotANumber", [] { return legs(C::example(), "six", kDiagramLegs); }, "数据有误", "", ""},
        SpatialCase{"NoCoefficientAt80", [] { return with(C::example(), &SpatialInput::medium, "80"); },
                    "未有对应温度数据", "", ""},
        SpatialCase{"UnknownMaterial", [] { return with(C::example(), &SpatialInput::material, "Q345"); },
                    "未有对应温度数据", "", ""},
        SpatialCase{"NotNumericBeforeNoData", [] { return with(C::example("x"), &SpatialInput::medium, "80"); },
                    "数据有误", "", ""},
        SpatialCase{"NegativeCount", [] { return legs(C::example(), "-1", kDiagramLegs); }, "节点个数有误", "", ""},
        SpatialCase{"NegativeFractionalCount", [] { return legs(C::example(), "-0.5", ""); }, "节点个数有误", "", ""},
        SpatialCase{"NoDataBeforeCount", [] { return with(legs(C::example(), "-1", ""), &SpatialInput::medium, "80"); },
                    "未有对应温度数据", "", ""},
        SpatialCase{"ZeroDiameter", [] { return C::example("0"); }, "数据有误", "", ""},
        SpatialCase{"NegativeDiameter", [] { return C::example("-100"); }, "数据有误", "", ""},
        SpatialCase{"CountBeforeDiameter", [] { return legs(C::example("0"), "-1", ""); }, "节点个数有误", "", ""},
        SpatialCase{"TooFewFields", [] { return legs(C::example(), "7", kDiagramLegs); }, "节点坐标有误", "", ""},
        SpatialCase{"LastNodeIncomplete", [] { return legs(C::example(), "2", "1,2,3\n4,5"); }, "节点坐标有误", "", ""},
        SpatialCase{"FieldNotANumber", [] { return legs(C::example(), "2", "5,0,0\n0,a,0"); }, "节点坐标有误", "", ""},
        SpatialCase{"FullWidthDigit", [] { return legs(C::example(), "1", "３,4,0"); }, "节点坐标有误", "", ""},
        SpatialCase{"HugeCount", [] { return legs(C::example(), "1e300", kDiagramLegs); }, "节点坐标有误", "", ""},
        SpatialCase{"CountBeyondDouble", [] { return legs(C::example(), "1e400", kDiagramLegs); }, "节点坐标有误", "",
                    ""},
        SpatialCase{"FieldBeyondDouble", [] { return legs(C::example(), "2", "1e400,0,0\n0,1,0"); }, "数值超出范围", "",
                    ""},
        SpatialCase{"SquaresBeyondDouble", [] { return legs(C::example(), "2", "1e300,0,0\n0,1e300,0"); },
                    "数值超出范围", "", ""},
        SpatialCase{"FigureBeyondDouble", [] { return C::example("1e308"); }, "数值超出范围", "", ""},
        SpatialCase{"FigureJustWithinSingle", [] { return C::example("5e39"); }, "",
                    "286060078595454000000000000000000000000.00", ">"},
        SpatialCase{"FigureBeyondSingle", [] { return C::example("6e39"); }, "数值超出范围", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed text is saved with CRLF line ends before the straight-line check, so the file exists
// even when the calculation ends with that message. An empty coordinate text still leaves one
// CRLF.
TEST_F(ScratchFolder, HoldsTheTypedTextWithCrLfEvenWhenTheLineIsStraight)
{
    EXPECT_EQ(calculateSpatial(legs(example(), "2", "5,0,0\n3,0,0")).message, "不能计算一条直线");
    EXPECT_EQ(written(), "5,0,0\r\n3,0,0\r\n");
    EXPECT_EQ(calculateSpatial(legs(example(), "0", "")).message, "不能计算一条直线");
    EXPECT_EQ(written(), "\r\n");
}

TEST_F(ScratchFolder, IsNotWrittenWhenTheCheckStopsBeforeIt)
{
    // Missing temperature data, a negative count and a zero diameter each stop the calculation
    // before the scratch file, so not even its folder appears. The table's cases fix the order in
    // which errors win: unreadable numbers, then missing data, then the count, then the diameter.
    EXPECT_EQ(calculateSpatial(with(example(), &SpatialInput::medium, "80")).message, "未有对应温度数据");
    EXPECT_EQ(calculateSpatial(legs(example(), "-1", kDiagramLegs)).message, "节点个数有误");
    EXPECT_EQ(calculateSpatial(example("0")).message, "数据有误");
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(ScratchFolder, ThatCannotBeWrittenIsReportedWithItsPath)
{
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "file") << "x";
    // A regular file named file stands where a folder is needed, so my.txt cannot be made under
    // it. The message must carry the full blocked path.
    const std::string blocked = (folder() / "file" / "my.txt").string();
    EXPECT_EQ(calculateSpatial(with(example(), &SpatialInput::scratchPath, blocked.c_str())).message,
              "无法读写临时文件：" + blocked);
}

TEST_F(ScratchFolder, ThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    // Opening a named pipe for writing would wait for a reader for ever.
    std::filesystem::create_directories(folder());
    const std::filesystem::path pipe = folder() / "pipe";
    // Mode 0600 makes a named pipe that only this user can open.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder() / "folder");
    std::filesystem::create_symlink(pipe, folder() / "link to the pipe");
    std::filesystem::create_symlink("/dev/null", folder() / "link to a device");
    // Each of these must be refused with its path. The loop finishing at all shows that no open
    // waited on the pipe, including through the link.
    for (const char* name : {"pipe", "folder", "link to the pipe", "link to a device"}) {
        const std::string refused = (folder() / name).string();
        EXPECT_EQ(calculateSpatial(with(example(), &SpatialInput::scratchPath, refused.c_str())).message,
                  "无法读写临时文件：" + refused)
            << name;
    }
    // The pipe is still a pipe afterwards, so refusing it neither removed nor replaced it.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// Where the program finds no home folder, the path it would use is told and
// nothing is written there.
TEST_F(ScratchFolder, ThatHasNoHomeIsToldWithThePathAndNotWritten)
{
    SpatialInput homeless = example();
    // With scratchUsable cleared, the message still names the path, but the folder under the root
    // is never created.
    homeless.scratchUsable = false;
    EXPECT_EQ(calculateSpatial(homeless).message, "无法读写临时文件：" + path());
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(ScratchFolder, ThatIsASymbolicLinkIsRefusedAndWhatItNamesLeftAlone)
{
    // A link to a user's file would overwrite it with coordinates; a link
    // that leads nowhere would create its target.
    std::filesystem::create_directories(folder());
    const std::filesystem::path usersFile = root() / "drawing.txt";
    std::ofstream(usersFile) << "the user's own text";
    const std::filesystem::path missing = root() / "created by the link.txt";
    // my.txt is itself a link to an existing file, while dangling.txt points at a path that does
    // not exist.
    std::filesystem::create_symlink(usersFile, folder() / "my.txt");
    std::filesystem::create_symlink(missing, folder() / "dangling.txt");
    for (const char* name : {"my.txt", "dangling.txt"}) {
        const std::string refused = (folder() / name).string();
        EXPECT_EQ(calculateSpatial(with(example(), &SpatialInput::scratchPath, refused.c_str())).message,
                  "无法读写临时文件：" + refused)
            << name;
        // Each link is left in place as a link, not turned into a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(folder() / name));
    }
    // The user's file keeps its text and the dangling target stays absent, so the refusal happens
    // before any open that would follow a link.
    std::ifstream in(usersFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "the user's own text");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ScratchFolder, TwoProcessesAtOnceEachReadTheirOwnText)
{
    // Two programs pass different lines through the same scratch file in a
    // tight loop; the lines are long, so that without the lock one
    // program's write often falls between the other's write and read.
    const SpatialInput adequate =
        legs(example("100"), "1200", repeated("5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0", 200));
    const SpatialInput inadequate = legs(example("500"), "1000", repeated("1,0.01,0", 1000));
    // Each input is first calculated alone. Asserting opposite signs ensures that a process which
    // read the other's coordinates would get a visibly different result.
    const SpatialResult first = calculateSpatial(adequate);
    const SpatialResult second = calculateSpatial(inadequate);
    ASSERT_EQ(first.sign, "≤");
    ASSERT_EQ(second.sign, ">");

    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const pid_t one = calculateInAProcess(adequate, first, 200, start);
    const pid_t other = calculateInAProcess(inadequate, second, 200, start);
    // Closing the parent's writing end after both forks is what releases both children together.
    // The reading end is closed as well, since the parent never reads.
    close(start[1]);
    close(start[0]);
    ASSERT_GT(one, 0);
    ASSERT_GT(other, 0);
    // An exit code of 0 means all 200 rounds in that child matched its solo result.
    EXPECT_EQ(exitCodeOf(one), 0);
    EXPECT_EQ(exitCodeOf(other), 0);
}

TEST_F(ScratchFolder, RExactlyAtTheLimitIsAdequate)
{
    // (3,4,0): L = 7, U = 5; at 200 °C α = 13, so R = 80 × 1.04 / 4, the double 20.8 itself.
    const SpatialInput atLimit{.medium = "200",
                               .ambient = "40",
                               .diameter = "80",
                               .material = "Q235-A",
                               .nodeCount = "1",
                               .coordinates = "3,4,0",
                               .scratchPath = path()};
    // The comparison with the limit includes equality, so R equal to 20.8 shows the ≤ sign.
    SpatialResult r = calculateSpatial(atLimit);
    EXPECT_EQ(r.figure, "20.80");
    EXPECT_EQ(r.sign, "≤");
    // Just above the limit the rounded figure is the same but the verdict turns.
    r = calculateSpatial(with(atLimit, &SpatialInput::diameter, "80.0000001"));
    EXPECT_EQ(r.figure, "20.80");
    EXPECT_EQ(r.sign, ">");
}

TEST_F(ScratchFolder, KeepsTheFiguresBehindThePanelForTheSheet)
{
    const SpatialResult r = calculateSpatial(example());
    // Legs are kept as typed, so the fifth leg, E–F, keeps y = -3. The developed length sums the
    // legs: 5 + 3 + 2 + 4 + 3 + 6 = 23. The straight distance is the length of their sum (15, 0,
    // 2), √229 ≈ 15.1327.
    ASSERT_EQ(r.legs.size(), 6u);
    EXPECT_DOUBLE_EQ(r.legs[4].y, -3);
    EXPECT_DOUBLE_EQ(r.developedLength, 23);
    EXPECT_NEAR(r.straightDistance, 15.1327, 1e-4);
    EXPECT_NEAR(r.elongation, 3.5411, 1e-4);
    EXPECT_NEAR(r.figureValue, 5.7212, 1e-4);
    // α is 13 for Q235-A at 200 °C, and the nominal diameter is the typed diameter, 100.
    EXPECT_DOUBLE_EQ(r.alpha, 13);
    EXPECT_DOUBLE_EQ(r.nominalDiameter, 100);
}
