#include "Globals/EQUATION.h"

#include <algorithm>
#include <cmath>

#include "Globals/NUMDEF.h"

namespace {

const double Pi = 3.14159265358979323846;

// Beyond this magnitude x*x would overflow, while x*x +- 1 equals x*x in
// double precision anyway, so sqrt(x*x +- 1) is |x|.
const double HugeArgument = 1e150;

double SqrtSquarePlusOne(double x)
{
    return std::fabs(x) < HugeArgument ? std::sqrt(x * x + 1.0) : std::fabs(x);
}

double SqrtSquareMinusOne(double x)
{
    return std::fabs(x) < HugeArgument ? std::sqrt(x * x - 1.0) : std::fabs(x);
}

// Outputs of a cubic for which no root was found: every root marked complex.
void NoRoots(double* re1, double* re2, double* re3,
             double* im1, double* im2, double* im3)
{
    *re1 = 0.0;
    *re2 = 0.0;
    *re3 = 0.0;
    *im1 = 1.0;
    *im2 = 1.0;
    *im3 = 1.0;
}

// The roots by the closed form of the depressed cubic, in Cubic_eq's slots.
void ClosedFormCubic(double p, double q, double r,
                     double* re1, double* re2, double* re3,
                     double* im1, double* im2, double* im3)
{
    // Depressed cubic t^3 + a t + b = 0 with t = z + p/3.
    const double a = (3.0 * q - p * p) * (1.0 / 3.0);
    const double b = (2.0 * p * p * p - 9.0 * p * q + 27.0 * r) * (1.0 / 27.0);

    const double sqrt3 = std::sqrt(3.0);
    double t1re = 0.0, t2re = 0.0, t3re = 0.0;
    double t1im = 0.0, t2im = 0.0, t3im = 0.0;

    if (a == 0.0) {
        // t^3 = -b: a triple root at 0 (the critical point of a cubic
        // equation of state), otherwise the real cube root and its pair.
        t1re = std::cbrt(-b);
        t2re = -0.5 * t1re;
        t3re = t2re;
        t2im = -0.5 * sqrt3 * t1re;
        t3im = -t2im;
    } else if (b == 0.0) {
        // t (t^2 + a) = 0: the root 0 with +-sqrt(-a), or with the pair +-i sqrt(a).
        if (a < 0.0) {
            t2re = -std::sqrt(-a);
            t3re = std::sqrt(-a);
        } else {
            t2im = -std::sqrt(a);
            t3im = std::sqrt(a);
        }
    } else if (a > 0.0) {
        // One real root and a complex pair (hyperbolic form).
        const double m = 2.0 * std::sqrt(a / 3.0);
        const double x = 3.0 * b / (a * m);
        // x + sqrt(x^2 + 1); for negative x written as 1/(sqrt(x^2 + 1) - x),
        // which is the same number without the cancellation that would
        // leave 0 for large |x|.
        const double h = SqrtSquarePlusOne(x);
        double y = x >= 0.0 ? x + h : 1.0 / (h - x);
        if (y < 0.0)
            y = -y;
        const double u = std::pow(y, 1.0 / 3.0);
        const double v = std::pow(y, -1.0 / 3.0);
        const double w = 0.25 * m * (u - v);
        const double s = 0.25 * sqrt3 * m * (u + v);
        t1re = -2.0 * w;
        t2re = w;
        t2im = -s;
        t3re = w;
        t3im = s;
    } else if (a < 0.0) {
        const double m = 2.0 * std::sqrt(-a / 3.0);
        const double x = 3.0 * b / (2.0 * a * std::sqrt(-a / 3.0));
        if (x > 1.0) {
            // One real root, complex pair.
            const double y = x + SqrtSquareMinusOne(x);
            const double u = std::pow(y, 1.0 / 3.0);
            const double v = std::pow(y, -1.0 / 3.0);
            const double w = -0.25 * m * (u + v);
            const double s = 0.25 * sqrt3 * m * (u - v);
            t1re = -2.0 * w;
            t2re = w;
            t2im = -s;
            t3re = w;
            t3im = s;
        } else if (x < -1.0) {
            // One real root, complex pair.
            const double y = -x + SqrtSquareMinusOne(x);
            const double u = std::pow(y, 1.0 / 3.0);
            const double v = std::pow(y, -1.0 / 3.0);
            const double w = 0.25 * m * (u + v);
            const double s = -0.25 * sqrt3 * m * (u - v);
            t1re = -2.0 * w;
            t2re = w;
            t2im = -s;
            t3re = w;
            t3im = s;
        } else if (x >= -1.0 && x <= 1.0) {
            // Three real roots (trigonometric form).
            double theta;
            if (x == 1.0)
                theta = 0.0;
            else if (x == -1.0)
                theta = Pi;
            else
                theta = Pi / 2.0 - std::atan(x / std::sqrt(1.0 - x * x));
            if (theta < 0.0)
                theta = -theta;
            if (theta > Pi)
                theta = 2.0 * Pi - theta;
            t3re = m * std::cos(theta / 3.0);
            t2re = m * std::cos((theta + 2.0 * Pi) / 3.0);
            t1re = m * std::cos((theta + 4.0 * Pi) / 3.0);
        } else {
            NoRoots(re1, re2, re3, im1, im2, im3);
            return;
        }
    } else {
        // Coefficients that are not numbers.
        NoRoots(re1, re2, re3, im1, im2, im3);
        return;
    }

    const double shift = p * (1.0 / 3.0);
    const double out[6] = {t1re - shift, t2re - shift, t3re - shift, t1im, t2im, t3im};
    for (double value : out) {
        if (!std::isfinite(value)) {
            // The closed form ran out of the double range: no usable root.
            NoRoots(re1, re2, re3, im1, im2, im3);
            return;
        }
    }
    *re1 = out[0];
    *re2 = out[1];
    *re3 = out[2];
    *im1 = out[3];
    *im2 = out[4];
    *im3 = out[5];
}

// z^3 + p z^2 + q z + r, evaluated as written: unshifted, so that a root
// small against the others keeps its digits (the depressed form loses them to
// the shift p/3, some 1e11 at the tiny pressures of an equation of state).
double CubicAt(double p, double q, double r, double z)
{
    return ((z + p) * z + q) * z + r;
}

// A real root z0 of the cubic refined by Newton's method on the unshifted
// cubic. Each step must make |f| smaller, or the iterate before it stays: the
// steps end where the root is resolved to the rounding of f (or f is 0), so
// that a start already at the root keeps it and one near a double root, where
// the steps only halve the distance, ends at the best iterate. Never worse
// than the start.
double Polished(double p, double q, double r, double z0)
{
    double z = z0;
    double f = CubicAt(p, q, r, z);
    // From a start near a simple root a few steps; near a double root each
    // step halves the distance, some 50 steps from the closed form's start.
    // |f| falls at every step, so that the bound is never what ends them.
    for (int i = 0; i < 200 && f != 0.0; ++i) {
        const double slope = (3.0 * z + 2.0 * p) * z + q;
        if (!(slope != 0.0)) break;
        const double next = z - f / slope;
        const double fn = CubicAt(p, q, r, next);
        if (!(std::fabs(fn) < std::fabs(f))) break;
        z = next;
        f = fn;
    }
    return z;
}

}  // namespace

