#pragma once
// The closed-form annular plate that the helix plate sizing is checked against.
#include <cmath>

// The radial moment at the shaft of an annular plate clamped at ro and free
// at a under a uniform pressure q, solved from its boundary conditions. With
// the slope theta = A r + B / r + (q/D)(a^2 r ln r / 4 - a^2 r / 8 - r^3 / 16)
// (the shear at r is q (a^2 - r^2) / (2 r)) and
// Mr = D (A (1 + nu) + B (nu - 1) / r^2) + q (a^2 (1 + nu) ln r / 4 + a^2 (1 - nu) / 8 - r^2 (3 + nu) / 16),
// theta(ro) = 0 and Mr(a) = 0 give two linear equations in D A and D B.
inline double ClampedFreeMomentAtShaft(double a, double ro, double nu, double q) {
    const auto thetaP = [&](double r) { return q * (a * a * r * std::log(r) / 4.0 - a * a * r / 8.0 - r * r * r / 16.0); };
    const auto mP = [&](double r) {
        return q * (a * a * (1.0 + nu) * std::log(r) / 4.0 + a * a * (1.0 - nu) / 8.0 - r * r * (3.0 + nu) / 16.0);
    };
    // ro X + Y / ro = -thetaP(ro); (1 + nu) X + (nu - 1) Y / a^2 = -mP(a), X = D A, Y = D B.
    const double a11 = ro, a12 = 1.0 / ro, b1 = -thetaP(ro);
    const double a21 = 1.0 + nu, a22 = (nu - 1.0) / (a * a), b2 = -mP(a);
    const double det = a11 * a22 - a12 * a21;
    const double X = (b1 * a22 - a12 * b2) / det;
    const double Y = (a11 * b2 - a21 * b1) / det;
    return std::fabs(X * (1.0 + nu) + Y * (nu - 1.0) / (ro * ro) + mP(ro));
}


// The thickness whose plastic moment phi Fy t^2 / 4 equals that moment.
inline double ClampedFreeThickness(double a, double ro, double q, double Fy, bool factored) {
    return std::sqrt(4.0 * ClampedFreeMomentAtShaft(a, ro, 0.3, q) / ((factored ? 0.9 : 0.5) * Fy));
}
