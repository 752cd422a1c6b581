#include "Globals/EQUATION.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// ---------------------------------------------------------------- Cubic_eq

struct Roots {
    double re1, re2, re3, im1, im2, im3;
};

Roots SolveCubic(double p, double q, double r)
{
    Roots s{};
    Cubic_eq(p, q, r, &s.re1, &s.re2, &s.re3, &s.im1, &s.im2, &s.im3);
    return s;
}

struct CubicCase {
    const char* name;
    double p, q, r;
    Roots expected;   // from the roots the cubic was built from
    double tol;
};

// Each cubic is the product of its known roots' factors; the expected slots
// follow the solver's order: three real roots as middle, smallest, largest;
// otherwise the real root first and the pair in slots 2 and 3.
const CubicCase cubicCases[] = {
    {"roots 1 2 4", -7.0, 14.0, -8.0, {2.0, 1.0, 4.0, 0.0, 0.0, 0.0}, 1e-14},
    {"roots 30 150 2000", -2180.0, 364500.0, -9.0e6,
     {150.0, 30.0, 2000.0, 0.0, 0.0, 0.0}, 1e-9},
    {"roots -3 0.5 7", -4.5, -19.0, 10.5, {0.5, -3.0, 7.0, 0.0, 0.0, 0.0}, 1e-13},
    // depressed linear coefficient negative, argument above 1
    {"root 2 and +-i", -2.0, 1.0, -2.0, {2.0, 0.0, 0.0, 0.0, -1.0, 1.0}, 1e-14},
    // depressed linear coefficient negative, argument below -1
    {"root -2 and +-i", 2.0, 1.0, 2.0, {-2.0, 0.0, 0.0, 0.0, 1.0, -1.0}, 1e-14},
    // depressed linear coefficient positive
    {"root 1 and +-2i", -1.0, 4.0, -4.0, {1.0, 0.0, 0.0, 0.0, -2.0, 2.0}, 1e-14},
    {"root 5 and 1+-3i", -7.0, 20.0, -50.0, {5.0, 1.0, 1.0, 0.0, -3.0, 3.0}, 1e-13},
    // depressed coefficients 0: a triple root (a cubic equation of state at its
    // critical point), a pure cube, and a root at the inflection
    {"triple root 2", -6.0, 12.0, -8.0, {2.0, 2.0, 2.0, 0.0, 0.0, 0.0}, 1e-14},
    {"root 1 and -1/2+-i sqrt3/2", 0.0, 0.0, -1.0,
     {1.0, -0.5, -0.5, 0.0, -0.8660254037844386, 0.8660254037844386}, 1e-15},
    {"roots -1 0 1", 0.0, -1.0, 0.0, {0.0, -1.0, 1.0, 0.0, 0.0, 0.0}, 1e-15},
    {"roots 1 2 3", -6.0, 11.0, -6.0, {2.0, 1.0, 3.0, 0.0, 0.0, 0.0}, 1e-15},
    {"root 0 and +-2i", 0.0, 4.0, 0.0, {0.0, 0.0, 0.0, 0.0, -2.0, 2.0}, 1e-15},
};

TEST(CubicEq, RootsOfCubicsBuiltFromKnownRoots)
{
    for (const CubicCase& c : cubicCases) {
        SCOPED_TRACE(c.name);
        const Roots s = SolveCubic(c.p, c.q, c.r);
        EXPECT_NEAR(s.re1, c.expected.re1, c.tol);
        EXPECT_NEAR(s.re2, c.expected.re2, c.tol);
        EXPECT_NEAR(s.re3, c.expected.re3, c.tol);
        // A real root must come with an imaginary part of exactly 0, or
        // RealChoice3 would skip it.
        EXPECT_EQ(s.im1, 0.0);
        if (c.expected.im2 == 0.0) {
            EXPECT_EQ(s.im2, 0.0);
            EXPECT_EQ(s.im3, 0.0);
        } else {
            EXPECT_NEAR(s.im2, c.expected.im2, c.tol);
            EXPECT_NEAR(s.im3, c.expected.im3, c.tol);
        }
    }
}

