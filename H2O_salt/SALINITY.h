// Salinity units of aqueous salt solutions.
//
// Every conversion treats each salt as if it were alone with the water, also when two
// or three salts are dissolved: the molality of a salt follows from that salt's own
// mass% W (of the whole solution) and its molar mass M,
//     m = 1000 W / ((100 - W) M)        (mol salt per kg H2O),
//     W = 100 m M / (1000 + m M).
// The correlations of two salts store their result in the `Weight` and `Molality`
// fields of the `Salt` records, which the programs read back after the call.
#ifndef ROZIZI_H2O_SALT_SALINITY_H
#define ROZIZI_H2O_SALT_SALINITY_H

struct Salt;

// Molality (mol/kg H2O) of a salt of molar mass `Mole_Weight` (g/mol) at `Wt` mass%;
// 0 unless 0 < Wt < 100 (no solution holds no water).
double Molality_From_Weight(double Wt, double Mole_Weight);

// Mass% of a salt of molar mass `Mole_Weight` at molality `molal`; 0 unless molal > 0.
double Weight_From_Molality(double molal, double Mole_Weight);

// Splits the total mass% `total` of two salts by the mass fraction `Wt_ratio` of the
// first among the salts: first.Weight = total Wt_ratio, second.Weight = (1 - Wt_ratio)
// total; sets each salt's Molality from its own Weight and returns the sum of the two
// molalities.
double Split_Salinity(double total, double Wt_ratio, Salt& first, Salt& second);

#endif
