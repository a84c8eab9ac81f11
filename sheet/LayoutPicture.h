#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace natcomp {

// What the drawing of a plane layout shows, in the procedure's axes (m).
struct PicturePoint {
    QString name;
    double x = 0;
    double y = 0;
    bool anchor = false;      // a fixed point, else a corner
    QString note;             // written beside the point (its moment)
    bool emphasised = false;  // the point of the largest |M|
};

struct PlanePicture {
    QList<PicturePoint> points;  // the line from A to B
    QStringList legLabels;       // one per leg between consecutive points
    double xc = 0;               // elastic centre
    double yc = 0;
    double fx = 0;  // thrust at the centre (kgf), for the arrows' directions
    double fy = 0;
    QString fxLabel;
    QString fyLabel;
};

// What the isometric drawing of a spatial run shows (m).
struct SpatialPicturePoint {
    QString name;
    double x = 0;
    double y = 0;
    double z = 0;
};

struct SpatialPicture {
    QList<SpatialPicturePoint> nodes;  // the start, then one node per leg
    QString straightLabel;             // beside the dashed line U
};

using LayoutPicture = std::variant<PlanePicture, SpatialPicture>;

}  // namespace natcomp