TEST(CubicEq, ChoiceOfSmallestAndLargestRealRoot)
{
    Roots s = SolveCubic(-7.0, 14.0, -8.0);
    EXPECT_NEAR(RealChoice3(0, s.re1, s.re2, s.re3, s.im1, s.im2, s.im3), 1.0, 1e-14);
    EXPECT_NEAR(RealChoice3(2, s.re1, s.re2, s.re3, s.im1, s.im2, s.im3), 4.0, 1e-14);

    // one real root: both choices give it
    s = SolveCubic(-2.0, 1.0, -2.0);
    EXPECT_NEAR(RealChoice3(0, s.re1, s.re2, s.re3, s.im1, s.im2, s.im3), 2.0, 1e-14);
    EXPECT_NEAR(RealChoice3(2, s.re1, s.re2, s.re3, s.im1, s.im2, s.im3), 2.0, 1e-14);
}

// z^3 + eps z - 1 has the real root 1 - eps/3 and the pair -1/2 +- i sqrt(3)/2
// for tiny eps; the hyperbolic form must not lose the root to cancellation or
// overflow when the linear coefficient is tiny against the constant term.
TEST(CubicEq, TinyLinearCoefficientKeepsTheRealRoot)
{
    for (double eps : {1e-12, 1e-30, 1e-110}) {
        SCOPED_TRACE(eps);
        const Roots s = SolveCubic(0.0, eps, -1.0);
        EXPECT_NEAR(s.re1, 1.0, 1e-11);
        EXPECT_EQ(s.im1, 0.0);
        EXPECT_NEAR(s.re2, -0.5, 1e-11);
        EXPECT_NEAR(std::fabs(s.im2), std::sqrt(3.0) / 2.0, 1e-11);
        EXPECT_NEAR(RealChoice3(2, s.re1, s.re2, s.re3, s.im1, s.im2, s.im3), 1.0, 1e-11);
    }
}

// An equation of state's cubic at a tiny pressure: the vapour root RT/P some
// 1e9 to 1e11 times the liquid and middle roots. The coefficients are the
// doubles formed from the roots; the expected roots are those of exactly these
// coefficients, to 50 digits (Newton's method in Python's decimal), which
// differ from the roots the cubic was built from only in the 17th digit.
TEST(CubicEq, SmallRootsBesideAHugeOneKeepTheirDigits)
{
    struct Case {
        double p, q, r;
        double smallest, middle, largest;
    };
    const Case cases[] = {
        {-250000000158.528, 39632000004905.19, -1226296060000000.0, 42.147999999999996, 116.38000000000001, 2.5e11},
        {-2500000000374.46, 936150000008365.4, -2.091329e+16, 23.859999999999999, 350.60000000000002, 2.5e12},
        {-1000000002.001, 2001000000.002, -2000000.0, 0.001, 2.0, 1e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        const Roots s = SolveCubic(c.p, c.q, c.r);
        EXPECT_EQ(s.im1, 0.0);
        EXPECT_EQ(s.im2, 0.0);
        EXPECT_EQ(s.im3, 0.0);
        EXPECT_NEAR(s.re2, c.smallest, 1e-13 * c.smallest);
        EXPECT_NEAR(s.re1, c.middle, 1e-13 * c.middle);
        EXPECT_NEAR(s.re3, c.largest, 1e-13 * c.largest);
    }
}

TEST(CubicEq, OutputsAreAlwaysFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][3] = {{nan, 1.0, 1.0}, {1e300, 0.0, 1.0}, {0.0, -1e-320, 1e300}};
    for (const auto& c : cases) {
        const Roots s = SolveCubic(c[0], c[1], c[2]);
        for (double v : {s.re1, s.re2, s.re3, s.im1, s.im2, s.im3})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_TRUE(std::isfinite(RealChoice3(0, s.re1, s.re2, s.re3, s.im1, s.im2, s.im3)));
    }
}

// ------------------------------------------------------------- RealChoice3

