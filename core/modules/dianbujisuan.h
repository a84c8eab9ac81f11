#pragma once

namespace natcomp {

// Elastic-centre thrust procedures. Inputs: lengths in m and temperatures
// in °C as single-precision numbers, E (10^6 kgf/cm²), I (cm⁴) and α
// (10^-6 per °C) as double-precision numbers.

// What a procedure formed on its way to the forces, as it held them: the
// developed length Ls (m), the elastic centre xc, yc (m), the line's second
// moments about it Ix, Iy, Ixy (m³), Det = Ix·Iy − Ixy² (m⁶) and the free
// thermal displacement ΔX, ΔY (cm). The square loop forms only Ls, yc, Ix
// and ΔX: its centre lies on the loop's centre line, xc = L1 + B/2, and Ixy
// and ΔY are zero; it needs neither Iy nor Det, which it leaves at zero.
struct ElasticCentre {
    double ls = 0;
    double xc = 0;
    double yc = 0;
    double ix = 0;
    double iy = 0;
    double ixy = 0;
    double det = 0;
    double dx = 0;
    double dy = 0;
};

// The thrust at the elastic centre (kgf) and the terms it came from.
struct Forces {
    double fx = 0;
    double fy = 0;
    ElasticCentre centre;
};

// Square expansion loop; fy is always 0. k is the cold-spring coefficient.
Forces fxtuili(float l1, float h, float b, float l, float tMedium, float tAmbient, double e, double i, double alpha,
               double k);

// L-shaped bend: l1 along y, l2 along x.
Forces ltuili(float l1, float l2, float tMedium, float tAmbient, double e, double i, double alpha);

// Z-shaped bend: parallel arms l1 and l3 joined by l2; sx is the span l1 + l3.
Forces ztuili(float l1, float l2, float l3, float sx, float tMedium, float tAmbient, double e, double i, double alpha);

}  // namespace natcomp
