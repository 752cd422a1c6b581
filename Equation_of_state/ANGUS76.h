#ifndef ROZIZI_EQUATION_OF_STATE_ANGUS76_H
#define ROZIZI_EQUATION_OF_STATE_ANGUS76_H

// Equation of state of carbon dioxide of the IUPAC thermodynamic tables
// (Angus, Armstrong and de Reuck 1976, International Thermodynamic Tables of
// the Fluid State 3): the compressibility factor as a double polynomial in
// the reduced density and the inverse reduced temperature about the critical
// point (304.21 K and the tables' critical density 10.63 mol/dm3, 94.0734
// cm3/mol), with an ideal-gas part; near the
// critical point the pressure is blended with the linear model of Schofield
// (1969) in its parametric coordinates r (radius) and theta (angle), by a
// weight that falls from 1 far from the critical point to 0 at it. States the
// linear model does not describe - the dilute gas below a tenth of the
// critical density, those without a radius, and every state below about
// 262 K, where its coexistence curve reaches zero density - have the
// analytical pressure alone, so that the dilute gas is ideal; the linear
// model's share fades out between a quarter and a tenth of the critical
// density, and inside its coexistence curve towards the edge of its
// parametric domain.
//
// Only the pressure, and with it the volume and temperature searches, carries
// the near-critical model; fugacity and caloric properties use the analytical
// equation alone.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Each function returns 0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0 when they find no root. The functions write
// the model's critical constants into the CO2 record before they use them:
// Tcrit 304.21 K, Vcrit 1000/10.63 cm3/mol, Pcrit 7.3825 MPa.
//
// Energies: enthalpy and internal energy on the scale of the tables
// (26250 J/mol added to the ideal-gas enthalpy R T sum h_k tau^k); absolute
// entropy with the ideal gas at 0.101325 MPa.

#include "Globals/EQUATION.h"

// Parametric coordinates of the state in the linear model: the radius r >= 0
// (0 when TK or Vcm is not positive, and where the state lies outside the
// linear model, so that no radius exists) and the angle theta for a radius
// (0 when r is not positive).
double Radius_Vector(double TK, double Vcm);
double Vectorial_Angle(double r, double TK, double Vcm);

double Pressure_Angus76(double TK, double Vcm);     // MPa; 0 unless Vcm > 1
double Entropy_Angus76(double TK, double Vcm);      // J/(mol K)
double Enthalpy_Angus76(double TK, double Vcm);     // J/mol
double Energy_Angus76(double TK, double Vcm);       // J/mol
double Cv_Angus76(double TK, double Vcm);           // J/(mol K)
double Cp_Angus76(double TK, double Vcm);           // J/(mol K)
double Sound_Angus76(double TK, double Vcm);        // m/s

// Pressure_Angus76 at the n molar volumes Vcm of one isotherm, into
// PMPa[0..n), each to the last bit.
void Pressures_Angus76(double TK, int n, const double* Vcm, double* PMPa);

// Molar volume at TK and PMPa, searched from the start volume `first`: for TK
// and PMPa above 0 the secant on the pressure minus PMPa from 0.95 and 1.05
// `first` (Angus::kVolumeSecant), its result taken where it lies above
// 1 cm3/mol and the pressure there is PMPa; Angus76_Volume_Secant is that
// search written out.
double Volume_Angus76(double first, double TK, double PMPa);
extern const Volume_Secant Angus76_Volume_Secant;
// Temperature at PMPa and Vcm (above 1 cm3/mol), searched from `first`.
double Temperature_Angus76(double first, double PMPa, double Vcm);
// Stores the fugacity coefficient and the fugacity (MPa) of CO2 at slot
// `phase`; Vcm is the molar volume of that phase at (TK, PMPa). With TK,
// PMPa or Vcm not positive it stores the coefficient 1 and the fugacity PMPa.
void Fugacity_Angus76(int phase, double TK, double PMPa, double Vcm);

#endif
