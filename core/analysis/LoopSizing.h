#pragma once

#include "core/analysis/PlaneAnalysis.h"
#include "core/analysis/StressCheck.h"
#include "core/roads/SquareLoopRoad.h"

#include <optional>
#include <string>

namespace natcomp {

// What the sizing of a square loop starts from: the texts of the square-loop
// screen but H and B, the stress check's inputs and the shape ratio B/H.
struct LoopSizingInput {
    std::string l;           // anchor to anchor (m)
    std::string l1;          // guide to the nearer leg (m); left empty, the loop sits in the middle
    std::string coldSpring;  // k
    std::string medium;      // °C
    std::string ambient;     // °C
    std::string diameter;    // D (mm)
    std::string wall;        // s (mm)
    std::string material;
    StressInput stress;  // R, N, [σ]c, [σ]h
    std::string ratio;   // B/H; left empty, 0.5
    // DN (mm) of the spatial compensation criterion, as the square-loop
    // screen's input box takes it; left empty, the criterion does not apply.
    std::string nominalDiameter{};
};

// The sizing of the loop a square-loop calculation was made for: its texts
// (L1 as typed there), the stress check's inputs, the ratio and, when the
// calculation applied the spatial criterion, its nominal diameter.
LoopSizingInput loopSizingInput(const SquareLoopCalculation& loop, const StressInput& stress, const std::string& ratio);

inline constexpr double kDefaultShapeRatio = 0.5;
inline constexpr double kSmallestShapeRatio = 0.25;
inline constexpr double kLargestShapeRatio = 2;
// H is found in steps of 0.01 m, up to 50 m.
inline constexpr int kHeightStepsPerMetre = 100;
inline constexpr int kLargestHeightSteps = 50 * kHeightStepsPerMetre;

// The ratio B/H as typed: 0.5 when left empty; a text that is not a number,
// or a number outside 0.25 … 2, gives its message.
struct ShapeRatio {
    std::string message;
    double value = kDefaultShapeRatio;
    bool typed = false;
};

ShapeRatio readShapeRatio(const std::string& text);

// The guided-cantilever estimate of the leg length, as a cross-check of the
// sized loop: a leg of length Lg, guided at both ends and moved sideways by
// δ, is stressed σ = 3·E·D·δ / Lg², so Lg = √(3·E·D·δ / σA). Each of the two
// legs takes half the elongation Δ of the stress range.
struct LegCrossCheck {
    double modulus = 0;     // E at t_a (MPa): the lookup's 10^6 kgf/cm² × 10^6 × 0.0980665
    double diameter = 0;    // D (mm)
    double elongation = 0;  // Δ (mm): ΔX of the whole thermal expansion, no cold spring
    double deflection = 0;  // δ = Δ / 2 (mm)
    double legLength = 0;   // Lg (m)
};

// The smallest square loop, H a whole number of 0.01 m and B = (B/H)·H,
// whose largest thermal stress stays within σA and, when a nominal diameter
// is given, whose spatial compensation figure R stays within 20.8 as the
// square-loop screen checks it: either a message (with the ratio as read,
// once it was), or the size with the thrust and the analysis at that size.
// H, B and L1 are the numbers of their general text forms, which the
// square-loop screen reads back as the same single-precision lengths.
struct LoopSizing {
    enum class Governs { Stress, Criterion };
    std::string message;
    ShapeRatio ratio;
    bool middle = false;  // L1 = (L − B) / 2, the loop in the middle
    double h = 0;         // m
    double b = 0;         // m
    double l1 = 0;        // m
    LoopSize size;        // as fxtuili takes it
    PipeConditions pipe;
    Forces forces;                          // the screen's thrust at this size
    PlaneAnalysis analysis;                 // moments and stresses at this size, σA, utilisation
    std::optional<double> nominalDiameter;  // DN, when the criterion applies
    std::optional<double> figure;           // R at this size, when it applies
    Governs governs = Governs::Stress;      // which of the two made H what it is
    std::optional<double> lowerStress;      // largest stress (MPa) of the loop 0.01 m lower, when the stress governs
    bool lowerLegsTooShort = false;         // the loop 0.01 m lower has legs too short for its bends
    std::optional<double> lowerFigure;      // R of the loop 0.01 m lower, when the criterion governs
    LegCrossCheck crossCheck;
};

LoopSizing sizeSquareLoop(const LoopSizingInput& input);

}  // namespace natcomp
