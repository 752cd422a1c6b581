#include "Thermodynamic_model/SATURATI.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Globals/NUMDEF.h"

namespace {

using Curve = double (*)(double);

// Keeps the records of the ten gases as they were, whatever a test stores.
class SaturationCurves : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 10; ++i) saved_[i] = *records_[i];
    }
    void TearDown() override
    {
        for (int i = 0; i < 10; ++i) *records_[i] = saved_[i];
    }

private:
    Gas* const records_[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
    Gas saved_[10];
};

struct Point {
    const char* what;
    Curve curve;
    double TK;
    double pMPa;
    double relTol;
};

// Published saturation pressures, each with the tolerance the correlation
// reaches there.
const Point kPublished[] = {
    // Water: IAPWS-95 saturation table; triple point 611.657 Pa; normal
    // boiling point 373.124 K (ITS-90). The Wagner-Pruss equation agrees with
    // IAPWS-95 to about 0.02 %.
    {"H2O triple point", H2O_Psat, 273.16, 0.000611657, 2e-4},
    {"H2O 300 K", H2O_Psat, 300.0, 0.00353682, 2e-4},
    {"H2O normal boiling point", H2O_Psat, 373.124, 0.101325, 2e-4},
    {"H2O 100 C", H2O_Psat, 373.15, 0.101418, 2e-4},
    {"H2O 500 K", H2O_Psat, 500.0, 2.63890, 2e-4},
    {"H2O 600 K", H2O_Psat, 600.0, 12.3446, 2e-4},
    // Carbon dioxide: Span and Wagner (1996).
    {"CO2 triple point", CO2_Psat, 216.592, 0.51795, 1e-3},
    {"CO2 0 C", CO2_Psat, 273.15, 3.4851, 1e-3},
    {"CO2 300 K", CO2_Psat, 300.0, 6.7131, 1e-3},
    // Methane: Setzmann and Wagner (1991). The curve is scaled by 4.5922 MPa,
    // which puts it 0.15 % below the reference equation (pc 4.5992 MPa).
    {"CH4 triple point", CH4_Psat, 90.6941, 0.011696, 2.5e-3},
    {"CH4 normal boiling point", CH4_Psat, 111.667, 0.101325, 2.5e-3},
    // Nitrogen: Span et al. (2000).
    {"N2 triple point", N2_Psat, 63.151, 0.012523, 2e-3},
    {"N2 normal boiling point", N2_Psat, 77.355, 0.101325, 2e-3},
    // Ethane: Buecker and Wagner (2006).
    {"C2H6 normal boiling point", C2H6_Psat, 184.569, 0.101325, 2e-3},
    // Oxygen: Schmidt and Wagner (1985).
    {"O2 triple point", O2_Psat, 54.361, 0.00014628, 2e-3},
    {"O2 normal boiling point", O2_Psat, 90.188, 0.101325, 2e-3},
    // Carbon monoxide: Goodwin (1985); critical point 3.494 MPa.
    {"CO triple point", CO_Psat, 68.127, 0.01535, 1e-2},
    {"CO normal boiling point", CO_Psat, 81.64, 0.101325, 2e-3},
    {"CO critical point", CO_Psat, 132.85, 3.494, 1e-3},
    // Ammonia: refrigerant tables (Tillner-Roth et al. 1993). The curve is
    // fitted to the upper range; at the normal boiling point it is 6 % low.
    {"NH3 25 C", NH3_Psat, 298.15, 1.0026, 1e-2},
    {"NH3 50 C", NH3_Psat, 323.15, 2.0333, 1e-2},
    {"NH3 normal boiling point", NH3_Psat, 239.82, 0.101325, 7e-2},
    // Hydrogen sulphide: the curve is fitted to the upper range; at the
    // normal boiling point (212.85 K) it is 10 % low.
    {"H2S normal boiling point", H2S_Psat, 212.85, 0.101325, 1.2e-1},
    // Hydrogen (para): triple point 13.8033 K, 7.041 kPa; normal boiling point
    // 20.271 K.
    {"H2 triple point", H2_Psat, 13.8033, 0.007041, 3e-2},
    {"H2 normal boiling point", H2_Psat, 20.271, 0.101325, 1e-2},
};

