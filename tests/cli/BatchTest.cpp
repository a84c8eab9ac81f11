// natcomp batch, driven as a user drives it: CSV and JSON files in, one
// result per row in the order of the rows, bad rows as messages.

#include "support/NatcompProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The rows without the analysis of the plane layouts, which the tests of
// the stress columns look at on their own.
QJsonArray withoutAnalysis(const QJsonArray& rows)
{
    // Builds a fresh array and leaves the given one as it was. A value that is not an object
    // becomes an empty object through toObject. Removing an absent "analysis" key changes nothing,
    // so rows that end in a message pass through whole.
    QJsonArray stripped;
    for (const QJsonValue& value : rows) {
        QJsonObject object = value.toObject();
        object.remove("analysis");
        stripped.append(object);
    }
    return stripped;
}

// gtest makes a new fixture for each test, so every test works with its own NatcompProcess and the
// files its writeFile calls create.
class Batch : public ::testing::Test {
protected:
    NatcompProcess natcomp;

    // Runs natcomp, checks the exit status and an empty stderr, and parses stdout as one JSON
    // array. The checks are EXPECT rather than ASSERT, so a failed parse still returns: the
    // document then holds no array, array() gives an empty one, and the caller's comparison fails
    // as well. With analysis false each row's "analysis" object is stripped, so comparisons cover
    // only line, record, layout, message, results and carried cells.
    QJsonArray runJson(const QStringList& arguments, int expectedStatus, bool analysis = false)
    {
        const Finished finished = natcomp.run(arguments);
        EXPECT_EQ(finished.status, expectedStatus) << finished.err.toStdString();
        // Bad rows end in status 1 but are reported inside the output, so stderr must stay empty
        // even then.
        EXPECT_EQ(finished.err, QString());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(finished.outBytes, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << finished.out.toStdString();
        return analysis ? document.array() : withoutAnalysis(document.array());
    }
};

// Keys are ASCII column names and go through QLatin1String, while the values include Chinese texts
// and go through fromUtf8. A key listed twice keeps its last text, since insert replaces.
QJsonObject results(std::initializer_list<std::pair<const char*, const char*>> texts)
{
    QJsonObject object;
    for (const auto& [key, text] : texts)
        object.insert(QLatin1String(key), QString::fromUtf8(text));
    return object;
}

// A result row: where its record begins in the file and the record's
// number (a CSV file's header is its first record).
QJsonObject row(int line, int record, const QJsonValue& layout, const char* message, const QJsonObject& shown = {})
{
    // Every row has line, record and layout; layout may be QJsonValue::Null for a row whose layout
    // could not be read.
    QJsonObject object{{"line", line}, {"record", record}, {"layout", layout}};
    // A row takes one of two shapes: a message with no "results" key, or a null message with the
    // results. The expected arrays therefore demand that a failed row shows no results at all.
    if (message) {
        object.insert("message", QString::fromUtf8(message));
    } else {
        object.insert("message", QJsonValue::Null);
        object.insert("results", shown);
    }
    return object;
}

// The lbend inputs tm 100, l1 4, l2 6, od 108, wall 4, with the default ta and material, recur
// across these tests. calc lbend gives the same four texts for them.
const QJsonObject kLBendResults =
    results({{"fx", "26.49"}, {"fy", "-13.12"}, {"short_arm", "1.60"}, {"verdict", "合格"}});

// Every kind of row, and bad ones in the middle: each comes back in its
// place, the good ones after them still computed.
const char kMixedCsv[] =
    "layout,tm,ta,l1,l2,l3,od,wall,material,nodes,coords\n"
    "lbend,100,20,4,6,,108,4,Q235-A,,\n"
    "triangle,100,20,4,6,,108,4,Q235-A,,\n"
    "lbend,\"100,20,4,6,,108,4,Q235-A,,\n"
    "zbend,100,20,4,3,6,108,4,Q235-A,,\n"
    "\n"
    "lbend,80,20,4,6,,108,4,Q235-A,,\n"
    "spatial,200,20,,,,,,Q235-A,6,\"5,0,0,0,3,0\n0,0,2,4,0,0\n0,-3,0,6,0,0\"\n"
    "lbend,100,20,4,6\n"
    "loop,100,20,4,6,,108,4,Q235-A,,\n"
    "lbend,100,,4,6,,108,4,Q235-A,,\n"
    "chart,200,20,,,,,,Q235-A,,\n";

// After the spatial row's cell over three lines, lines and records differ.
const QJsonArray kMixedRows = {
    row(2, 2, "lbend", nullptr, kLBendResults),
    row(3, 3, "triangle",
        "第 3 行（第 3 条记录）：未知布置“triangle”，应为 lbend、zbend、loop、spatial、chart、anchor、route 之一"),
    row(4, 4, QJsonValue::Null, "第 4 行（第 4 条记录）：引号不成对或位置有误"),
    row(5, 5, "zbend", nullptr, results({{"fx", "46.65"}, {"fy", "21.19"}, {"l2max", "0.83"}, {"verdict", "合格"}})),
    row(7, 7, "lbend", "未有对应温度数据"),
    row(8, 8, "spatial", nullptr,
        results({{"r", "1.14"}, {"sign", "≤"}, {"verdict", "补偿合格"}, {"remark", "推力未算"}})),
    row(11, 9, "lbend", "第 11 行（第 9 条记录）：字段数与表头的 11 个不符"),
    row(12, 10, "loop", "第 12 行（第 10 条记录）：缺少 l 列"),
    row(13, 11, "lbend", "数据有误"),
    row(14, 12, "chart", nullptr, results({{"elongation", "2.34"}})),
};

TEST_F(Batch, CsvWithBadRowsGivesEveryRowBackInOrder)
{
    const QString cases = natcomp.writeFile("cases.csv", kMixedCsv);
    // Status 1 because at least one row ends in a message; the tests below whose rows all succeed
    // expect 0.
    EXPECT_EQ(runJson({"batch", cases, "--format", "json"}, 1), kMixedRows);
}

TEST_F(Batch, CsvResultsAreCsvRowsWithLineNumbers)
{
    // This header has no ta or material column, so those take their defaults. The empty k, check
    // and dn cells are not used by the layouts in these rows.
    const QString cases = natcomp.writeFile("cases.csv",
                                            "layout,tm,l1,l2,l3,od,wall,k,check,dn\n"
                                            "lbend,100,4,6,,108,4,,,\n"
                                            "zbend,100,4,3,6,108,4,,,\n"
                                            "lbend,abc,4,6,,108,4,,,\n"
                                            "chart,200,,,,,,1,,\n");
    // Without --format the output follows the .csv input. It has one fixed header covering every
    // layout's columns, CR LF line ends, and no byte order mark on stdout; the file written
    // through -o does have one.
    const Finished finished = natcomp.run({"batch", cases});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.err, QString());
    // Each row fills only its own layout's columns. The plane layouts also fill max_stress_mpa
    // (32.26 for lbend, 54.37 for zbend) and give the unchecked verdict with an empty allowable,
    // as no allow columns were given. The row whose tm is "abc" keeps only its message, and the
    // chart row has no stress columns.
    EXPECT_EQ(
        finished.out.toStdString(),
        "line,record,layout,message,fx,fy,short_arm,verdict,l2max,note,r,sign,remark,elongation,"
        "weight_kgf_per_m,left_friction_kgf,left_elastic_kgf,left_pressure_kgf,left_total_kgf,right_friction_kgf,right_elastic_kgf,right_pressure_kgf,right_total_kgf,net_kgf,net_kn,factor,lateral_kgf,"
        "start_fx_kgf,start_fy_kgf,start_fz_kgf,start_mx_kgfm,start_my_kgfm,start_mz_kgfm,end_fx_kgf,end_fy_kgf,end_fz_kgf,end_mx_kgfm,end_my_kgfm,end_mz_kgfm,max_stress_at,"
        "max_stress_mpa,allowable_mpa,stress_verdict\r\n"
        "2,2,lbend,,26.49,-13.12,1.60,合格,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,32.26,,未校核应力\r\n"
        "3,3,zbend,,46.65,21.19,,合格,0.83,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,54.37,,未校核应力\r\n"
        "4,4,lbend,数据有误,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
        "5,5,chart,,,,,,,,,,,2.34,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n");
}

