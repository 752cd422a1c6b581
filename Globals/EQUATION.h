// Equation solvers of the core library: closed-form roots of cubic and
// quadratic equations with real coefficients, the choice of a physical root
// of a cubic, and the damped secant search that drives a model's residual
// function to zero.  All of them are stateless and never print.
#ifndef ROZIZI_GLOBALS_EQUATION_H
#define ROZIZI_GLOBALS_EQUATION_H

// Residual function handed to RootSectant: the trial value of the searched
// quantity, two arrays (in the mixture models the gas composition and an
// array the function does not read, usually `empty`) and two fixed
// conditions, all passed through unchanged.  Returns the residual, zero at
// the root sought.
using ResidualFunction = double (*)(double x, double* array1, double* array2,
                                    double c1, double c2);

// Roots of z^3 + p z^2 + q z + r = 0, each as real and imaginary part.
// One real root: re1/im1 = the real root (im1 = 0), slots 2 and 3 the complex
// pair (im2 = -s, im3 = +s).  Three real roots: re1 the middle, re2 the
// smallest, re3 the largest, all imaginary parts 0.  When the depressed cubic
// has a zero linear or constant coefficient (or the closed form does not
// yield finite values) no root is found: every imaginary part written is
// non-zero, so that RealChoice3 returns 0.0.
void Cubic_eq(double p, double q, double r,
              double* re1, double* re2, double* re3,
              double* im1, double* im2, double* im3);

// Picks among the roots with an imaginary part of exactly 0: what 0 the
// smallest, what 2 the largest real part.  Returns 0.0 when the choice lands
// on a complex root or for any other `what`.
double RealChoice3(int what, double re0, double re1, double re2,
                   double im0, double im1, double im2);

// Roots of a z^2 + b z + c = 0, unsorted: for a > 0 re1 <= re2, for a < 0
// re1 >= re2; a complex pair comes with im1 < 0 < im2 for a > 0.  The linear
// case a = 0 gives re1 = -c/b (0.0 when b = 0 too) and re2 = 0.0.
void Quadratic_eq(double a, double b, double c,
                  double* re1, double* re2, double* im1, double* im2);

// Damped secant search for a root of func(x, array1, array2, c1, c2),
// started from x1 and x2.  Converged when the relative step falls below
// `accuracy` or the residual at the new iterate is exactly 0.  `maxit` bounds
// the number of steps and selects the damping of each step (factor 1 up to
// 1000, 0.5 up to 2000, 0.25 above).  A search that has met a change of sign
// between two iterates and then goes 1000 steps without a smaller residual
// (it has wandered off the root, or cycles) stops; so does one that has met
// no change of sign and goes 5000 steps without a smaller residual (it hovers
// about an extremum of the residual that does not reach zero), or fewer while
// a Secant_Patience asks for it.  Returns the root, or 0.0 when the search
// fails or stops; it never returns a value that is not finite.
double RootSectant(ResidualFunction func, double x1, double x2,
                   double* array1, double* array2, double c1, double c2,
                   double accuracy, int maxit);

// While an object of this class lives, a RootSectant search that has met no
// change of sign between two iterates stops, with 0.0, once `steps` steps have
// passed without a smaller residual: it wanders about an extremum of the
// residual that does not reach zero (a volume search on the stretch of an
// isotherm whose pressure never reaches the one asked). A caller that runs a
// search from many starts, most of which find no root, sets it; single
// searches keep the longer patience of every search, since some wander for
// a few thousand steps before they find their root. The previous
// setting comes back when the object ends.
class Secant_Patience {
public:
    explicit Secant_Patience(int steps);
    ~Secant_Patience();
    Secant_Patience(const Secant_Patience&) = delete;
    Secant_Patience& operator=(const Secant_Patience&) = delete;

private:
    int previous_;
};
// Temperature (K) at which a cubic mixture model reaches PMPa at Vcm: secant
// searches of the model's residual `func` (temperature first, then the
// composition, PMPa and Vcm) from the pairs (first - 50 k, first - 50 k + 100),
// k = 1, 2, ..., until `pressure` at the result lies within 1 MPa of PMPa.
// 0.0 when the lower start has fallen to 50 K, or when `first` is so large or
// not finite that the 50 K steps no longer move it.
double Stepped_Temperature_Search(ResidualFunction func, double (*pressure)(double*, double, double),
                                  double first, double* xgas, double PMPa, double Vcm);

#endif
