/*
 * Builds a QCommandLineParser from the option table and answers the command line's questions about
 * what was given. The constructor registers every row of the table and builds the help text: a
 * synopsis for each layout, the fixed subcommands, and an epilogue. parse must run before any
 * query, because each query reads the parser's state afterwards. fieldTexts and fieldsGiven turn
 * the given input options into per-field texts, in the form a batch's cell would hold. stressInput
 * collects the stress-check texts, and firstOfKind, misplaced and repeated each report the first
 * matching option in table order.
 */
#include "cli/commands/CommandOptions.h"

#include "bridge/QtText.h"

#include "cli/cases/EchoedText.h"
#include "cli/commands/OptionTable.h"
#include "cli/commands/ScratchFile.h"
#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"

#include <QCommandLineOption>

#include <algorithm>

namespace natcomp {

namespace {

// "calc lbend    <the screen's title>：--tm --l1 … [--ta] …"
QString layoutSynopsis(const LayoutSpec& spec)
{
    // Required and optional inputs are kept apart so that the required ones come first, plain, and
    // the optional ones follow in brackets, whatever their order in spec.inputs.
    QStringList required;
    QStringList optional;
    for (const LayoutInput& input : spec.inputs) {
        QString option = QStringLiteral("--") + qText(fieldName(input.field));
        // The check field takes one of three words, so they are shown after its option name.
        if (input.field == Field::Check)
            option += QStringLiteral(" none|spatial|chart");
        (input.required ? required : optional) << option;
    }
    // A field width of -9 left-aligns the name and pads it with spaces to nine characters, so the
    // titles line up; "loop" becomes "loop" plus five spaces. A longer name is not cut and pushes
    // its title to the right.
    QString line = QStringLiteral("  calc %1").arg(qText(spec.name), -9) + qText(spec.title) +
                   QStringLiteral("\n      ") + required.join(QLatin1Char(' '));
    for (const QString& option : optional)
        line += QStringLiteral(" [") + option + QLatin1Char(']');
    return line + QLatin1Char('\n');
}

// The synopses come from layoutSpecs, so a layout added there shows up in the help on its own.
// Anchor and route are skipped here because their text, with their own options, is written by hand
// below.
QString description()
{
    QString text =
        QStringLiteral("自然补偿推力计算。不带参数时打开窗口；带子命令时在命令行上计算，不需要显示器。\n\n子命令：\n");
    for (const LayoutSpec& spec : layoutSpecs())
        if (spec.layout != Layout::Anchor && spec.layout != Layout::Route)  // their own subcommands, below
            text += layoutSynopsis(spec);
    text += QStringLiteral(
        "  batch 文件    逐行计算 CSV 或 JSON 文件中的算例（文件为 - 时读标准输入）\n"
        "      [-o 结果文件] [--format csv|json]\n"
        "  sheet 布置    lbend、zbend、loop、spatial、anchor 或 route 的计算书，写成 A4 的 PDF\n"
        "      与 calc 相同的选项 [--radius R] [--cycles N] [--allow-cold MPa] [--allow-hot MPa]\n"
        "      [--allow-source 文本] [--ratio B/H（loop）] [--project] [--line] [--designer] [--checker]\n"
        "      [--approver] [--revision] [--date] -o 文件.pdf\n"
        "  size loop     按许用应力确定方形补偿器的尺寸：最大热应力不超过 σA 的最小 H 与 B\n"
        "      --tm --l --od --wall --allow-cold --allow-hot [--ta] [--l1] [--material] [--k] [--ratio]\n"
        "      [--radius] [--cycles] [--dn（同时满足补偿判据 R ≤ 20.8）] [--json]\n"
        "  anchor        固定支架推力：两侧管段的摩擦力、弹性力与内压推力及其组合\n"
        "      --od --wall --tm [--ta] [--material] [--pressure] [--medium water|steam|密度] [--insulation]\n"
        "      [--factor] [--json]；每侧（left、right，不给 --left-length 则无左侧管段）：--left-length\n"
        "      [--left-support steel|ptfe|rolling | --left-mu μ] [--left-elastic kgf |\n"
        "      --left-bellows-stiffness kgf/mm [--left-bellows-movement mm] [--left-bellows-area cm²]]\n"
        "      [--left-pressure-end]；sheet anchor 用同样的选项写出其计算书\n"
        "  route         两固定点间任意走向管线的三维梁模型：固定点反力、节点位移、沿线应力\n"
        "      --coords --od --wall --tm [--ta] [--material] [--radius] [--flexible-bends] [--shear]\n"
        "      [--guide 节点] [--rest 节点] [--anchor 节点] [--cycles] [--allow-cold --allow-hot] [--json]\n"
        "      节点按管线顺序记为 A、B、C、…（第 26 个以后为 N27、N28、…），首末节点为固定点；\n"
        "      sheet route 用同样的选项写出其计算书");
    return text;
}

// helpText appends this after Qt's help. The placeholders %1 to %4 take the initial texts that the
// window uses, and %5 takes the scratch file pattern, so the help states the same defaults the
// code applies.
QString epilogue()
{
    return QStringLiteral(
               "\n选项可写成 --tm 100、--tm=100 或 -tm 100。\n"
               "各选项的文本与在窗口中输入的一样，经过与窗口相同的检查和计算，结果与窗口显示的相同。\n"
               "未给的选项取窗口的初始文本（--ta %1、--material %2、--k %3、spatial 的 --dn %4）。\n"
               "loop --check spatial 必须给 --dn（窗口会询问公称直径）；窗口会要求重新输入的 --dn\n"
               "以窗口的提示结束（如“数据有误，重新输入”）。\n\n"
               "退出状态：0 计算完成；1 以程序的提示结束（纯文本输出时提示写在标准错误上）；\n"
               "2 用法有误，批量文件整体无法读取，或标准输出、结果文件、计算书无法写入。\n"
               "材质不是 Q235-A、20、10 之一时，提示“未知材质：…”（窗口中为“未有对应温度数据”）。\n\n"
               "批量文件：CSV（UTF-8，可带 BOM，逗号或制表符分隔，第一行为不带 -- 的选项名和 layout 列，\n"
               "另可有 radius、cycles、allow-cold、allow-hot、allow-source 列；程序不认识的列原样带到结果中）\n"
               "或 JSON 对象数组（键同列名，每个键只给一次）。每个算例得一行结果，按输入顺序：CSV 的列为\n"
               "line、record、layout、message、各结果键、max_stress_mpa、allowable_mpa、stress_verdict 和带过来的列，\n"
               "JSON 为 {\"line\",\"record\",\"layout\",\"message\",\"results\"}，lbend、zbend、loop 另有 \"analysis\"；\n"
               "line 是记录开始的行，record 是记录的序号（CSV 的表头为第 1 条，与电子表格的行号相同；\n"
               "JSON 为第几项）。CSV 结果中会被电子表格当作公式的文本（以 = + - @ 开头）前加 '。\n"
               "layout 为 route 的算例取 coords、nodes、od、wall、tm、ta、material 与应力校核的列，另有 guide、\n"
               "rest、anchor 列（节点名，以空格或逗号分开）和 flexible-bends、shear 列（1 为是，0 或空为否）；\n"
               "其结果为两端固定点所受的力与力矩 start_fx_kgf … start_mz_kgfm、end_fx_kgf … end_mz_kgfm\n"
               "（kgf、kgf·m）和最大应力所在 max_stress_at，JSON 另有与 route --json 相同的 \"route\"。\n\n"
               "结果文件和计算书先写入同一文件夹中的临时文件，写完才替换原文件；写不成时原文件不变。\n"
               "字符设备（如 /dev/null）直接写入；命名管道、套接字、文件夹不能作为输出。\n\n"
               "calc --json 对 lbend、zbend、loop 另给 \"analysis\"：弹性中心 xc、yc；自一端 A（方形补偿器在\n"
               "固定点间距 L 大于 2·L1 + B 时为导向点 G1）经各弯头 C1、C2… 至另一端 B（G2）各点的 name、x、y、\n"
               "应力范围的弯矩 moment_kgfm、应力增强系数 sif、应力 stress_mpa；最大应力 max_stress_mpa（臂长\n"
               "小于弯管所需长度时为 null）、截面模量 section_modulus_cm3、许用应力范围 allowable_mpa（--allow-cold\n"
               "与 --allow-hot 都给时才有，否则为 null）、应力结论 stress_verdict，以及固定点反力 anchors：\n"
               "[{\"name\":\"A\",\"case\":\"operating\"|\"installation\",\"fx_kgf\",\"fy_kgf\",\"m_kgfm\"}…]，\n"
               "为管道作用于固定点的力与力矩，按简图坐标轴，M 由 +x 转向 +y 为正。应力范围按全部热伸长\n"
               "（不计冷紧）与环境温度下的弹性模量计算；冷紧系数应在 0 至 1 之间。\n"
               "应力校核的选项给了而不可用（如许用应力为负、R 或 N 不大于 0、只给一个许用应力）时，\n"
               "算例以提示结束（退出状态 1，JSON 为 {\"message\"}）。\n"
               "sheet 写出的计算书与窗口中导出的相同，表头取 --project 等选项，日期默认今天。\n\n"
               "anchor --json 输出 {\"weight_kgf_per_m\",\"sides\":{\"left\":{\"friction_kgf\",\"elastic_kgf\",\n"
               "\"pressure_kgf\",\"total_kgf\"}|null,\"right\":…|null},\"net_kgf\",\"factor\",\"lateral_kgf\"}：各侧的力为\n"
               "沿管段的大小，net_kgf 为组合后净推力的大小，factor 为两侧反向时所用的抵消系数（否则为 null）。\n\n"
               "size loop 与方形补偿器计算书中“按许用应力确定尺寸”一节相同：B = (B/H)·H，H 取 0.01 m 的\n"
               "整倍数，至多 50 m；不给 --l1 时 L1 = (L − B) / 2。--json 输出 {\"h\",\"b\",\"l1\"（m），\"fx\"（Kgf），\n"
               "\"max_stress_mpa\",\"at\"（最大应力所在点），\"utilisation\"（σ/σA，百分数）}，\n"
               "无解时为 {\"message\"}，退出状态 1。\n\n"
               "空间补偿的坐标文本经临时文件传递。命令行的每个进程用自己的临时文件\n"
               "%5\n"
               "（不是窗口的 my.txt），命令结束时删除，所以同时运行的命令互不干扰。\n")
        .arg(qText(kInitialAmbient), qText(kInitialMaterial), qText(kInitialColdSpring), qText(kInitialNominalDiameter),
             ScratchFile::pattern());
}

}  // namespace

CommandOptions::CommandOptions()
{
    // ParseAsLongOptions lets "-tm 100" mean "--tm 100", as the epilogue promises; in Qt's default
    // mode, -tm would be read as the flags -t and -m.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(description());
    // Qt uses a positional argument only for the help text; the parser accepts any positionals,
    // and the caller checks them through positional().
    parser_.addPositionalArgument(
        QStringLiteral("calc|batch|sheet|size|anchor|route"),
        QStringLiteral("子命令：calc 布置、batch 文件、sheet 布置、size loop、anchor，或 route"),
        QStringLiteral("calc 布置 | batch 文件 | sheet 布置 | size loop | anchor | route"));
    // Each table row becomes one option. A short name, when given, is registered as an alias, so
    // "-o" and "--output" are the same option, and isSet and value answer for either name.
    for (const OptionRow& row : optionTable()) {
        QStringList names{row.name};
        if (!row.shortName.isEmpty())
            names.prepend(row.shortName);
        parser_.addOption(QCommandLineOption(names, row.description, row.valueName));
    }
    // addVersionOption adds -v and --version outside the table, which is why names() lists those
    // two by hand.
    parser_.addVersionOption();
}

// parse is used rather than process, so Qt neither prints nor exits; the caller chooses the
// message and the exit status.
bool CommandOptions::parse(const QStringList& arguments, QString& error)
{
    if (parser_.parse(arguments))
        return true;
    // An unknown option is repeated as the other texts from outside are.
    QStringList unknown = parser_.unknownOptionNames();
    // Unknown names come from outside the program, so each one passes through echoed before it is
    // shown.
    for (QString& name : unknown)
        name = echoed(name);
    // One unknown option gets a singular message and several get a joined list. A failure with no
    // unknown option, such as a value left missing, falls back to Qt's own error text.
    if (unknown.size() == 1)
        error = QStringLiteral("未知选项“%1”。").arg(unknown.front());
    else if (unknown.size() > 1)
        error = QStringLiteral("未知选项：%1。").arg(unknown.join(QStringLiteral(", ")));
    else
        error = parser_.errorText();
    return false;
}

// Only fields set on the command line get a text; the rest keep what FieldTexts holds when
// default-constructed. For example, --tm 100 puts "100" at indexOf(Field::Tm).
FieldTexts CommandOptions::fieldTexts() const
{
    FieldTexts texts;
    for (Field field : fieldsGiven()) {
        const QString name = qText(fieldName(field));
        // A switch given is set: the text a batch's cell would hold.
        const bool isSwitch = std::any_of(optionTable().begin(), optionTable().end(), [&name](const OptionRow& row) {
            return row.name == name && row.valueName.isEmpty();
        });
        texts[indexOf(field)] = isSwitch ? std::string("1") : parser_.value(name).toStdString();
    }
    return texts;
}

// Treats each index below kFieldCount as a Field and keeps those whose name is set, so the result
// is in field order, not in the order the options were typed.
std::vector<Field> CommandOptions::fieldsGiven() const
{
    std::vector<Field> given;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        if (parser_.isSet(qText(fieldName(field))))
            given.push_back(field);
    }
    return given;
}

