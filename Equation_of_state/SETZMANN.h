#ifndef ROZIZI_EQUATION_OF_STATE_SETZMANN_H
#define ROZIZI_EQUATION_OF_STATE_SETZMANN_H

// Equation of state of Setzmann and Wagner (1991, J. Phys. Chem. Ref. Data
// 20, 1061-1155) for methane, written as a reduced Helmholtz energy
// phi(delta, tau), delta = Vc / V, tau = Tc / T.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Results: pressure MPa, energies J/mol, entropy and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa. Every
// function returns 0.0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0.0 when they find no root. The critical volume
// and the speed of sound follow Mole_Weight of the CH4 record.

// Ideal and residual part: `what` 0 phi, 1 dphi/dtau, 2 d2phi/dtau2; the
// residual part also 3 dphi/ddelta, 4 d2phi/ddelta2, 5 d2phi/ddelta dtau.
// 0.0 for any other selector or unless tau > 0 and delta > 0.
double AIdeal_Setzmann(int what, double tau, double delta);
double AResidual_Setzmann(int what, double tau, double delta);

double Helmholtz_Setzmann(double TK, double Vcm);
double Entropy_Setzmann(double TK, double Vcm);
double Energy_Setzmann(double TK, double Vcm);
double Enthalpy_Setzmann(double TK, double Vcm);
double Gibbs_Setzmann(double TK, double Vcm);
double Cv_Setzmann(double TK, double Vcm);
double Cp_Setzmann(double TK, double Vcm);
double Sound_Setzmann(double TK, double Vcm);
double Joule_Thomson_Setzmann(double TK, double Vcm);
double Pressure_Setzmann(double TK, double Vcm);

// Molar volume at TK and PMPa, searched from the start volume `first`.
double Volume_Setzmann(double first, double TK, double PMPa);
// Temperature at PMPa and Vcm, searched from the start temperature `first`.
double Temperature_Setzmann(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of CH4 at slot
// `phase`; Vcm is the molar volume of that phase at (TK, PMPa).
void Fugacity_Setzmann(int phase, double TK, double PMPa, double Vcm);

#endif
