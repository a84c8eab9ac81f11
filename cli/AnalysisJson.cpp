/*
 * Turns a plane analysis into the JSON object the header describes. Each analysed point becomes
 * one object, in the order of a.points, and the elastic centre, largest stress, section modulus,
 * σA and verdict text follow at the top level.
 */
#include "cli/AnalysisJson.h"

#include "core/analysis/Units.h"

#include <QJsonArray>
#include <QString>

namespace natcomp {

QJsonObject analysisObject(const PlaneAnalysis& a)
{
    // Only each point's stress is scaled, by kMpaPerKgfCm2. Every other number goes out as the
    // analysis holds it.
    QJsonArray points;
    for (const PointAnalysis& p : a.points)
        points.append(QJsonObject{{QLatin1String("name"), QString::fromStdString(p.point.name)},
                                  {QLatin1String("x"), p.point.x},
                                  {QLatin1String("y"), p.point.y},
                                  {QLatin1String("moment_kgfm"), p.moment},
                                  {QLatin1String("sif"), p.sif},
                                  {QLatin1String("stress_mpa"), p.stress * kMpaPerKgfCm2}});
    // An unset allowable becomes JSON null rather than a number, so a reader can tell "not given"
    // from zero.
    return QJsonObject{
        {QLatin1String("xc"), a.xc},
        {QLatin1String("yc"), a.yc},
        {QLatin1String("points"), points},
        {QLatin1String("max_stress_mpa"), a.maxStress},
        {QLatin1String("section_modulus_cm3"), a.sectionModulus},
        {QLatin1String("allowable_mpa"), a.allowable ? QJsonValue(*a.allowable) : QJsonValue(QJsonValue::Null)},
        {QLatin1String("stress_verdict"), QString::fromStdString(a.verdict.text)}};
}

}  // namespace natcomp
