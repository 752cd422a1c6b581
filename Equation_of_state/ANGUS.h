#ifndef ROZIZI_EQUATION_OF_STATE_ANGUS_H
#define ROZIZI_EQUATION_OF_STATE_ANGUS_H

// The equation of state of the IUPAC thermodynamic tables of methane (Angus,
// Armstrong and de Reuck 1978) and nitrogen (Angus, de Reuck and Armstrong
// 1979): the compressibility factor as a 32-term series in the reduced
// density omega = rho / rho_c and the inverse reduced temperature
// tau = Tc / T,
//     Z = 1 + sum_j N_j omega^n_j tau^m_j [exp(alpha omega^2) for j >= 20],
// with an ideal-gas heat capacity of powers of T and one Planck-Einstein
// term. The term exponents are the same for both fluids; a fluid is its
// coefficients and constants (`Fluid`). The searches and the fugacity rule
// are shared as well.
//
// Units: temperature K, molar volume cm3/mol, pressure MPa (R T / V with R
// in J/(mol K) is in MPa), energies J/mol, entropies and heat capacities
// J/(mol K), speed of sound m/s.

#include "Globals/EQUATION.h"

struct Gas;

namespace Angus {

// Ideal-gas heat capacity Cp0 / R = sum_k a_k T^e_k + c u^2 e^u / (e^u - 1)^2,
// u = theta / T.
struct HeatCapacityTerm {
    double a, e;
};

struct Fluid {
    double R;              // gas constant of the equation, J/(mol K)
    double Tc;             // critical temperature, K
    double Vc;             // critical molar volume, cm3/mol (1 / critical molar density)
    double alpha;          // exponent of exp(alpha omega^2), negative
    const double* N;       // N[1] to N[32]; N[0] is not read
    const HeatCapacityTerm* cp0;
    int cp0Count;
    double planck;         // Planck-Einstein coefficient c
    double theta;          // Planck-Einstein temperature, K
    Gas* record;           // molar mass, Tcrit, fugacity slots
    int gasCode;
};

// Ideal-gas temperature of the energy and entropy scales: the ideal gas at
// 298.15 K has enthalpy 0, internal energy -R T0 and entropy 0 at 1 atm.
constexpr double kT0 = 298.15;

// Selectors of the ideal-gas function: 6 entropy, 7 internal energy,
// 8 enthalpy (all relative to the ideal gas at kT0), 10 Cv0, 11 Cp0.
// 0.0 when TK is not positive, for any other selector, and where the value
// is not finite.
double IdealGas(const Fluid& f, int what, double TK);

// The series at (TK, Vcm) for the six selectors: 1 Z; 2 (dP/drho)_T / (R T);
// 3 (dP/dT)_rho / (rho R); 4, 5, 6 minus the residual entropy over R, the
// residual Helmholtz energy over R T and minus the residual Cv over R, each
// up to a constant of integration (only differences at one temperature have
// that meaning). Vcm = 0 stands for the limit of zero density. Writes
// Tcrit of the fluid's record.
struct Sums {
    double s[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};
Sums Summation(const Fluid& f, double TK, double Vcm);

// Properties at TK (K) and Vcm (cm3/mol); 0.0 unless TK > 0 and Vcm > 0, and
// 0.0 where no finite value exists (Cp at the limit of mechanical
// stability, a squared speed of sound that is not positive, an overflow).
// Enthalpy takes the pressure of the state as the caller knows it.
double Pressure(const Fluid& f, double TK, double Vcm);
double Entropy(const Fluid& f, double TK, double Vcm);
double Energy(const Fluid& f, double TK, double Vcm);
double Enthalpy(const Fluid& f, double TK, double PMPa, double Vcm);
double Cv(const Fluid& f, double TK, double Vcm);
double Cp(const Fluid& f, double TK, double Vcm);
double Sound(const Fluid& f, double TK, double Vcm);

// Residual functions of the searches: the pressure at (TK, Vcm) minus PMPa,
// evaluated for TK > 0 and Vcm > 0 (volume) and Vcm > 5 (temperature);
// otherwise nix1[0] + nix2[0].
double VolumeResidual(const Fluid& f, double Vcm, double* nix1, double* nix2, double TK, double PMPa);
double TemperatureResidual(const Fluid& f, double TK, double* nix1, double* nix2, double PMPa, double Vcm);

// Whether `P` (the equation's pressure at the end of a search) is the
// pressure sought, PMPa, to within the noise of the search: relative to the
// pressure scale PMPa + R T / V + |slope| times the searched variable.
bool AtPressure(double P, double PMPa, double scale);

// Pressure at the n molar volumes Vcm of one isotherm, into PMPa[0..n), each
// to the last bit.
void Pressures(const Fluid& f, double TK, int n, const double* Vcm, double* PMPa);

// The volume search of the equations (and of Angus 1976's CO2): the secant on
// the pressure minus PMPa from 0.95 and 1.05 times the start volume `first`
// to a relative step of 1e-14, at most 1000 steps, run where TK and PMPa are
// above 0 (VolumeSearched).
inline constexpr Secant_Starts kVolumeSecant{.low = 0.95, .high = 1.05, .accuracy = 1e-14, .maxit = 1000};
bool VolumeSearched(double first, double TK, double PMPa);

// VolumeResidual at n volumes of one isotherm, into F[0..n), with nix1 and
// nix2 the arrays `empty`.
void VolumeResiduals(const Fluid& f, double TK, double PMPa, int n, const double* Vcm, double* F);
// The molar volume of a search that ended at V: V where it is above 0 and the
// pressure there is PMPa, else 0.0.
double VolumeRoot(const Fluid& f, double V, double TK, double PMPa);

// Temperature at (PMPa, Vcm) by the secant search on FT from 0.95 and 1.05
// `first`. 0.0 when Vcm is not above 5, when the search fails, or when it
// ends where the pressure is not PMPa.
double Temperature(const Fluid& f, ResidualFunction FT, double first, double PMPa, double Vcm);

// Stores the fugacity coefficient and the fugacity (MPa) at slot `phase` of
// the fluid's record: ln phi = a_res / (R T) + Z - 1 - ln Z with
// Z = PMPa Vcm / (R TK) from the arguments; ln phi = 0 (coefficient 1) when
// TK or Vcm is not positive or PMPa is 0. A stretched liquid (PMPa < 0) has
// a positive fugacity all the same, ln f = ln(R T / V) + a_res / (R T) + Z - 1,
// and the coefficient f / PMPa stored is negative. Stores nothing when
// |ln phi| (|ln f|) >= 227 or the slot lies outside 0 to 9.
void StoreFugacity(const Fluid& f, int phase, double TK, double PMPa, double Vcm);

// The functions of one fluid as plain functions, bound to its record `f` (of
// static storage): Functions<f>::Pressure(TK, Vcm) is Pressure(f, TK, Vcm),
// and so on; FV and FT are the residual functions of the searches.
template <const Fluid& f>
struct Functions {
    static double Pressure(double TK, double Vcm) { return ::Angus::Pressure(f, TK, Vcm); }
    static double Entropy(double TK, double Vcm) { return ::Angus::Entropy(f, TK, Vcm); }
    static double Energy(double TK, double Vcm) { return ::Angus::Energy(f, TK, Vcm); }
    static double Enthalpy(double TK, double PMPa, double Vcm) { return ::Angus::Enthalpy(f, TK, PMPa, Vcm); }
    // H = U + P V at the equation's own pressure of the state.
    static double EnthalpyOfState(double TK, double Vcm)
    {
        return ::Angus::Enthalpy(f, TK, ::Angus::Pressure(f, TK, Vcm), Vcm);
    }
    static double Cv(double TK, double Vcm) { return ::Angus::Cv(f, TK, Vcm); }
    static double Cp(double TK, double Vcm) { return ::Angus::Cp(f, TK, Vcm); }
    static double Sound(double TK, double Vcm) { return ::Angus::Sound(f, TK, Vcm); }