TEST_F(Batch, JsonWithBadItemsGivesEveryItemBackInOrder)
{
    // Items may give values as texts or as JSON numbers; the fourth item uses numbers and gets the
    // first item's results. Unlike a CSV column, an unknown key such as "colour" is refused rather
    // than carried.
    const QString cases = natcomp.writeFile("cases.json", R"([
        {"layout": "lbend", "tm": "100", "l1": "4", "l2": "6", "od": "108", "wall": "4"},
        42,
        {"layout": "lbend", "tm": "100", "l1": "4", "l2": "6", "od": "108", "wall": "4", "colour": "red"},
        {"layout": "lbend", "tm": 100, "l1": 4, "l2": 6, "od": 108, "wall": 4, "material": "Q235-A"},
        {"tm": "100"},
        {"layout": "loop", "tm": "100", "l": "20", "l1": "5", "b": "3", "h": "2", "od": "108", "wall": "4",
         "check": "spatial", "dn": "100"},
        {"layout": "lbend", "tm": null},
        {"layout": "loop", "tm": "100", "l": "20", "l1": "5", "b": "3", "h": "2", "od": "108", "wall": "4",
         "check": "spatial"}
    ])");
    const QJsonArray expected = {
        row(2, 1, "lbend", nullptr, kLBendResults),
        row(3, 2, QJsonValue::Null, "第 2 项：不是对象"),
        row(4, 3, "lbend", "第 3 项：未知的键“colour”"),
        row(5, 4, "lbend", nullptr, kLBendResults),
        row(6, 5, QJsonValue::Null, "第 5 项：缺少键 layout"),
        row(7, 6, "loop", nullptr,
            results({{"fx", "60.1904916072227"}, {"verdict", "补偿合格"}, {"note", "(注意：有限位支架)"}})),
        row(9, 7, "lbend", "第 7 项：键 tm 的值应为文本或数字"),
        row(10, 8, "loop", "第 8 项：缺少键 dn"),
    };
    // The output follows the input's kind.
    EXPECT_EQ(runJson({"batch", cases}, 1), expected);
}

