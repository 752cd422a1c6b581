// Ice field of H2O-NaCl-MgCl2 after Dubois and Marignac (1997): the
// ice-melting temperature in the molalities of the two salts, its inverse (the
// total salinity on the ice liquidus at a temperature and salt ratio), and
// best-fit cotectic lines giving the salt ratio of the liquid that ice shares
// with hydrohalite (NaCl.2H2O, line 1) or with MgCl2.12H2O (line 6).
//
// Temperatures in K; `Wt_ratio` is the NaCl mass fraction of the salts,
// NaCl / (NaCl + MgCl2); salinities in mass% of the solution. Weight_Dubois
// writes NaCl.Weight and MgCl2.Weight (the split of the total it returns, 0 and
// 0 without one), Molality_Dubois also their Molality fields. Nothing is printed.
#ifndef ROZIZI_H2O_SALT_DUBOIS_H
#define ROZIZI_H2O_SALT_DUBOIS_H

// Ice-melting temperature (K) of a solution of the two molalities.
double FPD_Dubois(double mNaCl, double mMgCl2);

// Total mass% on the ice liquidus at TK, between 0 and 100; 0 when TK is not
// positive or the search fails (for one salt above 273.15 K).
double Weight_Dubois(double TK, double Wt_ratio);

// Sum of the NaCl and MgCl2 molalities on the ice liquidus at TK.
double Molality_Dubois(double TK, double Wt_ratio);

// NaCl mass fraction of the salts of the liquid on cotectic `line` (1 or 6)
// at TK, unclamped; 0.0 for another line, a temperature that is not positive,
// or where the fitted salinities of the two salts add up to 0.
double Ratio_Cotectic_Dubois(int line, double TK);

#endif
