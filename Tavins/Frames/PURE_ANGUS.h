// Property items of the pure-fluid programs on the IUPAC equations of Angus,
// Armstrong and de Reuck (CH4 1978, N2 1979, CO2 1976): entropy, internal
// energy and enthalpy against fixed standard states, both heat capacities
// and the speed of sound.
#ifndef ROZIZI_TAVINS_FRAMES_PURE_ANGUS_H
#define ROZIZI_TAVINS_FRAMES_PURE_ANGUS_H

#include "Equation_of_state/ANGUS.h"
#include "Tavins/Frames/PURE.h"

namespace Pure {

// What sets one program's result lines and standard state apart.
struct AngusTexts {
    // Entropy: the equation's entropy, then (when S0 > 0) the fixed standard
    // state and the absolute entropy, the function value plus S0.
    const char* entropyLabel;
    double S0;
    // Pressure lines of the standard state of items 8 and 9.
    const char* energyPressure;
    const char* enthalpyPressure;
    // Item 8 refers U to U0, or to H0 where the program has no U0.
    bool energyFromEnthalpy;
    // Standard state of U0 and H0: T0 (K) and P0 (MPa) with the molar volume
    // V0 (cm3/mol; 0: the gas root at T0 and P0) - or a fixed H0 (> 0).
    double T0, P0, V0;
    double fixedH0;
};

extern const AngusTexts Angus_Didad21;
extern const AngusTexts Angus_Didad25;
extern const AngusTexts Angus_Didad17;

// Prints the result lines of item `methode` (7 to 12) at the state. Reads no
// input. Where the state has no molar volume, or the equation gives no
// positive heat capacity or speed of sound there (no stable state), the 0 the
// model returns is followed by a "Warning: " line, and nothing is referred to
// a standard state.
void Angus_Properties(int methode, const State& state, const Program& program);

// The model of a program on the Angus equation of the fluid `f` (the record
// Angus::Methane or Angus::Nitrogen): the equation's functions, the enthalpy
// at the equation's own pressure of the state, and the Angus property items.
template <const Angus::Fluid& f>
Model Angus_Model()
{
    using F = Angus::Functions<f>;
    return {.Volume = F::Volume,
            .Secant = &F::volumeSecant,
            .Pressure = F::Pressure,
            .Temperature = F::Temperature,
            .Fugacity = F::Fugacity,
            .Entropy = F::Entropy,
            .Energy = F::Energy,
            .Enthalpy = F::EnthalpyOfState,
            .Cv = F::Cv,
            .Cp = F::Cp,
            .Sound = F::Sound,
            .Properties = Angus_Properties};
}

// Standard-state values of a program: S0 (J/(mol K)) and U0, H0 (J/mol), the
// energies from the program's model at its standard state (the program must
// be the selected one: a standard state given by T0 and P0 is searched).
struct AngusStandard {
    double S0, U0, H0;
};
AngusStandard Angus_Standard(const Program& program);

}  // namespace Pure

#endif
