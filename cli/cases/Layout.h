#pragma once

#include "cli/cases/Field.h"

#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// The layouts a case can be: one per calculator screen, the loop chart, and
// the route analysis of a line between two anchors.
enum class Layout { LBend, ZBend, Loop, Spatial, Chart, Anchor, Route };

// One input of a layout. A required input must be given; one left out
// takes the text its screen starts with, or stays without a text when it has
// none (the square loop's nominal diameter, which only its spatial check
// asks for).
struct LayoutInput {
    Field field;
    bool required = false;
    const char* initialText = nullptr;
};

// What the command line knows of a layout: its name, its inputs, the keys
// of its results and how its screen shows them as plain lines.
struct LayoutSpec {
    Layout layout;
    const char* name;                 // "lbend" …
    const char* title;                // the screen's title
    std::vector<LayoutInput> inputs;  // in the order the help lists them
    std::vector<const char*> resultKeys;
    // One line per label with its captions; "{key}" stands for a result. A
    // line whose result is absent or blank is left out.
    std::vector<std::string> plainLines;
};

const std::vector<LayoutSpec>& layoutSpecs();

// The layout of a name ("lbend", "zbend", "loop", "spatial", "chart", "anchor", "route");
// nullptr for any other text.
const LayoutSpec* layoutNamed(std::string_view name);

// "lbend、zbend、loop、spatial、chart、anchor、route"
std::string layoutNames();

// Every layout's result keys, each once, in the order of the layouts: the
// result columns of a batch written as CSV.
const std::vector<const char*>& allResultKeys();

// The input of a layout for a field; nullptr when the layout does not use it.
const LayoutInput* inputOf(const LayoutSpec& spec, Field field);

}  // namespace natcomp
