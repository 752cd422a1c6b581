#include "Equation_of_state/REDLICH.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Globals/NUMDEF.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

// Redlich and Kwong (1949): Omega_a = 1/(9 (2^(1/3) - 1)), Omega_b = (2^(1/3) - 1)/3.
const double c = std::cbrt(2.0) - 1.0;
const double Omega_a = 1.0 / (9.0 * c), Omega_b = c / 3.0;
const double Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4, 373.2, 405.6, 33.2, 154.6, 132.9};
const double Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88, 8.94, 11.28, 1.3, 5.05, 3.5};

// Pressure of the published equation with mixing rules without interaction
// coefficients: a = (sum x_i sqrt(a_i))^2, b = sum x_i b_i.
double Expected(const Composition& x, double T, double V)
{
    double s = 0.0, sa = 0.0, b = 0.0;
    for (double xi : x) s += xi;
    for (int i = 0; i < 10; i++) {
        sa += x[i] / s * std::sqrt(Omega_a * R * R * std::pow(Tc[i], 2.5) / Pc[i]);
        b += x[i] / s * Omega_b * R * Tc[i] / Pc[i];
    }
    return R * T / (V - b) - sa * sa / (std::sqrt(T) * V * (V + b));
}

TEST(RedlichKwong, PressureOfThePublishedEquation)
{
    for (const Fluid& f : fluids) {
        Composition x = f.x;
        for (const State& s : states) {
            const double V = 3.0 * R * s.TK / s.PMPa + 40.0;
            EXPECT_NEAR(Pressure_Redlich(x.data(), s.TK, V), Expected(x, s.TK, V), 1e-11 * R * s.TK / V)
                << f.name;
        }
    }
}

// Water's co-volume: the pressure is 0 at and below it, positive just above;
// a temperature at which R T overflows gives no pressure (0), not an infinite one.
TEST(RedlichKwong, CoVolumeOfWater)
{
    Composition x = Mix({{0, 1.0}});
    const double b = 8.31451 * Omega_b * 647.3 / 22.05;
    EXPECT_EQ(Pressure_Redlich(x.data(), 500.0, std::nextafter(b, 0.0)), 0.0);
    EXPECT_GT(Pressure_Redlich(x.data(), 500.0, b * (1.0 + 1e-9)), 1e6);
    EXPECT_EQ(Pressure_Redlich(x.data(), 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Redlich(x.data(), 1e308, 100.0), 0.0);
}

// Roots of the cubic are states of the pressure; one real root gives the same
// volume for both choices; three roots of CO2 at 0 C and 3 MPa.
TEST(RedlichKwong, VolumeRoots)
{
    for (const Fluid& f : fluids) {
        Composition x = f.x;
        const double V = Volume_Redlich(2, x.data(), 1000.0, 100.0);
        EXPECT_NEAR(Pressure_Redlich(x.data(), 1000.0, V), 100.0, 1e-9 * 100.0) << f.name;
        EXPECT_NEAR(Volume_Redlich(0, x.data(), 1000.0, 100.0), V, 1e-9 * V) << f.name;
    }
    Composition co2 = Mix({{1, 1.0}});
    const double Vv = Volume_Redlich(2, co2.data(), 273.15, 3.0);
    const double Vl = Volume_Redlich(0, co2.data(), 273.15, 3.0);
    EXPECT_GT(Vv, 3.0 * Vl);
    EXPECT_NEAR(Pressure_Redlich(co2.data(), 273.15, Vv), 3.0, 1e-9);
    EXPECT_NEAR(Pressure_Redlich(co2.data(), 273.15, Vl), 3.0, 1e-8);
    EXPECT_EQ(Volume_Redlich(2, co2.data(), 273.15, 0.0), 0.0);
    EXPECT_EQ(Volume_Redlich(2, co2.data(), -1.0, 3.0), 0.0);
}

// Fractions summing to 2 act as the normalised set; no fractions at all give
// the ideal gas.
TEST(RedlichKwong, NormalisationAndEmptyComposition)
{
    Composition x = Mix({{1, 0.6}, {3, 0.4}}), twice = Mix({{1, 1.2}, {3, 0.8}});
    EXPECT_DOUBLE_EQ(Pressure_Redlich(twice.data(), 350.0, 200.0), Pressure_Redlich(x.data(), 350.0, 200.0));
    EXPECT_DOUBLE_EQ(Volume_Redlich(2, twice.data(), 350.0, 5.0), Volume_Redlich(2, x.data(), 350.0, 5.0));
    Composition none{};
    EXPECT_DOUBLE_EQ(Pressure_Redlich(none.data(), 350.0, 200.0), R * 350.0 / 200.0);
}

}  // namespace