TEST(RealChoice3, SmallestAndLargest)
{
    EXPECT_EQ(RealChoice3(0, 5.0, 3.0, 1.0, 0.0, 0.0, 0.0), 1.0);
    EXPECT_EQ(RealChoice3(2, 5.0, 3.0, 1.0, 0.0, 0.0, 0.0), 5.0);
    EXPECT_EQ(RealChoice3(0, 3.0, 1.0, 5.0, 0.0, 0.0, 0.0), 1.0);
    EXPECT_EQ(RealChoice3(2, 3.0, 1.0, 5.0, 0.0, 0.0, 0.0), 5.0);
}

TEST(RealChoice3, OnlyComplexRootsOrOtherChoiceGiveZero)
{
    EXPECT_EQ(RealChoice3(0, 5.0, 3.0, 1.0, 1.0, -2.0, 2.0), 0.0);
    EXPECT_EQ(RealChoice3(2, 5.0, 3.0, 1.0, 1.0, -2.0, 2.0), 0.0);
    EXPECT_EQ(RealChoice3(1, 5.0, 3.0, 1.0, 0.0, 0.0, 0.0), 0.0);
    EXPECT_EQ(RealChoice3(3, 5.0, 3.0, 1.0, 0.0, 0.0, 0.0), 0.0);
}

TEST(RealChoice3, SkipsComplexRoots)
{
    // only the last root real
    EXPECT_EQ(RealChoice3(0, 5.0, 3.0, 7.0, 1.0, 1.0, 0.0), 7.0);
    EXPECT_EQ(RealChoice3(2, 5.0, 3.0, 7.0, 1.0, 1.0, 0.0), 7.0);
    // only the first root real, although it is neither extreme
    EXPECT_EQ(RealChoice3(0, 5.0, 3.0, 7.0, 0.0, 1.0, -1.0), 5.0);
    EXPECT_EQ(RealChoice3(2, 5.0, 3.0, 7.0, 0.0, 1.0, -1.0), 5.0);
}

// Against a plain reference over every order of three distinct values and
// every pattern of real and complex roots: the smallest or largest of the
// roots whose imaginary part is exactly 0, else 0.0.
TEST(RealChoice3, ExtremeRealRootForEveryOrderAndPattern)
{
    double values[3] = {-4.0, 2.5, 9.0};
    std::sort(values, values + 3);
    do {
        for (int pattern = 0; pattern < 8; ++pattern) {
            double im[3];
            std::vector<double> real;
            for (int k = 0; k < 3; ++k) {
                im[k] = (pattern >> k) & 1 ? 0.7 : 0.0;
                if (im[k] == 0.0)
                    real.push_back(values[k]);
            }
            const double smallest = real.empty() ? 0.0 : *std::min_element(real.begin(), real.end());
            const double largest = real.empty() ? 0.0 : *std::max_element(real.begin(), real.end());
            SCOPED_TRACE(testing::Message() << values[0] << " " << values[1] << " "
                                            << values[2] << " pattern " << pattern);
            EXPECT_EQ(RealChoice3(0, values[0], values[1], values[2], im[0], im[1], im[2]), smallest);
            EXPECT_EQ(RealChoice3(2, values[0], values[1], values[2], im[0], im[1], im[2]), largest);
        }
    } while (std::next_permutation(values, values + 3));
}

TEST(RealChoice3, TiesGiveTheTiedValue)
{
    EXPECT_EQ(RealChoice3(0, 2.0, 2.0, 5.0, 0.0, 0.0, 0.0), 2.0);
    EXPECT_EQ(RealChoice3(2, 5.0, 1.0, 5.0, 0.0, 0.0, 0.0), 5.0);
    EXPECT_EQ(RealChoice3(0, 3.0, 3.0, 3.0, 0.0, 0.0, 0.0), 3.0);
    EXPECT_EQ(RealChoice3(2, 3.0, 3.0, 3.0, 0.0, 0.0, 0.0), 3.0);
    // a tie with a complex root of the same real part
    EXPECT_EQ(RealChoice3(0, 2.0, 2.0, 5.0, 0.0, 1.0, 0.0), 2.0);
    EXPECT_EQ(RealChoice3(2, 5.0, 1.0, 5.0, 1.0, 0.0, 0.0), 5.0);
}

