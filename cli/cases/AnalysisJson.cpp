#include "cli/cases/AnalysisJson.h"

#include "cli/cases/JsonNumber.h"
#include "cli/cases/JsonText.h"
#include "core/analysis/Units.h"

#include <QByteArray>
#include <QJsonDocument>

namespace natcomp {

namespace {

// Appends ,"key": (or "key": for the first of an object).
void appendKey(std::string& out, const char* key, bool first = false)
{
    if (!first)
        out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void appendNumberOrNull(std::string& out, bool present, double value)
{
    if (present)
        appendJsonNumber(out, value);
    else
        out += "null";
}

void appendAnchors(std::string& out, const std::vector<AnchorReaction>& reactions)
{
    out += '[';
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const AnchorReaction& r = reactions[i];
        out += i > 0 ? ",{" : "{";
        appendKey(out, "case", true);
        out += r.state == AnchorReaction::State::Operating ? "\"operating\"" : "\"installation\"";
        appendKey(out, "fx_kgf");
        appendJsonNumber(out, r.fx);
        appendKey(out, "fy_kgf");
        appendJsonNumber(out, r.fy);
        appendKey(out, "m_kgfm");
        appendJsonNumber(out, r.m);
        appendKey(out, "name");
        appendJsonString(out, r.name);
        out += '}';
    }
    out += ']';
}

void appendPoints(std::string& out, const PlaneAnalysis& a)
{
    out += '[';
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const PointAnalysis& p = a.points[i];
        out += i > 0 ? ",{" : "{";
        appendKey(out, "moment_kgfm", true);
        appendJsonNumber(out, p.moment);
        appendKey(out, "name");
        appendJsonString(out, p.point.name);
        appendKey(out, "sif");
        appendJsonNumber(out, p.sif);
        appendKey(out, "stress_mpa");
        appendNumberOrNull(out, !a.legsTooShort, p.stress * kMpaPerKgfCm2);
        appendKey(out, "x");
        appendJsonNumber(out, p.point.x);
        appendKey(out, "y");
        appendJsonNumber(out, p.point.y);
        out += '}';
    }
    out += ']';
}

}  // namespace

void appendAnalysis(std::string& out, const PlaneAnalysis& a)
{
    if (!a.message.empty()) {
        out += '{';
        appendKey(out, "message", true);
        appendJsonString(out, a.message);
        out += '}';
        return;
    }
    out += '{';
    appendKey(out, "allowable_mpa", true);
    appendNumberOrNull(out, a.allowable.has_value(), a.allowable.value_or(0));
    appendKey(out, "anchors");
    appendAnchors(out, a.reactions);
    appendKey(out, "max_stress_mpa");
    appendNumberOrNull(out, !a.legsTooShort, a.maxStress);
    appendKey(out, "points");
    appendPoints(out, a);
    appendKey(out, "section_modulus_cm3");
    appendJsonNumber(out, a.sectionModulus);
    appendKey(out, "stress_verdict");
    appendJsonString(out, a.verdict.text);
    appendKey(out, "xc");
    appendJsonNumber(out, a.xc);
    appendKey(out, "yc");
    appendJsonNumber(out, a.yc);
    out += '}';
}

QJsonObject analysisObject(const PlaneAnalysis& analysis)
{
    std::string text;
    appendAnalysis(text, analysis);
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

}  // namespace natcomp
