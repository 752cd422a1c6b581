#ifndef ROZIZI_EQUATION_OF_STATE_REID_H
#define ROZIZI_EQUATION_OF_STATE_REID_H

// Critical constants of the 42 gases (Reid, Prausnitz and Sherwood, 1977).
// Stores Tcrit (K), Pcrit (MPa), Vcrit (cm3/mol) and Acentric into every Gas
// record. Call it immediately before reading these fields: the saturation
// curves and some pure-fluid models store their own constants into the same
// fields.
void Reid_Constants();

struct Gas;

// The critical temperature (K) and molar volume (cm3/mol) of the gas in the
// same table, without storing them; false for a gas the table lacks.
bool Reid_Critical(const Gas& gas, double* Tc, double* Vc);

#endif
