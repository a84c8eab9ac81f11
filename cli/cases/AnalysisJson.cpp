/*
 * Builds the JSON object of a plane analysis from its points, its anchor reactions and its stress
 * summary. Values that are missing, or that mean nothing when the legs are too short, are written
 * as null.
 */
#include "cli/cases/AnalysisJson.h"

#include "core/analysis/Units.h"

#include <QJsonArray>
#include <QString>

namespace natcomp {

namespace {

QJsonValue orNull(const std::optional<double>& value)
{
    // An absent allowable is written as JSON null instead of a number.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QJsonObject analysisObject(const PlaneAnalysis& a)
{
    // A message replaces every other key.
    if (!a.message.empty())
        return QJsonObject{{QLatin1String("message"), QString::fromStdString(a.message)}};
    QJsonArray points;
    // Points keep the order of a.points. Each stress is scaled by kMpaPerKgfCm2, unless the legs
    // are too short, in which case it is null.
    for (const PointAnalysis& p : a.points)
        points.append(
            QJsonObject{{QLatin1String("name"), QString::fromStdString(p.point.name)},
                        {QLatin1String("x"), p.point.x},
                        {QLatin1String("y"), p.point.y},
                        {QLatin1String("moment_kgfm"), p.moment},
                        {QLatin1String("sif"), p.sif},
                        {QLatin1String("stress_mpa"),
                         a.legsTooShort ? QJsonValue(QJsonValue::Null) : QJsonValue(p.stress * kMpaPerKgfCm2)}});
    QJsonArray anchors;
    // A reaction in any state other than operating is written as "installation".
    for (const AnchorReaction& r : a.reactions)
        anchors.append(QJsonObject{{QLatin1String("name"), QString::fromStdString(r.name)},
                                   {QLatin1String("case"), r.state == AnchorReaction::State::Operating
                                                               ? QLatin1String("operating")
                                                               : QLatin1String("installation")},
                                   {QLatin1String("fx_kgf"), r.fx},
                                   {QLatin1String("fy_kgf"), r.fy},
                                   {QLatin1String("m_kgfm"), r.m}});
    // max_stress_mpa follows the same too-short-legs null rule as the points' stresses.
    return QJsonObject{
        {QLatin1String("xc"), a.xc},
        {QLatin1String("yc"), a.yc},
        {QLatin1String("points"), points},
        {QLatin1String("max_stress_mpa"), a.legsTooShort ? QJsonValue(QJsonValue::Null) : QJsonValue(a.maxStress)},
        {QLatin1String("section_modulus_cm3"), a.sectionModulus},
        {QLatin1String("allowable_mpa"), orNull(a.allowable)},
        {QLatin1String("stress_verdict"), QString::fromStdString(a.verdict.text)},
        {QLatin1String("anchors"), anchors}};
}

}  // namespace natcomp
