#ifndef ROZIZI_EQUATION_OF_STATE_HELMHOLTZ_H
#define ROZIZI_EQUATION_OF_STATE_HELMHOLTZ_H

// Reference equations of state written as a reduced Helmholtz energy
//     phi(delta, tau) = phi0(delta, tau) + phir(delta, tau),
// delta = Vc / V (reduced density), tau = Tc / T (inverse reduced
// temperature), phi0 the ideal-gas part and phir the residual part.
//
// This module holds everything the CO2, CH4, C2H6 and N2 equations share:
// the term families of the ideal and the residual part, each evaluated with
// all its first and second derivatives in one pass; the thermodynamic
// properties formed from those derivatives; the residual functions and the
// searches for volume and temperature; the fugacity rule. An equation is an
// `Equation` record: its constants, its coefficient tables (through the two
// functions that sum its parts) and its search settings.
//
// Units: temperature K, molar volume cm3/mol, pressure MPa (1 J = 1 MPa cm3,
// so R T / V is in MPa), energies J/mol, entropies and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa.

#include <cstddef>
#include <memory>

#include "Globals/EQUATION.h"

struct Gas;

namespace Helmholtz {

// phi and its partial derivatives: d = dphi/ddelta, t = dphi/dtau,
// dd = d2phi/ddelta2, tt = d2phi/dtau2, dt = d2phi/ddelta dtau.
//
// At delta = 1 and tau = 1 exactly the non-analytic terms have finite limits
// of phi and of every derivative but the second tau-derivative, which grows
// without bound (the isochoric heat capacity diverges at the critical point).
// There `ttInfinite` is set and `tt` holds the sum without those terms.
struct Derivatives {
    double phi = 0.0;
    double d = 0.0;
    double t = 0.0;
    double dd = 0.0;
    double tt = 0.0;
    double dt = 0.0;
    bool ttInfinite = false;
};

// Selector codes of the basic functions of every equation:
// 0 phi, 1 dphi/dtau, 2 d2phi/dtau2, 3 dphi/ddelta, 4 d2phi/ddelta2,
// 5 d2phi/ddelta dtau. Any other code gives 0.0, so does a quantity that is
// not finite (code 2 where ttInfinite is set).
double Select(const Derivatives& f, int what);
// The ideal part offers codes 0 to 2 only.
double SelectIdeal(const Derivatives& f, int what);

// A coefficient table: a constant array and its length.
template <class Term>
struct Terms {
    const Term* data = nullptr;
    std::size_t count = 0;

    constexpr Terms() = default;
    template <std::size_t N>
    constexpr Terms(const Term (&terms)[N]) : data(terms), count(N) {}
};

// ------------------------------------------------------------ residual families
// n delta^d tau^t
struct PowerTerm {
    double n, d, t;
};
// n delta^d tau^t exp(-delta^c)
struct ExponentialTerm {
    double n, d, t, c;
};
// n delta^d tau^t exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2)
struct GaussianTerm {
    double n, d, t, alpha, beta, gamma, epsilon;
};
// n Delta^b delta psi with
//   theta = (1 - tau) + A [(delta - 1)^2]^(1/(2 beta)),
//   Delta = theta^2 + B [(delta - 1)^2]^a,
//   psi   = exp(-C (delta - 1)^2 - D (tau - 1)^2).
struct NonAnalyticTerm {
    double n, a, b, beta, A, B, C, D;
};

// Each adds its terms and their derivatives to `f`; tau > 0 and delta > 0.
void AddTerms(Derivatives& f, Terms<PowerTerm> terms, double tau, double delta);
void AddTerms(Derivatives& f, Terms<ExponentialTerm> terms, double tau, double delta);
void AddTerms(Derivatives& f, Terms<GaussianTerm> terms, double tau, double delta);
void AddTerms(Derivatives& f, Terms<NonAnalyticTerm> terms, double tau, double delta);

// The residual part of an equation: its tables, summed in this order.
struct ResidualPart {
    Terms<PowerTerm> polynomial;
    Terms<ExponentialTerm> exponential;
    Terms<GaussianTerm> gaussian;
    Terms<NonAnalyticTerm> nonAnalytic;
};
// Each thread keeps the part it last evaluated here prepared (ResidualTerms,
// below), with a copy of its tables that every call compares; an equation
// evaluated often holds its part prepared itself (ResidualOf, below), which
// gives the same values without the comparison.
Derivatives Evaluate(const ResidualPart& part, double tau, double delta);

// A residual part prepared once for fast evaluation: every exponent decoded
// (integer exponents held as integers, so that the powers of delta and tau
// are formed once per call by multiplication), and the exponentials and
// powers that consecutive terms share marked to be formed once.
class ResidualTerms {
public:
    explicit ResidualTerms(const ResidualPart& part);
    ~ResidualTerms();
    ResidualTerms(const ResidualTerms&) = delete;
    ResidualTerms& operator=(const ResidualTerms&) = delete;