TEST_F(SaturationCurves, AgreeWithPublishedVapourPressures)
{
    for (const Point& p : kPublished) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR(p.curve(p.TK), p.pMPa, p.relTol * p.pMPa);
    }
}

// Mid-range values of each curve proper, computed independently from the
// published coefficients: they catch a mistyped coefficient that stays within
// the tolerances above.
TEST_F(SaturationCurves, CarryTheirCoefficients)
{
    const Point mid[] = {
        {"H2O", H2O_Psat, 450.0, 0.9322032148068904, 1e-12},
        {"CO2", CO2_Psat, 250.0, 1.7853058013857976, 1e-12},
        {"CH4", CH4_Psat, 150.0, 1.0383597504920175, 1e-12},
        {"N2", N2_Psat, 100.0, 0.7788131050408852, 1e-12},
        {"C2H6", C2H6_Psat, 250.0, 1.3009800562740876, 1e-12},
        {"O2", O2_Psat, 120.0, 1.0223178159032735, 1e-12},
        {"CO", CO_Psat, 110.0, 1.0666419130509774, 1e-12},
        {"NH3", NH3_Psat, 300.0, 1.0665662631078456, 1e-12},
        {"H2S", H2S_Psat, 300.0, 2.1075116251761314, 1e-12},
        {"H2", H2_Psat, 25.0, 0.333394768550103, 1e-12},
    };
    for (const Point& p : mid) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR(p.curve(p.TK), p.pMPa, p.relTol * p.pMPa);
    }
}

struct Ends {
    const char* what;
    Curve curve;
    Gas* gas;
    double Tc, pc, Tt;
    double jumpTol;  // relative distance from pc just above Tc
};

const Ends kEnds[] = {
    {"H2O", H2O_Psat, &H2O, 647.096, 22.064, 273.16, 0.09},
    {"CO2", CO2_Psat, &CO2, 304.136, 7.3773, 216.592, 0.001},
    {"CH4", CH4_Psat, &CH4, 190.564, 4.5922, 90.6941, 0.002},
    {"N2", N2_Psat, &N2, 126.193, 3.3978, 63.148, 0.015},
    {"C2H6", C2H6_Psat, &C2H6, 305.33, 4.8718, 90.352, 0.001},
    {"O2", O2_Psat, &O2, 154.581, 5.043, 54.361, 0.035},
    {"NH3", NH3_Psat, &NH3, 405.6, 11.28, 195.4, 0.02},
    {"H2S", H2S_Psat, &H2S, 373.539, 9.00455, 187.6, 0.015},
};

TEST_F(SaturationCurves, StoreTheirConstantsOnEveryCall)
{
    for (const Ends& e : kEnds) {
        SCOPED_TRACE(e.what);
        for (double T : {1.0, e.Tt + 10.0, e.Tc + 50.0}) {
            e.gas->Tcrit = e.gas->Pcrit = e.gas->Ttrip = -1.0;
            e.gas->Vcrit = 11.0;
            e.gas->Acentric = 0.5;
            e.curve(T);
            EXPECT_EQ(e.gas->Tcrit, e.Tc);
            EXPECT_EQ(e.gas->Pcrit, e.pc);
            EXPECT_EQ(e.gas->Ttrip, e.Tt);
            EXPECT_EQ(e.gas->Vcrit, 11.0);
            EXPECT_EQ(e.gas->Acentric, 0.5);
        }
    }
}

TEST_F(SaturationCurves, CarbonMonoxideAndHydrogenStoreOnlyPartOfTheirConstants)
{
    CO.Tcrit = CO.Ttrip = -1.0;
    CO.Pcrit = 3.5;
    CO_Psat(100.0);
    EXPECT_EQ(CO.Tcrit, 132.85);
    EXPECT_EQ(CO.Ttrip, 68.127);
    EXPECT_EQ(CO.Pcrit, 3.5);

    H2.Tcrit = 33.2;
    H2.Pcrit = 1.3;
    H2.Ttrip = -1.0;
    H2_Psat(5.0);
    EXPECT_EQ(H2.Ttrip, 13.8);
    EXPECT_EQ(H2.Tcrit, 33.2);
    EXPECT_EQ(H2.Pcrit, 1.3);
}

