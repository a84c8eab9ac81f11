/*
 * Turns a screen's `Calculation` variant into sheet content. L bends, Z bends and square loops are
 * each gathered into a `PlaneSheetData` and handed to `planeSheet`. That data holds input rows as
 * typed, result rows, leg labels, the typed pipe texts, the derived layout and its plane stress
 * analysis. Anchors and spatial runs go to their own sheet builders. The small row helpers keep
 * every typed figure as its text, so the sheet shows inputs exactly as entered. Only the square
 * loop also gets a sizing by the allowable stress range, fed by the shape ratio.
 */
#include "sheet/CalculationSheet.h"

#include "core/roads/CalculationQuestions.h"
#include "core/roads/LayoutDescription.h"

#include "core/analysis/LoopSizing.h"
#include "core/runtime/NumberText.h"
#include "sheet/AnchorSheet.h"
#include "sheet/PlaneSheet.h"
#include "sheet/SpatialSheet.h"

namespace natcomp {

namespace {

// Three cells: caption, the text as typed (converted by `qText`), and unit. An empty unit still
// yields a third, empty cell.
SheetRow inputRow(const QString& caption, const std::string& typed, const QString& unit)
{
    return row({caption, qText(typed), unit});
}

// "Fx=" | "26.49 Kgf", as the screen shows a force.
SheetRow forceRow(const char* caption, const std::string& figure)
{
    // Two cells; the figure and the force unit are joined by a single space.
    return row({qText(caption), qText(figure) + QLatin1Char(' ') + qText(kForceUnit)});
}

// For name "L1" the label is "L1 = " followed by `significantText` of the length and " m".
QString legLabel(const QString& name, float length)
{
    return QStringLiteral("%1 = %2 m").arg(name, significantText(length));
}

// Always three rows, in this order: outside diameter (mm), wall (mm), then material with no unit.
QList<SheetRow> pipeRows(const std::string& diameter, const std::string& wall, const std::string& material)
{
    return {inputRow(qText(kOutsideDiameterCaption), diameter, QStringLiteral("mm")),
            inputRow(qText(kWallCaption), wall, QStringLiteral("mm")),
            inputRow(qText(kMaterialCaption), material, QString())};
}

// Two cells, with the verdict coloured by its own colour and the third `cell` argument set, as in
// the conclusion table's verdict cells.
SheetRow verdictRow(const QString& caption, const Verdict& verdict)
{
    return {cell(caption), cell(qText(verdict.text), qColour(verdict.colour), true)};
}

// The L bend lists temperatures before the legs. The Z bend and square loop put legs first, so the
// order of input rows differs per layout.
PlaneSheetData lBendData(const LBendCalculation& c, const StressInput& stress)
{
    const LBendInput& in = c.input;
    const LBendResult& r = c.result;
    PlaneSheetData data;
    data.subtitle = QStringLiteral("L型弯管自然补偿：推力、弯矩与应力");
    data.inputs = {inputRow(qText(kMediumTemperatureCaption), in.medium, QStringLiteral("℃")),
                   inputRow(qText(kAmbientTemperatureCaption), in.ambient, QStringLiteral("℃")),
                   inputRow(QStringLiteral("L1"), in.l1, QStringLiteral("m")),
                   inputRow(QStringLiteral("L2"), in.l2, QStringLiteral("m"))};
    data.inputs << pipeRows(in.diameter, in.wall, in.material);
    // L1 is taken as the short arm unless it is strictly longer, so equal arms name L1. For
    // example, l1 = 3, l2 = 5 gives "短臂 L1 = 3 m"; l1 = 5, l2 = 5 also names L1.
    const bool l1Short = !(r.l1 > r.l2);
    const QString shortArm = QStringLiteral("%1（所需最小短臂长；短臂 %2 = %3 m）")
                                 .arg(qText(r.shortArm), l1Short ? QStringLiteral("L1") : QStringLiteral("L2"),
                                      significantText(l1Short ? r.l1 : r.l2));
    data.results = {forceRow(kForceXCaption, r.fx), forceRow(kForceYCaption, r.fy),
                    row({qText(kShortArmCaption), shortArm}), verdictRow(QStringLiteral("结论"), r.verdict)};
    data.legLabels = {legLabel(QStringLiteral("L1"), r.l1), legLabel(QStringLiteral("L2"), r.l2)};
    data.medium = in.medium;
    data.material = in.material;
    data.ambient = in.ambient;
    data.diameter = in.diameter;
    data.wall = in.wall;
    data.basis = r.basis;
    // The layout comes from the result, and the analysis must follow it because it reads
    // `data.layout`. Swapping these two lines would analyse an empty layout.
    data.layout = lBendLayout(r);
    data.stress = stress;
    data.analysis = analysePlane(data.layout, stress);
    return data;
}

PlaneSheetData zBendData(const ZBendCalculation& c, const StressInput& stress)
{
    const ZBendInput& in = c.input;
    const ZBendResult& r = c.result;
    PlaneSheetData data;
    data.subtitle = QStringLiteral("Z型弯管自然补偿：推力、弯矩与应力");
    data.inputs = {inputRow(QStringLiteral("L1"), in.l1, QStringLiteral("m")),
                   inputRow(QStringLiteral("L2"), in.l2, QStringLiteral("m")),
                   inputRow(QStringLiteral("L3"), in.l3, QStringLiteral("m"))};
    data.inputs << pipeRows(in.diameter, in.wall, in.material);
    data.inputs << inputRow(qText(kMediumTemperatureCaption), in.medium, QStringLiteral("℃"))
                << inputRow(qText(kAmbientTemperatureCaption), in.ambient, QStringLiteral("℃"));
    // Unlike the L bend, the Z bend shows the limit length in metres and no short-arm row.
    data.results = {forceRow(kForceXCaption, r.fx), forceRow(kForceYCaption, r.fy),
                    verdictRow(qText(kNaturalCompensationCaption), r.verdict),
                    row({qText(kLimitCaption), qText(r.limit) + QStringLiteral(" m")})};
    data.legLabels = {legLabel(QStringLiteral("L1"), r.l1), legLabel(QStringLiteral("L2"), r.l2),
                      legLabel(QStringLiteral("L3"), r.l3)};
    data.medium = in.medium;
    data.material = in.material;
    data.ambient = in.ambient;
    data.diameter = in.diameter;
    data.wall = in.wall;
    data.basis = r.basis;
    data.layout = zBendLayout(r);
    data.stress = stress;
    data.analysis = analysePlane(data.layout, stress);
    return data;
}

PlaneSheetData squareLoopData(const SquareLoopCalculation& c, const StressInput& stress, const std::string& ratio)
{
    const SquareLoopInput& in = c.input;
    const SquareLoopResult& r = c.result;
    PlaneSheetData data;
    data.subtitle = QStringLiteral("方形补偿器：推力、弯矩与应力");
    data.inputs = {inputRow(QStringLiteral("L（固定点间距）"), in.l, QStringLiteral("m")),
                   inputRow(QStringLiteral("L1"), in.l1, QStringLiteral("m")),
                   inputRow(QStringLiteral("B"), in.b, QStringLiteral("m")),
                   inputRow(QStringLiteral("H"), in.h, QStringLiteral("m")),
                   inputRow(QStringLiteral("冷紧系数"), in.coldSpring, QString()),
                   inputRow(qText(kMediumTemperatureCaption), in.medium, QStringLiteral("℃")),
                   inputRow(qText(kAmbientTemperatureCaption), in.ambient, QStringLiteral("℃"))};
    data.inputs << pipeRows(in.diameter, in.wall, in.material);
    data.inputs << row({QStringLiteral("补偿校核"), qText(loopOptionCaption(in.option)), QString()});
    // The nominal diameter row appears only when the calculation holds one.
    if (c.nominalDiameter)
        data.inputs << row(
            {QStringLiteral("管道公称直径 Dn"), qText(formatGeneral(*c.nominalDiameter)), QStringLiteral("mm")});

    // A compensation check, when present, replaces both the result's verdict and its note. Without
    // either, the note is an empty string and its row stays blank.
    const std::string verdict = c.compensation ? c.compensation->verdict : r.verdict;
    const std::string note = c.compensation ? c.compensation->note : r.note.value_or(std::string());
    // The loop shows only Fx among the forces, matching the basis's Fy = 0 for the loop.
    data.results = {forceRow(kForceXCaption, r.fx),
                    SheetRow{cell(QStringLiteral("结论")), cell(qText(verdict), qColour(kBlue))},
                    SheetRow{cell(QStringLiteral("备注")), cell(qText(note), qColour(kRed))}};
    const LoopSize& s = r.size;
    // Five labels read L1, H, B, H, L1 from one `LoopSize`, so the two L1 legs and the two H legs
    // always carry the same length.
    data.legLabels = {legLabel(QStringLiteral("L1"), s.l1), legLabel(QStringLiteral("H"), s.h),
                      legLabel(QStringLiteral("B"), s.b), legLabel(QStringLiteral("H"), s.h),
                      legLabel(QStringLiteral("L1"), s.l1)};
    data.medium = in.medium;
    data.material = in.material;
    data.ambient = in.ambient;
    data.diameter = in.diameter;
    data.wall = in.wall;
    data.basis = r.basis;
    // Built from the loop's size and the basis pipe, not from the whole result as for the L and Z
    // bends.
    data.layout = squareLoopLayout(r.size, r.basis.pipe);
    data.stress = stress;
    data.analysis = analysePlane(data.layout, stress);
    // Only the loop gets a sizing. The shape ratio is passed on as the typed text, empty by
    // default.
    data.sizing = sizeSquareLoop(loopSizingInput(c, stress, ratio));
    return data;
}

}  // namespace

// Each plane kind is matched in turn, and any alternative not matched is taken as the spatial run.
// `std::get` throws `std::bad_variant_access` if it is not one.
SheetContent makeSheet(const Calculation& calculation, const StressInput& stress, const SheetHeader& header,
                       const std::string& shapeRatio, const RouteSheetTexts& route)
{
    if (const auto* c = std::get_if<LBendCalculation>(&calculation))
        return planeSheet(lBendData(*c, stress), calculation, header);
    if (const auto* c = std::get_if<ZBendCalculation>(&calculation))
        return planeSheet(zBendData(*c, stress), calculation, header);
    if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation))
        return planeSheet(squareLoopData(*c, stress, shapeRatio), calculation, header);
    if (const auto* c = std::get_if<AnchorCalculation>(&calculation))
        return anchorSheet(*c, header);
    return spatialSheet(std::get<SpatialCalculation>(calculation), header, stress, route);
}

QString layoutName(const Calculation& calculation) { return qText(layoutNameOf(calculation)); }

}  // namespace natcomp