    // phi and all its derivatives, equal to Evaluate(part, tau, delta).
    Derivatives Evaluate(double tau, double delta) const;
    // dphi/ddelta alone, all the pressure needs: equal to the `d` of
    // Evaluate to the last bit, at a fraction of its cost.
    double DeltaDerivative(double tau, double delta) const;

private:
    struct Decoded;
    std::unique_ptr<const Decoded> decoded_;
};

// The residual part `part` (a table of static storage) as the two functions
// of an Equation record, prepared at its first use:
//     &ResidualOf<residual>::Evaluate, &ResidualOf<residual>::DeltaDerivative.
template <const ResidualPart& part>
struct ResidualOf {
    static const ResidualTerms& Prepared()
    {
        static const ResidualTerms terms(part);
        return terms;
    }
    static Derivatives Evaluate(double tau, double delta) { return Prepared().Evaluate(tau, delta); }
    static double DeltaDerivative(double tau, double delta) { return Prepared().DeltaDerivative(tau, delta); }
};

// ------------------------------------------------------------ ideal-gas part
// c tau^e
struct TauPowerTerm {
    double c, e;
};
// a ln(1 - exp(-theta tau)): a Planck-Einstein vibration term.
struct PlanckEinsteinTerm {
    double a, theta;
};

// ln delta with its delta-derivatives: the ideal-gas density dependence.
Derivatives IdealDensityPart(double delta);
void AddTerms(Derivatives& f, Terms<TauPowerTerm> terms, double tau);
// a ln tau
void AddLogTau(Derivatives& f, double a, double tau);
void AddTerms(Derivatives& f, Terms<PlanckEinsteinTerm> terms, double tau);

// The ideal-gas part in the form
//   ln delta + sum c tau^e + logTau ln tau + sum a ln(1 - exp(-theta tau)).
struct IdealGasPart {
    Terms<TauPowerTerm> powers;
    double logTau;
    Terms<PlanckEinsteinTerm> planckEinstein;
};
Derivatives Evaluate(const IdealGasPart& part, double tau, double delta);

// ------------------------------------------------------------ equations
struct Equation {
    double Tc;          // critical temperature, K
    double Vc;          // critical molar volume, cm3/mol (when VcPerMass is 0)
    double VcPerMass;   // if not 0: Vc = 1000 M VcPerMass, m3/kg (1 / critical density)
    double R;           // molar gas constant of the equation, J/(mol K)
    Gas* record;        // the fluid's record: molar mass, fugacity slots
    int gasCode;        // its gas code
    // The two parts; called with tau > 0 and delta > 0 only.
    Derivatives (*ideal)(double tau, double delta);
    Derivatives (*residual)(double tau, double delta);
    // Searches: the residual functions evaluate the pressure only above these
    // molar volumes (cm3/mol); iteration limit of the temperature search.
    double volumeFloor;
    double temperatureFloor;
    int temperatureIterations;
    // dphi/ddelta of the residual part alone (ResidualTerms::DeltaDerivative):
    // the pressure and the searches use it where it is given, `residual`
    // otherwise.
    double (*residualDelta)(double tau, double delta) = nullptr;
    // The fluid's viscosity (micropascal seconds) at (TK, Vcm), where its
    // source has a correlation for it.
    double (*viscosity)(double TK, double Vcm) = nullptr;

