// Caloric-property items of the pure-fluid programs on reduced-Helmholtz-energy
// equations (CO2, CH4, C2H6, N2): Helmholtz energy, entropy, internal energy,
// enthalpy, Gibbs energy, both heat capacities, speed of sound, Joule-Thomson
// coefficient and, where the model has one, the viscosity.
#ifndef ROZIZI_TAVINS_FRAMES_PURE_CALORIC_H
#define ROZIZI_TAVINS_FRAMES_PURE_CALORIC_H

#include "Equation_of_state/HELMHOLTZ.h"
#include "Tavins/Frames/PURE.h"

namespace Pure {

// What the result lines of one program have of their own.
struct CaloricTexts {
    // Items 7, 9, 10, 11 (Helmholtz energy, internal energy, enthalpy, Gibbs
    // energy): the label of the value relative to the standard state, and the
    // label of the standard-state Gibbs energy. The other labels are common.
    const char* const* relative;       // four labels, in item order
    const char* gibbsStandard;
    // Entropy (item 8). With a typed standard state its entropy follows the
    // function value (label and unit below). Otherwise the fixed line of the
    // standard entropy follows, then the absolute entropy: the function value
    // plus absoluteOffset (0 where the equation's entropy is absolute already).
    bool entropyFromTypedState;
    const char* fixedEntropyLine;
    double absoluteOffset;
    const char* typedEntropyLabel;
    const char* typedEntropyUnit;
};

extern const CaloricTexts Caloric_Didad18;
extern const CaloricTexts Caloric_Didad19;
extern const CaloricTexts Caloric_Didad20;
extern const CaloricTexts Caloric_Didad22;

// Prints the result lines of item `methode` (7 to 16) at the state, with the
// standard state for the items that have one. Reads no input.
void Caloric_Properties(int methode, const State& state, const Program& program);

// The model of a program on the reduced-Helmholtz-energy equation `eq` (the
// record its source defines, Helmholtz::Span and the like): the equation's
// functions, with the fluid's viscosity where its source has one, and the
// caloric items.
template <const Helmholtz::Equation& eq>
Model Helmholtz_Model()
{
    using F = Helmholtz::Functions<eq>;
    return {.Volume = F::Volume,
            .Pressure = F::Pressure,
            .Temperature = F::Temperature,
            .Fugacity = F::Fugacity,
            .Helmholtz = F::HelmholtzEnergy,
            .Entropy = F::Entropy,
            .Energy = F::Energy,
            .Enthalpy = F::Enthalpy,
            .Gibbs = F::Gibbs,
            .Cv = F::Cv,
            .Cp = F::Cp,
            .Sound = F::Sound,
            .Joule_Thomson = F::JouleThomson,
            .Viscosity = eq.viscosity,
            .Properties = Caloric_Properties};
}

}  // namespace Pure

#endif
