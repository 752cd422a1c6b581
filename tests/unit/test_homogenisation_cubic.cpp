// Homogenisation through the liquid-vapour engine and the programs' own fugacity
// functions on the corresponding-states models: Didad4 (Peng-Robinson), Vivor3
// (Soave), Didad2 (Chueh-Prausnitz), Didad11 (Zudivi) and Didad7 (Lee-Kesler).
//
// For a pure fluid the homogenisation pressure at a given temperature, and the
// temperature at a given pressure, are the model's own saturation point: equal
// fugacity of its liquid and vapour roots. The test finds that point without the
// engine and without the programs' root choice: for the cubic equations from a scan
// of the isotherm (spinodals, then the branch roots by bisection), for Lee-Kesler
// from its volume search started on either side, and bisects the pressure on
// ln phi(liquid) - ln phi(vapour). For a binary mixture the bubble pressure is found
// by an independent successive substitution on K = phi(liquid) / phi(vapour).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Equation_of_state/CHUEH.h"
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/PENG.h"
#include "Equation_of_state/SOAVE.h"
#include "Equation_of_state/ZUDIVI.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad11/FUGACITY.h"
#include "Tavins/Didad2/FUGACITY.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Vivor3/FUGACITY.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/saturation.h"

namespace {

using SaturationTest::Homogenise;
using SaturationTest::Homogenisation;

constexpr int kVapour = 1;
constexpr int kLiquid = 2;
constexpr int kCO2 = 1;
constexpr int kCH4 = 2;

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

// A model as the test reaches it: its pressure on the isotherm (null where the
// model has no explicit pressure), its roots (what 0 the smallest, 2 the largest)
// and its fugacity coefficients stored at a slot.
struct Model {
    std::function<double(double* x, double TK, double Vcm)> pressure;
    std::function<double(int what, double* x, double TK, double PMPa)> volume;
    std::function<void(int phase, double* x, double TK, double PMPa, double Vcm)> fugacity;
};

struct Program {
    const char* name;
    Fugacity_Function callback;
    int EoS;
    Model model;
    double Tcrit;   // K, critical temperature of CO2 in the table the model reads
    double belowCritical = 1.0;   // K, the highest temperature tested below the critical
    bool approachAbove = true;    // the temperature search also from above
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// Zudivi's interpolation parameter of a composition at (TK, PMPa), from the two
// roots of the Soave equation as Didad11 takes it. It blends binary parameters
// only: a pure fluid does not depend on it.
double Xi(double* x, double TK, double PMPa)
{
    double xi = 0.0;
    Didad11::Interpolation_Parameter(x, TK, PMPa, &xi);
    return xi;
}

const std::vector<Program> programs = {
    {"Didad4", Didad4::Volume_Fugacity, 43, {Pressure_Peng, Volume_Peng, Fugacity_Peng}, 304.2},
    {"Vivor3", Vivor3::Volume_Fugacity, 55, {Pressure_Soave, Volume_Soave, Fugacity_Soave}, 304.2},
    {"Didad2", Didad2::Volume_Fugacity, 12, {Pressure_Chueh, Volume_Chueh, Fugacity_Chueh}, 304.2},
    {"Didad11", Didad11::Volume_Fugacity, 63,
     {[](double* x, double T, double V) { return Pressure_Zudivi(0.0, x, T, V); },
      [](int what, double* x, double T, double P) { return Volume_Zudivi(Xi(x, T, P), what, x, T, P); },
      [](int ph, double* x, double T, double P, double V) { Fugacity_Zudivi(Xi(x, T, P), ph, x, T, P, V); }},
     304.21},
    {"Didad7", Didad7::Volume_Fugacity, 39,
     {nullptr,
      // The Lee-Kesler search runs from the liquid side below 150 cm3/mol and from
      // the vapour side above: started at 15 and at the ideal-gas volume.
      [](int what, double* x, double T, double P) {
          return Volume_Lee(what == 0 ? 15.0 : 8.31451 * T / P, x, T, P);
      },
      Fugacity_Lee},
     // Near its critical point, and where a phase does not exist, a Lee-Kesler
     // fugacity evaluation of Didad7 can take seconds (its volume searches run out
     // their steps): up to 2 K below the critical point, and no temperature search
     // from a first approach where the fluid has a single phase.
     304.2, 2.0, false},
};

// Vapour pressure of the pure fluid `x` of gas `gas`: equal ln phi of its liquid
// and its vapour root.
double PureVapourPressure(const Program& p, double* x, Gas& gas, double TK, double near)
{
    auto lnPhiAt = [&](int slot, double P, double V) {
        gas.Coefficient[slot] = 0.0;
        p.model.fugacity(slot, x, TK, P, V);
        const double phi = gas.Coefficient[slot];
        return phi > 0.0 ? std::log(phi) : -HUGE_VAL;
    };
    if (p.model.pressure) {
        const SaturationTest::Isotherm isotherm(
            [&](double V) { return p.model.pressure(x, TK, V); },
            [&](double P, double V) { return lnPhiAt(0, P, V); }, 1.0);
        return isotherm.VapourPressure(TK);
    }
    // Lee-Kesler: both roots from its own volume search; the coefficients of each
    // phase at its slot (the model picks its simple-fluid root by the slot). Its
    // searches are slow: the scan starts from a bracket of 1e-4 around `near` and
    // widens it only where that does not hold the sign change.
    const SaturationTest::LnPhiPair lnPhi = [&](double T, double P, double* lnL, double* lnV) {
        const double VL = p.model.volume(0, x, T, P), VV = p.model.volume(2, x, T, P);
        if (!(VL > 0.0 && VV > VL * (1.0 + 1e-6))) return false;
        *lnL = lnPhiAt(kLiquid, P, VL);
        *lnV = lnPhiAt(kVapour, P, VV);
        return std::isfinite(*lnL) && std::isfinite(*lnV);
    };
    for (double width : {1e-4, 1e-2, 0.5}) {
        const double P = SaturationTest::VapourPressure(lnPhi, TK, near * (1.0 - width),
                                                        near * (1.0 + width), 200);
        if (P > 0.0) return P;
    }
    return 0.0;
}

// The model's own critical temperature of the pure fluid `x`: the highest
// temperature whose isotherm has a loop, by bisection to 1e-6 K. Lee-Kesler, which
// has no explicit pressure, keeps the critical temperature of its table, the
// reduced temperature 1 of its two reference fluids.
double CriticalTemperature(const Program& p, double* x)
{
    if (!p.model.pressure) return p.Tcrit;
    auto loop = [&](double T) {
        return SaturationTest::Isotherm([&](double V) { return p.model.pressure(x, T, V); },
                                        [](double, double) { return 0.0; }, 1.0)
            .HasLoop();
    };
    double lo = 0.9 * p.Tcrit, hi = 1.1 * p.Tcrit;
    EXPECT_TRUE(loop(lo) && !loop(hi));
    while (hi - lo > 1e-6) (loop(0.5 * (lo + hi)) ? lo : hi) = 0.5 * (lo + hi);
    return lo;
}

void ExpectSolution(const Homogenisation& h)
{
    EXPECT_TRUE(h.solved) << h.text;
    EXPECT_EQ(h.text.find("No solution"), std::string::npos) << h.text;
    EXPECT_EQ(h.text.find("Warning"), std::string::npos) << h.text;
}

class HomogenisationCubic : public ::testing::TestWithParam<Program> {};

// Pure CO2 from 1 K above its triple point to 1 K below the model's critical
// temperature: the pressure at a given temperature, homogenising into the liquid
// (bubble point) and into the vapour (dew point), then the temperature at that
// pressure from first approaches 2 K below and above it (near the critical point
// beyond the range where the fluid has two phases).
TEST_P(HomogenisationCubic, PureCO2HomogenisesAtTheModelsVapourPressure)
{
    const Program& p = GetParam();
    double x[10] = {0.0};
    x[kCO2] = 1.0;
    const double Tc = CriticalTemperature(p, x);
    EXPECT_NEAR(Tc, p.Tcrit, 3.0);
    const double lo = 216.59 + 1.0, hi = Tc - p.belowCritical;
    for (double f : {0.0, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        const double T = lo + f * (hi - lo);
        SCOPED_TRACE(testing::Message() << p.name << " at " << T << " K");
        const Homogenisation bubble = Homogenise(p.callback, p.EoS, x, 1, T, 0.0, 2);
        const double Psat = PureVapourPressure(p, x, CO2, T, bubble.PMPa);
        ASSERT_GT(Psat, 0.0);
        for (int mode : {2, 1}) {
            const Homogenisation h = mode == 2 ? bubble : Homogenise(p.callback, p.EoS, x, 1, T, 0.0, mode);
            EXPECT_NEAR(h.PMPa, Psat, 1e-6 * Psat) << "mode " << mode;
            EXPECT_EQ(h.TK, T);
            ExpectSolution(h);
            EXPECT_NEAR(CO2.Fugacity[kLiquid], CO2.Fugacity[kVapour], 1e-6 * CO2.Fugacity[kVapour]);
            EXPECT_LT(Molar_Volume[kLiquid], Molar_Volume[kVapour]);
        }
        for (double offset : {-2.0, 2.0}) {
            if (offset > 0.0 && !p.approachAbove) continue;
            const Homogenisation h = Homogenise(p.callback, p.EoS, x, 0, T + offset, Psat, 2);
            EXPECT_NEAR(h.TK, T, 1e-6 * T) << "first approach " << T + offset << " K";
            EXPECT_EQ(h.PMPa, Psat);
            ExpectSolution(h);
        }
    }
}

// Bubble pressure of CO2-CH4 (0.9, 0.1) at 250 K by successive substitution, x = z,
// y = K z / sum(K z), P = P sum(K z), with K = phi(liquid, x) / phi(vapour, y) from
// the model's roots, until the pressure settles.
double BubblePressure(const Program& p, double* z, double TK, double P)
{
    double y[10] = {0.0};
    for (int i = 0; i < 10; ++i) y[i] = z[i];
    for (int it = 0; it < 500; ++it) {
        const double VL = p.model.volume(0, z, TK, P);
        p.model.fugacity(kLiquid, z, TK, P, VL);
        const double VV = p.model.volume(2, y, TK, P);
        p.model.fugacity(kVapour, y, TK, P, VV);
        double sum = 0.0;
        double Kz[10] = {0.0};
        for (int i = 0; i < 10; ++i) {
            if (!(z[i] > 0.0)) continue;
            Kz[i] = gases[i]->Coefficient[kLiquid] / gases[i]->Coefficient[kVapour] * z[i];
            sum += Kz[i];
        }
        for (int i = 0; i < 10; ++i) y[i] = Kz[i] / sum;
        const double next = P * sum;
        if (std::fabs(next - P) < 1e-13 * P) return next;
        P = next;
    }
    return 0.0;
}

TEST_P(HomogenisationCubic, BinaryBubblePressureMatchesSuccessiveSubstitution)
{
    const Program& p = GetParam();
    double z[10] = {0.0};
    z[kCO2] = 0.9;
    z[kCH4] = 0.1;
    const double T = 250.0;
    const Homogenisation h = Homogenise(p.callback, p.EoS, z, 1, T, 0.0, 2);
    const double P = BubblePressure(p, z, T, 3.0);
    ASSERT_GT(P, 0.0);
    // Methane raises the bubble pressure of CO2 (1.8 MPa at 250 K) severalfold.
    EXPECT_GT(P, 3.0);
    EXPECT_NEAR(h.PMPa, P, 1e-6 * P);
    ExpectSolution(h);
    EXPECT_NEAR(CO2.Molefraction[kLiquid], 0.9, 1e-12);
    EXPECT_GT(CH4.Molefraction[kVapour], 0.1);
    EXPECT_NEAR(CO2.Molefraction[kVapour] + CH4.Molefraction[kVapour], 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Programs, HomogenisationCubic, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             return std::string(info.param.name);
                         });

// The programs' fugacity function: the vapour slot gets the largest root and its
// coefficients, every other slot the smallest; a temperature or pressure that is
// not positive gives 0 and leaves the records alone.
TEST(HomogenisationCubicCallback, FugacityFunctionPicksTheRootBySlot)
{
    const double P = 3.0, T = 273.15;
    for (const Program& p : programs) {
        if (p.callback != Didad4::Volume_Fugacity && p.callback != Vivor3::Volume_Fugacity) continue;
        SCOPED_TRACE(p.name);
        double x[10] = {0.0};
        x[kCO2] = 0.9;
        x[kCH4] = 0.1;
        const double VV = p.model.volume(2, x, T, P), VL = p.model.volume(0, x, T, P);
        ASSERT_GT(VV, 2.0 * VL);   // three roots at these conditions
        for (int slot : {kVapour, kLiquid, 3}) {
            const double V = slot == kVapour ? VV : VL;
            EXPECT_EQ(p.callback(p.EoS, slot, x, empty, T, P), V) << slot;
            p.model.fugacity(0, x, T, P, V);
            EXPECT_EQ(CO2.Coefficient[slot], CO2.Coefficient[0]) << slot;
            EXPECT_EQ(CH4.Fugacity[slot], CH4.Fugacity[0]) << slot;
        }
        const struct { double TK, PMPa; } bad[] = {{0.0, P}, {T, 0.0}, {-5.0, P}, {T, -1.0}};
        for (const auto& b : bad) {
            CO2.Coefficient[kLiquid] = 7.0;
            CO2.Fugacity[kLiquid] = 7.0;
            EXPECT_EQ(p.callback(p.EoS, kLiquid, x, empty, b.TK, b.PMPa), 0.0);
            EXPECT_EQ(CO2.Coefficient[kLiquid], 7.0);
            EXPECT_EQ(CO2.Fugacity[kLiquid], 7.0);
        }
    }
}

}  // namespace
