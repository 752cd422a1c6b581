#ifndef ROZIZI_EQUATION_OF_STATE_FRIEND_H
#define ROZIZI_EQUATION_OF_STATE_FRIEND_H

// Equation of state of Friend, Ingham and Ely (1991, J. Phys. Chem. Ref. Data
// 20, 275-347) for ethane, written as a reduced Helmholtz energy
// phi(delta, tau), delta = Vc / V, tau = Tc / T.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Results: pressure MPa, energies J/mol, entropy and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa. Every
// function returns 0.0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0.0 when they find no root. The speed of sound
// uses Mole_Weight of the C2H6 record.

#include "Equation_of_state/HELMHOLTZ.h"

namespace Helmholtz {
// The equation: constants, term tables, search settings.
extern const Equation Friend;
}

// The equation's functions (Helmholtz::Functions) under the names of this
// source. Ideal and residual part: `what` 0 phi, 1 dphi/dtau, 2 d2phi/dtau2;
// the residual part also 3 dphi/ddelta, 4 d2phi/ddelta2, 5 d2phi/ddelta dtau.
// 0.0 for any other selector or unless tau > 0 and delta > 0.
using Friend_Functions = Helmholtz::Functions<Helmholtz::Friend>;
inline constexpr auto& AIdeal_Friend = Friend_Functions::AIdeal;
inline constexpr auto& AResidual_Friend = Friend_Functions::AResidual;

inline constexpr auto& Helmholtz_Friend = Friend_Functions::HelmholtzEnergy;
inline constexpr auto& Entropy_Friend = Friend_Functions::Entropy;
inline constexpr auto& Energy_Friend = Friend_Functions::Energy;
inline constexpr auto& Enthalpy_Friend = Friend_Functions::Enthalpy;
inline constexpr auto& Gibbs_Friend = Friend_Functions::Gibbs;
inline constexpr auto& Cv_Friend = Friend_Functions::Cv;
inline constexpr auto& Cp_Friend = Friend_Functions::Cp;
inline constexpr auto& Sound_Friend = Friend_Functions::Sound;
inline constexpr auto& Joule_Thomson_Friend = Friend_Functions::JouleThomson;
inline constexpr auto& Pressure_Friend = Friend_Functions::Pressure;

// Molar volume at TK and PMPa, searched from the start volume `first`
// (Volume_Friend(first, TK, PMPa)); temperature at PMPa and Vcm, searched
// from the start temperature `first` (Temperature_Friend(first, PMPa, Vcm)).
inline constexpr auto& Volume_Friend = Friend_Functions::Volume;
inline constexpr auto& Temperature_Friend = Friend_Functions::Temperature;
// Fugacity_Friend(phase, TK, PMPa, Vcm) stores the fugacity coefficient and
// the fugacity (MPa) of C2H6 at slot `phase`; Vcm is the molar volume of that
// phase at (TK, PMPa).
inline constexpr auto& Fugacity_Friend = Friend_Functions::Fugacity;

// Viscosity in micropascal seconds at TK and Vcm: dilute-gas part from a
// collision-integral correlation plus a density-dependent excess part.
double Viscosity_Friend(double TK, double Vcm);

#endif