// ------------------------------------------------------------ Quadratic_eq

TEST(QuadraticEq, RootsInSolverOrder)
{
    struct Case {
        double a, b, c, re1, re2, im1, im2;
    };
    const Case cases[] = {
        {1.0, -3.0, 2.0, 1.0, 2.0, 0.0, 0.0},       // roots 1 and 2
        {-1.0, 3.0, -2.0, 2.0, 1.0, 0.0, 0.0},      // the same, leading coefficient negative
        {1.0, 0.0, 4.0, 0.0, 0.0, -2.0, 2.0},       // +-2i
        {2.0, 4.0, 10.0, -1.0, -1.0, -2.0, 2.0},    // -1 +- 2i
        {1.0, -4.0, 4.0, 2.0, 2.0, 0.0, 0.0},       // double root 2
        {0.0, 2.0, -4.0, 2.0, 0.0, 0.0, 0.0},       // linear
        {0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0},        // no equation left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        double re1 = -99.0, re2 = -99.0, im1 = -99.0, im2 = -99.0;
        Quadratic_eq(c.a, c.b, c.c, &re1, &re2, &im1, &im2);
        EXPECT_DOUBLE_EQ(re1, c.re1);
        EXPECT_DOUBLE_EQ(re2, c.re2);
        EXPECT_DOUBLE_EQ(im1, c.im1);
        EXPECT_DOUBLE_EQ(im2, c.im2);
    }
}

// ------------------------------------------------------------- RootSectant

// Every trial value the search evaluates, in order.
std::vector<double> trials;

double SquareMinusTwo(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return x * x - 2.0;
}

// x - c1, recording the arrays and conditions it is handed.
std::vector<double*> seenArrays;
std::vector<double> seenConditions;
double LinearToC1(double x, double* a1, double* a2, double c1, double c2)
{
    trials.push_back(x);
    seenArrays.push_back(a1);
    seenArrays.push_back(a2);
    seenConditions.push_back(c1);
    seenConditions.push_back(c2);
    return x - c1;
}

double Constant(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return 1.0;
}

double Zero(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return 0.0;
}

// Roots 1 and 3.
double TwoRoots(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return (x - 1.0) * (x - 3.0);
}

// Root -10 only.
double RootAtMinusTen(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return x + 10.0;
}

// Like the model residuals: 0 outside its range (x not positive), and
// undefined (log of a negative number) below x = 1.
double LogResidual(double x, double*, double*, double, double)
{
    trials.push_back(x);
    if (!(x > 0.0))
        return 0.0;
    return std::log(x - 1.0) - 1.0;
}

double Nan(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return std::numeric_limits<double>::quiet_NaN();
}

// A pole at x = 2 and no root: the residual changes sign across the pole.
double PoleAtTwo(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return 1.0 / (x - 2.0);
}

// A strongly bent residual with its root at ln 10.
double ExpMinusTen(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return std::exp(x) - 10.0;
}

// No root and no change of sign: a positive minimum at x = 3.
double PositiveMinimum(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return (x - 3.0) * (x - 3.0) + 0.5;
}

// No root either, a kink at its minimum: secant steps bounce about x = 3.
double KinkAboveZero(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return std::fabs(x - 3.0) + 1.0;
}

// No root, a kink at x = 5 on which undamped secant steps fall into a cycle.
double KinkAboveZeroAtFive(double x, double*, double*, double, double)
{
    trials.push_back(x);
    return std::fabs(x - 5.0) + 0.1;
}

double none[10] = {0.0};

class Secant : public testing::Test {
protected:
    void SetUp() override
    {
        trials.clear();
        seenArrays.clear();
        seenConditions.clear();
    }
    static double Search(ResidualFunction f, double x1, double x2, double accuracy, int maxit)
    {
        return RootSectant(f, x1, x2, none, none, 0.0, 0.0, accuracy, maxit);
    }
};