TEST_F(Batch, ReadsWhatASpreadsheetSaves)
{
    // Byte order mark, CR LF, quoted fields holding commas, quotes and line
    // breaks, a quoted layout and an empty row at the end.
    const QString cases =
        natcomp.writeFile("excel.csv",
                          "\xEF\xBB\xBFlayout,tm,ta,dn,nodes,coords,material\r\n"
                          "spatial,200,20,100,6,\"5,0,0,0,3,0,0,0,2,4,0,0,0,-3,0,6,0,0\",Q235-A\r\n"
                          "\"spatial\",200,20,500,6,\"5,0,0\r\n0,3,0\r\n0,0,2\r\n4,0,0\r\n0,-3,0\r\n6,0,0\",Q235-A\r\n"
                          "spatial,200,20,100,6,\"5,0,0,0,3,0,0,0,2,4,0,0,0,-3,0,6,0,0\",\"Q235\"\"A\"\r\n"
                          ",,,,,,\r\n");
    EXPECT_EQ(runJson({"batch", cases, "--format", "json"}, 1),
              (QJsonArray{row(2, 2, "spatial", nullptr,
                              results({{"r", "5.72"}, {"sign", "≤"}, {"verdict", "补偿合格"}, {"remark", "推力未算"}})),
                          row(3, 3, "spatial", nullptr,
                              results({{"r", "28.61"}, {"sign", ">"}, {"verdict", "自然补偿"}, {"remark", "不合格 "}})),
                          row(9, 4, "spatial", "未知材质：Q235\"A（可用：Q235-A、20、10）")}));
}

TEST_F(Batch, ReadsTabSeparatedRows)
{
    const QString cases = natcomp.writeFile("cases.tsv",
                                            "layout\ttm\tl1\tl2\tod\twall\r\n"
                                            "lbend\t100\t4\t6\t108\t4\r\n");
    // A .tsv file is split at tabs; ta and material are absent and take their defaults, and with
    // only good rows the status is 0.
    EXPECT_EQ(runJson({"batch", cases, "--format", "json"}, 0), QJsonArray{row(2, 2, "lbend", nullptr, kLBendResults)});
}