void Cubic_eq(double p, double q, double r,
              double* re1, double* re2, double* re3,
              double* im1, double* im2, double* im3)
{
    double re[3], im[3];
    ClosedFormCubic(p, q, r, &re[0], &re[1], &re[2], &im[0], &im[1], &im[2]);
    if (im[0] != 0.0 && im[1] != 0.0 && im[2] != 0.0) {
        NoRoots(re1, re2, re3, im1, im2, im3);
        return;
    }
    // The closed form's largest real root (by magnitude) is right to its
    // relative rounding; its other roots are only right to the rounding of
    // the largest, which leaves nothing of a root 1e9 times smaller. The
    // largest is polished and divided out, and the quadratic left gives the
    // other two.
    int k = -1;
    for (int i = 0; i < 3; ++i)
        if (im[i] == 0.0 && (k < 0 || std::fabs(re[i]) > std::fabs(re[k]))) k = i;
    const double z1 = Polished(p, q, r, re[k]);
    const bool threeReal = im[0] == 0.0 && im[1] == 0.0 && im[2] == 0.0;

    // (z - z1)(z^2 + B z + C): where z1 is at least as large as the other
    // roots (|r| = |z1| |C| <= |z1|^3), C = -r/z1 and B = (C - q)/z1 (from
    // the constant term, the stable division by the largest root); otherwise,
    // and for z1 = 0, B = p + z1 and C = q + B z1 (from the leading term).
    double B, C;
    if (z1 != 0.0 && std::fabs(r) <= std::fabs(z1) * z1 * z1) {
        C = -r / z1;
        B = (C - q) / z1;
    } else {
        B = p + z1;
        C = q + B * z1;
    }
    const double disc = B * B - 4.0 * C;
    // Near a double root the sign of the discriminant is within the rounding
    // of B and C: there the closed form's count of real roots stands.
    const bool nearDouble = std::fabs(disc) <= 1e-12 * (B * B + 4.0 * std::fabs(C));
    const bool realPair = nearDouble ? threeReal : disc > 0.0;
    double out[6];
    if (realPair) {
        // The root of larger magnitude without cancellation, the other from
        // the product C.
        const double s = -0.5 * (B + std::copysign(std::sqrt(std::max(disc, 0.0)), B));
        double z[3] = {z1, Polished(p, q, r, s), Polished(p, q, r, s != 0.0 ? C / s : 0.0)};
        std::sort(z, z + 3);
        out[0] = z[1];
        out[1] = z[0];
        out[2] = z[2];
        out[3] = out[4] = out[5] = 0.0;
    } else {
        // The pair in the closed form's order of signs where it found one.
        // Within the rounding band its imaginary parts stand.
        const double s = 0.5 * std::sqrt(-disc);
        out[0] = z1;
        out[1] = out[2] = -0.5 * B;
        out[3] = 0.0;
        out[4] = nearDouble ? im[1] : (threeReal ? -s : std::copysign(s, im[1]));
        out[5] = nearDouble ? im[2] : (threeReal ? s : std::copysign(s, im[2]));
    }
    for (double value : out) {
        if (!std::isfinite(value)) {
            NoRoots(re1, re2, re3, im1, im2, im3);
            return;
        }
    }
    *re1 = out[0];
    *re2 = out[1];
    *re3 = out[2];
    *im1 = out[3];
    *im2 = out[4];
    *im3 = out[5];
}