TEST_F(Secant, UndampedSearchReturnsSquareRootOfTwo)
{
    const double root = Search(SquareMinusTwo, 1.0, 2.0, 1e-12, 100);
    EXPECT_NEAR(root, std::sqrt(2.0), 4e-16);
    EXPECT_LE(trials.size(), 12u);
}

// With the quarter step of long searches convergence is linear, and the
// stop test sees only the quarter step: the result lies a little short of
// the root, still well within 1e-10.
TEST_F(Secant, QuarterStepConvergesSlowlyAndStopsShort)
{
    const double root = Search(SquareMinusTwo, 1.0, 2.0, 1e-12, 3000);
    EXPECT_NEAR(root, std::sqrt(2.0), 1e-10);
    EXPECT_LT(root, std::sqrt(2.0));
    EXPECT_GT(trials.size(), 50u);
}

// The first secant step on a straight line is the whole distance to the
// root, times the damping factor that the iteration limit selects.
TEST_F(Secant, DampingFactorChosenByIterationLimit)
{
    const struct {
        int maxit;
        double firstTrial;
    } cases[] = {{100, 3.0}, {1000, 3.0}, {1001, 2.5}, {2000, 2.5}, {2001, 2.25}, {10000, 2.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxit);
        trials.clear();
        const double root = RootSectant(LinearToC1, 1.0, 2.0, none, none, 3.0, 0.0, 1e-12, c.maxit);
        ASSERT_GE(trials.size(), 3u);
        EXPECT_EQ(trials[2], c.firstTrial);
        EXPECT_NEAR(root, 3.0, 1e-11);
    }
}

TEST_F(Secant, ArraysAndConditionsPassedThroughUnchanged)
{
    double composition[10] = {0.5, 0.5};
    double parameter[10] = {0.3};
    const double root = RootSectant(LinearToC1, 10.0, 20.0, composition, parameter, 7.0, 42.0, 1e-12, 100);
    EXPECT_DOUBLE_EQ(root, 7.0);
    for (std::size_t k = 0; k < seenArrays.size(); k += 2) {
        EXPECT_EQ(seenArrays[k], composition);
        EXPECT_EQ(seenArrays[k + 1], parameter);
        EXPECT_EQ(seenConditions[k], 7.0);
        EXPECT_EQ(seenConditions[k + 1], 42.0);
    }
    EXPECT_EQ(composition[0], 0.5);
    EXPECT_EQ(parameter[0], 0.3);
}

TEST_F(Secant, StartsFromTheSmallerResidual)
{
    // |f(5)| = 15 > |f(4)| = 14: the search goes on from 4, and a secant
    // step to -10 is replaced by half of 4.
    EXPECT_EQ(Search(RootAtMinusTen, 5.0, 4.0, 1e-12, 1), 0.0);
    ASSERT_EQ(trials.size(), 3u);
    EXPECT_EQ(trials[2], 2.0);
}

// The undamped secant step lands on the same point from either start value;
// the quarter step of a long search shows which one the search went on from:
// the one with the strictly smaller residual magnitude, the second one on a
// tie.  f = x - 3 from 2 and 4 (|f| 1 and 1): from 4 the quarter step gives
// 3.75, from 2 it would give 2.25.
TEST_F(Secant, EqualResidualMagnitudesGoOnFromTheSecondStartValue)
{
    RootSectant(LinearToC1, 2.0, 4.0, none, none, 3.0, 0.0, 1e-12, 3000);
    ASSERT_GE(trials.size(), 3u);
    EXPECT_EQ(trials[2], 3.75);

    trials.clear();
    RootSectant(LinearToC1, 4.0, 2.0, none, none, 3.0, 0.0, 1e-12, 3000);
    ASSERT_GE(trials.size(), 3u);
    EXPECT_EQ(trials[2], 2.25);

    // |f(2.5)| = 0.5 < |f(4)| = 1: the first start value is the current point.
    trials.clear();
    RootSectant(LinearToC1, 2.5, 4.0, none, none, 3.0, 0.0, 1e-12, 3000);
    ASSERT_GE(trials.size(), 3u);
    EXPECT_EQ(trials[2], 2.625);
}

