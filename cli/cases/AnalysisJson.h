#pragma once

#include "core/analysis/PlaneAnalysis.h"

#include <QJsonObject>

namespace natcomp {

// The "analysis" object of a case's JSON: the elastic centre, the points of
// the line from end to end with their moment (kgf·m) of the stress range,
// bend factor and stress (MPa), the largest stress (null where the legs are
// too short for their bends), the section modulus (cm³), σA (null until both
// allowables are given), the stress verdict and the anchors' reactions;
// numbers unrounded. An analysis with a message is {"message"} alone.
QJsonObject analysisObject(const PlaneAnalysis& analysis);

}  // namespace natcomp
