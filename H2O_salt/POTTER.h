// Ice field of H2O-NaCl after Potter, Clynne and Brown (1978): three cubic fits,
// the ice-melting temperature from the molality, and the molality and the
// mass% from the ice-melting temperature. Temperatures in K. Nothing is
// written or printed.
#ifndef ROZIZI_H2O_SALT_POTTER_H
#define ROZIZI_H2O_SALT_POTTER_H

// Ice-melting temperature (K) of a solution of mNaCl mol/kg; 0.0 unless mNaCl > 0.
double FPD_Potter(double mNaCl);

// NaCl molality on the ice liquidus at TK (negative above 0 C); 0.0 unless TK > 0.
double Molality_Potter(double TK);

// NaCl mass% on the ice liquidus at TK (negative above 0 C); 0.0 unless TK > 0.
double Weight_Potter(double TK);

#endif