// After a step to zero or below has been replaced by half the previous
// iterate, the stop test still sees the rejected step: from 4, the step -14
// to -10 becomes the trial value 2, and |-14 / 2| = 7 is no convergence even
// for an accuracy of 2, although the distance actually moved is only 2.
TEST_F(Secant, StopTestAfterAHalvedIterateUsesTheRejectedStep)
{
    EXPECT_EQ(Search(RootAtMinusTen, 5.0, 4.0, 2.0, 1), 0.0);
    ASSERT_EQ(trials.size(), 3u);
    EXPECT_EQ(trials[2], 2.0);
}

TEST_F(Secant, StartValueThatIsARootIsReturned)
{
    EXPECT_EQ(Search(TwoRoots, 3.0, 5.0, 1e-12, 100), 3.0);
    EXPECT_EQ(Search(TwoRoots, 5.0, 3.0, 1e-12, 100), 3.0);
}

// Both start residuals exactly 0: no secant quotient can be formed, and both
// start values are roots.  The search returns the second one.
TEST_F(Secant, BothStartResidualsZeroGiveAStartValue)
{
    EXPECT_EQ(Search(Zero, 2.0, 6.0, 1e-12, 100), 6.0);
    EXPECT_EQ(Search(TwoRoots, 1.0, 3.0, 1e-12, 100), 3.0);
    EXPECT_EQ(Search(TwoRoots, 3.0, 1.0, 1e-12, 100), 1.0);
}

// Equal non-zero residuals make the secant flat: the first step is half the
// start distance away from the first start value, and the search goes on to
// a root.
TEST_F(Secant, EqualStartResidualsStepAwayAndConverge)
{
    // f(0.5) = f(3.5) = 1.25
    const double root = Search(TwoRoots, 0.5, 3.5, 1e-12, 100);
    ASSERT_GE(trials.size(), 3u);
    EXPECT_EQ(trials[2], 5.0);
    EXPECT_NEAR(root, 3.0, 1e-12);
}

TEST_F(Secant, EqualStartValuesReturnThatValue)
{
    EXPECT_EQ(Search(SquareMinusTwo, 2.0, 2.0, 1e-12, 100), 2.0);
}

TEST_F(Secant, IterateExactlyZeroIsFailure)
{
    // Flat residual: the first step is -0.5 from the tiniest positive
    // number; halving the previous iterate then gives exactly 0.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Search(Constant, 1.0, tiny, 1e-12, 100), 0.0);
    ASSERT_EQ(trials.size(), 3u);
    EXPECT_EQ(trials[2], 0.0);
}

TEST_F(Secant, StepBeyond1e300IsFailure)
{
    // flat residual: first step (4e300 - 1e300)/2 = 1.5e300
    EXPECT_EQ(Search(Constant, 1e300, 4e300, 1e-12, 100), 0.0);
    EXPECT_EQ(trials.size(), 3u);
}

TEST_F(Secant, IterationLimitExhaustedIsFailure)
{
    EXPECT_EQ(Search(SquareMinusTwo, 1.0, 2.0, 1e-12, 3), 0.0);
    EXPECT_EQ(trials.size(), 5u);
    trials.clear();
    EXPECT_EQ(Search(SquareMinusTwo, 1.0, 2.0, 1e-12, 0), 0.0);
    EXPECT_EQ(trials.size(), 2u);
}

// A search that has had the residual change sign between two iterates and
// then goes on without ever getting closer has lost the root (here a pole
// taken for one): it stops long before its limit of steps and reports no
// result.
TEST_F(Secant, SearchThatLostItsChangeOfSignStops)
{
    EXPECT_EQ(Search(PoleAtTwo, 1.0, 2.5, 1e-12, 100000), 0.0);
    EXPECT_LT(trials.size(), 1200u);
    EXPECT_GT(trials.size(), 1000u);
}

