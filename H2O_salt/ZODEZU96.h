// Ice field of H2O-KCl and H2O-CaCl2 (Zodezu 1996): the ice-melting
// temperature as a quadratic in the molality, and its inverse.
// `what`: 1 KCl, 2 CaCl2. Temperatures in K, molalities in mol/kg H2O,
// salinities in mass%. Nothing is written or printed.
#ifndef ROZIZI_H2O_SALT_ZODEZU96_H
#define ROZIZI_H2O_SALT_ZODEZU96_H

// Ice-melting temperature (K); 0.0 unless molal > 0 and `what` is 1 or 2.
double FPD_Zodezu(int what, double molal);

// Molality on the ice liquidus at TK: the first root of the quadratic below
// 5 mol/kg (negative above 0 C); 0.0 when TK is not positive, no root passes,
// or `what` is neither 1 nor 2.
double Molality_Zodezu(int what, double TK);

// Mass% on the ice liquidus at TK; -1.0 when TK is not positive or `what` is
// neither 1 nor 2 (negative too for a negative molality).
double Weight_Zodezu(int what, double TK);

#endif
