#pragma once

#include "core/analysis/PlaneAnalysis.h"

#include <QJsonObject>

namespace natcomp {

// The "analysis" object of a case's JSON: the elastic centre, the points of
// the line from A to B with their moment (kgf·m), bend factor and stress
// (MPa), the largest stress, the section modulus (cm³), σA (null until both
// allowables are given) and the stress verdict; numbers unrounded.
QJsonObject analysisObject(const PlaneAnalysis& analysis);

}  // namespace natcomp
