#ifndef ROZIZI_EQUATION_OF_STATE_HAAR84_H
#define ROZIZI_EQUATION_OF_STATE_HAAR84_H

// Equation of state of water of Haar, Gallagher and Kell (1984, NBS/NRC Steam
// Tables): a molar Helmholtz energy A(T, V) = base part + residual part +
// ideal-gas part, and the water correlations that go with it (viscosity of the
// IAPS release, static dielectric constant of Uematsu and Franck, surface
// tension of the IAPS release).
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol); the
// molar mass is Mole_Weight of the H2O record. Results: pressure MPa, energies
// J/mol, entropy and heat capacities J/(mol K), speed of sound m/s,
// Joule-Thomson coefficient K/MPa, viscosity Pa s, surface tension N/m. Every
// function returns 0.0 for a state it cannot evaluate: TK or Vcm not positive,
// a temperature outside the range of the base part (0.31 < TK / 647.073 < 8.26),
// a volume so small that the base part's packing fraction reaches 1 (below
// about 3.4 cm3/mol), and any value that is not finite. The searches return 0.0
// when they find no state at the pressure asked for.

namespace Haar84 {

// Selector of the three parts of the Helmholtz energy:
//   1 pressure contribution (MPa)          4 contribution to ln(fugacity coefficient)
//   5 Helmholtz energy A (J/mol)           6 entropy -dA/dT (J/(mol K))
//   7 internal energy A + T S (J/mol)      8 enthalpy U + P V (J/mol)
//   9 Gibbs energy A + P V (J/mol)        10 isochoric heat capacity (J/(mol K))
// 100 M dP/drho at constant T (MPa cm3/mol, rho in g/cm3)
// 101 dP/dT at constant V (MPa/K)
// any other code 0.0.
//
// Base part (hard-sphere-like reference with the ideal-gas density term):
// 0.0 outside 0.31 < TK / 647.073 < 8.26, for a non-positive volume, and where
// the packing fraction y = b rho / 4 reaches 1.
double ABase(int what, double TK, double Vcm);
// Residual part (36 regular terms in 1 - exp(-rho) and four near-critical
// terms): 0.0 unless TK > 0 and Vcm > 0.
double AResidual(int what, double TK, double Vcm);
// Ideal-gas part (a function of temperature alone): codes 5 to 10 only (1 and
// 4 give 0, 8 gives the same as 7 and 9 the same as 5); 0.0 unless TK > 0.
double AIdeal(int what, double TK);

}  // namespace Haar84

double Helmholtz_Haar84(double TK, double Vcm);
double Entropy_Haar84(double TK, double Vcm);
double Energy_Haar84(double TK, double Vcm);
double Enthalpy_Haar84(double TK, double Vcm);
double Gibbs_Haar84(double TK, double Vcm);
double Cv_Haar84(double TK, double Vcm);
double Cp_Haar84(double TK, double Vcm);
double Sound_Haar84(double TK, double Vcm);
double Joule_Thomson_Haar84(double TK, double Vcm);
double Pressure_Haar84(double TK, double Vcm);

// Molar volume at TK and PMPa, searched from the start volume `first`
// (secant search from 0.95 and 1.05 first; trial volumes at or below
// 10 cm3/mol are outside the search). 0.0 when TK or PMPa is not positive or
// no volume at PMPa is found.
double Volume_Haar84(double first, double TK, double PMPa);
// Temperature at PMPa and Vcm, searched from the start temperature `first`;
// 0.0 when Vcm is not positive or no temperature at PMPa is found.
double Temperature_Haar84(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of H2O at slot
// `phase` (0 to 9); Vcm is the molar volume of that phase at (TK, PMPa). With
// TK, Vcm or PMPa not positive the coefficient is 1 and the fugacity PMPa,
// except for a stretched liquid (PMPa and the equation's pressure at (TK, Vcm)
// both negative): its fugacity is positive, ln f = ln(R T / V) + Z - 1 +
// (A - A_ideal) / R T, and the coefficient f / PMPa negative. Where the
// logarithm is not finite or reaches 227 in magnitude both are 0 (no value).
void Fugacity_Haar84(int phase, double TK, double PMPa, double Vcm);

// Dynamic viscosity (Pa s) of the IAPS release of 1975/1983.
double Viscosity_Haar84(double TK, double Vcm);
// Static relative dielectric constant (Uematsu and Franck 1980).
double Dielectric_Haar84(double TK, double Vcm);
// Surface tension (N/m) of the liquid against its vapour (IAPS release of
// 1976); 0.0 at and above the correlation's critical temperature 647.15 K,
// where there is no interface, and for TK not positive.
double Surface_Tension_Haar84(double TK);

#endif
