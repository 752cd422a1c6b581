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

namespace {

using Property = double (*)(double TK, double Vcm);
using Basic = double (*)(int what, double tau, double delta);

struct Model {
    std::string name;
    Basic ideal;
    Basic residual;
    Property pressure, helmholtz, entropy, energy, enthalpy, gibbs, cv, cp, sound, jouleThomson;
    double Tc;       // K
    double VcFactor; // Vc = VcFactor * M for the CO2 and CH4 equations, Vc itself otherwise
    bool VcFromM;
    double R;
    const Gas* record;

    double M() const { return record->Mole_Weight; }
    double Vc() const { return VcFromM ? VcFactor * M() : VcFactor; }
};

const std::vector<Model>& Models()
{
    static const std::vector<Model> models = {
        {"CO2", AIdeal_Span, AResidual_Span, Pressure_Span, Helmholtz_Span, Entropy_Span, Energy_Span,
         Enthalpy_Span, Gibbs_Span, Cv_Span, Cp_Span, Sound_Span, Joule_Thomson_Span,
         304.1282, 1000.0 * 0.00213857998289136, true, 8.31451, &CO2},
        {"CH4", AIdeal_Setzmann, AResidual_Setzmann, Pressure_Setzmann, Helmholtz_Setzmann,
         Entropy_Setzmann, Energy_Setzmann, Enthalpy_Setzmann, Gibbs_Setzmann, Cv_Setzmann, Cp_Setzmann,
         Sound_Setzmann, Joule_Thomson_Setzmann, 190.564, 1000.0 / 162.66, true, 8.31451, &CH4},
        {"C2H6", AIdeal_Friend, AResidual_Friend, Pressure_Friend, Helmholtz_Friend, Entropy_Friend,
         Energy_Friend, Enthalpy_Friend, Gibbs_Friend, Cv_Friend, Cp_Friend, Sound_Friend,
         Joule_Thomson_Friend, 305.33, 145.5604075691412, false, 8.31451, &C2H6},
        {"N2", Ideal_Jacobsen, Real_Jacobsen, Pressure_Jacobsen, Helmholtz_Jacobsen, Entropy_Jacobsen,
         Energy_Jacobsen, Enthalpy_Jacobsen, Gibbs_Jacobsen, Cv_Jacobsen, Cp_Jacobsen, Sound_Jacobsen,
         Joule_Thomson_Jacobsen, 126.193, 89.46944618412812, false, 8.31434, &N2},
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
    if (m().name == "CO2") Fugacity_Span(0, T, P, V);
    if (m().name == "CH4") Fugacity_Setzmann(0, T, P, V);
    if (m().name == "C2H6") Fugacity_Friend(0, T, P, V);
    if (m().name == "N2") Fugacity_Jacobsen(0, T, P, V);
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

}  // namespace
