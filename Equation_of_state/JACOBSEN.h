#ifndef ROZIZI_EQUATION_OF_STATE_JACOBSEN_H
#define ROZIZI_EQUATION_OF_STATE_JACOBSEN_H

// Equation of state of Jacobsen, Stewart and Jahangiri (1986, J. Phys.
// Chem. Ref. Data 15, 735) for nitrogen, written as a reduced Helmholtz
// energy phi(delta, tau), delta = Vc / V, tau = Tc / T.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Results: pressure MPa, energies J/mol, entropy and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa. Every
// function returns 0.0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0.0 when they find no root. The speed of sound
// uses Mole_Weight of the N2 record.
//
// Energies and entropies are absolute: the ideal gas at 298.15 K and
// 0.101325 MPa has the enthalpy 8669.0 J/mol and the entropy
// 191.502 J/(mol K).

// Ideal and residual part: `der` 0 phi, 1 dphi/dtau, 2 d2phi/dtau2; the
// residual part also 3 dphi/ddelta, 4 d2phi/ddelta2, 5 d2phi/ddelta dtau.
// 0.0 for any other selector or unless tau > 0 and delta > 0.
double Ideal_Jacobsen(int der, double tau, double delta);
double Real_Jacobsen(int der, double tau, double delta);

double Helmholtz_Jacobsen(double TK, double Vcm);
double Entropy_Jacobsen(double TK, double Vcm);
double Energy_Jacobsen(double TK, double Vcm);
double Enthalpy_Jacobsen(double TK, double Vcm);
double Gibbs_Jacobsen(double TK, double Vcm);
double Cv_Jacobsen(double TK, double Vcm);
double Cp_Jacobsen(double TK, double Vcm);
double Sound_Jacobsen(double TK, double Vcm);
double Joule_Thomson_Jacobsen(double TK, double Vcm);
double Pressure_Jacobsen(double TK, double Vcm);

// Molar volume at TK and PMPa, searched from the start volume `first`.
double Volume_Jacobsen(double first, double TK, double PMPa);
// Temperature at PMPa and Vcm, searched from the start temperature `first`.
double Temperature_Jacobsen(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of N2 at slot
// `phase`; Vcm is the molar volume of that phase at (TK, PMPa).
void Fugacity_Jacobsen(int phase, double TK, double PMPa, double Vcm);

#endif