double RealChoice3(int what, double re0, double re1, double re2,
                   double im0, double im1, double im2)
{
    const double real[3] = {re0, re1, re2};
    const double imag[3] = {im0, im1, im2};
    int i, j, k;

    if (what == 0) {
        i = (re0 < re1 && im0 == 0.0) ? 0 : (im1 == 0.0 ? 1 : 0);
        j = (re1 < re2 && im1 == 0.0) ? 1 : (im2 == 0.0 ? 2 : 1);
        k = (real[i] < real[j] && imag[i] == 0.0) ? i : (imag[j] == 0.0 ? j : i);
    } else if (what == 2) {
        i = (re0 > re1 && im0 == 0.0) ? 0 : (im1 == 0.0 ? 1 : 0);
        j = (re1 > re2 && im1 == 0.0) ? 1 : (im2 == 0.0 ? 2 : 1);
        k = (real[i] > real[j] && imag[i] == 0.0) ? i : (imag[j] == 0.0 ? j : i);
    } else {
        return 0.0;
    }
    return imag[k] == 0.0 ? real[k] : 0.0;
}

void Quadratic_eq(double a, double b, double c,
                  double* re1, double* re2, double* im1, double* im2)
{
    if (a == 0.0) {
        *re1 = b != 0.0 ? -c / b : 0.0;
        *re2 = 0.0;
        *im1 = 0.0;
        *im2 = 0.0;
        return;
    }
    const double D = b * b - 4.0 * a * c;
    if (D < 0.0) {
        *re1 = -b / (2.0 * a);
        *re2 = -b / (2.0 * a);
        *im1 = -std::sqrt(-D) / (2.0 * a);
        *im2 = std::sqrt(-D) / (2.0 * a);
    } else {
        *re1 = (-b - std::sqrt(D)) / (2.0 * a);
        *re2 = (-b + std::sqrt(D)) / (2.0 * a);
        *im1 = 0.0;
        *im2 = 0.0;
    }
}