TEST_F(Batch, WritesTheOutputFileItNames)
{
    const QString cases = natcomp.writeFile("cases.csv",
                                            "layout,tm,l1,l2,od,wall\n"
                                            "lbend,100,4,6,108,4\n");
    // No --format is given, so the output kind follows the suffix of the -o file: results.csv gets
    // CSV and results.json gets JSON.
    const QString csv = natcomp.folder() + "/results.csv";
    const QString json = natcomp.folder() + "/results.json";
    for (const QString& output : {csv, json}) {
        // With -o nothing goes to stdout or stderr, even on success.
        const Finished finished = natcomp.run({"batch", cases, "-o", output});
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.out, QString());
        EXPECT_EQ(finished.err, QString());
    }
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // Unlike stdout, the written CSV file begins with a UTF-8 byte order mark.
    EXPECT_EQ(
        csvFile.readAll().toStdString(),
        "\xEF\xBB\xBFline,record,layout,message,fx,fy,short_arm,verdict,l2max,note,r,sign,remark,elongation,"
        "weight_kgf_per_m,left_friction_kgf,left_elastic_kgf,left_pressure_kgf,left_total_kgf,right_friction_kgf,right_elastic_kgf,right_pressure_kgf,right_total_kgf,net_kgf,net_kn,factor,lateral_kgf,"
        "start_fx_kgf,start_fy_kgf,start_fz_kgf,start_mx_kgfm,start_my_kgfm,start_mz_kgfm,end_fx_kgf,end_fy_kgf,end_fz_kgf,end_mx_kgfm,end_my_kgfm,end_mz_kgfm,max_stress_at,"
        "max_stress_mpa,allowable_mpa,stress_verdict\r\n"
        "2,2,lbend,,26.49,-13.12,1.60,合格,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,32.26,,未校核应力\r\n");
    QFile jsonFile(json);
    ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly));
    // The rows read back from the file go through the same stripping as runJson applies to stdout
    // before the comparison.
    EXPECT_EQ(withoutAnalysis(QJsonDocument::fromJson(jsonFile.readAll()).array()),
              QJsonArray{row(2, 2, "lbend", nullptr, kLBendResults)});
}

TEST_F(Batch, ReadsStandardInput)
{
    // "-" names standard input, and the second argument of run is the text fed to it.
    const Finished finished =
        natcomp.run({"batch", "-", "--format", "json"}, "layout,tm,l1,l2,od,wall\nlbend,100,4,6,108,4\n");
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(withoutAnalysis(QJsonDocument::fromJson(finished.outBytes).array()),
              QJsonArray{row(2, 2, "lbend", nullptr, kLBendResults)});
}

