#ifndef ROZIZI_EQUATION_OF_STATE_FRIEND_H
#define ROZIZI_EQUATION_OF_STATE_FRIEND_H

// Equation of state of Friend, Ingham and Ely (1991, J. Phys. Chem. Ref. Data
// 20, 275-347) for ethane, written as a reduced Helmholtz energy
// phi(delta, tau), delta = Vc / V, tau = Tc / T.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Results: pressure MPa, energies J/mol, entropy and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa. Every
// function returns 0.0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0.0 when they find no root. The speed of sound
// uses Mole_Weight of the C2H6 record.

// Ideal and residual part: `what` 0 phi, 1 dphi/dtau, 2 d2phi/dtau2; the
// residual part also 3 dphi/ddelta, 4 d2phi/ddelta2, 5 d2phi/ddelta dtau.
// 0.0 for any other selector or unless tau > 0 and delta > 0.
double AIdeal_Friend(int what, double tau, double delta);
double AResidual_Friend(int what, double tau, double delta);

double Helmholtz_Friend(double TK, double Vcm);
double Entropy_Friend(double TK, double Vcm);
double Energy_Friend(double TK, double Vcm);
double Enthalpy_Friend(double TK, double Vcm);
double Gibbs_Friend(double TK, double Vcm);
double Cv_Friend(double TK, double Vcm);
double Cp_Friend(double TK, double Vcm);
double Sound_Friend(double TK, double Vcm);
double Joule_Thomson_Friend(double TK, double Vcm);
double Pressure_Friend(double TK, double Vcm);

// Molar volume at TK and PMPa, searched from the start volume `first`.
double Volume_Friend(double first, double TK, double PMPa);
// Temperature at PMPa and Vcm, searched from the start temperature `first`.
double Temperature_Friend(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of C2H6 at slot
// `phase`; Vcm is the molar volume of that phase at (TK, PMPa).
void Fugacity_Friend(int phase, double TK, double PMPa, double Vcm);

// Viscosity in micropascal seconds at TK and Vcm: dilute-gas part from a
// collision-integral correlation plus a density-dependent excess part.
double Viscosity_Friend(double TK, double Vcm);

#endif
