#ifndef ROZIZI_EQUATION_OF_STATE_SPAN_H
#define ROZIZI_EQUATION_OF_STATE_SPAN_H

// Equation of state of Span and Wagner (1996, J. Phys. Chem. Ref. Data 25,
// 1509-1596) for carbon dioxide, written as a reduced Helmholtz energy
// phi(delta, tau), delta = Vc / V, tau = Tc / T.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Results: pressure MPa, energies J/mol, entropy and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa. Every
// function returns 0.0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0.0 when they find no root. The critical volume
// and the speed of sound follow Mole_Weight of the CO2 record.

#include "Equation_of_state/HELMHOLTZ.h"

namespace Helmholtz {
// The equation: constants, term tables, search settings.
extern const Equation Span;
}

// The equation's functions (Helmholtz::Functions) under the names of this
// source. Ideal and residual part: `what` 0 phi, 1 dphi/dtau, 2 d2phi/dtau2;
// the residual part also 3 dphi/ddelta, 4 d2phi/ddelta2, 5 d2phi/ddelta dtau.
// 0.0 for any other selector or unless tau > 0 and delta > 0.
using Span_Functions = Helmholtz::Functions<Helmholtz::Span>;
inline constexpr auto& AIdeal_Span = Span_Functions::AIdeal;
inline constexpr auto& AResidual_Span = Span_Functions::AResidual;

inline constexpr auto& Helmholtz_Span = Span_Functions::HelmholtzEnergy;
inline constexpr auto& Entropy_Span = Span_Functions::Entropy;
inline constexpr auto& Energy_Span = Span_Functions::Energy;
inline constexpr auto& Enthalpy_Span = Span_Functions::Enthalpy;
inline constexpr auto& Gibbs_Span = Span_Functions::Gibbs;
inline constexpr auto& Cv_Span = Span_Functions::Cv;
inline constexpr auto& Cp_Span = Span_Functions::Cp;
inline constexpr auto& Sound_Span = Span_Functions::Sound;
inline constexpr auto& Joule_Thomson_Span = Span_Functions::JouleThomson;
inline constexpr auto& Pressure_Span = Span_Functions::Pressure;

// Molar volume at TK and PMPa, searched from the start volume `first`
// (Volume_Span(first, TK, PMPa)); temperature at PMPa and Vcm, searched
// from the start temperature `first` (Temperature_Span(first, PMPa, Vcm)).
inline constexpr auto& Volume_Span = Span_Functions::Volume;
inline constexpr auto& Temperature_Span = Span_Functions::Temperature;
// Fugacity_Span(phase, TK, PMPa, Vcm) stores the fugacity coefficient and
// the fugacity (MPa) of CO2 at slot `phase`; Vcm is the molar volume of that
// phase at (TK, PMPa).
inline constexpr auto& Fugacity_Span = Span_Functions::Fugacity;

#endif
