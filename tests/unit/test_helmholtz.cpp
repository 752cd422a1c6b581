// The four reduced-Helmholtz equations of state (CO2, CH4, C2H6, N2) and the
// term families they share: derivatives against finite differences,
// thermodynamic identities, values of the publications, guards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HELMHOLTZ.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Thermodynamic_model/SATURATI.h"

namespace {

using Property = double (*)(double TK, double Vcm);
using Basic = double (*)(int what, double tau, double delta);
using Search = double (*)(double first, double x, double y);
using Fugacity = void (*)(int phase, double TK, double PMPa, double Vcm);

struct Model {
    std::string name;
    Basic ideal;
    Basic residual;
    Property pressure, helmholtz, entropy, energy, enthalpy, gibbs, cv, cp, sound, jouleThomson;
    double Tc;       // K
    double VcFactor; // Vc = 1000 M VcFactor for the CO2 and CH4 equations, Vc itself otherwise
    bool VcFromM;
    double R;
    const Gas* record;
    Search volume;        // (first, TK, PMPa)
    Search temperature;   // (first, PMPa, Vcm)
    Fugacity fugacity;
    double (*Psat)(double TK);   // the core's vapour-pressure curve of the fluid

    double M() const { return record->Mole_Weight; }
    double Vc() const { return VcFromM ? 1000.0 * M() * VcFactor : VcFactor; }
};

const std::vector<Model>& Models()
{
    static const std::vector<Model> models = {
        {"CO2", AIdeal_Span, AResidual_Span, Pressure_Span, Helmholtz_Span, Entropy_Span, Energy_Span,
         Enthalpy_Span, Gibbs_Span, Cv_Span, Cp_Span, Sound_Span, Joule_Thomson_Span,
         304.1282, 0.00213857998289136, true, 8.31451, &CO2, Volume_Span, Temperature_Span,
         Fugacity_Span, CO2_Psat},
        {"CH4", AIdeal_Setzmann, AResidual_Setzmann, Pressure_Setzmann, Helmholtz_Setzmann,
         Entropy_Setzmann, Energy_Setzmann, Enthalpy_Setzmann, Gibbs_Setzmann, Cv_Setzmann, Cp_Setzmann,
         Sound_Setzmann, Joule_Thomson_Setzmann, 190.564, 1.0 / 162.66, true, 8.31451, &CH4, Volume_Setzmann,
         Temperature_Setzmann, Fugacity_Setzmann, CH4_Psat},
        {"C2H6", AIdeal_Friend, AResidual_Friend, Pressure_Friend, Helmholtz_Friend, Entropy_Friend,
         Energy_Friend, Enthalpy_Friend, Gibbs_Friend, Cv_Friend, Cp_Friend, Sound_Friend,
         Joule_Thomson_Friend, 305.33, 145.5604075691412, false, 8.31451, &C2H6, Volume_Friend,
         Temperature_Friend, Fugacity_Friend, C2H6_Psat},
        {"N2", Ideal_Jacobsen, Real_Jacobsen, Pressure_Jacobsen, Helmholtz_Jacobsen, Entropy_Jacobsen,
         Energy_Jacobsen, Enthalpy_Jacobsen, Gibbs_Jacobsen, Cv_Jacobsen, Cp_Jacobsen, Sound_Jacobsen,
         Joule_Thomson_Jacobsen, 126.193, 89.46944618412812, false, 8.31434, &N2, Volume_Jacobsen,
         Temperature_Jacobsen, Fugacity_Jacobsen, N2_Psat},
    };
    return models;
}

// Five-point central difference of f at x with relative step h.
template <class F>
double Derivative(F f, double x, double h = 1e-6)
{
    const double step = h * std::max(std::fabs(x), 1.0);
    return (8.0 * (f(x + step) - f(x - step)) - (f(x + 2.0 * step) - f(x - 2.0 * step))) / (12.0 * step);
}

// Molar volume at (TK, PMPa) by Newton's method on the model's pressure,
// started from `V`; independent of the searches of the model sources.
double SolveVolume(const Model& m, double TK, double PMPa, double V)
{
    for (int k = 0; k < 200; ++k) {
        const double f = m.pressure(TK, V) - PMPa;
        const double slope = Derivative([&](double v) { return m.pressure(TK, v); }, V, 1e-7);
        const double step = f / slope;
        V -= step;
        if (std::fabs(step) < 1e-13 * V)
            break;
    }
    return V;
}

void ExpectClose(double expected, double actual, double relative, const std::string& what)
{
    EXPECT_NEAR(expected, actual, relative * std::max(1.0, std::fabs(expected))) << what;
}

class EachModel : public ::testing::TestWithParam<int> {
protected:
    const Model& m() const { return Models()[GetParam()]; }
};

std::string ModelName(const ::testing::TestParamInfo<int>& info)
{
    return Models()[info.param].name;
}

// ------------------------------------------------------------ derivatives

TEST_P(EachModel, ResidualSelectorsAreDerivativesOfTheSelectorBelow)
{
    const Basic r = m().residual;
    const double taus[] = {0.4, 0.8, 0.97, 1.0, 1.02, 1.15, 1.6, 2.5};
    const double deltas[] = {0.01, 0.3, 0.9, 1.0, 1.04, 1.8, 2.6};
    for (double tau : taus) {
        for (double delta : deltas) {
            if (tau == 1.0 && delta == 1.0)
                continue;
            const std::string at = m().name + " tau " + std::to_string(tau) + " delta " + std::to_string(delta);
            // Short steps: next to the critical point the non-analytic terms
            // vary on a scale of 1e-5 in tau.
            auto inTau = [&](int what) { return [=](double t) { return r(what, t, delta); }; };
            auto inDelta = [&](int what) { return [=](double d) { return r(what, tau, d); }; };
            const double h = 2e-7;
            ExpectClose(Derivative(inTau(0), tau, h), r(1, tau, delta), 1e-6, at + " phi_t");
            ExpectClose(Derivative(inTau(1), tau, h), r(2, tau, delta), 1e-6, at + " phi_tt");
            ExpectClose(Derivative(inDelta(0), delta, h), r(3, tau, delta), 1e-6, at + " phi_d");
            ExpectClose(Derivative(inDelta(3), delta, h), r(4, tau, delta), 1e-6, at + " phi_dd");
            ExpectClose(Derivative(inTau(3), tau, h), r(5, tau, delta), 1e-6, at + " phi_dt from phi_d");
            ExpectClose(Derivative(inDelta(1), delta, h), r(5, tau, delta), 1e-6, at + " phi_dt from phi_t");
        }
    }
}

TEST_P(EachModel, IdealSelectorsAreDerivativesOfTheSelectorBelow)
{
    const Basic i = m().ideal;
    const double delta = 0.37;
    // tau from 1500 K to 0.6 Tc
    for (double tau : {m().Tc / 1500.0, 0.3, 0.9, 1.0, 1.3, 1.7}) {
        const std::string at = m().name + " tau " + std::to_string(tau);
        ExpectClose(Derivative([&](double t) { return i(0, t, delta); }, tau), i(1, tau, delta), 1e-7, at);
        ExpectClose(Derivative([&](double t) { return i(1, t, delta); }, tau), i(2, tau, delta), 1e-7, at);
        // The density dependence of the ideal part is ln(delta).
        EXPECT_NEAR(i(0, tau, 2.0 * delta) - i(0, tau, delta), std::log(2.0), 1e-12) << at;
    }
}

// ------------------------------------------------------------ identities

struct ReducedState {
    double TperTc, VperVc;
};
// Gas, liquid and supercritical states of every fluid.
const ReducedState kStates[] = {{0.9, 25.0}, {0.75, 0.45}, {1.1, 1.2}, {1.6, 3.0}, {2.5, 0.6}};

TEST_P(EachModel, EnergiesObeyTheirDefinitions)
{
    for (const ReducedState& s : kStates) {
        const double T = s.TperTc * m().Tc;
        const double V = s.VperVc * m().Vc();
        const std::string at = m().name + " T " + std::to_string(T) + " V " + std::to_string(V);
        const double P = m().pressure(T, V);
        const double A = m().helmholtz(T, V);
        const double S = m().entropy(T, V);
        const double U = m().energy(T, V);
        const double H = m().enthalpy(T, V);
        const double G = m().gibbs(T, V);
        ExpectClose(U + P * V, H, 1e-12, at + " H = U + PV");
        ExpectClose(A + P * V, G, 1e-12, at + " G = A + PV");
        ExpectClose(H - T * S, G, 1e-11, at + " G = H - TS");
        ExpectClose(A + T * S, U, 1e-11, at + " U = A + TS");
        // P = -(dA/dV)_T, S = -(dA/dT)_V, Cv = (dU/dT)_V
        ExpectClose(-Derivative([&](double v) { return m().helmholtz(T, v); }, V), P, 1e-7, at + " P");
        ExpectClose(-Derivative([&](double t) { return m().helmholtz(t, V); }, T), S, 1e-7, at + " S");
        ExpectClose(Derivative([&](double t) { return m().energy(t, V); }, T), m().cv(T, V), 1e-6, at + " Cv");
    }
}

TEST_P(EachModel, HeatCapacitiesSoundAndJouleThomsonFromPressureDerivatives)
{
    for (const ReducedState& s : kStates) {
        const double T = s.TperTc * m().Tc;
        const double V = s.VperVc * m().Vc();
        const std::string at = m().name + " T " + std::to_string(T) + " V " + std::to_string(V);
        const double dPdT = Derivative([&](double t) { return m().pressure(t, V); }, T);
        const double dPdV = Derivative([&](double v) { return m().pressure(T, v); }, V);
        ASSERT_LT(dPdV, 0.0) << at;
        const double Cv = m().cv(T, V);
        const double Cp = m().cp(T, V);
        ExpectClose(T * dPdT * dPdT / -dPdV, Cp - Cv, 1e-6, at + " Cp - Cv");
        // w^2 = (Cp/Cv) (dP/drho)_T with P in Pa and rho in kg/m3
        const double w2 = Cp / Cv * (-1000.0 * V * V / m().M()) * dPdV;
        ExpectClose(std::sqrt(w2), m().sound(T, V), 1e-6, at + " speed of sound");
        // mu = (T (dV/dT)_P - V) / Cp, (dV/dT)_P = -(dP/dT)_V / (dP/dV)_T
        const double mu = (-T * dPdT / dPdV - V) / Cp;
        ExpectClose(mu, m().jouleThomson(T, V), 1e-6, at + " Joule-Thomson");
    }
}

TEST_P(EachModel, FugacityCoefficientIsTheIntegralOfThePressure)
{
    // ln phi = integral from infinite volume of (1/V - P/RT) dV + (Z - 1) - ln Z,
    // here integrated in the density rho = 1/V by Simpson's rule.
    const double T = 1.3 * m().Tc;
    const double V = 0.8 * m().Vc();
    const double R = m().R;
    const int n = 2000;
    const double rho = 1.0 / V;
    // (Z - 1)/rho, which tends to the second virial coefficient as rho -> 0
    auto integrand = [&](double r) {
        r = std::max(r, 1e-9 * rho);
        return (m().pressure(T, 1.0 / r) / (r * R * T) - 1.0) / r;
    };
    double sum = integrand(0.0) + integrand(rho);
    for (int k = 1; k < n; ++k)
        sum += (k % 2 ? 4.0 : 2.0) * integrand(rho * k / n);
    const double Z = m().pressure(T, V) * V / (R * T);
    const double lnPhi = sum * rho / (3.0 * n) + Z - 1.0 - std::log(Z);
    // Fugacity functions store at slot 0 of the fluid's record.
    const double P = m().pressure(T, V);
    m().fugacity(0, T, P, V);
    EXPECT_NEAR(lnPhi, std::log(m().record->Coefficient[0]), 1e-8) << m().name;
    EXPECT_NEAR(m().record->Fugacity[0], m().record->Coefficient[0] * P, 1e-12 * P) << m().name;
}

// ------------------------------------------------------------ guards

TEST_P(EachModel, StatesThatCannotBeEvaluatedGiveZero)
{
    const Property all[] = {m().pressure, m().helmholtz, m().entropy, m().energy, m().enthalpy,
                            m().gibbs, m().cv, m().cp, m().sound, m().jouleThomson};
    for (Property f : all) {
        EXPECT_EQ(f(0.0, 100.0), 0.0) << m().name;
        EXPECT_EQ(f(-5.0, 100.0), 0.0) << m().name;
        EXPECT_EQ(f(300.0, 0.0), 0.0) << m().name;
        EXPECT_EQ(f(300.0, -1.0), 0.0) << m().name;
    }
    for (int what : {-1, 6, 100}) {
        EXPECT_EQ(m().residual(what, 1.2, 0.7), 0.0) << m().name;
    }
    for (int what : {-1, 3, 4, 5, 6}) {
        EXPECT_EQ(m().ideal(what, 1.2, 0.7), 0.0) << m().name;
    }
    for (int what = 0; what <= 5; ++what) {
        EXPECT_EQ(m().residual(what, 0.0, 0.7), 0.0) << m().name;
        EXPECT_EQ(m().residual(what, 1.2, 0.0), 0.0) << m().name;
        EXPECT_EQ(m().residual(what, -1.0, 0.7), 0.0) << m().name;
        EXPECT_EQ(m().ideal(what, 1.2, -0.7), 0.0) << m().name;
    }
}

TEST_P(EachModel, ExtremeStatesGiveFiniteValues)
{
    const Property all[] = {m().pressure, m().helmholtz, m().entropy, m().energy, m().enthalpy,
                            m().gibbs, m().cv, m().cp, m().sound, m().jouleThomson};
    const double states[][2] = {{1e-300, 50.0}, {1e-3, 1e-3}, {1e300, 1e-300}, {1e300, 1e300}, {300.0, 1e-300}};
    for (Property f : all)
        for (const auto& s : states)
            EXPECT_TRUE(std::isfinite(f(s[0], s[1]))) << m().name << " T " << s[0] << " V " << s[1];
}


// ------------------------------------------------------------ independent values

// Every property at states of gas, liquid, supercritical fluid and the
// near-critical region, against an independent evaluation of the published
// equations (written from the publications' formulas and coefficient tables;
// the nitrogen ideal part there by numerical integration of its heat-capacity
// equation, the CO2 non-analytic terms in the publication's own form).
TEST(HelmholtzIndependent, PropertiesAtStatesOfEveryRegion)
{
    struct Row {
        int model;
        double T, V;
        double P, A, S, U, H, G, Cv, Cp, w, mu, lnPhi;
    };
    const Row rows[] = {
        {0, 250, 40, 18.0307406515, 5400.87230127, -87.5421372929, -16484.662022, -15763.4323959, 6122.10192733, 41.7321210224, 84.0044359192, 862.139624516, -0.0921758131428, -2.1642282103},
        {0, 350, 200, 9.75460213599, 10290.5710635, -39.88650925, -3669.70717403, -1718.78674683, 12241.4914907, 38.1077152006, 83.1543341937, 249.076134591, 6.13250447778, -0.305005885392},
        {0, 600, 2000, 2.47897428639, 6172.41959862, 2.57534578352, 7717.62706873, 12675.5756415, 11130.3681714, 39.1853188264, 48.191866724, 371.160215807, 1.95025558032, -0.0064041053643},
        {0, 310, 95, 8.37708760528, 9422.4096281, -56.0530721876, -7954.04275006, -7158.21942756, 10218.2329506, 54.9186264264, 925.194855293, 190.246951992, 5.38216153929, -0.447157461174},
        {0, 1000, 30, 1853.7860551, 54822.7730919, -33.8137930778, 21008.9800142, 76622.5616671, 110436.354745, 57.6959558399, 64.1772554411, 2231.46284936, -0.38266922235, 6.12759641004},
        {1, 120, 37, 27.1588413953, -1754.6254362, -106.289501669, -14509.3656365, -13504.4885049, -749.748304577, 33.501053965, 52.9557272181, 1488.68103192, -0.473595858081, -3.98309526055},
        {1, 250, 300, 5.64381605037, 6139.06292392, -43.4840238866, -4731.94304772, -3038.79823261, 7832.20773903, 27.8218538914, 47.7749715903, 383.827301483, 5.67496692968, -0.182396251259},
        {1, 400, 5000, 0.66314292276, 2339.79438143, -4.61426778487, 494.087267479, 3809.80188128, 5655.50899523, 32.3375804565, 40.9044917611, 510.54622118, 2.21499937766, -0.00306581301907},
        {1, 191, 99.6, 4.66217570371, 4202.34406765, -65.7389455867, -8353.7945394, -7889.44183931, 4666.69676774, 53.9691409304, 9999.25921045, 214.229687454, 6.87670312967, -0.408843073735},
        {1, 600, 30, 1228.56839726, 38357.4385225, -55.4144463735, 5108.77069837, 41965.8226163, 75214.4904403, 52.8024260524, 60.7099409408, 3190.84848589, -0.403847484617, 6.62081706384},
        {2, 200, 53, 50.7513549666, -33576.4237328, 127.363412285, -8103.74127572, -5413.91946249, -30886.6019196, 44.9623280358, 68.8875396363, 1547.55471738, -0.523891158453, -3.84111137771},
        {2, 350, 400, 5.27107773256, -59901.168473, 199.258854797, 9839.43070579, 11947.8617988, -57792.73738, 54.7594879907, 85.9840522915, 276.189961576, 8.07220596734, -0.255360509754},
        {2, 500, 3000, 1.36263202362, -99452.5445967, 240.244721922, 20669.8163645, 24757.7124354, -95364.6485258, 69.87895759, 79.1558320043, 389.190489714, 2.80679472428, -0.0168176960261},
        {2, 306, 150, 4.93970097956, -50146.8069438, 178.238653032, 4394.22088403, 5135.17603096, -49405.8517969, 70.5279878589, 7870.64556002, 183.465536296, 9.75777070614, -0.414231575469},
        {3, 80, 33, 25.4877481642, -9750.09371967, 77.1088908632, -3581.38245061, -2740.28676119, -8908.99803025, 31.4367181266, 52.8490917994, 998.126582534, -0.423840729671, -3.98092686684},
        {3, 150, 200, 4.41871374766, -17884.5665099, 133.911453962, 2202.15158444, 3085.89433397, -17000.8237604, 23.9870248311, 57.1528373476, 226.642672674, 6.54419344936, -0.272402309565},
        {3, 600, 5000, 1.0019527763, -103236.635107, 192.981896623, 12552.5028668, 17562.2667483, -98226.8712257, 21.8135710464, 30.1996772222, 498.643022356, 0.0077360949853, 0.00422352825835},
        {3, 1500, 100, 179.321292019, -234675.075236, 179.348762544, 34348.0685799, 52280.1977818, -216742.946034, 27.3484292599, 35.8648274226, 1084.96975466, -0.800908421837, 0.446846555216},
        {3, 127, 90, 3.53130837642, -14482.5931334, 118.539849255, 571.967721985, 889.785475863, -14164.7753795, 38.9418208561, 2333.44060565, 162.152065501, 5.89991675026, -0.412399897681},
    };
    const char* names[] = {"P", "A", "S", "U", "H", "G", "Cv", "Cp", "w", "mu", "ln phi"};
    for (const Row& r : rows) {
        const Model& m = Models()[r.model];
        m.fugacity(0, r.T, 1.0, r.V);
        const double got[] = {m.pressure(r.T, r.V), m.helmholtz(r.T, r.V), m.entropy(r.T, r.V),
                              m.energy(r.T, r.V), m.enthalpy(r.T, r.V), m.gibbs(r.T, r.V),
                              m.cv(r.T, r.V), m.cp(r.T, r.V), m.sound(r.T, r.V),
                              m.jouleThomson(r.T, r.V), std::log(m.record->Coefficient[0])};
        const double want[] = {r.P, r.A, r.S, r.U, r.H, r.G, r.Cv, r.Cp, r.w, r.mu, r.lnPhi};
        for (int k = 0; k < 11; ++k) {
            // Energies are differences of terms of order R T: compare on that scale.
            const double scale = std::max(std::fabs(want[k]), k >= 1 && k <= 5 ? m.R * r.T : 1e-3);
            EXPECT_NEAR(got[k], want[k], 2e-9 * scale)
                << m.name << " T " << r.T << " V " << r.V << " " << names[k];
        }
    }
}

// ------------------------------------------------------------ published tables

// Densities in the unit the publication prints: kg/m3 (CO2) or mol/dm3.
double MolarVolume(const Model& m, double rho)
{
    return m.name == "CO2" ? 1000.0 * m.M() / rho : 1000.0 / rho;
}

// Saturation at T: equal fugacity of liquid and vapour, by the fixed point
// p <- p phi_liquid / phi_vapour on the model's own volume and fugacity
// functions. Volumes searched from the given starts.
struct Saturation {
    double p, Vliquid, Vvapour;
};
Saturation Saturate(const Model& m, double T, double p, double Vliquid, double Vvapour)
{
    for (int k = 0; k < 300; ++k) {
        Vliquid = m.volume(Vliquid, T, p);
        Vvapour = m.volume(Vvapour, T, p);
        m.fugacity(2, T, p, Vliquid);
        m.fugacity(1, T, p, Vvapour);
        const double ratio = m.record->Coefficient[2] / m.record->Coefficient[1];
        p *= ratio;
        if (std::fabs(ratio - 1.0) < 1e-13)
            break;
    }
    return {p, Vliquid, Vvapour};
}

// Vapour pressure, saturated densities and (CO2) speeds of sound as the
// publications print them, to their last printed digit: CO2 (Span and
// Wagner, Table 34), C2H6 (Friend et al., Table A2), N2 (Jacobsen et al.,
// Table 21).
TEST(HelmholtzPublished, SaturationTables)
{
    struct Row {
        int model;
        double T, p, rhoLiquid, rhoVapour, wLiquid, wVapour;   // w 0: not printed
        double tp, trhoLiquid, trhoVapour;                      // absolute tolerances
    };
    const Row rows[] = {
        {0, 216.592, 0.51796, 1178.46, 13.761, 975.85, 222.78, 0.6e-5, 0.006, 0.0006},
        {0, 230, 0.89291, 1128.68, 23.271, 879.09, 223.57, 0.6e-5, 0.006, 0.0006},
        {0, 260, 2.4188, 998.89, 64.417, 652.58, 218.19, 0.6e-4, 0.006, 0.0006},
        {0, 290, 5.3177, 804.67, 171.96, 371.95, 199.45, 0.6e-4, 0.006, 0.006},
        {0, 300, 6.7131, 679.24, 268.58, 245.67, 185.33, 0.6e-4, 0.006, 0.006},
        {0, 304, 7.3555, 530.30, 406.42, 134.14, 147.62, 0.6e-4, 0.006, 0.006},
        {2, 300, 4.357, 10.08, 3.808, 0, 0, 0.6e-3, 0.006, 0.0006},
        {3, 100, 0.77917, 24.584, 1.1442, 0, 0, 0.6e-5, 0.0006, 0.00006},
    };
    for (const Row& r : rows) {
        const Model& m = Models()[r.model];
        const Saturation s = Saturate(m, r.T, r.p, MolarVolume(m, r.rhoLiquid), MolarVolume(m, r.rhoVapour));
        const std::string at = m.name + " " + std::to_string(r.T);
        EXPECT_NEAR(s.p, r.p, r.tp) << at;
        EXPECT_NEAR(MolarVolume(m, s.Vliquid), r.rhoLiquid, r.trhoLiquid) << at;
        EXPECT_NEAR(MolarVolume(m, s.Vvapour), r.rhoVapour, r.trhoVapour) << at;
        if (r.wLiquid > 0.0) {
            EXPECT_NEAR(m.sound(r.T, s.Vliquid), r.wLiquid, 0.006) << at;
            EXPECT_NEAR(m.sound(r.T, s.Vvapour), r.wVapour, 0.006) << at;
        }
    }
}

// Single-phase states of the publications' tables: density (mol/dm3),
// enthalpy (J/mol) and entropy (J/(mol K)) at given temperature and pressure.
TEST(HelmholtzPublished, SinglePhaseTables)
{
    struct Row {
        int model;
        double T, p, rho, h, s;
        double trho, th, ts;
    };
    const Row rows[] = {
        {2, 100, 0.1, 21.33, -14221, 83.60, 0.006, 0.6, 0.006},      // liquid ethane
        // The equation gives h = 8716.57 J/mol here, the table prints 8716.5.
        {3, 300, 0.101325, 0.04063, 8716.5, 191.66, 0.6e-5, 0.1, 0.006},
        {3, 2000, 0.06, 0.0, 64809, 0.0, 0.0, 0.6, 0.0},             // h only
    };
    for (const Row& r : rows) {
        const Model& m = Models()[r.model];
        const double first = r.rho > 1.0 ? 1000.0 / r.rho : m.R * r.T / r.p;   // liquid or gas
        const double V = m.volume(first, r.T, r.p);
        const std::string at = m.name + " " + std::to_string(r.T) + " K " + std::to_string(r.p) + " MPa";
        ASSERT_GT(V, 0.0) << at;
        if (r.trho > 0.0) {
            EXPECT_NEAR(1000.0 / V, r.rho, r.trho) << at;
        }
        EXPECT_NEAR(m.enthalpy(r.T, V), r.h, r.th) << at;
        if (r.ts > 0.0) {
            EXPECT_NEAR(m.entropy(r.T, V), r.s, r.ts) << at;
        }
    }
}

// The equations' saturation (equal fugacities) against the core's
// vapour-pressure curves, which are simpler correlations fitted to other
// data: agreement to a few tenths of a percent; and, to 1e-8, against the
// saturation states of the independent evaluation.
TEST(HelmholtzPublished, SaturationAgainstTheCoreCurvesAndAnIndependentEvaluation)
{
    struct Row {
        int model;
        double T, p, Vliquid, Vvapour;   // independent evaluation
    };
    const Row rows[] = {
        {1, 100, 0.03437597671, 36.55342871, 23782.29511},
        {1, 120, 0.1914305537, 39.13800607, 4918.297058},
        {1, 150, 1.039963873, 44.82489345, 982.5605108},
        {1, 180, 3.285188839, 58.07785962, 261.3888133},
        {2, 150, 0.009669838437, 51.36049916, 128450.8374},
        {2, 200, 0.2173789125, 57.38948478, 7203.078817},
        {2, 250, 1.301473981, 67.14169244, 1269.959731},
        {2, 300, 4.356509554, 99.16737116, 262.6232377},
        {3, 70, 0.03856686604, 33.35606785, 14743.95072},
        {3, 80, 0.1369841069, 35.27166324, 4587.295503},
        {3, 100, 0.7791681565, 40.67607584, 873.9472503},
        {3, 120, 2.512951598, 53.63766344, 223.9371138},
    };
    for (const Row& r : rows) {
        const Model& m = Models()[r.model];
        const double curve = m.Psat(r.T);
        // Start from the core's curve, the liquid volume and the ideal-gas volume.
        const Saturation s = Saturate(m, r.T, curve, 0.99 * r.Vliquid, m.R * r.T / curve);
        const std::string at = m.name + " " + std::to_string(r.T);
        EXPECT_NEAR(s.p, curve, 3e-3 * curve) << at;
        EXPECT_NEAR(s.p, r.p, 1e-8 * r.p) << at;
        EXPECT_NEAR(s.Vliquid, r.Vliquid, 1e-8 * r.Vliquid) << at;
        EXPECT_NEAR(s.Vvapour, r.Vvapour, 1e-8 * r.Vvapour) << at;
    }
}

// Ideal-gas values: the reference states, the internal energy H0 - R T0 of
// the nitrogen equation's reference state and its heat capacity at 300 K.
TEST(HelmholtzPublished, IdealGasValues)
{
    const Model& ethane = Models()[2];
    const Model& nitrogen = Models()[3];
    auto ideal = [](const Model& m, double T, double& H, double& S, double& U, double& Cp) {
        const double V = m.R * T / 0.101325;
        const double tau = m.Tc / T;
        const double delta = m.Vc() / V;
        U = m.R * T * tau * m.ideal(1, tau, delta);
        H = U + m.R * T;
        S = m.R * (tau * m.ideal(1, tau, delta) - m.ideal(0, tau, delta));
        Cp = m.R * (1.0 - tau * tau * m.ideal(2, tau, delta));
    };
    double H, S, U, Cp;
    ideal(ethane, 298.15, H, S, U, Cp);
    EXPECT_NEAR(H, 11874.19, 0.01);
    EXPECT_NEAR(S, 229.116, 0.001);
    ideal(nitrogen, 298.15, H, S, U, Cp);
    EXPECT_NEAR(U, 8669.0 - 8.31434 * 298.15, 1e-6);
    ideal(nitrogen, 300.0, H, S, U, Cp);
    EXPECT_NEAR(Cp, 29.1249, 1e-4);
}

// ------------------------------------------------------------ ethane viscosity

TEST(FriendViscosity, PublishedAndIndependentValues)
{
    struct Row {
        double T, V, eta;
    };
    // Independent evaluation of the correlation (dilute gas plus excess part).
    const Row rows[] = {
        {300, 1e7, 9.38640939411},   // the dilute gas: the excess part is 5.3e-5
        {250, 60, 114.009360847},    // dilute part 7.89255537583, excess 106.116805471
        {200, 53, 205.135553198},
        {350, 400, 13.4286946948},
        {500, 3000, 15.0302253347},
        {100, 46.9, 876.459453284},  // saturated liquid at 100 K
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Viscosity_Friend(r.T, r.V), r.eta, 1e-9 * r.eta) << r.T << " " << r.V;
    // The rounded values of the description of the correlation.
    EXPECT_NEAR(Viscosity_Friend(300, 1e7), 9.39, 0.005);
    EXPECT_NEAR(Viscosity_Friend(250, 60), 114.0, 0.5);
    EXPECT_NEAR(Viscosity_Friend(250, 1e12), 7.89, 0.005);                       // dilute part
    EXPECT_NEAR(Viscosity_Friend(250, 60) - Viscosity_Friend(250, 1e12), 106.0, 0.5);
    for (const auto& bad : {std::pair<double, double>{0.0, 60.0}, {-5.0, 60.0}, {250.0, 0.0}, {250.0, -1.0}})
        EXPECT_EQ(Viscosity_Friend(bad.first, bad.second), 0.0);
}

// ------------------------------------------------------------ searches and fugacity

TEST_P(EachModel, SearchesReturnTheStateTheyStartedFrom)
{
    for (const ReducedState& st : kStates) {
        const double T = st.TperTc * m().Tc;
        const double V = st.VperVc * m().Vc();
        const double P = m().pressure(T, V);
        const std::string at = m().name + " T " + std::to_string(T) + " V " + std::to_string(V);
        EXPECT_NEAR(m().volume(1.002 * V, T, P), V, 1e-9 * V) << at;
        EXPECT_NEAR(m().temperature(1000.0, P, V), T, 1e-8 * T) << at;
    }
    EXPECT_EQ(m().volume(100.0, 0.0, 5.0), 0.0);
    EXPECT_EQ(m().temperature(1000.0, 5.0, 0.0), 0.0);
    EXPECT_EQ(m().temperature(0.0, 5.0, 100.0), 0.0);
}

// The volume below which each equation's search residuals do not evaluate
// the pressure: 10 cm3/mol (CO2), 5 (C2H6, volume search only), none for CH4
// and N2. A search that ends at or below the floor (here at once, on its lower
// start volume, where the residual is 0) has found no root.
TEST(HelmholtzSearches, VolumeFloors)
{
    struct Row {
        int model;
        double floor;              // volume search
        bool temperatureFloor;     // the temperature search has the same floor
    };
    const Row rows[] = {{0, 10.0, true}, {1, 0.0, false}, {2, 5.0, false}, {3, 0.0, false}};
    for (const Row& r : rows) {
        const Model& m = Models()[r.model];
        const double T = 400.0, P = 500.0;
        const double first = 5.2;   // 0.95 first = 4.94, below both floors
        const double V = m.volume(first, T, P);
        if (r.floor > 0.0) {
            EXPECT_EQ(V, 0.0) << m.name;
        } else {
            EXPECT_NEAR(m.pressure(T, V), P, 1e-9 * P) << m.name;   // a real search
        }
        // The temperature at a volume of 5.5 cm3/mol.
        const double P55 = m.pressure(T, 5.5);
        if (r.temperatureFloor)
            EXPECT_EQ(m.temperature(1000.0, P55, 5.5), 0.0) << m.name;
        else
            EXPECT_NEAR(m.temperature(1000.0, P55, 5.5), T, 1e-6 * T) << m.name;
    }
}

// Ethane gas at 25 C and 1 atm from the liquid-side start of its program
// (0.5 Vc): the secant runs to volumes below 5 cm3/mol, where the residual is
// 0 by definition. That is no root, and no volume is returned.
TEST(HelmholtzSearches, SearchEndingBelowTheFloorFindsNothing)
{
    const double T = 298.15, P = 0.101325;
    EXPECT_EQ(Volume_Friend(0.5 * 145.5604075691412, T, P), 0.0);
    const double V = Volume_Friend(10.0 * 145.5604075691412, T, P);
    EXPECT_NEAR(Pressure_Friend(T, V), P, 1e-12);
}

// Searches whose secant settles where the pressure is not the one asked for:
// on the loop of a subcritical isotherm of CH4 or N2 whose vapour branch never
// reaches PMPa, and at temperatures far below the range of the CO2 and C2H6
// equations, where an isochore rises steeply. Such an end point is no root:
// a search returns 0.0 or a state at the pressure asked for, never another.
TEST(HelmholtzSearches, SearchesEndOnlyAtRoots)
{
    struct VolumeCase {
        int model;
        double first, TK, PMPa;
    };
    const VolumeCase volumes[] = {
        {1, 746.0, 147.0, 3.62}, {1, 172.0, 115.0, 1.26}, {1, 658.0, 116.0, 1.94},
        {1, 703.0, 131.0, 1.72}, {3, 515.0, 82.0, 0.93}, {3, 893.0, 86.0, 0.71},
        {3, 839.0, 81.0, 0.8},   {3, 883.0, 78.0, 0.88},
    };
    for (const VolumeCase& c : volumes) {
        const Model& m = Models()[c.model];
        const double V = m.volume(c.first, c.TK, c.PMPa);
        if (V != 0.0) {
            EXPECT_NEAR(m.pressure(c.TK, V), c.PMPa, 1e-9 * c.PMPa)
                << m.name << " from " << c.first << " at " << c.TK << " K, " << c.PMPa << " MPa";
        }
    }

    struct TemperatureCase {
        int model;
        double PMPa, Vcm;
    };
    const TemperatureCase temperatures[] = {
        {0, 0.37824632752487775, 2414.5029745614861},
        {0, 0.031063610469642223, 13045.949440972201},
        {0, 0.019234495899638947, 63.088473956915749},
        {2, 12.7, 38.76},
    };
    for (const TemperatureCase& c : temperatures) {
        const Model& m = Models()[c.model];
        const double T = m.temperature(1000.0, c.PMPa, c.Vcm);
        if (T != 0.0) {
            EXPECT_NEAR(m.pressure(T, c.Vcm), c.PMPa, 1e-9 * c.PMPa)
                << m.name << " at " << c.PMPa << " MPa, " << c.Vcm << " cm3/mol";
        }
    }
}

// Where the compressibility factor 1 + delta phir_delta is not positive
// (a stretched liquid) ln phi cannot be formed: coefficient 1, fugacity P.
TEST_P(EachModel, FugacityWhereTheCompressibilityIsNotPositive)
{
    const double T = 0.6 * m().Tc;
    // Stretch the saturated-liquid volume until the pressure turns negative.
    double V = 0.35 * m().Vc();
    while (m().pressure(T, V) >= 0.0 && V < 0.6 * m().Vc())
        V *= 1.01;
    ASSERT_LT(m().pressure(T, V), 0.0) << m().name;
    m().fugacity(3, T, 5.0, V);
    EXPECT_EQ(m().record->Coefficient[3], 1.0) << m().name;
    EXPECT_EQ(m().record->Fugacity[3], 5.0) << m().name;
}

// ------------------------------------------------------------ critical point and stability limit

// At exactly T = Tc and V = Vc (delta = tau = 1) every basic quantity and every
// property is a finite number. Only CO2 has non-analytic terms: its second
// tau-derivative and its heat capacities have no finite value there (0.0).
TEST_P(EachModel, ExactCriticalPointGivesFiniteValues)
{
    for (int what = 0; what <= 5; ++what) {
        EXPECT_TRUE(std::isfinite(m().residual(what, 1.0, 1.0))) << m().name << " " << what;
        EXPECT_TRUE(std::isfinite(m().ideal(what, 1.0, 1.0))) << m().name << " " << what;
    }
    const Property all[] = {m().pressure, m().helmholtz, m().entropy, m().energy, m().enthalpy,
                            m().gibbs, m().cv, m().cp, m().sound, m().jouleThomson};
    for (Property f : all)
        EXPECT_TRUE(std::isfinite(f(m().Tc, m().Vc()))) << m().name;
    const bool nonAnalytic = m().name == "CO2";
    EXPECT_EQ(m().cv(m().Tc, m().Vc()) > 0.0, !nonAnalytic) << m().name;
}

// Along an isotherm below Tc the derivative (dP/dV)_T changes sign at the
// limit of mechanical stability; on both sides of it, to the last bit, the
// heat capacity, the Joule-Thomson coefficient and the speed of sound are
// finite numbers.
TEST_P(EachModel, StabilityLimitGivesFiniteValues)
{
    const double T = 0.85 * m().Tc;
    auto slope = [&](double V) {
        const double tau = m().Tc / T, delta = m().Vc() / V;
        return 1.0 + 2.0 * delta * m().residual(3, tau, delta) + delta * delta * m().residual(4, tau, delta);
    };
    // Liquid side of the spinodal: from the stable liquid at 0.4 Vc towards
    // larger volumes until the slope turns.
    double a = 0.4 * m().Vc(), b = a;
    ASSERT_GT(slope(a), 0.0) << m().name;
    while (slope(b) > 0.0 && b < m().Vc()) {
        a = b;
        b *= 1.01;
    }
    ASSERT_LT(slope(b), 0.0) << m().name;
    while (std::nextafter(a, b) < b) {
        const double c = 0.5 * (a + b);
        if (c == a || c == b)
            break;
        (slope(c) > 0.0 ? a : b) = c;
    }
    for (double V : {a, b}) {
        EXPECT_TRUE(std::isfinite(m().cp(T, V))) << m().name;
        EXPECT_TRUE(std::isfinite(m().jouleThomson(T, V))) << m().name;
        EXPECT_TRUE(std::isfinite(m().sound(T, V))) << m().name;
    }
    EXPECT_GT(std::fabs(m().cp(T, a)), 1e4 * m().cv(T, a)) << m().name;   // unbounded there
}

// The pressure takes the residual part's delta-derivative from an evaluation
// of that derivative alone; the selector gives it from the evaluation of all
// six quantities. Over gas, liquid, two-phase, critical and supercritical
// states both give the same pressure.
TEST_P(EachModel, PressureAloneEqualsThePressureOfTheFullEvaluation)
{
    const Model& model = m();
    const double Vc = model.Vc();
    int states = 0;
    for (double reducedT = 0.45; reducedT < 4.0; reducedT *= 1.13) {
        for (double reducedV = 0.28; reducedV < 3e4; reducedV *= 1.21) {
            const double T = reducedT * model.Tc, V = reducedV * Vc;
            const double tau = model.Tc / T, delta = Vc / V;
            const double ideal = model.R * T / V;
            const double full = ideal * (1.0 + delta * model.residual(3, tau, delta));
            const double alone = model.pressure(T, V);
            // The pressure passes through 0 on the liquid side of subcritical
            // isotherms: relative to R T / V there.
            EXPECT_NEAR(alone, full, 1e-14 * std::max(std::fabs(full), ideal))
                << model.name << " T " << T << " V " << V;
            ++states;
        }
    }
    EXPECT_GT(states, 400);
    // At the critical point itself and next to it.
    for (double h : {0.0, 1e-9, -1e-9, 1e-4, -1e-4}) {
        const double T = model.Tc * (1.0 + h), V = Vc * (1.0 - h);
        const double full = model.R * T / V * (1.0 + Vc / V * model.residual(3, model.Tc / T, Vc / V));
        EXPECT_NEAR(model.pressure(T, V), full, 1e-14 * std::fabs(full)) << model.name << " h " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Helmholtz, EachModel, ::testing::Values(0, 1, 2, 3), ModelName);

// ------------------------------------------------------------ published values

// Critical pressure at Tc and Vc.
TEST(HelmholtzPublished, CriticalPressure)
{
    struct Case {
        int model;
        double VperVc;
        double P, tolerance;
    };
    const Case cases[] = {
        {0, 1.0 - 2e-9, 7.3773, 5e-5},
        {1, 1.0, 4.5992, 5e-5},
        {1, 0.8, 4.63, 5e-3},   // delta = 1.25 on the critical isotherm
        {2, 1.0, 4.8718, 5e-5},
        {3, 1.0, 3.3978, 5e-5},
    };
    for (const Case& c : cases) {
        const Model& m = Models()[c.model];
        EXPECT_NEAR(m.pressure(m.Tc, c.VperVc * m.Vc()), c.P, c.tolerance) << m.name;
    }
}

// Enthalpy and entropy of the ideal gas at 298.15 K and 0.101325 MPa: the
// reference state of each equation.
TEST(HelmholtzPublished, IdealGasReferenceState)
{
    struct Case {
        int model;
        double H, Htolerance, S, Stolerance;
    };
    const Case cases[] = {
        {0, 0.0, 1e-5, 0.0, 1e-5},
        // The entropy offset 2.1e-5 is R ln(16.0428/16.04276): the
        // reference constant was fixed with a slightly different molar mass.
        {1, 0.0, 1e-5, 0.0, 3e-5},
        {2, 11874.0, 0.5, 229.12, 0.005},
        {3, 8669.0, 1e-6, 191.502, 1e-8},
    };
    const double T = 298.15;
    for (const Case& c : cases) {
        const Model& m = Models()[c.model];
        const double V = m.R * T / 0.101325;
        const double tau = m.Tc / T;
        const double delta = m.Vc() / V;
        const double H = m.R * T * (1.0 + tau * m.ideal(1, tau, delta));
        const double S = m.R * (tau * m.ideal(1, tau, delta) - m.ideal(0, tau, delta));
        EXPECT_NEAR(H, c.H, c.Htolerance) << m.name;
        EXPECT_NEAR(S, c.S, c.Stolerance) << m.name;
    }
}

// Joule-Thomson coefficient at 300 K and 0.1 MPa.
TEST(HelmholtzPublished, JouleThomsonCoefficientAt300K)
{
    const double expected[] = {10.76, 4.32, 10.82, 2.13};
    for (int k = 0; k < 4; ++k) {
        const Model& m = Models()[k];
        const double V = SolveVolume(m, 300.0, 0.1, m.R * 300.0 / 0.1);
        EXPECT_NEAR(m.pressure(300.0, V), 0.1, 1e-12) << m.name;
        EXPECT_NEAR(m.jouleThomson(300.0, V), expected[k], 0.01) << m.name;
    }
}

// The low-pressure limit: the residual part vanishes, Z -> 1, phi -> 1.
TEST(HelmholtzPublished, IdealGasLimit)
{
    for (const Model& m : Models()) {
        const double T = 2.0 * m.Tc;
        const double V = 1e9;
        EXPECT_NEAR(m.pressure(T, V) * V / (m.R * T), 1.0, 1e-6) << m.name;
        EXPECT_NEAR(m.residual(0, m.Tc / T, m.Vc() / V), 0.0, 1e-6) << m.name;
    }
}

// Far in the ideal-gas limit, up to volumes where the squared reduced density
// underflows, the heat capacities differ by R and the speed of sound is that of
// the ideal gas, sqrt(Cp/Cv R T / M); the Joule-Thomson coefficient keeps its
// zero-pressure limit.
TEST(HelmholtzPublished, IdealGasLimitAtAnyVolume)
{
    for (const Model& m : Models()) {
        const double T = 300.0;
        const double Vgas = 1e9;
        for (const double V : {1e100, 1e200, 1e300}) {
            const std::string at = m.name + " V 1e" + std::to_string(static_cast<int>(std::log10(V)));
            const double cv = m.cv(T, V), cp = m.cp(T, V);
            EXPECT_NEAR(cp - cv, m.R, 1e-9) << at;
            EXPECT_NEAR(m.sound(T, V), std::sqrt(cp / cv * m.R * T * 1000.0 / m.M()), 1e-9) << at;
            EXPECT_NEAR(m.jouleThomson(T, V), m.jouleThomson(T, Vgas), 1e-5) << at;
        }
    }
}

// ------------------------------------------------------------ term families

// A single term of each family against finite differences, through the
// selector of the shared module.
TEST(HelmholtzFamilies, SingleTermsAgainstFiniteDifferences)
{
    const Helmholtz::PowerTerm power[] = {{1.3, 3, -0.5}};
    const Helmholtz::ExponentialTerm exponential[] = {{-0.7, 2, 4.5, 3}};
    const Helmholtz::GaussianTerm gaussian[] = {{2.1, 1, 2, 20, 250, 1.1, 1.05}};
    const Helmholtz::NonAnalyticTerm nonAnalytic[] = {{-0.67, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275}};
    auto eval = [&](int family, int what, double tau, double delta) {
        Helmholtz::Derivatives f;
        switch (family) {
        case 0: Helmholtz::AddTerms(f, power, tau, delta); break;
        case 1: Helmholtz::AddTerms(f, exponential, tau, delta); break;
        case 2: Helmholtz::AddTerms(f, gaussian, tau, delta); break;
        default: Helmholtz::AddTerms(f, nonAnalytic, tau, delta); break;
        }
        return Helmholtz::Select(f, what);
    };
    const double states[][2] = {{0.9, 0.8}, {1.1, 1.2}, {1.0, 1.1}, {1.05, 1.0}, {1.5, 2.0}};
    for (int family = 0; family < 4; ++family) {
        for (const auto& s : states) {
            const double tau = s[0], delta = s[1];
            const std::string at = "family " + std::to_string(family) + " tau " + std::to_string(tau)
                                   + " delta " + std::to_string(delta);
            auto t = [&](int what) { return [=](double x) { return eval(family, what, x, delta); }; };
            auto d = [&](int what) { return [=](double x) { return eval(family, what, tau, x); }; };
            ExpectClose(Derivative(t(0), tau), eval(family, 1, tau, delta), 1e-7, at);
            ExpectClose(Derivative(t(1), tau), eval(family, 2, tau, delta), 1e-7, at);
            ExpectClose(Derivative(d(0), delta), eval(family, 3, tau, delta), 1e-7, at);
            ExpectClose(Derivative(d(3), delta), eval(family, 4, tau, delta), 1e-7, at);
            ExpectClose(Derivative(t(3), tau), eval(family, 5, tau, delta), 1e-7, at);
        }
    }
    // The power term in closed form.
    EXPECT_NEAR(eval(0, 0, 4.0, 2.0), 1.3 * 8.0 * 0.5, 1e-15);
}

// The families of the ideal part: c tau^e, a ln tau, a ln(1 - exp(-theta tau))
// and the density dependence ln delta, against finite differences.
TEST(HelmholtzFamilies, IdealTermsAgainstFiniteDifferences)
{
    const Helmholtz::TauPowerTerm powers[] = {{2.5, 0.0}, {-1.5, 1.0}, {0.8, -1.0 / 3.0}, {-0.4, -2.0}};
    const Helmholtz::PlanckEinsteinTerm planck[] = {{1.3, 3.2}, {0.4, 27.0}};
    const Helmholtz::IdealGasPart part = {powers, 2.1, planck};
    auto eval = [&](int what, double tau, double delta) {
        return Helmholtz::SelectIdeal(Helmholtz::Evaluate(part, tau, delta), what);
    };
    for (double tau : {0.05, 0.4, 1.0, 2.7}) {
        const double delta = 0.6;
        const std::string at = "tau " + std::to_string(tau);
        ExpectClose(Derivative([&](double t) { return eval(0, t, delta); }, tau, 1e-5), eval(1, tau, delta), 1e-8, at);
        ExpectClose(Derivative([&](double t) { return eval(1, t, delta); }, tau, 1e-5), eval(2, tau, delta), 1e-8, at);
        const Helmholtz::Derivatives f = Helmholtz::Evaluate(part, tau, delta);
        EXPECT_DOUBLE_EQ(f.d, 1.0 / delta) << at;
        EXPECT_DOUBLE_EQ(f.dd, -1.0 / (delta * delta)) << at;
        EXPECT_EQ(f.dt, 0.0) << at;
    }
    // In closed form at tau = 1: 2.5 - 1.5 + 0.8 - 0.4 + 1.3 ln(1 - e^-3.2) + 0.4 ln(1 - e^-27) + ln 0.6.
    const double phi = 1.4 + 1.3 * std::log(1.0 - std::exp(-3.2)) + 0.4 * std::log(1.0 - std::exp(-27.0)) + std::log(0.6);
    EXPECT_NEAR(eval(0, 1.0, 0.6), phi, 1e-14);
}

// At delta = 1, tau = 1 the non-analytic terms give the limits of phi and of
// its derivatives, except the second tau-derivative, which has none.
TEST(HelmholtzFamilies, NonAnalyticTermsAtTheCriticalPoint)
{
    const double n = -0.66642276540751;
    const Helmholtz::NonAnalyticTerm term[] = {{n, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275}};
    Helmholtz::Derivatives f;
    Helmholtz::AddTerms(f, term, 1.0, 1.0);
    EXPECT_TRUE(f.ttInfinite);
    for (int what : {0, 1, 3, 4, 5})
        EXPECT_EQ(Helmholtz::Select(f, what), 0.0) << what;
    EXPECT_EQ(Helmholtz::Select(f, 2), 0.0);
    // The limits are approached from nearby states.
    for (double h : {1e-4, -1e-4}) {
        Helmholtz::Derivatives g;
        Helmholtz::AddTerms(g, term, 1.0 + h, 1.0 + h);
        EXPECT_FALSE(g.ttInfinite);
        EXPECT_NEAR(g.phi, 0.0, 1e-3);
        EXPECT_NEAR(g.d, 0.0, 1e-3);
        EXPECT_NEAR(g.t, 0.0, 1e-2);
        EXPECT_NEAR(g.dd, 0.0, 1e-2);
        EXPECT_NEAR(g.dt, 0.0, 1e-2);
        EXPECT_LT(g.tt, -1.0);   // large and growing: phi_tt ~ |1 - tau|^(-1/4)
    }
}

TEST(HelmholtzFamilies, CarbonDioxideAtItsCriticalPoint)
{
    const double Vc = 1000.0 * CO2.Mole_Weight * 0.00213857998289136;
    for (int what = 0; what <= 5; ++what)
        EXPECT_TRUE(std::isfinite(AResidual_Span(what, 1.0, 1.0))) << what;
    // Finite limits: the values at the point itself lie next to those of its neighbours.
    for (int what : {0, 1, 3, 4, 5})
        EXPECT_NEAR(AResidual_Span(what, 1.0, 1.0), AResidual_Span(what, 1.0 + 1e-7, 1.0 + 1e-7),
                    1e-4 * std::max(1.0, std::fabs(AResidual_Span(what, 1.0, 1.0))))
            << what;
    const double T = 304.1282;
    EXPECT_NEAR(Pressure_Span(T, Vc), 7.3773, 5e-5);
    EXPECT_NEAR(Enthalpy_Span(T, Vc), Enthalpy_Span(T * (1.0 + 1e-9), Vc * (1.0 + 1e-9)), 1e-3);
    // The heat capacities diverge there: they cannot be given.
    EXPECT_EQ(Cv_Span(T, Vc), 0.0);
    EXPECT_EQ(Cp_Span(T, Vc), 0.0);
    // The Joule-Thomson coefficient tends to 0 with the heat capacity unbounded;
    // the speed of sound to its isothermal value, nearly 0 at the critical point.
    EXPECT_EQ(Joule_Thomson_Span(T, Vc), 0.0);
    EXPECT_GE(Sound_Span(T, Vc), 0.0);
    EXPECT_LT(Sound_Span(T, Vc), 1.0);
}

// A fluid whose residual part puts the state exactly at the limit of
// mechanical stability: (dP/drho)_T = 0 and (dP/dT)_rho = 0.
Helmholtz::Derivatives StabilityLimitIdeal(double tau, double delta)
{
    Helmholtz::Derivatives f = Helmholtz::IdealDensityPart(delta);
    f.t = 2.5 / tau;
    f.tt = -2.5 / (tau * tau);
    return f;
}
Helmholtz::Derivatives StabilityLimitResidual(double, double)
{
    Helmholtz::Derivatives f;
    f.d = -0.5;   // 1 + 2 delta phi_d + delta^2 phi_dd = 0 at delta = 1
    f.dt = 0.5;   // 1 + delta phi_d - delta tau phi_dt = 0 at delta = tau = 1
    return f;
}

TEST(HelmholtzFamilies, ZeroDenominatorsGiveZero)
{
    static Gas record;
    record.Mole_Weight = 20.0;
    const Helmholtz::Equation fluid = {100.0, 50.0, 0.0, 8.3, &record, 0, StabilityLimitIdeal,
                                       StabilityLimitResidual, 0.0, 0.0, 5000};
    EXPECT_GT(Helmholtz::Cv(fluid, 100.0, 50.0), 0.0);
    EXPECT_EQ(Helmholtz::Cp(fluid, 100.0, 50.0), 0.0);
    EXPECT_EQ(Helmholtz::JouleThomson(fluid, 100.0, 50.0), 0.0);
    EXPECT_EQ(Helmholtz::Sound(fluid, 100.0, 50.0), 0.0);
    EXPECT_NEAR(Helmholtz::Pressure(fluid, 100.0, 50.0), 0.5 * 8.3 * 100.0 / 50.0, 1e-12);
}

// A residual part prepared once gives the values of the same part decoded at
// every call and of its families added one by one, and its delta-derivative
// alone equals the full evaluation's. The part mixes what the preparation
// decodes and shares: integer, quarter, negative and irregular exponents
// (taken by pow), runs of exponential terms with a common c, Gaussian terms
// with a common exponential, non-analytic terms with common powers of
// |delta - 1| and a common exponential, and equal parameters that are not
// consecutive (which share nothing).
TEST(HelmholtzFamilies, PreparedTermsAndDeltaDerivativeAlone)
{
    static const Helmholtz::PowerTerm power[] = {
        {0.39, 1, 0.0}, {2.9, 1, 0.75}, {-0.8, 2, 2.0}, {0.016, 2, -0.5}, {1.2e-3, 7, 28.0}, {0.3, 3, 1.0 / 3.0},
    };
    static const Helmholtz::ExponentialTerm exponential[] = {
        {2.2, 1, 1.5, 1}, {1.6, 2, 1.5, 1}, {-0.23, 4, 2.5, 1}, {-0.37, 1, 3.0, 2}, {-0.017, 1, 6.0, 2},
        {0.14, 5, 22.0, 4}, {-0.13, 5, 24.0, 4}, {0.06, 3, 5.0, 1}, {0.02, 2, 4.25, 2.5},
    };
    static const Helmholtz::GaussianTerm gaussian[] = {
        {-213.6, 2, 1, 25, 325, 1.16, 1}, {26641.6, 2, 0, 25, 300, 1.19, 1}, {-24027.2, 2, 1, 25, 300, 1.19, 1},
        {-6.29, 0, 0, 40, 250, 1.11, 1}, {12.7, 0, 1, 40, 250, 1.11, 1}, {-6.42, 0, 2, 40, 250, 1.11, 1},
        {3.1, 1, 2, 25, 300, 1.19, 1},
    };
    static const Helmholtz::NonAnalyticTerm nonAnalytic[] = {
        {-0.666, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
        {0.726, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
        {0.055, 3.0, 0.875, 0.3, 0.7, 1.0, 12.5, 275},
        {-0.148, 3.5, 0.85, 0.32, 0.32, 0.2, 28, 700},
        {0.3, 3.5, 0.95, 0.3, 0.7, 0.3, 10, 275},
    };
    static const Helmholtz::ResidualPart part = {power, exponential, gaussian, nonAnalytic};
    const Helmholtz::ResidualTerms prepared(part);
    // phi term by term from the defining formulas, with pow and exp throughout.
    auto phi = [&](double tau, double delta) {
        double sum = 0.0;
        for (const auto& p : power)
            sum += p.n * std::pow(delta, p.d) * std::pow(tau, p.t);
        for (const auto& p : exponential)
            sum += p.n * std::pow(delta, p.d) * std::pow(tau, p.t) * std::exp(-std::pow(delta, p.c));
        for (const auto& p : gaussian)
            sum += p.n * std::pow(delta, p.d) * std::pow(tau, p.t)
                   * std::exp(-p.alpha * (delta - p.epsilon) * (delta - p.epsilon)
                              - p.beta * (tau - p.gamma) * (tau - p.gamma));
        for (const auto& p : nonAnalytic) {
            const double s = (delta - 1.0) * (delta - 1.0);
            const double theta = (1.0 - tau) + p.A * std::pow(s, 1.0 / (2.0 * p.beta));
            const double Delta = theta * theta + p.B * std::pow(s, p.a);
            const double psi = std::exp(-p.C * s - p.D * (tau - 1.0) * (tau - 1.0));
            sum += p.n * std::pow(Delta, p.b) * delta * psi;
        }
        return sum;
    };
    const double taus[] = {0.3, 0.8, 0.97, 1.0, 1.0 + 1e-6, 1.2, 2.5};
    const double deltas[] = {1e-3, 0.2, 0.9, 1.0 - 1e-6, 1.0, 1.1, 2.4, 3.5};
    for (double tau : taus) {
        for (double delta : deltas) {
            const std::string at = "tau " + std::to_string(tau) + " delta " + std::to_string(delta);
            const Helmholtz::Derivatives f = prepared.Evaluate(tau, delta);
            const Helmholtz::Derivatives g = Helmholtz::Evaluate(part, tau, delta);
            Helmholtz::Derivatives h;
            Helmholtz::AddTerms(h, part.polynomial, tau, delta);
            Helmholtz::AddTerms(h, part.exponential, tau, delta);
            Helmholtz::AddTerms(h, part.gaussian, tau, delta);
            Helmholtz::AddTerms(h, part.nonAnalytic, tau, delta);
            for (int what = 0; what <= 5; ++what) {
                EXPECT_EQ(Helmholtz::Select(f, what), Helmholtz::Select(g, what)) << at << " what " << what;
                ExpectClose(Helmholtz::Select(f, what), Helmholtz::Select(h, what), 1e-13,
                            at + " what " + std::to_string(what));
            }
            EXPECT_EQ(f.ttInfinite, tau == 1.0 && delta == 1.0) << at;
            ExpectClose(phi(tau, delta), f.phi, 1e-13, at + " phi by the defining formulas");
            const double alone = prepared.DeltaDerivative(tau, delta);
            EXPECT_NEAR(alone, f.d, 1e-14 * std::max(1.0, std::fabs(f.d))) << at;
        }
    }
}

// The delta-derivative alone against finite differences of phi, for a part
// of every family: the derivative is not merely equal to a wrong full sum.
TEST(HelmholtzFamilies, DeltaDerivativeAloneAgainstFiniteDifferences)
{
    static const Helmholtz::PowerTerm power[] = {{1.3, 3, -0.5}, {0.4, 1, 0.25}};
    static const Helmholtz::ExponentialTerm exponential[] = {{-0.7, 2, 4.5, 3}, {0.2, 1, 2.0, 3}};
    static const Helmholtz::GaussianTerm gaussian[] = {{2.1, 1, 2, 20, 250, 1.1, 1.05}, {-1.1, 1, 3, 20, 250, 1.1, 1.05}};
    static const Helmholtz::NonAnalyticTerm nonAnalytic[] = {{-0.67, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275}};
    static const Helmholtz::ResidualPart part = {power, exponential, gaussian, nonAnalytic};
    const Helmholtz::ResidualTerms prepared(part);
    for (double tau : {0.9, 1.05, 1.5}) {
        for (double delta : {0.3, 0.8, 1.2, 2.0}) {
            const double numeric =
                Derivative([&](double x) { return prepared.Evaluate(tau, x).phi; }, delta);
            ExpectClose(numeric, prepared.DeltaDerivative(tau, delta), 1e-7,
                        "tau " + std::to_string(tau) + " delta " + std::to_string(delta));
        }
    }
}

// A prepared part keeps the factors that depend on tau alone for the last
// part and tau evaluated. Evaluations that alternate between parts, between
// two preparations of one part and between temperatures give exactly the
// values of a part prepared afresh for every call.
TEST(HelmholtzFamilies, KeptTauFactorsFollowEveryChangeOfPartAndTau)
{
    static const Helmholtz::PowerTerm powerA[] = {{0.39, 1, 0.0}, {2.9, 1, 0.75}, {0.016, 2, -0.5}};
    static const Helmholtz::ExponentialTerm exponentialA[] = {{2.2, 1, 1.5, 1}, {-0.13, 5, 24.0, 4}};
    static const Helmholtz::GaussianTerm gaussianA[] = {{-213.6, 2, 1, 25, 325, 1.16, 1}};
    static const Helmholtz::ResidualPart a = {powerA, exponentialA, gaussianA, {}};
    static const Helmholtz::PowerTerm powerB[] = {{-1.77, 1, 1.0}, {0.86, 2, 0.5}, {1e-4, 2, 4.5}, {0.03, 4, 1.0}};
    static const Helmholtz::GaussianTerm gaussianB[] = {{-6.29, 0, 0, 40, 250, 1.11, 1}, {12.7, 0, 1, 40, 250, 1.11, 1}};
    static const Helmholtz::ResidualPart b = {powerB, {}, gaussianB, {}};
    const Helmholtz::ResidualTerms a1(a), a2(a), b1(b);
    struct Call {
        const Helmholtz::ResidualTerms* prepared;
        const Helmholtz::ResidualPart* part;
        double tau, delta;
    };
    const Call calls[] = {
        {&a1, &a, 1.1, 0.5}, {&a1, &a, 1.1, 0.7}, {&b1, &b, 1.1, 0.7}, {&a1, &a, 1.1, 0.7},
        {&a2, &a, 0.9, 0.7}, {&a1, &a, 0.9, 0.7}, {&a1, &a, 1.1, 0.7}, {&b1, &b, 1.3, 2.0},
        {&b1, &b, 1.1, 2.0}, {&a2, &a, 1.3, 2.0}, {&a1, &a, 1.3, 2.0}, {&b1, &b, 1.3, 0.5},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Call& c : calls) {
            const std::string at = "tau " + std::to_string(c.tau) + " delta " + std::to_string(c.delta);
            const Helmholtz::Derivatives fresh = Helmholtz::ResidualTerms(*c.part).Evaluate(c.tau, c.delta);
            const Helmholtz::Derivatives kept = c.prepared->Evaluate(c.tau, c.delta);
            for (int what = 0; what <= 5; ++what)
                EXPECT_EQ(Helmholtz::Select(kept, what), Helmholtz::Select(fresh, what)) << at << " what " << what;
            EXPECT_EQ(c.prepared->DeltaDerivative(c.tau, c.delta), fresh.d) << at;
        }
    }
}

// Evaluating a part's tables directly keeps the last part prepared; a table
// whose numbers change in place, at the same address, is prepared anew.
TEST(HelmholtzFamilies, TablesEvaluatedDirectlyFollowTheirNumbers)
{
    Helmholtz::PowerTerm power[] = {{1.0, 1, 1.0}};
    Helmholtz::GaussianTerm gaussian[] = {{0.5, 1, 0, 1.0, 2.0, 1.0, 1.0}};
    const Helmholtz::ResidualPart part = {power, {}, gaussian, {}};
    auto phi = [&] { return Helmholtz::Evaluate(part, 1.5, 0.5).phi; };
    // n delta^d tau^t + n delta^d tau^t exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2)
    auto expected = [&] {
        const Helmholtz::GaussianTerm& g = gaussian[0];
        return power[0].n * std::pow(0.5, power[0].d) * std::pow(1.5, power[0].t)
               + g.n * std::pow(0.5, g.d) * std::pow(1.5, g.t)
                     * std::exp(-g.alpha * (0.5 - g.epsilon) * (0.5 - g.epsilon) - g.beta * (1.5 - g.gamma) * (1.5 - g.gamma));
    };
    EXPECT_NEAR(phi(), expected(), 1e-15);
    power[0].n = 2.0;
    EXPECT_NEAR(phi(), expected(), 1e-15);
    power[0].t = 2.0;
    EXPECT_NEAR(phi(), expected(), 1e-15);
    gaussian[0].beta = 3.0;
    EXPECT_NEAR(phi(), expected(), 1e-15);
    gaussian[0].d = 2;
    EXPECT_NEAR(phi(), expected(), 1e-15);
    // The same numbers in another table give the same values.
    const Helmholtz::PowerTerm otherPower[] = {power[0]};
    const Helmholtz::GaussianTerm otherGaussian[] = {gaussian[0]};
    const Helmholtz::ResidualPart other = {otherPower, {}, otherGaussian, {}};
    EXPECT_EQ(Helmholtz::Evaluate(other, 1.5, 0.5).phi, phi());
    // A part with fewer families is another part.
    const Helmholtz::ResidualPart fewer = {power, {}, {}, {}};
    EXPECT_NEAR(Helmholtz::Evaluate(fewer, 1.5, 0.5).phi, 2.0 * 0.5 * 2.25, 1e-15);
    EXPECT_NEAR(phi(), expected(), 1e-15);
}

}  // namespace
