#include "modules/dianbujisuan.h"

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

// Forces at the elastic centre from the line's second moments and the free
// thermal displacement: the bracket times E, times 10^6, times I, divided by
// Det and then by 10^6.
double force(double bracket, double e, double i, double det)
{
    return bracket * e * 1e6 * i / det / 1e6;
}

}  // namespace

void fxtuili(Value& fx, Value& fy, float l1, float h, float b, float l, float tMedium, float tAmbient,
             Value e, Value i, Value alpha, Value k)
{
    const float ls = 2 * l1 + 2 * h + b;
    const float moment = (h + b) * h;
    const float yc = moment / ls;
    const double ix = std::pow(h, 2.0) * (0.6667 * h + b) - ls * std::pow(yc, 2.0);
    const float dt = tMedium - tAmbient;
    const double dx = toDouble(alpha) * toDouble(k) * 1e-4 * dt * l;
    fx = toDouble(e) * dx * 1e6 * toDouble(i) / ix / 1e6;
    fy = 0.0;
}

void ltuili(Value& fx, Value& fy, float l1, float l2, float tMedium, float tAmbient, Value e, Value i, Value alpha)
{
    const float ls = l1 + l2;
    const double xc = std::pow(l2, 2.0) / 2 / ls;
    const double yc = std::pow(l1, 2.0) / 2 / ls;
    const double ix = std::pow(l1, 3.0) / 3 - ls * std::pow(yc, 2.0);
    const double iy = std::pow(l2, 3.0) / 3 - ls * std::pow(xc, 2.0);
    const double ixy = -ls * xc * yc;
    const float dt = tMedium - tAmbient;
    const double unit = 1e-4 * toDouble(alpha) * dt;
    const double dx = unit * l2;
    const double dy = -(unit * l1);
    const double det = ix * iy - std::pow(ixy, 2.0);
    const double modulus = toDouble(e);
    const double section = toDouble(i);
    fx = force(iy * dx + ixy * dy, modulus, section, det);
    fy = force(ix * dy + ixy * dx, modulus, section, det);
}

void ztuili(Value& fx, Value& fy, float l1, float l2, float l3, float sx, float tMedium, float tAmbient, Value e,
            Value i, Value alpha)
{
    const float ls = l1 + l2 + l3;
    const float xc = held((std::pow(l3, 2.0) - std::pow(l1, 2.0)) / 2 / ls);
    const float yc = held((std::pow(l2, 2.0) * 0.5 + l2 * l3) / ls);
    const float ix = held(std::pow(l2, 3.0) / 3 + std::pow(l2, 2.0) * l3 - ls * std::pow(yc, 2.0));
    const float iy = held((std::pow(l1, 3.0) / 3 + std::pow(l3, 3.0) / 3) - ls * std::pow(xc, 2.0));
    const float ixy = held(std::pow(l3, 2.0) * l2 * 0.5 - ls * xc * yc);
    const float dt = tMedium - tAmbient;
    const double unit = 1e-4 * toDouble(alpha) * dt;
    const double dx = unit * sx;
    const double dy = unit * l2;
    const double det = static_cast<double>(ix) * iy - std::pow(ixy, 2.0);
    const double modulus = toDouble(e);
    const double section = toDouble(i);
    fx = force(iy * dx + ixy * dy, modulus, section, det);
    fy = force(ix * dy + ixy * dx, modulus, section, det);
}

}  // namespace natcomp
