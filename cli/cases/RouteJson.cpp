/*
 * Writes the route analysis as compact JSON by appending to one string. appendMember places
 * commas, keys and numbers; appendAnchor writes an anchor's six loads and its name; appendNode
 * writes a node's members. Keys are written in alphabetical order.
 */
#include "cli/cases/RouteJson.h"

#include "cli/cases/JsonNumber.h"
#include "cli/cases/JsonText.h"

#include <string_view>
#include <utility>

namespace natcomp {

namespace {

// Appends "key":number, after a comma unless it is the first of its object.
void appendMember(std::string& out, std::string_view key, double value, bool first = false)
{
    // Only the first member of an object passes first = true; every other member is preceded by a
    // comma.
    if (!first)
        out += ',';
    appendJsonString(out, key);
    out += ':';
    appendJsonNumber(out, value);
}

void appendAnchor(std::string& out, const RouteSupportLoad& load)
{
    // Every anchor is labelled "operating", and the "case" key opens the object, so every later
    // member takes a leading comma.
    out += "{\"case\":\"operating\"";
    const std::pair<std::string_view, double> figures[] = {{"fx_kgf", load.force.x},   {"fy_kgf", load.force.y},
                                                           {"fz_kgf", load.force.z},   {"mx_kgfm", load.moment.x},
                                                           {"my_kgfm", load.moment.y}, {"mz_kgfm", load.moment.z}};
    for (const auto& [key, value] : figures)
        appendMember(out, key, value);
    out += ",\"name\":";
    appendJsonString(out, load.name);
    out += '}';
}

void appendNode(std::string& out, const RouteNodeResult& node)
{
    appendMember(out, "dx_mm", node.movement.x, true);
    appendMember(out, "dy_mm", node.movement.y);
    appendMember(out, "dz_mm", node.movement.z);
    out += ",\"name\":";
    appendJsonString(out, node.name);
    appendMember(out, "sif", node.sif);
    appendMember(out, "stress_mpa", node.stress);
    appendMember(out, "x", node.position.x);
    appendMember(out, "y", node.position.y);
    appendMember(out, "z", node.position.z);
}

}  // namespace

void appendRouteJson(std::string& out, const RouteResult& route)
{
    out += "{\"allowable_mpa\":";
    if (route.allowable)
        appendJsonNumber(out, *route.allowable);
    else
        out += "null";
    out += ",\"anchors\":[";
    bool first = true;
    for (const RouteSupportLoad& load : route.supports) {
        // Only supports marked as anchors are listed; skipped supports leave no comma behind.
        if (!load.support.anchor)
            continue;
        // exchange returns the old flag and clears it, so no comma comes before the first anchor
        // written.
        if (!std::exchange(first, false))
            out += ',';
        appendAnchor(out, load);
    }
    out += ']';
    // A non-finite maximum stress comes out as null through appendJsonNumber.
    appendMember(out, "max_stress_mpa", route.maxStress);
    out += ",\"nodes\":[";
    for (std::size_t i = 0; i < route.nodes.size(); ++i) {
        // A comma comes before every node object except the first.
        out += i > 0 ? ",{" : "{";
        appendNode(out, route.nodes[i]);
        out += '}';
    }
    out += "],\"stress_verdict\":";
    appendJsonString(out, route.verdict.text);
    out += '}';
}

}  // namespace natcomp