// The stop rule does not touch a search that converges: ordinary roots come
// out as the closed form gives them, for every damping.
TEST_F(Secant, ConvergingSearchesKeepTheirRoots)
{
    for (int maxit : {100, 2000, 3000, 100000}) {
        trials.clear();
        EXPECT_NEAR(Search(SquareMinusTwo, 1.0, 2.0, 1e-14, maxit), std::sqrt(2.0), 1e-12) << maxit;
        trials.clear();
        EXPECT_NEAR(Search(ExpMinusTen, 0.5, 1.0, 1e-14, maxit), std::log(10.0), 1e-12) << maxit;
        EXPECT_LT(trials.size(), 1000u);
    }
}

// Without a change of sign the search is not cut short (it may be crossing a
// stretch without a root towards one): it ends at its limit as before.
TEST_F(Secant, SearchWithoutChangeOfSignRunsToItsLimit)
{
    EXPECT_EQ(Search(PositiveMinimum, 0.0, 1.0, 1e-16, 3000), 0.0);
    EXPECT_EQ(trials.size(), 3002u);
}

// No limit of steps needed: a search that never crosses zero and no longer
// comes closer to it stops by itself, whether it creeps toward a positive
// minimum of the residual or bounces about a kink of it (f = |x - 3| + 1), with
// 5000 steps of patience after its last smallest residual, long before its
// limit of a million steps.
TEST_F(Secant, SearchThatNeverCrossesZeroStopsWithoutALimit)
{
    const ResidualFunction noRoot[] = {PositiveMinimum, KinkAboveZero};
    for (ResidualFunction f : noRoot) {
        trials.clear();
        EXPECT_EQ(Search(f, 1.0, 2.0, 1e-16, 1000000), 0.0);
        EXPECT_GT(trials.size(), 5000u);
        EXPECT_LT(trials.size(), 20000u);
    }
}

// A search whose iterates come back to a state met before runs through the same
// states for ever (f = |x - 5| + 0.1 from 1 and 1.1, undamped: the secant steps
// settle into a cycle of iterates on both sides of the kink): it stops with no
// result as soon as the cycle is seen, well before its limit of 500 steps.
TEST_F(Secant, SearchThatCyclesStopsWithoutAResult)
{
    EXPECT_EQ(Search(KinkAboveZeroAtFive, 1.0, 1.1, 1e-16, 500), 0.0);
    EXPECT_LT(trials.size(), 200u);
}

// A caller that runs many starts asks for patience: a search that never
// crosses zero and has not come closer to it for that many steps stops with no
// result, long before its limit; once the request ends, the limit holds again.
TEST_F(Secant, PatienceStopsASearchThatNeverCrossesZero)
{
    {
        const Secant_Patience patience(200);
        EXPECT_EQ(Search(PositiveMinimum, 0.0, 1.0, 1e-16, 3000), 0.0);
        EXPECT_LT(trials.size(), 1000u);
    }
    trials.clear();
    EXPECT_EQ(Search(PositiveMinimum, 0.0, 1.0, 1e-16, 3000), 0.0);
    EXPECT_EQ(trials.size(), 3002u);
}

