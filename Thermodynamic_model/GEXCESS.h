// Excess Gibbs energy of a gas mixture in the van Laar form, with interaction
// parameters from lattice theory: each pair of molecules interacts through a
// Kihara-type core potential plus a dipole term, at a mean molecular distance
// taken from the molar volumes of the pure components.
#ifndef ROZIZI_THERMODYNAMIC_MODEL_GEXCESS_H
#define ROZIZI_THERMODYNAMIC_MODEL_GEXCESS_H

// Molar excess Gibbs energy (J/mol) of the mixture `xgas` (ten fractions by
// gas code, used as typed) at TK, from the molar volumes `Vpure` (cm3/mol) of
// the pure components at the pressure and temperature of interest (0 for
// absent components). With `what` 1 it also stores the activity gamma_i x_i of
// every present component in Activity[phase] of the Gas records (relative to
// the pure component at the same T and P); a present component whose |ln gamma|
// is 227 or more, or not a number, gets the activity 0 (none). 0.0 when TK is
// not positive or when the composition has no positive volume-weighted amount,
// and then no activity is written.
double Excess_Laar(int what, int phase, double* xgas, double* Vpure, double TK);

#endif
