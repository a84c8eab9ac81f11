/*
 * Builds, once, the table of every command-line option. Each row holds a name, a short name, a
 * value name, a help text, a kind, the subcommands that use it, and, for inputs, the layout field.
 * The helpers input, stress, routeOption, sheetHeader and anchorInput fill the fields that each
 * kind shares. makeTable lists the rows in the order that CommandOptions follows when it registers
 * them and reports the first match, then appends the anchor inputs last. The file also gives
 * subcommand names and the usage text for an option given to a subcommand that does not take it.
 */
#include "cli/commands/OptionTable.h"

#include "bridge/QtText.h"

#include "core/analysis/LoopSizing.h"
#include "core/analysis/StressCheck.h"
#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/anchor/AnchorFields.h"

#include <array>

namespace natcomp {

namespace {

// This order decides which subcommand subcommandNamed finds and the order in which misplacedText
// lists an option's users.
constexpr std::array kSubcommands{Subcommand::Calc, Subcommand::Batch,  Subcommand::Sheet,
                                  Subcommand::Size, Subcommand::Anchor, Subcommand::Route};

// The inputs of a case: calc, sheet and size take them as options, a batch
// from its file's columns.
OptionRow input(Field field, const char* valueName, const QString& description, Subcommands also = 0)
{
    // Inputs are used by calc, sheet and size, plus any subcommands passed in also. reasonFor is
    // batch, so batch given an input option gets the reason text instead of a list of users.
    return {.name = qText(fieldName(field)),
            .shortName = {},
            .valueName = qText(valueName),
            .description = description,
            .kind = OptionKind::Input,
            .usedBy = (Subcommand::Calc | Subcommand::Sheet | Subcommand::Size) | also,
            .field = field,
            .reasonFor = Subcommand::Batch,
            .reason = QStringLiteral("算例的文本取自文件")};
}

OptionRow stress(const char* name, const char* valueName, const QString& description)
{
    // The stress options are also used by route. Their descriptions are prefixed with where they
    // apply, and batch is told that these values come from its file's columns.
    return {.name = qText(name),
            .shortName = {},
            .valueName = qText(valueName),
            .description = QStringLiteral("calc --json、sheet、size、route：") + description,
            .kind = OptionKind::Stress,
            .usedBy = Subcommand::Calc | Subcommand::Sheet | Subcommand::Size | Subcommand::Route,
            .reasonFor = Subcommand::Batch,
            .reason = QStringLiteral("应力校核的数值取自文件的列")};
}

// An option of the route analysis: route and sheet route.
OptionRow routeOption(const char* name, const char* valueName, const QString& description)
{
    // No reasonFor is set here, so using one of these options elsewhere gets the list of its users
    // from misplacedText.
    return {.name = qText(name),
            .shortName = {},
            .valueName = qText(valueName),
            .description = QStringLiteral("route、sheet route：") + description,
            .kind = OptionKind::Own,
            .usedBy = Subcommand::Route | Subcommand::Sheet};
}

OptionRow sheetHeader(const char* name, const QString& description)
{
    // Header options are used by sheet alone and all take a free text.
    return {.name = qText(name),
            .shortName = {},
            .valueName = QStringLiteral("text"),
            .description = QStringLiteral("sheet：") + description,
            .kind = OptionKind::SheetHeader,
            .usedBy = bitOf(Subcommand::Sheet)};
}

// An input of the anchor load (anchor, calc anchor and sheet anchor; a
// batch's columns); a side's inputs come once for each side,
// "--left-length", "--right-length".
OptionRow anchorInput(const QString& name, const char* valueName, const QString& description)
{
    // The field is looked up by the option's name, so each anchor option's name has to match a
    // field name for fieldTexts to place its text.
    return {.name = name,
            .shortName = {},
            .valueName = qText(valueName),
            .description = QStringLiteral("anchor：") + description,
            .kind = OptionKind::Anchor,
            .usedBy = Subcommand::Calc | Subcommand::Sheet | Subcommand::Anchor,
            .field = fieldNamed(name.toStdString()),
            .reasonFor = Subcommand::Batch,
            .reason = QStringLiteral("算例的文本取自文件")};
}

void addAnchorInputs(std::vector<OptionRow>& table)
{
    // These four options are shared by both sides and come before the per-side ones.
    table.push_back(anchorInput(QStringLiteral("pressure"), "MPa", QStringLiteral("设计压力 P，有不平衡端时必须给")));
    table.push_back(anchorInput(QStringLiteral("medium"), "water|steam|kg/m³",
                                QStringLiteral("管内介质：water 水（默认）、steam 蒸汽，或介质密度")));
    table.push_back(anchorInput(QStringLiteral("insulation"), "kgf/m", QStringLiteral("保温层重量，默认 0")));
    table.push_back(anchorInput(QStringLiteral("factor"), "c",
                                QStringLiteral("两侧反向时较小一侧的抵消系数，0～1，默认 0.7，按设计规范确定")));
    // Each side adds the same eight options under its key. For example, "left-" plus "length"
    // gives --left-length, and the side's display name begins each description.
    for (AnchorSide side : {AnchorSide::Left, AnchorSide::Right}) {
        const QString key = qText(sideKey(side)) + QLatin1Char('-');
        const QString name = qText(sideName(side));
        table.push_back(
            anchorInput(key + QStringLiteral("length"), "m", name + QStringLiteral("滑动长度 L；不给时这一侧无管段")));
        table.push_back(anchorInput(
            key + QStringLiteral("support"), "steel|ptfe|rolling",
            name +
                QStringLiteral("支架：steel 钢对钢 μ = 0.3（默认）、ptfe 聚四氟乙烯滑板 0.1、rolling 滚动支架 0.1")));
        table.push_back(anchorInput(key + QStringLiteral("mu"), "μ",
                                    name + QStringLiteral("摩擦系数 μ（代替 --") + key + QStringLiteral("support）")));
        table.push_back(anchorInput(key + QStringLiteral("elastic"), "kgf",
                                    name + QStringLiteral("L型、Z型或方形补偿的弹性力沿管段的分量")));
        table.push_back(anchorInput(key + QStringLiteral("bellows-stiffness"), "kgf/mm",
                                    name + QStringLiteral("轴向补偿器刚度 K")));
        table.push_back(anchorInput(key + QStringLiteral("bellows-movement"), "mm",
                                    name + QStringLiteral("轴向补偿器位移 x，默认 L 的热伸长")));
        table.push_back(anchorInput(key + QStringLiteral("bellows-area"), "cm²",
                                    name + QStringLiteral("轴向补偿器有效面积 A，有不平衡端时必须给")));
        table.push_back(
            anchorInput(key + QStringLiteral("pressure-end"), "",
                        name + QStringLiteral("管段末端不平衡（盲板、关闭的阀门、轴向补偿器）：计内压推力")));
    }
}

// The row order here is the table order: it sets the order of the options in the parser and which
// option firstOfKind, misplaced and repeated report first.
std::vector<OptionRow> makeTable()
{
    // Appended to descriptions, with the initial window text, to state the default value.
    const QString byDefault = QStringLiteral("，默认 %1");
    std::vector<OptionRow> table{
        input(Field::Tm, "°C", qText(kMediumTemperatureCaption), Subcommand::Anchor | Subcommand::Route),
        input(Field::Ta, "°C", qText(kAmbientTemperatureCaption) + byDefault.arg(qText(kInitialAmbient)),
              Subcommand::Anchor | Subcommand::Route),
        input(Field::L, "m", QStringLiteral("loop、size loop：两固定点间距 L")),
        input(Field::L1, "m",
              QStringLiteral("lbend、zbend：臂长 L1；loop：导向至近侧臂的距离 L1（size loop 不给时补偿器居中）")),
        input(Field::L2, "m", QStringLiteral("lbend：臂长 L2；zbend：连接两平行臂的臂长 L2")),
        input(Field::L3, "m", QStringLiteral("zbend：臂长 L3")),
        input(Field::B, "m", QStringLiteral("loop：补偿器宽 B")),
        input(Field::H, "m", QStringLiteral("loop：补偿器高 H")),
        input(Field::Od, "mm", qText(kOutsideDiameterCaption), Subcommand::Anchor | Subcommand::Route),
        input(Field::Wall, "mm", qText(kWallCaption), Subcommand::Anchor | Subcommand::Route),
        input(Field::Material, "Q235-A|20|10",
              QStringLiteral("管道材质 Q235-A、20 或 10") + byDefault.arg(qText(kInitialMaterial)),
              Subcommand::Anchor | Subcommand::Route),
        input(Field::K, "k",
              QStringLiteral("loop、chart、size loop：冷紧系数") + byDefault.arg(qText(kInitialColdSpring))),
        input(Field::Check, "none|spatial|chart",
              QStringLiteral("loop 算出推力后：none %1（默认）、spatial %2、chart %3")
                  .arg(qText(loopOptionCaption(LoopOption::NotChecked)),
                       qText(loopOptionCaption(LoopOption::SpatialCheck)),
                       qText(loopOptionCaption(LoopOption::Chart)))),
        input(Field::Dn, "mm",
              QStringLiteral("公称直径 DN：spatial 默认 %1；loop 用 --check spatial 时必须给")
                  .arg(qText(kInitialNominalDiameter))),
        input(Field::Nodes, "n", QStringLiteral("spatial：节点个数"), bitOf(Subcommand::Route)),
        input(Field::Coords, "m",
              QStringLiteral("spatial、route：各节点相对前一点的坐标 x,y,z，以逗号、空白或换行分隔"),
              bitOf(Subcommand::Route)),
        routeOption("flexible-bends", "",
                    QStringLiteral("弯管按半径 R 的曲梁，柔性系数 k = 1.65/h（默认弯头为刚性尖角）")),
        routeOption("shear", "", QStringLiteral("计入剪切变形（默认不计）")),
        routeOption("guide", "N", QStringLiteral("导向支架所在节点，如 C,E（可多次给出）")),
        routeOption("rest", "N", QStringLiteral("滑动支架所在节点（可多次给出）")),
        routeOption("anchor", "N", QStringLiteral("中间固定点所在节点（可多次给出）")),
        {.name = QStringLiteral("json"),
         .shortName = {},
         .valueName = {},
         .description = QStringLiteral("calc、size、anchor、route：输出一个 JSON 对象"),
         .kind = OptionKind::Own,
         .usedBy = Subcommand::Calc | Subcommand::Size | Subcommand::Anchor | Subcommand::Route,
         .field = {},
         .reasonFor = Subcommand::Batch,
         .reason = QStringLiteral("用 --format json 输出 JSON")},
        {.name = QStringLiteral("ratio"),
         .shortName = {},
         .valueName = QStringLiteral("B/H"),
         .description = QStringLiteral("size loop、sheet loop：宽高比 B/H，0.25～2，默认 %1").arg(kDefaultShapeRatio),
         .kind = OptionKind::Own,
         .usedBy = Subcommand::Sheet | Subcommand::Size},
        stress("radius", "mm", QStringLiteral("弯管半径 R，默认 1.5 倍管道外径")),
        stress("cycles", "N", QStringLiteral("热循环次数 N，默认 %1").arg(kDefaultCycles)),
        stress("allow-cold", "MPa", QStringLiteral("环境温度下的基本许用应力 [σ]c")),
        stress("allow-hot", "MPa", QStringLiteral("介质温度下的基本许用应力 [σ]h；两者都给才校核应力")),
        sheetHeader("project", QStringLiteral("表头的工程名称")),
        sheetHeader("line", QStringLiteral("表头的管线号")),
        sheetHeader("designer", QStringLiteral("表头的计算人")),
        sheetHeader("checker", QStringLiteral("表头的校核人")),
        sheetHeader("approver", QStringLiteral("表头的审核人")),
        sheetHeader("revision", QStringLiteral("表头的版次")),
        sheetHeader("date", QStringLiteral("表头的日期，默认今天")),
        sheetHeader("allow-source", QStringLiteral("许用应力取值依据（标准或表），印在 [σ]c、[σ]h 旁")),
        {.name = QStringLiteral("output"),
         .shortName = QStringLiteral("o"),
         .valueName = QStringLiteral("file"),
         .description = QStringLiteral("batch：结果写入文件（CSV 带 BOM）；默认写到标准输出。sheet：PDF 文件，必须给"),
         .kind = OptionKind::Own,
         .usedBy = Subcommand::Batch | Subcommand::Sheet},
        {.name = QStringLiteral("format"),
         .shortName = {},
         .valueName = QStringLiteral("csv|json"),
         .description = QStringLiteral("batch：结果格式；默认按 -o 的扩展名，否则与输入文件相同"),
         .kind = OptionKind::Own,
         .usedBy = bitOf(Subcommand::Batch)},
        {.name = QStringLiteral("help"),
         .shortName = {},
         .valueName = {},
         .description = QStringLiteral("显示本帮助。")},
    };
    // The anchor inputs are appended after the help row, so they come last in table order.
    addAnchorInputs(table);
    return table;
}

}  // namespace

QString subcommandName(Subcommand subcommand)
{
    // Each enumerator has its word; any other value gives an empty text.
    switch (subcommand) {
    case Subcommand::Calc:
        return QStringLiteral("calc");
    case Subcommand::Batch:
        return QStringLiteral("batch");
    case Subcommand::Sheet:
        return QStringLiteral("sheet");
    case Subcommand::Size:
        return QStringLiteral("size");
    case Subcommand::Anchor:
        return QStringLiteral("anchor");
    case Subcommand::Route:
        return QStringLiteral("route");
    }
    return {};
}

std::optional<Subcommand> subcommandNamed(const QString& name)
{
    // An exact, case-sensitive match against the six names; "Calc" gives nullopt.
    for (Subcommand subcommand : kSubcommands)
        if (subcommandName(subcommand) == name)
            return subcommand;
    return std::nullopt;
}

const std::vector<OptionRow>& optionTable()
{
    // Built on the first call and kept for the program's life, so the returned reference, and
    // references to its rows, stay valid.
    static const std::vector<OptionRow> table = makeTable();
    return table;
}

QString misplacedText(const OptionRow& row, Subcommand subcommand)
{
    const QString option = QStringLiteral("--") + row.name;
    // When the row names this subcommand as the one with a reason, the reason is given. For
    // example, batch with --tm gives "batch 不用选项 --tm：算例的文本取自文件".
    if (row.reasonFor == subcommand)
        return QStringLiteral("%1 不用选项 %2：%3").arg(subcommandName(subcommand), option, row.reason);
    // Otherwise the users come in kSubcommands order. For example, --ratio given to calc gives "选项
    // --ratio 只用于 sheet、size".
    QStringList users;
    for (Subcommand user : kSubcommands)
        if (row.usedBy & bitOf(user))
            users << subcommandName(user);
    return QStringLiteral("选项 %1 只用于 %2").arg(option, users.join(QStringLiteral("、")));
}

}  // namespace natcomp
