#ifndef ROZIZI_EQUATION_OF_STATE_ANGUS78_H
#define ROZIZI_EQUATION_OF_STATE_ANGUS78_H

// Equation of state of methane of the IUPAC thermodynamic tables (Angus,
// Armstrong and de Reuck 1978, International Thermodynamic Tables of the
// Fluid State 5): the 32-term compressibility series of ANGUS.h with the
// methane coefficients; critical temperature 190.555 K, critical density
// 10.1095 mol/dm3.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Every function returns 0.0 unless TK > 0 and Vcm > 0, and the searches
// 0.0 when they find no root. Energies are referred to the ideal gas at
// 298.15 K (enthalpy 0), entropies to the ideal gas at 298.15 K and 1 atm
// (entropy 0). Each evaluation of the equation writes Tcrit of the CH4
// record; the speed of sound uses its Mole_Weight.

double Entropy_Angus78(double TK, double Vcm);                 // J/(mol K)
double Energy_Angus78(double TK, double Vcm);                  // J/mol
// PMPa is the pressure of the state (TK, Vcm) as the caller knows it.
double Enthalpy_Angus78(double TK, double PMPa, double Vcm);   // J/mol
double Cv_Angus78(double TK, double Vcm);                      // J/(mol K)
double Cp_Angus78(double TK, double Vcm);                      // J/(mol K)
double Sound_Angus78(double TK, double Vcm);                   // m/s
double Pressure_Angus78(double TK, double Vcm);                // MPa

// Molar volume at TK and PMPa, searched from the start volume `first`.
double Volume_Angus78(double first, double TK, double PMPa);
// Temperature at PMPa and Vcm (above 5 cm3/mol), searched from `first`.
double Temperature_Angus78(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of CH4 at slot
// `phase`; Vcm is the molar volume of that phase at (TK, PMPa).
void Fugacity_Angus78(int phase, double TK, double PMPa, double Vcm);

#endif
