#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>

namespace natcomp {

// What the drawing of a plane layout shows, in the procedure's axes (m).
struct PicturePoint {
    QString name;
    double x = 0;
    double y = 0;
    bool anchor = false;      // an end of the line (an anchor or a guide), else a corner
    bool emphasised = false;  // the point of the largest |M|
};

// An anchor with the loads that the pipe exerts on it: arrows in their
// sense, the figures written beside it.
struct PictureAnchor {
    QString name;
    double x = 0;
    double y = 0;
    double fx = 0;  // for the arrows' senses
    double fy = 0;
    double m = 0;
    QString loads;  // the figures, one a line
};

struct PlanePicture {
    QList<PicturePoint> points;  // the line from end to end
    QStringList legLabels;       // one per leg between consecutive points
    double xc = 0;               // elastic centre
    double yc = 0;
    double fx = 0;  // thrust at the centre (kgf), for the arrows' directions
    double fy = 0;
    QString fxLabel;
    QString fyLabel;
    bool yDown = false;  // y drawn downwards, as the screen's picture of the layout has it
    // The line's ends are guides (G1, G2): the anchors stand further out on
    // guided straight runs, and a dimension line gives the span between them.
    bool guided = false;
    QList<PictureAnchor> anchors;  // the anchors, where the line's ends are not guides at them
    QString spanLabel;             // the anchors' span, drawn as a dimension line when not empty
};

// What the isometric drawing of a spatial run shows (m).
struct SpatialPicturePoint {
    QString name;
    double x = 0;
    double y = 0;
    double z = 0;
};

// A support of a route with the force the pipe exerts on it (kgf), for the
// arrows' senses at an anchor.
struct SpatialPictureSupport {
    enum class Kind { Anchor, Guide, Rest };
    QString name;
    Kind kind = Kind::Anchor;
    double x = 0;
    double y = 0;
    double z = 0;
    double fx = 0;
    double fy = 0;
    double fz = 0;
    QString loads;  // written beside an anchor, one figure a line
};

struct SpatialPicture {
    QList<SpatialPicturePoint> nodes;  // the start, then one node per leg
    QString straightLabel;             // beside the dashed line U; none: U is not drawn
    // The route analysis, when there is one: the supports (the end anchors
    // included) and the point of the largest stress, its text as its name.
    QList<SpatialPictureSupport> supports;
    std::optional<SpatialPicturePoint> largest;
};

using LayoutPicture = std::variant<PlanePicture, SpatialPicture>;

// Where a drawing put its texts and what no text may cover: the scale bar
// and the dimension lines (in the painter's units).
struct DrawingMarks {
    QList<QRectF> texts;
    QStringList words;  // the text of each, in the same order
    QList<QRectF> keepClear;
};

}  // namespace natcomp
