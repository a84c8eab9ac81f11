/*
 * Turns a finished L-bend, Z-bend or square-loop calculation into offers of an anchor's elastic
 * force for the anchor calculator, and compares an offer's pipe fields with the anchor's own. Each
 * elasticOffers overload builds one caption of the whole calculation and hands it, with the shown
 * force texts, to offerOf. offerOf assembles the label and the source and copies the pipe fields
 * into the offer. offerDifferences later reads those copies against an AnchorInput, so an offer
 * carries everything needed to check it without the calculation that made it.
 */
#include "core/roads/anchor/ElasticOffer.h"

#include "core/roads/anchor/AnchorFields.h"
#include "core/runtime/NumberText.h"

#include <optional>

namespace natcomp {

namespace {

// The magnitude of a force as a calculator showed it: its text without the sign.
std::string magnitude(const std::string& shown) { return !shown.empty() && shown[0] == '-' ? shown.substr(1) : shown; }

std::string forces(const std::string& along, const std::string& across)
{
    return "Fe = " + along + " Kgf，Fy = " + across + " Kgf";
}

std::string pipeWords(const std::string& diameter, const std::string& wall, const std::string& material,
                      const std::string& medium, const std::string& ambient)
{
    return "D×s = " + diameter + "×" + wall + " mm，材质 " + material + "，介质温度 " + medium + " ℃，环境温度 " +
           ambient + " ℃";
}

// Input may be any of the three calculators' inputs; only its diameter, wall, material, medium and
// ambient texts are read. along and across are taken by value and moved into the offer after the
// label has used them, so the label must be built first.
template <class Input>
ElasticOffer offerOf(const Input& input, std::string along, std::string across, const std::string& anchor,
                     const std::string& calculation)
{
    ElasticOffer offer;
    offer.label = anchor + "：" + forces(along, across);
    offer.source = calculation + "（" +
                   pipeWords(input.diameter, input.wall, input.material, input.medium, input.ambient) + "）的" + anchor;
    offer.along = std::move(along);
    offer.across = std::move(across);
    offer.diameter = input.diameter;
    offer.wall = input.wall;
    offer.material = input.material;
    offer.medium = input.medium;
    offer.ambient = input.ambient;
    return offer;
}

// Two numeric texts compare by value, so "100" and "100.0" agree; if either is not a number, the
// raw texts must match exactly.
bool sameText(const std::string& a, const std::string& b)
{
    const std::optional<double> x = parseNumber(a);
    const std::optional<double> y = parseNumber(b);
    return x && y ? *x == *y : a == b;
}

}  // namespace

std::vector<ElasticOffer> elasticOffers(const LBendInput& input, const LBendResult& result)
{
    const std::string calculation = "L型补偿计算 L1 = " + input.l1 + " m，L2 = " + input.l2 + " m，Fx = " + result.fx +
                                    " Kgf，Fy = " + result.fy + " Kgf";
    // The L2-end anchor takes Fx along and the L1-end anchor the same two magnitudes swapped. The
    // caption keeps the signed texts, while the offered forces drop the sign.
    return {offerOf(input, magnitude(result.fx), magnitude(result.fy), "L型补偿 L2端固定支架", calculation),
            offerOf(input, magnitude(result.fy), magnitude(result.fx), "L型补偿 L1端固定支架", calculation)};
}

std::vector<ElasticOffer> elasticOffers(const ZBendInput& input, const ZBendResult& result)
{
    const std::string calculation = "Z型补偿计算 L1 = " + input.l1 + " m，L2 = " + input.l2 + " m，L3 = " + input.l3 +
                                    " m，Fx = " + result.fx + " Kgf，Fy = " + result.fy + " Kgf";
    return {offerOf(input, magnitude(result.fx), magnitude(result.fy), "Z型补偿 固定支架", calculation)};
}

std::vector<ElasticOffer> elasticOffers(const SquareLoopInput& input, const SquareLoopResult& result)
{
    const std::string calculation = "方形补偿器计算 L = " + input.l + " m，L1 = " + input.l1 + " m，B = " + input.b +
                                    " m，H = " + input.h + " m，冷紧系数 " + input.coldSpring + "，Fx = " + result.fx +
                                    " Kgf";
    // A square loop's anchor has no force across, so the across text is the literal "0".
    return {offerOf(input, magnitude(result.fx), "0", "方形补偿器 固定支架", calculation)};
}

// Compares the five pipe and temperature fields in a fixed order, so the names come out in that
// order. A separator "、" goes only between names, never before the first.
std::string offerDifferences(const ElasticOffer& offer, const AnchorInput& anchor)
{
    const struct {
        const std::string& theirs;
        const std::string& ours;
        AnchorField field;
    } pairs[] = {{offer.diameter, anchor.diameter, AnchorField::Diameter},
                 {offer.wall, anchor.wall, AnchorField::Wall},
                 {offer.material, anchor.material, AnchorField::Material},
                 {offer.medium, anchor.medium, AnchorField::Medium},
                 {offer.ambient, anchor.ambient, AnchorField::Ambient}};
    std::string names;
    for (const auto& pair : pairs)
        if (!sameText(pair.theirs, pair.ours))
            names += (names.empty() ? "" : "、") + std::string(anchorFieldSpec(pair.field).name);
    return names;
}

}  // namespace natcomp