// Patience does not touch a search that comes closer to its root at every
// step, nor one that has crossed zero: the same roots to the last bit, for
// every damping.
TEST_F(Secant, PatienceKeepsEveryRootFound)
{
    for (int maxit : {100, 3000}) {
        const double plain[] = {Search(SquareMinusTwo, 1.0, 2.0, 1e-14, maxit),
                                Search(ExpMinusTen, 0.5, 1.0, 1e-14, maxit),
                                Search(ExpMinusTen, 5.0, 4.0, 1e-14, maxit)};
        const Secant_Patience patience(20);
        EXPECT_EQ(Search(SquareMinusTwo, 1.0, 2.0, 1e-14, maxit), plain[0]) << maxit;
        EXPECT_EQ(Search(ExpMinusTen, 0.5, 1.0, 1e-14, maxit), plain[1]) << maxit;
        EXPECT_EQ(Search(ExpMinusTen, 5.0, 4.0, 1e-14, maxit), plain[2]) << maxit;
        EXPECT_NEAR(plain[0], std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(plain[2], std::log(10.0), 1e-12);
    }
}

// A residual undefined at a start value must end in failure, not in a
// result that is no number.
TEST_F(Secant, UndefinedResidualIsFailure)
{
    const double a = Search(LogResidual, 0.5, 2.0, 1e-12, 100);
    EXPECT_EQ(a, 0.0);
    const double b = Search(Nan, 1.0, 2.0, 1e-12, 100);
    EXPECT_EQ(b, 0.0);
}

// ------------------------------------------------------------ Illinois regula falsi

// Roots known in closed form, bracketed from either side, under each way of
// ending: to the last bits (no width), to a relative width, with a bisection
// every few steps, and with few steps (the midpoint or the better end then).
TEST(IllinoisRoot, KnownRootsUnderEveryRule)
{
    struct Case {
        const char* name;
        double (*f)(double);
        double a, b, root;
    };
    const Case cases[] = {
        {"x^3 - 2", [](double x) { return x * x * x - 2.0; }, 0.0, 3.0, std::cbrt(2.0)},
        {"2 - x^3", [](double x) { return 2.0 - x * x * x; }, 0.0, 3.0, std::cbrt(2.0)},
        {"exp(x) - 10", [](double x) { return std::exp(x) - 10.0; }, -5.0, 20.0, std::log(10.0)},
        {"1/x - 0.3 (curved, one end far)", [](double x) { return 1.0 / x - 0.3; }, 0.01, 1e6, 1.0 / 0.3},
    };
    const Illinois_Rule rules[] = {{.steps = 300}, {.steps = 300, .relativeWidth = 1e-15, .smallerEnd = true},
                                   {.steps = 200, .bisectEvery = 8}};
    for (const Case& c : cases) {
        for (const Illinois_Rule& rule : rules) {
            int calls = 0;
            auto f = [&](double x) { ++calls; return c.f(x); };
            const double x = Illinois_Root(f, c.a, c.b, c.f(c.a), c.f(c.b), rule);
            EXPECT_NEAR(x, c.root, 4e-15 * c.root) << c.name << ", bisect every " << rule.bisectEvery;
            EXPECT_LT(calls, 120) << c.name;   // superlinear, not a bisection of the whole bracket
        }
        // Three steps: no root yet, but a point inside the bracket.
        const double mid = Illinois_Root(c.f, c.a, c.b, c.f(c.a), c.f(c.b), {.steps = 3});
        const double end = Illinois_Root(c.f, c.a, c.b, c.f(c.a), c.f(c.b), {.steps = 3, .smallerEnd = true});
        EXPECT_GT(mid, c.a);
        EXPECT_LT(mid, c.b);
        EXPECT_GT(end, c.a);
        EXPECT_LT(end, c.b);
    }
}

TEST(IllinoisRoot, EndsOnARootOrWithoutABracket)
{
    auto line = [](double x) { return x - 1.0; };
    EXPECT_EQ(Illinois_Root(line, 1.0, 3.0, 0.0, 2.0, {}), 1.0);
    EXPECT_EQ(Illinois_Root(line, -1.0, 1.0, -2.0, 0.0, {}), 1.0);
    EXPECT_EQ(Illinois_Root(line, 0.0, 4.0, -1.0, 3.0, {}), 1.0);   // the first secant point is the root
    // Residuals of one sign, or not a number: no root between.
    EXPECT_EQ(Illinois_Root(line, 2.0, 3.0, 1.0, 2.0, {}), 0.0);
    EXPECT_EQ(Illinois_Root(line, -3.0, 0.0, -4.0, -1.0, {}), 0.0);
    EXPECT_EQ(Illinois_Root(line, 0.0, 3.0, std::nan(""), 2.0, {}), 0.0);
    // A step of the residual instead of a root: the bracket closes on it.
    auto step = [](double x) { return x < 0.7 ? -1.0 : 1.0; };
    const double x = Illinois_Root(step, 0.0, 1.0, -1.0, 1.0, {.steps = 2000});
    EXPECT_NEAR(x, 0.7, 1e-15);
}

} // namespace
