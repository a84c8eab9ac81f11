/*
 * Answers questions about a Calculation through std::visit, so each answer is fixed at compile
 * time per alternative. kPlane picks out the three plane alternatives, and isPlane,
 * outsideDiameterOf and elasticOffersOf all rely on it, which keeps them in agreement. A new
 * Calculation alternative needs each visitor checked, since layoutOf's final branch maps every
 * unlisted type to Anchor.
 */
#include "core/roads/CalculationQuestions.h"

#include <type_traits>

namespace natcomp {

namespace {

// Variable template true for the L-bend, the Z-bend and the loop. It is the one list behind the
// three plane answers.
template <class C>
constexpr bool kPlane = std::is_same_v<C, LBendCalculation> || std::is_same_v<C, ZBendCalculation> ||
                        std::is_same_v<C, SquareLoopCalculation>;

}  // namespace

Layout layoutOf(const Calculation& calculation)
{
    return std::visit(
        [](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            // Each if constexpr branch returns a Layout, so the lambda has one return type for
            // every alternative.
            if constexpr (std::is_same_v<C, LBendCalculation>)
                return Layout::LBend;
            else if constexpr (std::is_same_v<C, ZBendCalculation>)
                return Layout::ZBend;
            else if constexpr (std::is_same_v<C, SquareLoopCalculation>)
                return Layout::Loop;
            else if constexpr (std::is_same_v<C, SpatialCalculation>)
                return Layout::Spatial;
            else
                return Layout::Anchor;
        },
        calculation);
}

// The sheet's name comes from the layout table's shortName, not from this file.
std::string layoutNameOf(const Calculation& calculation) { return layoutSpec(layoutOf(calculation)).shortName; }

bool isPlane(const Calculation& calculation)
{
    return std::visit([](const auto& c) { return kPlane<std::decay_t<decltype(c)>>; }, calculation);
}

std::optional<PipeInputTexts> pipeInputsOf(const Calculation& calculation)
{
    return std::visit(
        [](const auto& c) -> std::optional<PipeInputTexts> {
            using C = std::decay_t<decltype(c)>;
            // Every alternative other than the anchor must have input.material, medium and
            // ambient, or this branch does not compile.
            if constexpr (std::is_same_v<C, AnchorCalculation>)
                return std::nullopt;
            else
                return PipeInputTexts{c.input.material, c.input.medium, c.input.ambient};
        },
        calculation);
}

std::optional<double> outsideDiameterOf(const Calculation& calculation)
{
    return std::visit(
        [](const auto& c) -> std::optional<double> {
            // Only plane results carry basis.pipe, which is why the test uses kPlane.
            if constexpr (kPlane<std::decay_t<decltype(c)>>)
                return c.result.basis.pipe.outsideDiameter;
            else
                return std::nullopt;
        },
        calculation);
}

std::vector<ElasticOffer> elasticOffersOf(const Calculation& calculation)
{
    return std::visit(
        [](const auto& c) -> std::vector<ElasticOffer> {
            if constexpr (kPlane<std::decay_t<decltype(c)>>)
                return elasticOffers(c.input, c.result);
            else
                return {};
        },
        calculation);
}

}  // namespace natcomp
