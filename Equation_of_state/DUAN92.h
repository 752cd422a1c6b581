// Equation of state of Duan, Moller and Weare (1992) for H2O, CO2 and CH4,
// extended to H2S (Duan, Moller and Weare 1996, Chemical Geology), for
// mixtures of these four gases, with the salting-out of H2S by NaCl in the
// aqueous liquid.
//
// Each gas i is described in reduced form by its critical temperature and
// pressure and a volume scale Vc = 83.1451 Tc / Pc; its virial-type
// coefficients B, C, D, E, F depend on the reduced temperature. The mixture
// coefficients average cube roots of the pure ones over pairs, triples, 5- and
// 6-tuples of gases, with binary interaction constants for the pairs H2O-CO2,
// H2O-CH4, CO2-CH4 and H2O-H2S. The compressibility factor is
//   Z = 1 + B/V + C/V^2 + D/V^4 + E/V^5 + F/V^2 (beta + G/V^2) exp(-G/V^2).
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol, NaCl
// molality in mol/kg H2O. Compositions are ten amount-of-substance fractions
// by gas code; only codes 0 (H2O), 1 (CO2), 2 (CH4) and 5 (H2S) enter the
// equation, and the functions divide a private copy of the fractions by their
// sum. A state the model cannot evaluate gives 0.0; nothing is printed.
//
// State kept between calls: the ln phi + ln Z part of each gas of the last
// fugacity evaluation (the value a gas absent from a later composition keeps).
// Not re-entrant.
#ifndef ROZIZI_EQUATION_OF_STATE_DUAN92_H
#define ROZIZI_EQUATION_OF_STATE_DUAN92_H

#include "Globals/EQUATION.h"

// The temperatures (K) at which the binary and ternary interaction constants
// change from one fitted range to the next (H2O-CO2 at 373.15, 495.15 and
// 623.15 K, H2O-CH4, CO2-CH4 and H2O-H2S at the others): the model's properties
// jump there, as they are published.
inline constexpr double Duan92_Constant_Changes[] = {304.15, 360.15, 363.15, 373.15, 384.15, 495.15,
                                                    498.15, 513.15, 519.15, 593.15, 623.15, 643.15};

// Pressure at TK and Vcm; 0.0 unless Vcm > 10 cm3/mol (the lower end of the
// equation's volumes) and TK > 0.
double Pressure_Duan92(double* xgas, double TK, double Vcm);

// Molar volume at TK and PMPa reached by the secant search started from
// 0.9 `first` and 2.0 `first` (which of several roots is found depends on
// `first`). 0.0 unless TK > 0, and 0.0 when the search fails or ends where the
// model's pressure is not PMPa (a search that creeps onto the volumes below
// 10 cm3/mol, where the pressure is 0, finds nothing).
double Volume_Duan92(double first, double* xgas, double TK, double PMPa);

// That search: RootSectant over Pressure_Duan92 minus PMPa from 0.9 and 2.0
// times `first`, to a relative step of 1e-12, at most 3000 (quarter) steps,
// and its result passed through Root_Duan92.
inline constexpr Secant_Starts Duan92_Volume_Secant{.low = 0.9, .high = 2.0, .accuracy = 1e-12, .maxit = 3000};
// The secant's result V as Volume_Duan92 returns it: V where the model's
// pressure there is PMPa (to a millionth of PMPa and R T / V), else 0.0.
double Root_Duan92(double V, double* xgas, double TK, double PMPa);

// The root that Volume_Duan92 reaches from `first`, found by its secant
// finished by a bracket (Finished_Secant): the same root in fewer steps, to
// the last few of its sixteen digits.
double Volume_Duan92_Finished(double first, double* xgas, double TK, double PMPa);

// The number of the model's pressure evaluations so far (each volume of
// Pressures_Duan92 counts), for benchmarks that count a search's evaluations.
long Duan92_Evaluations();

// Pressure_Duan92 at the n molar volumes Vcm of one isotherm, into PMPa[0..n).
void Pressures_Duan92(double* xgas, double TK, int n, const double* Vcm, double* PMPa);

// The molar volume of the isotherm at TK from which on the model's pressure
// falls strictly as the volume grows, shown by bounds on the terms of the
// equation, into *above (HUGE_VAL where none is shown); *below gets 0 (below
// 10 cm3/mol the model has no pressure).
void Falling_Duan92(double* xgas, double TK, double* above, double* below);

// Temperature at which the model gives PMPa at Vcm, searched from 0.9 `first`
// and 2.0 `first`; 0.0 unless Vcm > 10 cm3/mol, and 0.0 when the search fails
// or ends where the model's pressure is not PMPa.
double Temperature_Duan92(double first, double* xgas, double PMPa, double Vcm);

// Fugacity coefficients and fugacities (MPa) of H2O, CO2, CH4 and H2S at the
// state (TK, PMPa, Vcm), Vcm being the fluid's molar volume at TK and PMPa,
// stored at slot `phase` of the Gas records; a gas of fraction 0 gets the
// fugacity 0. In the liquid slot 2 of an aqueous fluid the H2S coefficient and
// fugacity carry the salting-out factor of the NaCl molality `mNaCl`. When TK,
// Vcm or the compressibility factor is not positive, every one of the four
// gases gets coefficient 1 and fugacity 0.
void Fugacity_Duan92(int phase, double* xgas, double mNaCl, double TK, double PMPa, double Vcm);

#endif