    static double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
    {
        return ::Angus::VolumeResidual(f, Vcm, nix1, nix2, TK, PMPa);
    }
    static double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
    {
        return ::Angus::TemperatureResidual(f, TK, nix1, nix2, PMPa, Vcm);
    }
    static void Pressures(double TK, int n, const double* Vcm, double* PMPa)
    {
        ::Angus::Pressures(f, TK, n, Vcm, PMPa);
    }
    static void VolumeResiduals(double TK, double PMPa, int n, const double* Vcm, double* F)
    {
        ::Angus::VolumeResiduals(f, TK, PMPa, n, Vcm, F);
    }
    static double VolumeRoot(double V, double TK, double PMPa) { return ::Angus::VolumeRoot(f, V, TK, PMPa); }
    // Molar volume at (TK, PMPa) by the secant search on FV from `first`
    // (kVolumeSecant); 0.0 when TK or PMPa is not positive, when the search
    // fails, or when it ends where the pressure is not PMPa. volumeSecant is
    // that search written out.
    static constexpr Volume_Secant volumeSecant{kVolumeSecant, VolumeSearched, VolumeResiduals, VolumeRoot};
    static double Volume(double first, double TK, double PMPa) { return Secant_Volume(volumeSecant, FV, first, TK, PMPa); }
    static double Temperature(double first, double PMPa, double Vcm)
    {
        return ::Angus::Temperature(f, FT, first, PMPa, Vcm);
    }
    static void Fugacity(int phase, double TK, double PMPa, double Vcm)
    {
        ::Angus::StoreFugacity(f, phase, TK, PMPa, Vcm);
    }
};

// The two fluids of the series: their coefficients and constants.
//
// Methane (Angus, Armstrong and de Reuck 1978, International Thermodynamic
// Tables of the Fluid State 5): critical temperature 190.555 K, critical
// density 10.1095 mol/dm3. Each evaluation writes Tcrit of the CH4 record.
extern const Fluid Methane;
// Nitrogen (Angus, de Reuck and Armstrong 1979, International Thermodynamic
// Tables of the Fluid State 6): critical temperature 126.2 K, critical
// density 0.01121 mol/cm3. Each evaluation writes Tcrit of the N2 record.
extern const Fluid Nitrogen;

}  // namespace Angus

// The functions of the two fluids under the names of their programs: suffix
// Angus78 for methane, Angus79 for nitrogen. The state is given as
// temperature TK (K) and molar volume Vcm (cm3/mol); every function returns
// 0.0 unless TK > 0 and Vcm > 0, and the searches 0.0 when they find no root.
// Energies are referred to the ideal gas at 298.15 K (enthalpy 0), entropies
// to the ideal gas at 298.15 K and 1 atm (entropy 0); the speed of sound uses
// Mole_Weight of the fluid's record.
//
//   Entropy (TK, Vcm), J/(mol K); Energy (TK, Vcm), J/mol;
//   Enthalpy (TK, PMPa, Vcm), J/mol, PMPa the pressure of the state as the
//   caller knows it; Cv, Cp (TK, Vcm), J/(mol K); Sound (TK, Vcm), m/s;
//   Pressure (TK, Vcm), MPa; Volume (first, TK, PMPa), searched from the start
//   volume `first`; Temperature (first, PMPa, Vcm), Vcm above 5 cm3/mol,
//   searched from `first`; Fugacity (phase, TK, PMPa, Vcm) stores the
//   fugacity coefficient and the fugacity (MPa) at slot `phase` of the
//   fluid's record, Vcm the molar volume of that phase at (TK, PMPa).
using Angus78 = Angus::Functions<Angus::Methane>;
using Angus79 = Angus::Functions<Angus::Nitrogen>;
inline constexpr auto &Entropy_Angus78 = Angus78::Entropy, &Entropy_Angus79 = Angus79::Entropy;
inline constexpr auto &Energy_Angus78 = Angus78::Energy, &Energy_Angus79 = Angus79::Energy;
inline constexpr auto &Enthalpy_Angus78 = Angus78::Enthalpy, &Enthalpy_Angus79 = Angus79::Enthalpy;
inline constexpr auto &Cv_Angus78 = Angus78::Cv, &Cv_Angus79 = Angus79::Cv;
inline constexpr auto &Cp_Angus78 = Angus78::Cp, &Cp_Angus79 = Angus79::Cp;
inline constexpr auto &Sound_Angus78 = Angus78::Sound, &Sound_Angus79 = Angus79::Sound;
inline constexpr auto &Pressure_Angus78 = Angus78::Pressure, &Pressure_Angus79 = Angus79::Pressure;
inline constexpr auto &Volume_Angus78 = Angus78::Volume, &Volume_Angus79 = Angus79::Volume;
inline constexpr auto &Temperature_Angus78 = Angus78::Temperature, &Temperature_Angus79 = Angus79::Temperature;
inline constexpr auto &Fugacity_Angus78 = Angus78::Fugacity, &Fugacity_Angus79 = Angus79::Fugacity;

#endif
