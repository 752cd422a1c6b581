// Empirical correlations for aqueous chloride solutions at low temperature, from the
// fluid-inclusion laboratory of Virginia Polytechnic Institute:
//   Hall et al. (1987)      ice field of H2O-NaCl-KCl,
//   Sterner et al. (1988)   hydrohalite, halite and sylvite fields of H2O-NaCl-KCl,
//   Bodnar et al. (1989)    cotectic lines and the halite-sylvite solvus of H2O-NaCl-KCl,
//   Oakes et al. (1990)     ice field of H2O-NaCl-CaCl2 and density at 25 C,
//   Bodnar (1993)           ice field of H2O-NaCl.
//
// Units: temperatures in K; salinities in mass% of the whole solution; `Wt_ratio`
// (and `Wt_Ratio`) is the mass fraction of NaCl among the dissolved salts,
// NaCl / (NaCl + other salt), 1 for the pure NaCl solution and 0 for the pure KCl or
// CaCl2 solution; densities in g/cm3.
//
// Phase field codes (`field`): 1 ice, 2 hydrohalite (NaCl.2H2O), 3 halite (NaCl),
// 4 sylvite (KCl). Cotectic line codes (`line`): 1 ice + hydrohalite, 2 ice + sylvite,
// 3 hydrohalite + sylvite, 4 hydrohalite + halite, 5 halite + sylvite.
//
// Output slots: the functions of two salts write their split of the total into the
// `Salt` records, NaCl and KCl (Hall, Sterner) or NaCl and CaCl2 (Oakes): the `Weight_`
// functions the two `Weight` fields, the `Molality_` functions `Weight` and `Molality`
// of both salts. They do so on every call, also inside the searches; each search ends
// by setting the records itself, to the split at the value it returns, or to no salt
// (0 and 0) when it has no result, so that they never hold what a trial left. Callers
// read results from there after the call; the order of the calls therefore matters.
// The single-salt Bodnar (1993) functions write no record.
//
// A function that cannot produce a value returns 0.0 (the ice-melting temperatures
// 273.15 K for a salinity that is not positive); nothing prints.
#ifndef ROZIZI_H2O_SALT_VIRGINIA_H
#define ROZIZI_H2O_SALT_VIRGINIA_H

// ---------------------------------------------------------------- Hall et al. (1987)
// Ice-melting temperature (K) of an H2O-NaCl-KCl solution; 273.15 for no salt.
double FPD_Hall87(double Wt_NaCl, double Wt_KCl);
// Total mass% on the ice liquidus at TK; 0 unless TK > 0 and 0 <= Wt_ratio <= 1.
// Negative above 273.15 K. Writes NaCl.Weight and KCl.Weight.
double Weight_Hall87(double TK, double Wt_ratio);
// Sum of the NaCl and KCl molalities on the ice liquidus; writes Weight and Molality
// of NaCl and KCl.
double Molality_Hall87(double TK, double Wt_ratio);

// ---------------------------------------------------------------- Sterner et al. (1988)
// Total mass% on the liquidus of field 2, 3 or 4 at TK (0 for any other field; no
// range test). Writes NaCl.Weight and KCl.Weight.
double Weight_Sterner88(int field, double TK, double Wt_ratio);
// Sum of the NaCl and KCl molalities on that liquidus; writes Weight and Molality of
// NaCl and KCl.
double Molality_Sterner88(int field, double TK, double Wt_ratio);
// Temperature (K) at which the solid of `field` melts last in a solution of Wt_NaCl
// and Wt_KCl mass%; 0.0 for no salt or a failed search. For a field without a
// liquidus here (not 2, 3 or 4) the search ends at 270.15 K. Leaves the split of the
// liquidus total at the result in NaCl.Weight and KCl.Weight (0 and 0 without one).
double FPD_Sterner88(int field, double Wt_NaCl, double Wt_KCl);

// ---------------------------------------------------------------- Bodnar (1993)
// Mass% NaCl on the ice liquidus at TK; 0 at or above 273.15 K.
double Weight_Bodnar93(double TK);
// Molality of NaCl on the ice liquidus at TK; 0 at or above 273.15 K.
double Molality_Bodnar93(double TK);
// Ice-melting temperature (K) of an H2O-NaCl solution of Wt mass%; 273.15 for Wt <= 0.
double FPD_Bodnar93(double Wt);

