#include "core/modules/dianbujisuan.h"

#include <cmath>
#include <limits>

namespace natcomp {

namespace {

// A value held in single precision. A magnitude beyond the single range is
// held as infinity, so that the forces come out infinite or undefined and the
// calling screen reports them.
float held(double value)
{
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// A force at the elastic centre from the line's second moments and the free
// thermal displacement: the bracket times E, times 10^6, times I, divided by
// Det and then by 10^6.
double force(double bracket, double e, double i, double det) { return bracket * e * 1e6 * i / det / 1e6; }

// Both forces of a bend by the general formula.
Forces bendForces(const ElasticCentre& c, double e, double i)
{
    return {force(c.iy * c.dx + c.ixy * c.dy, e, i, c.det), force(c.ix * c.dy + c.ixy * c.dx, e, i, c.det), c};
}

}  // namespace

Forces fxtuili(float l1, float h, float b, float l, float tMedium, float tAmbient, double e, double i, double alpha,
               double k)
{
    ElasticCentre c;
    const float ls = 2 * l1 + 2 * h + b;
    const float moment = (h + b) * h;
    const float yc = moment / ls;
    c.ls = ls;
    c.xc = l1 + static_cast<double>(b) / 2;
    c.yc = yc;
    c.ix = std::pow(h, 2.0) * (0.6667 * h + b) - ls * std::pow(yc, 2.0);
    const float dt = tMedium - tAmbient;
    c.dx = alpha * k * 1e-4 * dt * l;
    return {e * c.dx * 1e6 * i / c.ix / 1e6, 0.0, c};
}

Forces ltuili(float l1, float l2, float tMedium, float tAmbient, double e, double i, double alpha)
{
    ElasticCentre c;
    const float ls = l1 + l2;
    c.ls = ls;
    c.xc = std::pow(l2, 2.0) / 2 / ls;
    c.yc = std::pow(l1, 2.0) / 2 / ls;
    c.ix = std::pow(l1, 3.0) / 3 - ls * std::pow(c.yc, 2.0);
    c.iy = std::pow(l2, 3.0) / 3 - ls * std::pow(c.xc, 2.0);
    c.ixy = -ls * c.xc * c.yc;
    const float dt = tMedium - tAmbient;
    const double unit = 1e-4 * alpha * dt;
    c.dx = unit * l2;
    c.dy = -(unit * l1);
    c.det = c.ix * c.iy - std::pow(c.ixy, 2.0);
    return bendForces(c, e, i);
}

Forces ztuili(float l1, float l2, float l3, float sx, float tMedium, float tAmbient, double e, double i, double alpha)
{
    ElasticCentre c;
    const float ls = l1 + l2 + l3;
    const float xc = held((std::pow(l3, 2.0) - std::pow(l1, 2.0)) / 2 / ls);
    const float yc = held((std::pow(l2, 2.0) * 0.5 + l2 * l3) / ls);
    const float ix = held(std::pow(l2, 3.0) / 3 + std::pow(l2, 2.0) * l3 - ls * std::pow(yc, 2.0));
    const float iy = held((std::pow(l1, 3.0) / 3 + std::pow(l3, 3.0) / 3) - ls * std::pow(xc, 2.0));
    const float ixy = held(std::pow(l3, 2.0) * l2 * 0.5 - ls * xc * yc);
    c.ls = ls;
    c.xc = xc;
    c.yc = yc;
    c.ix = ix;
    c.iy = iy;
    c.ixy = ixy;
    const float dt = tMedium - tAmbient;
    const double unit = 1e-4 * alpha * dt;
    c.dx = unit * sx;
    c.dy = unit * l2;
    c.det = static_cast<double>(ix) * iy - std::pow(ixy, 2.0);
    return bendForces(c, e, i);
}

}  // namespace natcomp