namespace {

// A shorter patience of the same kind while a caller asks for it (see
// Secant_Patience); 0 while none does.
int patience = 0;

} // namespace

Secant_Patience::Secant_Patience(int steps) : previous_(patience) { patience = steps; }

Secant_Patience::~Secant_Patience() { patience = previous_; }

int Secant_Patience::Steps() { return patience; }


double RootSectant(ResidualFunction func, double x1, double x2,
                   double* array1, double* array2, double c1, double c2,
                   double accuracy, int maxit)
{
    const double f1 = func(x1, array1, array2, c1, c2);
    const double f2 = func(x2, array1, array2, c1, c2);
    Secant_Search search(x1, x2, f1, f2, accuracy, maxit);
    while (!search.Ended()) {
        const double x = search.Trial();
        if (search.Ended())
            break;
        search.Residual(func(x, array1, array2, c1, c2));
    }
    return search.Root();
}

double Secant_Volume(const Volume_Secant& search, ResidualFunction residual, double first, double TK,
                     double PMPa)
{
    if (!search.searches(first, TK, PMPa)) return 0.0;
    const Secant_Starts& s = search.secant;
    const double V = RootSectant(residual, s.low * first, s.high * first, empty, empty, TK, PMPa, s.accuracy, s.maxit);
    return search.root(V, TK, PMPa);
}

double Stepped_Root(ResidualFunction func, double first, double step, int tries, double* array1, double* array2,
                    double c1, double c2, int maxit)
{
    double result = 0.0;
    double x1 = first;
    for (int k = 1; k <= tries; k++) {
        x1 = x1 - step * first;
        const double x2 = x1 + 100.0;
        result = RootSectant(func, x1, x2, array1, array2, c1, c2, 1e-12, maxit);
        if (result > 0.0) break;
    }
    return result;
}

bool Gives_Pressure_Back(double reached, double PMPa)
{
    return reached > 0.0 && std::fabs(reached - PMPa) <= 1e-7 * PMPa;
}

bool Root_Gives_Pressure_Back(double reached, double PMPa, double stiffness)
{
    return reached != 0.0 && std::fabs(reached - PMPa) <= 1e-9 * (std::fabs(PMPa) + stiffness);
}

double Stepped_Temperature_Search(ResidualFunction func, double (*pressure)(double*, double, double),
                                  double first, double* xgas, double PMPa, double Vcm)
{
    // A start value so large (or not finite) that the 50 K steps no longer
    // move it ends the search like the 50 K limit does.
    double x1 = first;
    for (;;) {
        const double previous = x1;
        x1 = x1 - 50.0;
        const double x2 = x1 + 100.0;
        const double result = RootSectant(func, x1, x2, xgas, empty, PMPa, Vcm, 1e-12, 200);
        if (Gives_Pressure_Back(pressure(xgas, result, Vcm), PMPa)) return result;
        if (x1 <= 50.0 || !(x1 < previous)) return 0.0;
    }
}
