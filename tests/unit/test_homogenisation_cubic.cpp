// Homogenisation of pure CO2 on the Peng-Robinson and Soave equations of state.
// For a pure fluid the bubble point found by the liquid-vapour engine is the
// model's own vapour pressure: the pressure at which the smallest (liquid) and the
// largest (vapour) root of the cubic have equal fugacity. The test finds that
// pressure by bisection over the model's volume and fugacity functions alone and
// compares it with the engine's result at 20 degrees C, reached through the
// programs' own fugacity functions (Didad4 and Vivor3: largest root for the vapour
// slot, smallest root for every other slot).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/PENG.h"
#include "Equation_of_state/SOAVE.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Vivor3/FUGACITY.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/console_capture.h"

namespace {

constexpr int kVapour = 1;
constexpr int kLiquid = 2;
constexpr int kCO2 = 1;
constexpr double kT = 293.15;  // 20 degrees C

using VolumeOf = double (*)(int what, double* xgas, double TK, double PMPa);
using FugacityOf = void (*)(int phase, double* xgas, double TK, double PMPa, double Vcm);

// The model behind the callback handed to the engine.
struct Model {
    const char* name;
    VolumeOf volume;
    FugacityOf fugacity;
    Fugacity_Function callback;
};

const Model models[] = {
    {"Peng-Robinson (Didad4)", Volume_Peng, Fugacity_Peng, Didad4::Volume_Fugacity},
    {"Soave (Vivor3)", Volume_Soave, Fugacity_Soave, Vivor3::Volume_Fugacity},
};

// ln(phi liquid / phi vapour) of the pure gas at (TK, PMPa) from the model's two
// roots; *twoRoots is false where the cubic has only one usable root there.
double LiquidOverVapour(const Model& m, double* x, double TK, double PMPa, bool* twoRoots)
{
    double VL = m.volume(0, x, TK, PMPa);
    double VV = m.volume(2, x, TK, PMPa);
    *twoRoots = VL > 0.0 && VV > 0.0 && VV - VL > 1e-6 * VV;
    if (!*twoRoots) return 0.0;
    m.fugacity(0, x, TK, PMPa, VL);
    double phiL = CO2.Coefficient[0];
    m.fugacity(0, x, TK, PMPa, VV);
    double phiV = CO2.Coefficient[0];
    return std::log(phiL / phiV);
}

// Vapour pressure by bisection: below it the vapour root is the stable one (its
// coefficient is the smaller), above it the liquid root.
double VapourPressureByBisection(const Model& m, double TK)
{
    double x[10] = {0.0};
    x[kCO2] = 1.0;
    // Bracket within the pressures where the cubic has two distinct roots.
    double lo = 0.0, hi = 0.0;
    bool two = false;
    double previousP = 0.0, previousG = 0.0;
    for (double P = 0.5; P <= 7.38; P += 0.05) {
        double g = LiquidOverVapour(m, x, TK, P, &two);
        if (!two) continue;
        if (previousP > 0.0 && previousG > 0.0 && g < 0.0) {
            lo = previousP;
            hi = P;
            break;
        }
        previousP = P;
        previousG = g;
    }
    EXPECT_GT(hi, 0.0) << "no sign change of ln(phiL/phiV) found";
    if (!(hi > 0.0)) return 0.0;
    for (int i = 0; i < 200 && hi - lo > 1e-13 * hi; ++i) {
        double mid = 0.5 * (lo + hi);
        double g = LiquidOverVapour(m, x, TK, mid, &two);
        EXPECT_TRUE(two) << "one root only at " << mid << " MPa";
        if (g > 0.0)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

TEST(HomogenisationCubic, BubblePressureOfPureCO2IsTheModelsVapourPressure)
{
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        const double Psat = VapourPressureByBisection(m, kT);
        // Both models were fitted to vapour pressures through the acentric factor:
        // near the measured 5.73 MPa of CO2 at 20 degrees C.
        EXPECT_NEAR(Psat, 5.73, 0.15);

        double bulk[10] = {0.0};
        bulk[kCO2] = 1.0;
        double Th = kT, Ph = 0.0;
        std::string text;
        {
            Dialogue d("n\n");
            BubbleDew_Point(m.callback, 1, 43, kLiquid, kVapour, bulk, empty, &Th, &Ph, 2);
            text = d.Text();
        }
        EXPECT_EQ(Th, kT) << "the fixed temperature is not written";
        EXPECT_NEAR(Ph, Psat, 1e-5) << text;

        // The engine leaves both roots of the model at the slots: the liquid's
        // fugacity equals the vapour's, and the liquid is the denser phase.
        EXPECT_NEAR(CO2.Fugacity[kLiquid], CO2.Fugacity[kVapour], 1e-6 * CO2.Fugacity[kVapour]);
        EXPECT_LT(Molar_Volume[kLiquid], 0.5 * Molar_Volume[kVapour]);
        EXPECT_NEAR(Molar_Volume[kLiquid], m.volume(0, bulk, kT, Psat), 1e-3);
        EXPECT_NEAR(Molar_Volume[kVapour], m.volume(2, bulk, kT, Psat), 1e-3);
        EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
    }
}

TEST(HomogenisationCubic, DewPressureOfPureCO2IsTheSameVapourPressure)
{
    // With the bulk fluid given to the vapour (mode 1) a pure fluid condenses at
    // the same pressure as it boils.
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        const double Psat = VapourPressureByBisection(m, kT);
        double bulk[10] = {0.0};
        bulk[kCO2] = 1.0;
        double Th = kT, Ph = 0.0;
        std::string text;
        {
            Dialogue d("n\n");
            BubbleDew_Point(m.callback, 1, 55, kLiquid, kVapour, bulk, empty, &Th, &Ph, 1);
            text = d.Text();
        }
        EXPECT_NEAR(Ph, Psat, 1e-5) << text;
        EXPECT_NEAR(CO2.Fugacity[kLiquid], CO2.Fugacity[kVapour], 1e-6 * CO2.Fugacity[kVapour]);
    }
}

// The programs' fugacity function: the vapour slot gets the largest root and its
// coefficients, every other slot the smallest; a temperature or pressure that is
// not positive gives 0 and leaves the records alone.
TEST(HomogenisationCubic, FugacityFunctionPicksTheRootBySlot)
{
    const double P = 3.0, T = 273.15;
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        double x[10] = {0.0};
        x[kCO2] = 0.9;
        x[2] = 0.1;
        const double VV = m.volume(2, x, T, P), VL = m.volume(0, x, T, P);
        ASSERT_GT(VV, 2.0 * VL);   // three roots at these conditions
        for (int slot : {kVapour, kLiquid, 3}) {
            const double V = slot == kVapour ? VV : VL;
            EXPECT_EQ(m.callback(43, slot, x, empty, T, P), V) << slot;
            m.fugacity(0, x, T, P, V);
            EXPECT_EQ(CO2.Coefficient[slot], CO2.Coefficient[0]) << slot;
            EXPECT_EQ(CH4.Fugacity[slot], CH4.Fugacity[0]) << slot;
        }
        const struct { double TK, PMPa; } bad[] = {{0.0, P}, {T, 0.0}, {-5.0, P}, {T, -1.0}};
        for (const auto& b : bad) {
            CO2.Coefficient[kLiquid] = 7.0;
            CO2.Fugacity[kLiquid] = 7.0;
            EXPECT_EQ(m.callback(43, kLiquid, x, empty, b.TK, b.PMPa), 0.0);
            EXPECT_EQ(CO2.Coefficient[kLiquid], 7.0);
            EXPECT_EQ(CO2.Fugacity[kLiquid], 7.0);
        }
    }
}

}  // namespace
