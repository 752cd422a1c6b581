// The generic cubic equation of state with rows that no program uses: the
// exact critical constants of the Peng-Robinson and of the Redlich-Kwong form,
// so that a pure gas must show its critical point at (Tc, Pc), and the general
// form of ln phi in delta1 and delta2, checked against the textbook fugacity
// coefficient of a pure gas.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "Equation_of_state/CUBIC.h"
#include "Globals/NUMDEF.h"

namespace {

using Cubic::R;

// CO2 as Reid_Constants loads it.
const int code = 1;
const double Tc = 304.2, Pc = 7.38, omega = 0.225;

double RootTAttraction(const Cubic::Model& row, const Gas& g, double /*TK*/) {
    return row.Omega_a * R * R * std::pow(g.Tcrit, 2.5) / g.Pcrit;
}

// The critical conditions of the Peng-Robinson cubic, with
// X = (-1 + cbrt(6 sqrt2 + 8) - cbrt(6 sqrt2 - 8)) / 3: Omega_b = X / (X + 3)
// and Omega_a = 8 (5 X + 1) / (49 - 37 X) (0.0777961 and 0.4572355).
const double X = (-1.0 + std::cbrt(6.0 * std::sqrt(2.0) + 8.0) - std::cbrt(6.0 * std::sqrt(2.0) - 8.0)) / 3.0;
const double c = std::cbrt(2.0) - 1.0;

struct Row {
    const char* name;
    Cubic::Model model;
    double delta1, delta2;
};

const Row rows[] = {
    {"PengRobinson",
     {.u = 2.0, .w = -1.0, .Omega_a = 8.0 * (5.0 * X + 1.0) / (49.0 - 37.0 * X), .Omega_b = X / (X + 3.0),
      .m = {0.37464, 1.54226, -0.26992}},   // no .attraction: the standard Omega_a R^2 Tc^2 / Pc alpha^2
     1.0 + std::sqrt(2.0), 1.0 - std::sqrt(2.0)},
    {"RedlichKwong",
     {.u = 1.0, .w = 0.0, .rootT = true, .Omega_a = 1.0 / (9.0 * c), .Omega_b = c / 3.0,
      .attraction = RootTAttraction},
     1.0, 0.0},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class CubicRow : public ::testing::TestWithParam<Row> {};

// At Tc the isotherm of the pure gas has its inflection with zero slope at
// Vc = Zc R Tc / Pc, Zc = (1 - (delta1 + delta2 - 1) Omega_b) / 3, where P = Pc;
// the one real root of the volume cubic passes Vc there, from the gas side
// below Pc to the liquid side above it (as (dP)^(1/3): 1e-6 moves it by 1 %).
TEST_P(CubicRow, PureGasHasItsCriticalPoint) {
    const Cubic::Model& row = GetParam().model;
    double x[10] = {};
    x[code] = 1.0;
    const double Vc = (1.0 - (row.u - 1.0) * row.Omega_b) * R * Tc / (3.0 * Pc), h = 1e-4 * Vc;
    const double P0 = Cubic::Pressure(row, x, Tc, Vc);
    const double Pu = Cubic::Pressure(row, x, Tc, Vc + h);
    const double Pd = Cubic::Pressure(row, x, Tc, Vc - h);
    EXPECT_NEAR(P0, Pc, 1e-9 * Pc);
    EXPECT_NEAR((Pu - Pd) / (2.0 * h) * Vc / Pc, 0.0, 1e-6);
    EXPECT_NEAR((Pu - 2.0 * P0 + Pd) / (h * h) * Vc * Vc / Pc, 0.0, 1e-4);
    const double below = Cubic::Volume(row, 2, x, Tc, Pc * (1.0 - 1e-6));
    const double above = Cubic::Volume(row, 0, x, Tc, Pc * (1.0 + 1e-6));
    EXPECT_GT(below, Vc);
    EXPECT_LT(below, 1.02 * Vc);
    EXPECT_LT(above, Vc);
    EXPECT_GT(above, 0.98 * Vc);
}

// ln phi = Z - 1 - ln(Z - B) - A / ((delta1 - delta2) B) ln((Z + delta1 B) / (Z + delta2 B)),
// A = a P / (R T)^2 / theta, B = b P / (R T), for both roots of a subcritical isotherm
// and a supercritical state.
TEST_P(CubicRow, PureGasFugacityCoefficientIsTheTextbookOne) {
    const Row& r = GetParam();
    double x[10] = {};
    x[code] = 1.0;
    const struct { double TK, PMPa; } states[] = {{280.0, 4.0}, {450.0, 30.0}};
    for (const auto& s : states) {
        for (int what : {0, 2}) {
            const double V = Cubic::Volume(r.model, what, x, s.TK, s.PMPa);
            Cubic::Fugacity(r.model, 3, x, s.TK, s.PMPa, V);
            const double slope = r.model.m[0] + r.model.m[1] * omega + r.model.m[2] * omega * omega;
            const double alpha = 1.0 + slope * (1.0 - std::sqrt(s.TK / Tc));
            const double a = r.model.rootT ? r.model.Omega_a * R * R * std::pow(Tc, 2.5) / Pc / std::sqrt(s.TK)
                                           : r.model.Omega_a * R * R * Tc * Tc / Pc * alpha * alpha;
            const double b = r.model.Omega_b * R * Tc / Pc;
            const double Z = s.PMPa * V / (R * s.TK);
            const double A = a * s.PMPa / (R * s.TK * R * s.TK), B = b * s.PMPa / (R * s.TK);
            const double lnphi = Z - 1.0 - std::log(Z - B)
                - A / ((r.delta1 - r.delta2) * B) * std::log((Z + r.delta1 * B) / (Z + r.delta2 * B));
            EXPECT_NEAR(CO2.Coefficient[3], std::exp(lnphi), 1e-10 * std::exp(lnphi))
                << s.TK << " K, " << s.PMPa << " MPa, root " << what;
            EXPECT_DOUBLE_EQ(CO2.Fugacity[3], CO2.Coefficient[3] * s.PMPa);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CubicRow, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
