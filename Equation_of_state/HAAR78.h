#ifndef ROZIZI_EQUATION_OF_STATE_HAAR78_H
#define ROZIZI_EQUATION_OF_STATE_HAAR78_H

// Equation of state of ammonia of Haar and Gallagher (1978, J. Phys. Chem. Ref.
// Data 7, 635-792): a molar Helmholtz energy
//     A = A0(T) + R T [ln rho + rho Q(tau, rho)],
// rho = M / V in g/cm3, tau = 500 K / T, Q a double power series in rho and
// tau - tauC.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol); the
// molar mass is Mole_Weight of the NH3 record. Results: pressure MPa, energies
// J/mol, entropy and heat capacities J/(mol K). Every function returns 0.0 for
// a state it cannot evaluate (TK or Vcm not positive, a value that is not
// finite); the searches return 0.0 when they find no state at the pressure
// asked for.

#include "Globals/EQUATION.h"

double Helmholtz_Haar78(double TK, double Vcm);
double Entropy_Haar78(double TK, double Vcm);
double Energy_Haar78(double TK, double Vcm);
double Enthalpy_Haar78(double TK, double Vcm);
double Gibbs_Haar78(double TK, double Vcm);
double Cv_Haar78(double TK, double Vcm);
// 0.0 also at the limit of mechanical stability, where dP/drho = 0.
double Cp_Haar78(double TK, double Vcm);
double Pressure_Haar78(double TK, double Vcm);

// Pressure_Haar78 at the n molar volumes Vcm of one isotherm, into
// PMPa[0..n), each to the last bit.
void Pressures_Haar78(double TK, int n, const double* Vcm, double* PMPa);

// Molar volume at TK and PMPa, searched from the start volume `first` (secant
// search from 0.95 and 1.05 first, where 1.05 first is above 10 cm3/mol;
// trial volumes at or below 10 cm3/mol are outside the search).
// Haar78_Volume_Secant is that search written out.
double Volume_Haar78(double first, double TK, double PMPa);
extern const Volume_Secant Haar78_Volume_Secant;
// Temperature at PMPa and Vcm (above 10 cm3/mol), searched from `first`.
double Temperature_Haar78(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of NH3 at slot
// `phase` (0 to 9); Vcm is the molar volume of that phase at (TK, PMPa). With TK
// or Vcm not positive the coefficient is 1 and the fugacity PMPa. A stretched
// liquid (PMPa and the equation's pressure at (TK, Vcm) both negative) has a
// positive fugacity, ln f = ln(R T / V) + rho Q + Z - 1, and the coefficient
// f / PMPa negative. Where the logarithm cannot be formed (PMPa 0, a value that
// is not finite or reaches 227 in magnitude) both are 0 (no value).
void Fugacity_Haar78(int phase, double TK, double PMPa, double Vcm);

#endif