TEST_F(SaturationCurves, MeetTheCriticalPointAndTheTriplePoint)
{
    for (const Ends& e : kEnds) {
        SCOPED_TRACE(e.what);
        EXPECT_DOUBLE_EQ(e.curve(e.Tc), e.pc);
        // The curve proper holds at the triple point itself, nothing just below.
        EXPECT_GT(e.curve(e.Tt), 0.0);
        EXPECT_EQ(e.curve(std::nextafter(e.Tt, 0.0)), 0.0);
        // It rises all the way from the triple to the critical point.
        double previous = 0.0;
        for (int i = 0; i <= 200; ++i) {
            const double T = (i == 200) ? e.Tc : e.Tt + (e.Tc - e.Tt) * i / 200.0;
            const double p = e.curve(T);
            ASSERT_GT(p, previous) << "T = " << T;
            previous = p;
        }
    }
    EXPECT_GT(CO_Psat(68.127), 0.0);
    EXPECT_EQ(CO_Psat(std::nextafter(68.127, 0.0)), 0.0);
    EXPECT_GT(H2_Psat(13.8), 0.0);
    EXPECT_EQ(H2_Psat(std::nextafter(13.8, 0.0)), 0.0);
}

TEST_F(SaturationCurves, GiveZeroWithoutAVapourPressure)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Curve curves[] = {H2O_Psat, CO2_Psat, CH4_Psat, N2_Psat, C2H6_Psat,
                            O2_Psat, CO_Psat, NH3_Psat, H2S_Psat, H2_Psat};
    for (Curve f : curves) {
        EXPECT_EQ(f(0.0), 0.0);
        EXPECT_EQ(f(-300.0), 0.0);
        EXPECT_EQ(f(nan), 0.0);
        EXPECT_EQ(f(-std::numeric_limits<double>::infinity()), 0.0);
    }
}

// Above the critical temperature each curve goes on with an extrapolation of
// its own. It starts near the critical pressure, keeps rising, and has the
// values of its constants (computed independently) further up.
TEST_F(SaturationCurves, ExtrapolateAboveTheCriticalTemperature)
{
    for (const Ends& e : kEnds) {
        SCOPED_TRACE(e.what);
        const double justAbove = e.curve(e.Tc * (1.0 + 1e-9));
        EXPECT_NEAR(justAbove, e.pc, e.jumpTol * e.pc);
        EXPECT_GT(e.curve(1.2 * e.Tc), justAbove);
        EXPECT_GT(e.curve(2.0 * e.Tc), e.curve(1.2 * e.Tc));
    }
    EXPECT_NEAR(CO_Psat(132.85 * (1.0 + 1e-9)), 3.494, 0.025 * 3.494);

    struct Far { const char* what; Curve curve; double TK, pMPa; };
    const Far far[] = {
        {"H2O", H2O_Psat, 971.0, 298.204088994388},
        {"CO2", CO2_Psat, 456.0, 74.71471434284233},
        {"CH4", CH4_Psat, 286.0, 33.4664341370799},
        {"N2", N2_Psat, 189.0, 21.337778686298318},
        {"C2H6", C2H6_Psat, 458.0, 40.09407482219611},
        {"O2", O2_Psat, 232.0, 28.375006219924927},
        {"CO", CO_Psat, 199.0, 21.054172576731904},
        {"NH3", NH3_Psat, 608.0, 91.62459661366283},
        {"H2S", H2S_Psat, 560.0, 55.58319277545135},
        // Hydrogen keeps its one curve at every temperature above 13.8 K.
        {"H2", H2_Psat, 100.0, 26.293374834072686},
    };
    for (const Far& f : far) {
        SCOPED_TRACE(f.what);
        EXPECT_NEAR(f.curve(f.TK), f.pMPa, 1e-12 * f.pMPa);
    }
}

}  // namespace