// ---------------------------------------------------------------- Oakes et al. (1990)
// Total mass% on the ice liquidus of H2O-NaCl-CaCl2 at TK; 0 at or above 273.15 K.
// Writes NaCl.Weight and CaCl2.Weight.
double Weight_Oakes90(double TK, double Wt_ratio);
// Sum of the NaCl and CaCl2 molalities on the ice liquidus; writes Weight and Molality
// of NaCl and CaCl2.
double Molality_Oakes90(double TK, double Wt_ratio);
// Ice-melting temperature (K) of a solution of Wt_NaCl and Wt_CaCl2 mass%, on the
// branch of the ice liquidus that starts at 273.15 K; 273.15 for no salt (and below the
// 0.0008 mass% the polynomial gives at 0 C). 0.0 when the ice liquidus of the
// correlation never reaches that salinity (above about 26.6 mass% for pure NaCl,
// 30.7 mass% for pure CaCl2): no temperature. Leaves the split of the liquidus total at
// the result in NaCl.Weight and CaCl2.Weight (0 and 0 at 273.15 K or without a result).
double FPD_Oakes90(double Wt_NaCl, double Wt_CaCl2);
// Total mass% of a solution of density Dens (g/cm3 at 25 C) whose ice melts at TK;
// 0 unless TK > 0, Dens > 0 and 0 <= Wt_Ratio <= 1. Writes no record.
double Weight_Density_Oaks90(double TK, double Dens, double Wt_Ratio);
// Density (g/cm3 at 25 C) of the solution on the ice liquidus at TK; 0 unless TK > 0.
// Leaves the split of Weight_Oakes90(TK, Wt_Ratio) in NaCl.Weight and CaCl2.Weight, also
// when it returns 0.
double Density_Oakes90(double TK, double Wt_Ratio);

// ---------------------------------------------------------------- ternary H2O-NaCl-KCl
// NaCl fraction of the liquid on cotectic `line` (a line code held in a double) at TK,
// where the liquidus surfaces of the line's two solids give the same total; clamped to
// 0..1. Afterwards NaCl.Weight + KCl.Weight is the cotectic total: the ice total of
// Hall et al. on lines 1 and 2, the sylvite total on lines 3 and 5, the halite total on
// line 4 (of Sterner et al.). 0.0 without a search for TK <= 0 or a line code outside
// 1..5, and 0.0 when the search fails; the records then hold no salt (0 and 0).
double Ratio_Cotectic_Exact(double line, double TK);
// Total mass% of the cotectic liquid of `line` at TK from the best-fit polynomials of
// Bodnar et al. (1989); 0 for another line. No range test.
double Wt_Cotectic_Bodnar89(int line, double TK);
// NaCl fraction of the cotectic liquid of `line` of total mass% Wt (Bodnar et al.
// 1989), clamped to 0..1; 0 unless Wt > 0, and for another line.
double Ratio_Cotectic_Bodnar89(int line, double Wt);
// NaCl fraction of the anhydrous halite (3) or sylvite (4) solid solution at TK;
// 0 for another field or TK <= 0. Not clamped.
double Ratio_Solvus_Bodnar89(int field, double TK);
// Bulk NaCl fraction of an inclusion whose last solid (`field` 2, 3 or 4; NaCl
// fraction Rs, salt content Wts mass%) melts at TK, by the lever rule between that
// solid and the cotectic liquid (NaCl fraction Rc, total Wtc mass%): the bulk lies on
// the straight line through both and on the liquidus of `field` at TK.
// When Rc = Rs the line is one of constant ratio and the result is Rc; 0 when Wts and
// Wtc are both 0; 0.0 without a search for TK <= 0, and 0.0 when the search fails.
// Leaves in NaCl.Weight and KCl.Weight the split of the liquidus total of `field` at TK
// and the bulk ratio (0 and 0 when there is none).
double Final_Ratio_Bodnar89(int field, double TK, double Rc, double Wtc, double Rs, double Wts);

#endif