// The stress check's columns: the largest stress, σA and the verdict in
// columns of their own, the analysis as calc --json gives it; a value that
// cannot be used is the row's message.
TEST_F(Batch, StressColumnsCheckEachRow)
{
    // Empty radius and cycles cells leave those at their defaults. An allow-hot cell left empty
    // beside a given allow-cold counts as not given and ends the row in a message. Radius 50 is
    // below 54, half of od 108. The row with l1 0.1 keeps its results with a failing verdict, but
    // leaves max_stress_mpa empty and gives the reason in stress_verdict. The chart row gets no
    // stress columns and no message from its allow cells.
    const QString cases = natcomp.writeFile("cases.csv",
                                            "layout,tm,l1,l2,od,wall,allow-cold,allow-hot,allow-source,radius,cycles\n"
                                            "lbend,100,4,6,108,4,125,125,GB/T 20801.2,,\n"
                                            "lbend,100,4,6,108,4,20,20,,,100000\n"
                                            "lbend,100,4,6,108,4,-1,125,,,\n"
                                            "lbend,100,4,6,108,4,125,,,,\n"
                                            "lbend,100,4,6,108,4,,,,50,\n"
                                            "lbend,100,0.1,6,108,4,125,125,,,\n"
                                            "chart,200,,,,,125,125,,,\n");
    const Finished finished = natcomp.run({"batch", cases});
    EXPECT_EQ(finished.status, 1);
    // 187.50 is 1.5 × 125. With allow 20 and 100000 cycles the figure is 18.00, i.e. 0.6 × 1.5 ×
    // 20, using the f = 0.6 that CalcTest notes. That is below the 32.26 stress, so the row fails
    // the check.
    EXPECT_EQ(
        finished.out.toStdString(),
        "line,record,layout,message,fx,fy,short_arm,verdict,l2max,note,r,sign,remark,elongation,"
        "weight_kgf_per_m,left_friction_kgf,left_elastic_kgf,left_pressure_kgf,left_total_kgf,right_friction_kgf,right_elastic_kgf,right_pressure_kgf,right_total_kgf,net_kgf,net_kn,factor,lateral_kgf,"
        "start_fx_kgf,start_fy_kgf,start_fz_kgf,start_mx_kgfm,start_my_kgfm,start_mz_kgfm,end_fx_kgf,end_fy_kgf,end_fz_kgf,end_mx_kgfm,end_my_kgfm,end_mz_kgfm,max_stress_at,"
        "max_stress_mpa,allowable_mpa,stress_verdict\r\n"
        "2,2,lbend,,26.49,-13.12,1.60,合格,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,32.26,187.50,应力合格\r\n"
        "3,3,lbend,,26.49,-13.12,1.60,合格,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,32.26,18.00,应力不合格\r\n"
        "4,4,lbend,许用应力[σ]c必须大于0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
        "5,5,lbend,许用应力[σ]c与[σ]h须同时给出,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
        "6,6,lbend,弯管半径R不能小于管道外径的一半,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
        "7,7,lbend,,650847.05,-508.66,1.60,不合格,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,187.50,未校核应力：臂长小于弯管所需长度\r\n"
        "8,8,chart,,,,,,,,,,,2.34,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n");

    // rows[0] is the checked lbend row, and rows[5] the short-armed one, whose analysis exists
    // with a null largest stress. The row ending in a message (rows[2]) and the chart row
    // (rows[6]) carry no analysis.
    const QJsonArray rows = runJson({"batch", cases, "--format", "json"}, 1, true);
    const QJsonObject analysis = rows[0]["analysis"].toObject();
    EXPECT_EQ(analysis["allowable_mpa"].toDouble(), 187.5);
    EXPECT_EQ(analysis["stress_verdict"].toString(), QStringLiteral("应力合格"));
    // An L-bend has two anchors, as CalcTest's anchor test shows for the same inputs.
    EXPECT_EQ(analysis["anchors"].toArray().size(), 2);
    EXPECT_TRUE(rows[5]["analysis"]["max_stress_mpa"].isNull());
    EXPECT_FALSE(rows[2].toObject().contains("analysis"));
    EXPECT_FALSE(rows[6].toObject().contains("analysis"));
}

// A column natcomp does not know comes back as it was, after the results
// (a text a spreadsheet would take for a formula marked as text).
TEST_F(Batch, CarriesAColumnItDoesNotKnow)
{
    // The unknown column comes first in the input but is placed last in the output, after
    // stress_verdict. Its cell holding a comma is quoted again on output, and the row whose tm is
    // "abc" still carries its cell.
    const QString cases = natcomp.writeFile("cases.csv",
                                            "备注,layout,tm,l1,l2,od,wall\n"
                                            "\"支架 3, 北侧\",lbend,100,4,6,108,4\n"
                                            "=1+2,lbend,abc,4,6,108,4\n");
    const Finished finished = natcomp.run({"batch", cases});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(
        finished.out.toStdString(),
        "line,record,layout,message,fx,fy,short_arm,verdict,l2max,note,r,sign,remark,elongation,"
        "weight_kgf_per_m,left_friction_kgf,left_elastic_kgf,left_pressure_kgf,left_total_kgf,right_friction_kgf,right_elastic_kgf,right_pressure_kgf,right_total_kgf,net_kgf,net_kn,factor,lateral_kgf,"
        "start_fx_kgf,start_fy_kgf,start_fz_kgf,start_mx_kgfm,start_my_kgfm,start_mz_kgfm,end_fx_kgf,end_fy_kgf,end_fz_kgf,end_mx_kgfm,end_my_kgfm,end_mz_kgfm,max_stress_at,"
        "max_stress_mpa,allowable_mpa,stress_verdict,备注\r\n"
        "2,2,lbend,,26.49,-13.12,1.60,合格,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,32.26,,未校核应力,\"支架 3, 北侧\"\r\n"
        "3,3,lbend,数据有误,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,'=1+2\r\n");
    const QJsonArray rows = runJson({"batch", cases, "--format", "json"}, 1);
    // JSON keeps unknown columns under "carried" by name with the texts untouched; the leading
    // apostrophe appears only in the CSV output.
    EXPECT_EQ(rows[0]["carried"].toObject(), (QJsonObject{{QStringLiteral("备注"), QStringLiteral("支架 3, 北侧")}}));
    EXPECT_EQ(rows[1]["carried"].toObject(), (QJsonObject{{QStringLiteral("备注"), QStringLiteral("=1+2")}}));
}

