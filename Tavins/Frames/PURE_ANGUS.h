// Property items of the pure-fluid programs on the IUPAC equations of Angus,
// Armstrong and de Reuck (CH4 1978, N2 1979, CO2 1976): entropy, internal
// energy and enthalpy against fixed standard states, both heat capacities
// and the speed of sound.
#ifndef ROZIZI_TAVINS_FRAMES_PURE_ANGUS_H
#define ROZIZI_TAVINS_FRAMES_PURE_ANGUS_H

#include "Tavins/Frames/PURE.h"

namespace Pure {

// Standard-state values of a program: S0 (J/(mol K)) and U0, H0 (J/mol), the
// energies from the program's model at its standard state (the program must
// be the selected one: a standard state given by T0 and P0 is searched).
struct AngusStandard {
    double S0, U0, H0;
};
AngusStandard Angus_Standard(const Program& program);

// Prints the result lines of item `methode` (7 to 12) at the state. Reads no
// input. Where the state has no molar volume, or the equation gives no
// positive heat capacity or speed of sound there (no stable state), the 0 the
// model returns is followed by a "Warning: " line, and nothing is referred to
// a standard state.
void Angus_Properties(int methode, const State& state, const Program& program);

}  // namespace Pure

#endif
