// Goodwin's CO equation and its saturation curves: the critical, triple and
// normal boiling points, the inverse saturation temperatures over the whole
// curve, the pressure on the saturation boundary, the gas at low pressure
// against the second virial coefficient, volumes against the nitrogen
// reference equation by corresponding states, the searches, and the stable-root
// search with Didad28's constants.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/GOODWIN.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"

namespace {

constexpr double kTc = 132.85;                   // K
constexpr double kTt = 68.127;                   // K
constexpr double kVc = 1000.0 / 10.85;           // cm3/mol
constexpr double kR = 8.31451;                   // J/(mol K)

// Temperatures over the whole saturation curve, triple point to just below
// the critical point.
std::vector<double> CurveTemperatures()
{
    std::vector<double> T;
    for (double t = kTt; t < kTc - 0.05; t += 0.5) T.push_back(t);
    for (double t : {kTc - 0.05, kTc - 0.01, kTc - 0.001}) T.push_back(t);
    return T;
}

TEST(GoodwinSaturation, CriticalPoint)
{
    // At Tc the vapour-pressure equation reduces to 0.1 exp(a + b + c + d + e),
    // which is the critical pressure 3.4935 MPa.
    const double sum = -7.461267899 + 16.516128685 - 12.217914523 + 9.048182735 - 2.331639377;
    EXPECT_DOUBLE_EQ(Psat_Goodwin(kTc), 0.1 * std::exp(sum));
    EXPECT_NEAR(Psat_Goodwin(kTc), 3.4935, 1e-5);
    // Liquid and vapour meet at the critical volume.
    EXPECT_EQ(VsatLiq_Goodwin(kTc), kVc);
    EXPECT_NEAR(VsatVap_Goodwin(kTc), kVc, 1e-5 * kVc);
    // Above Tc the straight line, joining the curve within 0.03 %.
    EXPECT_DOUBLE_EQ(Psat_Goodwin(150.0), 0.16053 * 150.0 - 17.8319);
    EXPECT_NEAR(Psat_Goodwin(kTc + 1e-9), Psat_Goodwin(kTc), 3e-4 * 3.4935);
}

TEST(GoodwinSaturation, TriplePointAndNormalBoilingPoint)
{
    // Triple point -205.023 degrees C, 0.01540 MPa.
    EXPECT_NEAR(Psat_Goodwin(kTt), 0.01540, 0.00001);
    EXPECT_NEAR(VsatLiq_Goodwin(kTt), 33.0581790893794, 1e-3);
    // Normal boiling point 81.64 K at 0.101325 MPa; liquid density there
    // 0.79 g/cm3.
    EXPECT_NEAR(TsatP_Goodwin(0.101325), 81.64, 0.01);
    EXPECT_NEAR(CO.Mole_Weight / VsatLiq_Goodwin(81.64), 0.79, 0.005);
    // The saturated vapour there is close to the ideal gas: Z about 0.96.
    const double Z = 0.101325 * VsatVap_Goodwin(81.64) / (kR * 81.64);
    EXPECT_GT(Z, 0.94);
    EXPECT_LT(Z, 0.98);
}

TEST(GoodwinSaturation, Guards)
{
    for (double T : {0.0, -10.0}) {
        EXPECT_EQ(Psat_Goodwin(T), 0.0);
        EXPECT_EQ(VsatLiq_Goodwin(T), 0.0);
        EXPECT_EQ(VsatVap_Goodwin(T), 0.0);
    }
    // A few kelvin above 0 the vapour pressure underflows: no vapour volume,
    // no division by 0.
    EXPECT_EQ(Psat_Goodwin(1.0), 0.0);
    EXPECT_EQ(VsatVap_Goodwin(1.0), 0.0);
    // Extrapolated above Tc the vapour curve's compressibility factor turns
    // negative (about 139 K): no volume rather than a negative one.
    EXPECT_GT(VsatVap_Goodwin(135.0), 0.0);
    EXPECT_EQ(VsatVap_Goodwin(140.0), 0.0);
    EXPECT_EQ(VsatVap_Goodwin(150.0), 0.0);
    // No saturation temperature outside the curve.
    EXPECT_EQ(TsatP_Goodwin(0.0), 0.0);
    EXPECT_EQ(TsatP_Goodwin(0.015), 0.0);   // below the triple-point pressure
    EXPECT_EQ(TsatP_Goodwin(3.5), 0.0);     // above the critical pressure
    EXPECT_EQ(TsatV_Goodwin(0.0), 0.0);
    EXPECT_EQ(TsatV_Goodwin(30.0), 0.0);    // denser than the triple-point liquid
    EXPECT_EQ(TsatV_Goodwin(40000.0), 0.0); // thinner than the triple-point vapour
}

// The saturated liquid grows and the saturated vapour shrinks monotonically
// with temperature, liquid below and vapour above Vc; the inverses return each
// temperature of the curve.
TEST(GoodwinSaturation, InversesOverTheWholeCurve)
{
    double previousLiquid = 0.0, previousVapour = 1e300;
    for (double T : CurveTemperatures()) {
        const double Vl = VsatLiq_Goodwin(T), Vv = VsatVap_Goodwin(T), P = Psat_Goodwin(T);
        ASSERT_GT(Vl, previousLiquid) << T;
        ASSERT_LT(Vv, previousVapour) << T;
        ASSERT_LT(Vl, kVc) << T;
        ASSERT_GT(Vv, kVc) << T;
        previousLiquid = Vl;
        previousVapour = Vv;
        EXPECT_NEAR(TsatV_Goodwin(Vl), T, 1e-9 * T) << "liquid " << T;
        EXPECT_NEAR(TsatV_Goodwin(Vv), T, 1e-9 * T) << "vapour " << T;
        EXPECT_NEAR(TsatP_Goodwin(P), T, 1e-9 * T) << T;
    }
    // A vapour volume on which a secant from Tc - 1 and Tt + 1 stops off its
    // root (at 113.8 K): the saturation temperature has that vapour volume.
    const double T3970 = TsatV_Goodwin(3970.0);
    ASSERT_GT(T3970, kTt);
    EXPECT_NEAR(VsatVap_Goodwin(T3970), 3970.0, 1e-9 * 3970.0);
    EXPECT_NEAR(T3970, 86.468, 0.001);
}

// On the saturation boundary every correction term vanishes: the pressure of
// the saturated liquid and vapour is the vapour pressure.
TEST(GoodwinEquation, PressureOnTheSaturationBoundary)
{
    for (double T : CurveTemperatures()) {
        const double P = Psat_Goodwin(T);
        EXPECT_NEAR(Pressure_Goodwin(T, VsatLiq_Goodwin(T)), P, 1e-9 * P) << "liquid " << T;
        EXPECT_NEAR(Pressure_Goodwin(T, VsatVap_Goodwin(T)), P, 1e-9 * P) << "vapour " << T;
    }
}

// Denser than the triple-point liquid there is no pressure; a gas thinner
// than the triple-point vapour (36,427 cc/mol) has its pressure from the
// vapour curves continued below the triple point, continuous across that
// volume and an ideal gas far beyond it.
TEST(GoodwinEquation, PressureOutsideTheSaturatedVolumes)
{
    EXPECT_EQ(Pressure_Goodwin(300.0, 32.0), 0.0);      // denser than the triple-point liquid
    const double Vt = VsatVap_Goodwin(68.127);
    for (double T : {70.0, 150.0, 300.0, 1000.0}) {
        const double inside = Pressure_Goodwin(T, Vt * (1 - 1e-9)), beyond = Pressure_Goodwin(T, Vt * (1 + 1e-9));
        EXPECT_NEAR(beyond, inside, 1e-8 * inside) << T;
        for (double V : {4e4, 1e6, 1e9})
            EXPECT_NEAR(Pressure_Goodwin(T, V) * V / (kR * T), 1.0, 500.0 / V) << T << " K " << V;   // |B| < 500
    }
    EXPECT_EQ(Pressure_Goodwin(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Goodwin(300.0, 0.0), 0.0);
}

// Inside the two-phase dome the isotherm loop of the equation meets the
// saturation curves with equal chemical potentials only close to the critical
// point: the difference mu_vap - mu_liq = Psat (Vv - Vl) - integral of P dV
// from Vl to Vv falls below 0.002 RT at 130 K and 0.0003 RT at 132 K. (Far
// from it the loop is not the equal-area one: about 0.2 RT at the normal
// boiling point. The saturation curves, not the loop, carry the two-phase
// procedures.)
TEST(GoodwinEquation, EqualAreaNearTheCriticalPoint)
{
    struct Case {
        double T, bound;
    };
    for (const Case c : {Case{130.0, 2e-3}, Case{132.0, 3e-4}}) {
        const double Vl = VsatLiq_Goodwin(c.T), Vv = VsatVap_Goodwin(c.T), Ps = Psat_Goodwin(c.T);
        const int n = 4000;   // Simpson's rule in ln V
        const double a = std::log(Vl), h = (std::log(Vv) - a) / n;
        double sum = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double V = std::exp(a + i * h);
            const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
            sum += w * Pressure_Goodwin(c.T, V) * V;
        }
        const double dmu = Ps * (Vv - Vl) - sum * h / 3.0;   // J/mol
        EXPECT_LT(std::fabs(dmu) / (kR * c.T), c.bound) << c.T;
    }
}

// At low pressure the gas is the ideal gas corrected by the second virial
// coefficient, here from the Tsonopoulos correlation for CO (Tc 132.85 K, Pc
// 3.4935 MPa, acentric factor 0.049): V = RT/P + B. Goodwin's gas lies within
// 0.15 % of it.
TEST(GoodwinEquation, GasAtLowPressure)
{
    struct Case {
        double T, P, V;   // K, MPa, RT/P + B in cm3/mol
    };
    const Case cases[] = {
        {298.15, 0.1, 24781.3}, {200.0, 0.1, 16586.3}, {500.0, 1.0, 4173.3}, {1000.0, 1.0, 8346.6}};
    for (const Case& c : cases) {
        const double V = Volume_Goodwin(kR * c.T / c.P, c.T, c.P);
        EXPECT_NEAR(V / c.V, 1.0, 1.5e-3) << c.T << " K " << c.P << " MPa";
    }
}

// Volumes against the nitrogen reference equation of Jacobsen et al. by
// corresponding states (the same reduced temperature and pressure give the
// same compressibility factor; CO and N2 are near-conformal simple fluids):
// within 1 % in the compressed liquid and the supercritical fluid.
TEST(GoodwinEquation, VolumesAgainstNitrogenByCorrespondingStates)
{
    const double TcN2 = 126.192, PcN2 = 3.3958;
    struct Case {
        double T, P;
    };
    const Case cases[] = {{90.0, 10.0},   {110.0, 5.0},   {110.0, 50.0},  {150.0, 50.0},
                          {200.0, 100.0}, {298.15, 10.0}, {298.15, 50.0}, {298.15, 100.0},
                          {500.0, 10.0},  {500.0, 100.0}, {1000.0, 50.0}, {1000.0, 100.0}};
    for (const Case& c : cases) {
        const double TN2 = c.T / kTc * TcN2, PN2 = c.P / 3.4935 * PcN2;
        const double VN2 = Volume_Jacobsen(kR * TN2 / PN2 * 0.5, TN2, PN2);
        ASSERT_GT(VN2, 0.0);
        const double Z = PN2 * VN2 / (kR * TN2);
        const double V = Volume_Goodwin(Z * kR * c.T / c.P, c.T, c.P);
        ASSERT_GT(V, 0.0) << c.T << " K " << c.P << " MPa";
        EXPECT_NEAR(c.P * V / (kR * c.T) / Z, 1.0, 0.01) << c.T << " K " << c.P << " MPa";
    }
}

TEST(GoodwinEquation, SearchesReturnOnlyStatesAtThePressure)
{
    // Round trips.
    for (double T : {90.0, 150.0, 300.0, 800.0})
        for (double V : {36.0, 60.0, 500.0, 5000.0}) {
            const double P = Pressure_Goodwin(T, V);
            if (!(P > 0.0)) continue;
            EXPECT_NEAR(Volume_Goodwin(V, T, P), V, 1e-9 * V) << T << " " << V;
            EXPECT_NEAR(Temperature_Goodwin(T, P, V), T, 1e-9 * T) << T << " " << V;
        }
    EXPECT_NEAR(Temperature_Goodwin(1000.0, 0.1, 24774.5), 298.15, 0.001);
    // The gas beyond the triple-point vapour's volume (0.1 MPa at 500 K).
    EXPECT_NEAR(Volume_Goodwin(kR * 500.0 / 0.1, 500.0, 0.1) * 0.1 / (kR * 500.0), 1.0, 1e-3);
    // 90 K at 50 MPa lies denser than the triple-point liquid.
    EXPECT_EQ(Volume_Goodwin(33.0, 90.0, 50.0), 0.0);
    EXPECT_EQ(Volume_Goodwin(100.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(Temperature_Goodwin(1000.0, 1.0, 0.0), 0.0);
}

// Didad28's stable-root search: gas side from twice, liquid side from half the
// critical volume, restarts 6 k lower and k higher, 30 attempts.
class GoodwinRootSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        row_.name = "Didad28";
        row_.gasCode = 9;
        row_.search = {kVc, false, {2.0, 0.0}, {0.5, 0.0}, 6.0, 1.0, false, false, 30, 0.0};
        Pure::Model model;
        model.Volume = Volume_Goodwin;
        model.Pressure = Pressure_Goodwin;
        model.Temperature = Temperature_Goodwin;
        Pure::Select(Pure::Program{&row_, model});
    }
    Pure::Row row_{};
};

TEST_F(GoodwinRootSearch, GasAndLiquidRoots)
{
    // CO at 25 degrees C and 0.1 MPa: a gas near the ideal gas (RT/P 24789).
    EXPECT_NEAR(Pure::Volume_Search(1, 298.15, 0.1), 24774.5, 0.1);
    EXPECT_NEAR(Pure::Density_Of(24774.5), (12.011 + 15.9994) / 24774.5, 1e-15);
    // Both roots of the subcritical isotherm at 90 K and 0.1 MPa, below the
    // vapour pressure there (0.239 MPa): the stable gas and the stretched,
    // metastable liquid.
    const double gas = Pure::Volume_Search(1, 90.0, 0.1), liquid = Pure::Volume_Search(2, 90.0, 0.1);
    EXPECT_NEAR(gas, 7260.57, 0.01);
    EXPECT_NEAR(liquid, 37.1728, 1e-4);
    EXPECT_NEAR(Pressure_Goodwin(90.0, gas), 0.1, 1e-9);
    EXPECT_NEAR(Pressure_Goodwin(90.0, liquid), 0.1, 1e-9);
    EXPECT_EQ(Pure::Volume_Search(1, 0.0, 1.0), 0.0);
}

// Didad28 finds its gas at low pressure at every temperature of its range (at
// 0.1 MPa from 170 C on, and at 0.01 MPa from -140 C on, the gas is thinner
// than the triple-point vapour): V = RT/P + B with B of the Tsonopoulos
// correlation for CO (Tc 132.85 K, Pc 3.4935 MPa, acentric factor 0.049), and
// the ideal gas R T / P itself within B P / (R T).
TEST_F(GoodwinRootSearch, GasAtLowPressureOverTheWholeRange)
{
    for (double T = 80.0; T <= 1000.0; T += 40.0)
        for (double P : {1e-3, 1e-2, 0.1}) {
            if (T < kTc && P >= Psat_Goodwin(T)) continue;   // the liquid is the phase there
            const double Tr = T / kTc;
            const double f0 = 0.1445 - 0.330 / Tr - 0.1385 / (Tr * Tr) - 0.0121 / (Tr * Tr * Tr) - 0.000607 / std::pow(Tr, 8);
            const double f1 = 0.0637 + 0.331 / (Tr * Tr) - 0.423 / (Tr * Tr * Tr) - 0.008 / std::pow(Tr, 8);
            const double B = kR * kTc / 3.4935 * (f0 + 0.049 * f1);
            const double V = Pure::Volume_Search(1, T, P);
            ASSERT_GT(V, 0.0) << T << " K " << P << " MPa";
            const double ideal = kR * T / P;
            EXPECT_NEAR(V, ideal + B, 0.002 * ideal + 0.2 * std::fabs(B)) << T << " K " << P << " MPa";
        }
    // 200 C and 0.1 MPa (the case that had no volume): the ideal gas's 39,340.
    EXPECT_NEAR(Pure::Volume_Search(1, 473.15, 0.1), 39347.2, 0.1);
}

}  // namespace