// name becomes the suffix of the gtest test name, content the bytes of the file, and reason a text
// the stderr must contain.
struct FileCase {
    const char* name;
    QByteArray content;
    const char* reason;
};

class UnreadableFiles : public Batch, public ::testing::WithParamInterface<FileCase> {};

TEST_P(UnreadableFiles, EndWithStatusTwoAndNoOutput)
{
    // The file has no suffix, so its name does not tell its kind. The expected reasons show the
    // contents that start with a bracket or brace read as JSON, and the rest, the empty file
    // included, as CSV.
    const QString cases = natcomp.writeFile("cases", GetParam().content);
    const Finished finished = natcomp.run({"batch", cases});
    // A fault in the whole file gives status 2 and no partial output, unlike a bad row, which
    // still yields the other rows.
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.out, QString());
    EXPECT_TRUE(finished.err.contains(QString::fromUtf8(GetParam().reason))) << finished.err.toStdString();
}

// The lambda names each instance after FileCase::name; gtest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WholeFile, UnreadableFiles,
                         ::testing::Values(FileCase{"empty", "", "CSV 文件是空的"},
                                           FileCase{"noLayoutColumn", "tm,l1\n100,4\n", "没有 layout 列"},
                                           FileCase{"columnTwice", "layout,tm,tm\nlbend,100,100\n", "重复了 tm"},
                                           FileCase{"brokenJson", "[{\"layout\": \"lbend\",]", "JSON 有误"},
                                           FileCase{"jsonObject", "{\"layout\": \"lbend\"}", "JSON 文件应为对象的数组"},
                                           FileCase{"notUtf8", "layout,tm\nlbend,\xB0\xC3\n", "不是 UTF-8"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Batch, UsageAndFileErrorsEndWithStatusTwo)
{
    // A header with no rows; the cases below fail on their arguments or paths.
    const QString cases = natcomp.writeFile("cases.csv", "layout,tm\n");
    // The cases are: no file, an unknown format, calc's --tm and --allow-cold (a batch takes such
    // values from columns), calc's --json, a file that does not exist, and an output file in a
    // folder that does not exist.
    for (const QStringList& arguments :
         {QStringList{"batch"}, QStringList{"batch", cases, "--format", "xml"},
          QStringList{"batch", cases, "--tm", "100"}, QStringList{"batch", cases, "--allow-cold", "125"},
          QStringList{"batch", cases, "--json"}, QStringList{"batch", natcomp.folder() + "/missing.csv"},
          QStringList{"batch", cases, "-o", natcomp.folder() + "/no/folder.csv"}}) {
        const Finished finished = natcomp.run(arguments);
        EXPECT_EQ(finished.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(finished.out, QString());
        // Usage and file errors start with the program name on stderr, unlike row messages, which
        // sit in the output.
        EXPECT_TRUE(finished.err.startsWith("natcomp: ")) << finished.err.toStdString();
    }
}

// A text that a spreadsheet would take for a formula reaches the CSV
// output marked as text; numbers stay numbers.
TEST_F(Batch, CsvCellsThatReadAsFormulasAreMarkedAsText)
{
    // Every row but the last has a formula-like text as its layout. Each such row ends in an
    // unknown-layout message, and the layout column echoes the text. The first cell is quoted in
    // the file because it holds quotes and commas.
    const QString cases = natcomp.writeFile("cases.csv",
                                            "layout,tm,l1,l2,od,wall\n"
                                            "\"=HYPERLINK(\"\"http://example.invalid\"\",\"\"x\"\")\",100,4,6,108,4\n"
                                            "@SUM(A1),100,4,6,108,4\n"
                                            "+1+1,100,4,6,108,4\n"
                                            "-2+3,100,4,6,108,4\n"
                                            "lbend,100,4,6,108,4\n");
    const Finished finished = natcomp.run({"batch", cases, "--format", "csv"});
    EXPECT_EQ(finished.status, 1);
    // Where a cell still needs quoting, the apostrophe goes inside the quotes. "-2+3" starts like
    // a number but is not one, so it is marked too, while the real layout in the last row passes
    // unmarked.
    for (const char* row : {"\r\n2,2,\"'=HYPERLINK(\"\"http://example.invalid\"\",\"\"x\"\")\",", "\r\n3,3,'@SUM(A1),",
                            "\r\n4,4,'+1+1,", "\r\n5,5,'-2+3,", "\r\n6,6,lbend,,26.49,-13.12,1.60,合格,"})
        EXPECT_TRUE(finished.out.contains(QString::fromUtf8(row))) << row << "\n" << finished.out.toStdString();
}

// A carried cell that begins with a minus is a number only when the whole
// cell reads as one; a blank at either end is kept by quotes.
TEST_F(Batch, CarriedCellsWithASignAreMarkedOnlyWhenNotNumbers)
{
    // Each pair is the cell as given in the carried column and as it must be written last on its
    // output row.
    const struct {
        const char* given;
        const char* written;
    } cells[] = {{"-12.5", "-12.5"}, {"-.5", "-.5"},     {"-7.", "-7."}, {"-1e5", "-1e5"},
                 {"-", "'-"},        {"-1-2", "'-1-2"},  {"-.", "'-."},  {"-1.2.3", "'-1.2.3"},
                 {"-1 ", "\"-1 \""}, {" -3", "\" -3\""}, {"-a", "'-a"}};
    // Layout "none" is unknown, so every row ends in a message but still carries its cell.
    std::string file = "layout,备注\n";
    for (const auto& cell : cells)
        file += std::string("none,\"") + cell.given + "\"\n";
    const QString cases = natcomp.writeFile("cases.csv", QByteArray::fromStdString(file));
    const Finished finished = natcomp.run({"batch", cases});
    // The output ends with CR LF, so splitting gives the header, one line per cell and an empty
    // last element, hence the count plus 2.
    const QStringList lines = finished.out.split("\r\n");
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(cells)) + 2) << finished.out.toStdString();
    // Index i + 1 skips the header, and the leading comma makes endsWith match the whole last
    // field rather than only its tail.
    for (std::size_t i = 0; i < std::size(cells); ++i)
        EXPECT_TRUE(lines[static_cast<qsizetype>(i) + 1].endsWith("," + QString::fromUtf8(cells[i].written)))
            << cells[i].given << " -> " << lines[static_cast<qsizetype>(i) + 1].toStdString();
}