StressInput CommandOptions::stressInput() const
{
    // parser_.value gives an empty text for an option not given, which makes "not given" and
    // "given empty" look the same to the stress check.
    const auto text = [this](const char* name) { return parser_.value(qText(name)).toStdString(); };
    return {.bendRadius = text("radius"),
            .cycles = text("cycles"),
            .allowCold = text("allow-cold"),
            .allowHot = text("allow-hot"),
            .allowSource = text("allow-source")};
}

// Searches in table order, not in argument order. For example, with both --cycles and --radius
// given, the result is "--radius", because the radius row comes first.
QString CommandOptions::firstOfKind(OptionKind kind) const
{
    for (const OptionRow& row : optionTable())
        if (row.kind == kind && parser_.isSet(row.name))
            return QStringLiteral("--") + row.name;
    return {};
}

// The first row in table order that is set and whose usedBy lacks the subcommand's bit decides the
// message; misplacedText chooses between the row's own reason and the list of the row's users.
QString CommandOptions::misplaced(Subcommand subcommand) const
{
    for (const OptionRow& row : optionTable())
        if (!(row.usedBy & bitOf(subcommand)) && parser_.isSet(row.name))
            return misplacedText(row, subcommand);
    return {};
}

QString CommandOptions::repeated() const
{
    // The nodes of supports may be given in several options.
    const QStringList lists{QStringLiteral("guide"), QStringLiteral("rest"), QStringLiteral("anchor")};
    // values() has one entry for each time a valued option is given. The long name is listed
    // before the short one, so "-o a --output b" is reported as "--output".
    for (const QString& name : names())
        if (parser_.values(name).size() > 1 && !lists.contains(name))
            return QStringLiteral("--") + name;
    return {};
}

QString CommandOptions::helpText() const { return parser_.helpText() + epilogue(); }

// Rebuilt from the table on each call; it includes the short names, plus "v" and "version", which
// the table lacks.
QStringList CommandOptions::names()
{
    QStringList all = {QStringLiteral("v"), QStringLiteral("version")};
    for (const OptionRow& row : optionTable()) {
        all << row.name;
        if (!row.shortName.isEmpty())
            all << row.shortName;
    }
    return all;
}

}  // namespace natcomp