    double M() const;             // molar mass, g/mol (0 without a record)
    double CriticalVolume() const;
};

// Basic functions: the quantity `what` (selector codes above) of the ideal
// or residual part; 0.0 unless tau > 0 and delta > 0.
double Ideal(const Equation& eq, int what, double tau, double delta);
double Residual(const Equation& eq, int what, double tau, double delta);

// Properties at temperature TK (K) and molar volume Vcm (cm3/mol). Each
// returns 0.0 unless TK > 0 and Vcm > 0, and 0.0 wherever it cannot form a
// finite value: a zero denominator at the limit of mechanical stability (Cp,
// Joule-Thomson coefficient), a squared speed of sound that is not positive,
// a heat capacity at the critical point itself, or an overflow far outside
// the range of the equation.
double Pressure(const Equation& eq, double TK, double Vcm);         // MPa
double HelmholtzEnergy(const Equation& eq, double TK, double Vcm);  // J/mol
double Entropy(const Equation& eq, double TK, double Vcm);          // J/(mol K)
double Energy(const Equation& eq, double TK, double Vcm);           // J/mol
double Enthalpy(const Equation& eq, double TK, double Vcm);         // J/mol
double Gibbs(const Equation& eq, double TK, double Vcm);            // J/mol
double Cv(const Equation& eq, double TK, double Vcm);               // J/(mol K)
double Cp(const Equation& eq, double TK, double Vcm);               // J/(mol K)
double Sound(const Equation& eq, double TK, double Vcm);            // m/s
double JouleThomson(const Equation& eq, double TK, double Vcm);     // K/MPa

// Residual functions of the searches (RootSectant's form), MPa: the pressure
// at (TK, Vcm) minus PMPa while TK > 0 and Vcm lies above the equation's
// floor, otherwise nix1[0] + nix2[0] (0.0 with the `empty` arrays).
double VolumeResidual(const Equation& eq, double Vcm, double* nix1, double* nix2, double TK, double PMPa);
double TemperatureResidual(const Equation& eq, double TK, double* nix1, double* nix2, double PMPa, double Vcm);

// Relative step at which the volume searches stop. Volumes are resolved to
// about 2e-16 in a double, and near the root the pressure carries rounding
// noise of a few units in its last place: a finer criterion leaves the
// secant cycling between neighbouring doubles until its iteration limit.
constexpr double kVolumeAccuracy = 1e-14;

// Molar volume at (TK, PMPa) by the secant search on FV (the equation's own
// residual function, which calls VolumeResidual) from 0.95 and 1.05 `first`;
// 0.0 when TK is not positive, when both start volumes lie at or below the
// floor (no residual there has a slope), when the search fails, when it
// ends at or below the floor (where the residual is 0 without a root), and
// when it ends where the pressure is not PMPa (the secant's steps can become
// small on a loop of an isotherm that never reaches PMPa).
double Volume(const Equation& eq, ResidualFunction FV, double first, double TK, double PMPa);
// Temperature at (PMPa, Vcm) by the secant search on FT from 0.95 and
// 1.05 `first`; 0.0 when Vcm is not positive or at or below the floor, when
// `first` is not positive, when the search fails, or when it ends where the
// pressure is not PMPa.
double Temperature(const Equation& eq, ResidualFunction FT, double first, double PMPa, double Vcm);

// Fugacity coefficient of the fluid at (TK, PMPa) in the phase of molar
// volume Vcm: ln phi = phir + delta phir_delta - ln(1 + delta phir_delta),
// taken as 0 when TK or Vcm is not positive or 1 + delta phir_delta <= 0,
// except for a stretched liquid (PMPa < 0 and 1 + delta phir_delta <= 0): its
// fugacity is positive, ln f = ln(R T / V) + phir + delta phir_delta, and the
// coefficient stored is f / PMPa (negative).
// Stores the coefficient and the fugacity (MPa) at slot `phase` of the
// fluid's record when |ln phi| < 227 (so that exp cannot overflow);
// otherwise both slots keep their values.
void StoreFugacity(const Equation& eq, int phase, double TK, double PMPa, double Vcm);

// The functions of one equation as plain functions, bound to its record `eq`
// (of static storage): Functions<eq>::Pressure(TK, Vcm) is
// Pressure(eq, TK, Vcm), and so on. They are the entry points of the fluid's
// source (Pressure_Span is Functions<Span>::Pressure) and the functions of
// the pure-fluid programs' models; FV and FT are the residual functions of
// the searches.
template <const Equation& eq>
struct Functions {
    static double AIdeal(int what, double tau, double delta) { return ::Helmholtz::Ideal(eq, what, tau, delta); }
    static double AResidual(int what, double tau, double delta) { return ::Helmholtz::Residual(eq, what, tau, delta); }

    static double Pressure(double TK, double Vcm) { return ::Helmholtz::Pressure(eq, TK, Vcm); }
    static double HelmholtzEnergy(double TK, double Vcm) { return ::Helmholtz::HelmholtzEnergy(eq, TK, Vcm); }
    static double Entropy(double TK, double Vcm) { return ::Helmholtz::Entropy(eq, TK, Vcm); }
    static double Energy(double TK, double Vcm) { return ::Helmholtz::Energy(eq, TK, Vcm); }
    static double Enthalpy(double TK, double Vcm) { return ::Helmholtz::Enthalpy(eq, TK, Vcm); }
    static double Gibbs(double TK, double Vcm) { return ::Helmholtz::Gibbs(eq, TK, Vcm); }
    static double Cv(double TK, double Vcm) { return ::Helmholtz::Cv(eq, TK, Vcm); }
    static double Cp(double TK, double Vcm) { return ::Helmholtz::Cp(eq, TK, Vcm); }
    static double Sound(double TK, double Vcm) { return ::Helmholtz::Sound(eq, TK, Vcm); }
    static double JouleThomson(double TK, double Vcm) { return ::Helmholtz::JouleThomson(eq, TK, Vcm); }

    static double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
    {
        return ::Helmholtz::VolumeResidual(eq, Vcm, nix1, nix2, TK, PMPa);
    }
    static double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
    {
        return ::Helmholtz::TemperatureResidual(eq, TK, nix1, nix2, PMPa, Vcm);
    }
    static double Volume(double first, double TK, double PMPa) { return ::Helmholtz::Volume(eq, FV, first, TK, PMPa); }
    static double Temperature(double first, double PMPa, double Vcm)
    {
        return ::Helmholtz::Temperature(eq, FT, first, PMPa, Vcm);
    }
    static void Fugacity(int phase, double TK, double PMPa, double Vcm)
    {
        ::Helmholtz::StoreFugacity(eq, phase, TK, PMPa, Vcm);
    }
};

}  // namespace Helmholtz

#endif