// Texts from the file come back in messages and cells without their control
// characters raw, and cut after 80 characters.
TEST_F(Batch, EchoedTextsHaveTheirControlCharactersEscapedAndAreCut)
{
    // An escape byte and a two-byte UTF-8 control character begin the two layout cells.
    const QString cases = natcomp.writeFile("cases.csv",
                                            "layout,tm,l1,l2,od,wall\n"
                                            "\x1b[2Jgone,100,4,6,108,4\n"
                                            "\"\xc2\x9b"
                                            "31m\",100,4,6,108,4\n");
    EXPECT_EQ(
        runJson({"batch", cases, "--format", "json"}, 1),
        (QJsonArray{
            row(2, 2, "\\x1B[2Jgone",
                "第 2 行（第 2 条记录）：未知布置“\\x1B[2Jgone”，应为 lbend、zbend、loop、spatial、chart、anchor、route 之一"),
            row(3, 3, "\\u009B31m",
                "第 3 行（第 3 条记录）：未知布置“\\u009B31m”，应为 lbend、zbend、loop、spatial、chart、anchor、route 之一")}));

    const QString keys = natcomp.writeFile("keys.json", R"([{"layout": "lbend", "t\u0007m": "100"}])");
    EXPECT_EQ(runJson({"batch", keys}, 1), QJsonArray{row(1, 1, "lbend", "第 1 项：未知的键“t\\x07m”")});

    // Each header name is 10 × 1024 × 1024 = 10485760 bytes. The two names are equal, so the third
    // column repeats the second and the whole file fails with status 2.
    const QByteArray longName(10 * 1024 * 1024, 'x');
    const QString header = natcomp.writeFile("header.csv", "layout," + longName + "," + longName + "\nlbend,1,1\n");
    const Finished finished = natcomp.run({"batch", header});
    EXPECT_EQ(finished.status, 2);
    // The echoed name is cut to its first 80 characters, followed by an ellipsis.
    EXPECT_EQ(finished.err, "natcomp: " + header + "：表头第 3 列重复了 " + QString(80, 'x') + "…\n");

    // calc's usage error follows the same rule: the layout text with ESC and BEL is escaped, and
    // no raw escape byte reaches stderr.
    const Finished usage = natcomp.run({"calc", "tri\x1b]0;title\x07"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.err.contains("未知布置“tri\\x1B]0;title\\x07”")) << usage.err.toStdString();
    EXPECT_FALSE(usage.err.contains('\x1b'));
}

// A key given twice leaves open which value is meant, as a column named
// twice does.
TEST_F(Batch, JsonObjectWithAKeyTwiceIsRefused)
{
    const QString cases = natcomp.writeFile(
        "cases.json",
        R"([{"layout": "lbend", "tm": "100", "l1": "4", "l2": "6", "od": "108", "wall": "4", "tm": "300"},)"
        R"( {"layout": "lbend", "tm": "100", "l1": "4", "l2": "6", "od": "108", "wall": "4"},)"
        "\n"
        R"( {"layout": "lbend", "t\u006d": "100", "l1": "4", "l2": "6", "od": "108", "wall": "4", "tm": "300"},)"
        "\n"
        R"( {"layout": "lbend", "l1": {"a": 1, "a": 2}},)"
        "\n"
        R"( {"layout": "lbend", "layout": "zbend"}])");
    EXPECT_EQ(
        runJson({"batch", cases}, 1),
        (QJsonArray{row(1, 1, "lbend", "第 1 项：重复了键 tm"), row(1, 2, "lbend", nullptr, kLBendResults),
                    row(2, 3, "lbend", "第 3 项：重复了键 tm"), row(3, 4, "lbend", "第 4 项：键 l1 的值应为文本或数字"),
                    row(4, 5, "zbend", "第 5 项：重复了键 layout")}));
}

// Two batches at once, each with spatial cases of its own coordinates:
// neither sees the other's text, and neither leaves a scratch file.
TEST_F(Batch, TwoBatchesAtOnceKeepTheirOwnCoordinates)
{
    // Both files have 300 rows. The first uses the six-node diagram with dn 100 (r 5.72, as in the
    // spreadsheet test); the second uses two nodes (r 146.98).
    const int rows = 300;
    QByteArray adequate = "layout,tm,dn,nodes,coords\n";
    QByteArray inadequate = adequate;
    for (int i = 0; i < rows; ++i) {
        adequate += "spatial,200,100,6,\"5,0,0,0,3,0,0,0,2,4,0,0,0,-3,0,6,0,0\"\n";
        inadequate += "spatial,200,100,2,\"5,0,0,0,1,0\"\n";
    }
    const QString first = natcomp.writeFile("first.csv", adequate);
    const QString second = natcomp.writeFile("second.csv", inadequate);
    QProcess one;
    QProcess two;
    // Both processes are started before either is waited for, so their runs can overlap.
    natcomp.start(one, {"batch", first, "--format", "json"});
    natcomp.start(two, {"batch", second, "--format", "json"});
    const Finished firstDone = NatcompProcess::finish(one);
    const Finished secondDone = NatcompProcess::finish(two);
    const QJsonArray firstRows = QJsonDocument::fromJson(firstDone.outBytes).array();
    const QJsonArray secondRows = QJsonDocument::fromJson(secondDone.outBytes).array();
    // ASSERT stops the test here so that the loop never indexes past a short array.
    ASSERT_EQ(firstRows.size(), rows);
    ASSERT_EQ(secondRows.size(), rows);
    for (int i = 0; i < rows; ++i) {
        EXPECT_EQ(firstRows[i]["results"]["r"].toString(), "5.72") << i;
        EXPECT_EQ(secondRows[i]["results"]["r"].toString(), "146.98") << i;
    }
    // No scratch file is left once both runs have finished.
    EXPECT_EQ(natcomp.scratchFiles(), QStringList());
}

}  // namespace
