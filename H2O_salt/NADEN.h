// Liquidus surfaces of H2O-NaCl-CaCl2 after Naden (1996): the total salinity on the
// liquidus of ice, hydrohalite or halite at a temperature and salt ratio, the same as
// molalities, the melting temperature of a solution, the salt ratio on the cotectic
// lines ice + hydrohalite (1) and hydrohalite + halite (4), exactly or from best-fit
// polynomials, and the bulk salt ratio of an inclusion from its final melting. The
// binaries H2O-NaCl and H2O-CaCl2 are the ends of the same surfaces.
//
// Temperatures in K; `Wt_ratio` is the NaCl mass fraction of the salts,
// NaCl / (NaCl + CaCl2); salinities in mass% of the solution. Phase field codes: 1 ice,
// 2 hydrohalite, 3 halite. Weight_Naden writes its split of the total into NaCl.Weight
// and CaCl2.Weight, Molality_Naden also their Molality fields; each search leaves there
// the split of the surface at the value it returns (the cotectic total at the unclamped
// root of a cotectic line), or 0 and 0 when it has no result. Nothing is printed.
#ifndef ROZIZI_H2O_SALT_NADEN_H
#define ROZIZI_H2O_SALT_NADEN_H

// Total mass% on the liquidus of `field` (1, 2 or 3) at TK; 0.0 for another field. No
// range test: it may be negative (the ice surface of pure NaCl at 0 C).
double Weight_Naden(int field, double TK, double Wt_ratio);

// Sum of the NaCl and CaCl2 molalities on that liquidus; each salt's molality from its
// own mass% (0 unless it lies strictly between 0 and 100).
double Molality_Naden(int field, double TK, double Wt_ratio);

// Temperature (K) at which the solid of `field` melts last in a solution of Wt_NaCl and
// Wt_CaCl2 mass%; 0.0 for no salt, a field without a surface or a failed search.
double FPD_Naden(int field, double Wt_NaCl, double Wt_CaCl2);

// NaCl fraction of the liquid on cotectic `line` (1 or 4, held in a double) at TK, where
// the two surfaces of the line give the same total; clamped to 0..1. Afterwards
// NaCl.Weight + CaCl2.Weight is the cotectic total (of the ice surface on line 1, of the
// hydrohalite surface on line 4). 0.0 for another line, TK <= 0 or a failed search, with
// 0 and 0 in the records.
double Ratio_Cotectic_Exact_Naden(double line, double TK);

// NaCl fraction on cotectic `line` (1 or 4) at TK from Naden's best-fit polynomials;
// not clamped; 0.0 for another line.
double Ratio_Cotectic_Naden(int line, double TK);

// Bulk NaCl fraction of an inclusion whose last solid (`field` 2 or 3; NaCl fraction Rs,
// salt content Wts mass%) melts at TK, by the lever rule between that solid and the
// cotectic liquid (NaCl fraction Rc, total Wtc mass%). Rc when Rc = Rs; 0 when Wts and
// Wtc are both 0; 0.0 for TK <= 0 and when the search fails. Not clamped.
double Final_Ratio_Naden(int field, double TK, double Rc, double Wtc, double Rs, double Wts);

#endif
