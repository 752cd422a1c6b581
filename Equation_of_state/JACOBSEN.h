#ifndef ROZIZI_EQUATION_OF_STATE_JACOBSEN_H
#define ROZIZI_EQUATION_OF_STATE_JACOBSEN_H

// Equation of state of Jacobsen, Stewart and Jahangiri (1986, J. Phys.
// Chem. Ref. Data 15, 735) for nitrogen, written as a reduced Helmholtz
// energy phi(delta, tau), delta = Vc / V, tau = Tc / T.
//
// The state is given as temperature TK (K) and molar volume Vcm (cm3/mol).
// Results: pressure MPa, energies J/mol, entropy and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa. Every
// function returns 0.0 for a state it cannot evaluate (TK or Vcm not
// positive) and the searches 0.0 when they find no root. The speed of sound
// uses Mole_Weight of the N2 record.
//
// Energies and entropies are absolute: the ideal gas at 298.15 K and
// 0.101325 MPa has the enthalpy 8669.0 J/mol and the entropy
// 191.502 J/(mol K).

#include "Equation_of_state/HELMHOLTZ.h"

namespace Helmholtz {
// The equation: constants, term tables, search settings.
extern const Equation Jacobsen;
}

// The equation's functions (Helmholtz::Functions) under the names of this
// source. Ideal and residual part: `der` 0 phi, 1 dphi/dtau, 2 d2phi/dtau2;
// the residual part also 3 dphi/ddelta, 4 d2phi/ddelta2, 5 d2phi/ddelta dtau.
// 0.0 for any other selector or unless tau > 0 and delta > 0.
using Jacobsen_Functions = Helmholtz::Functions<Helmholtz::Jacobsen>;
inline constexpr auto& Ideal_Jacobsen = Jacobsen_Functions::AIdeal;
inline constexpr auto& Real_Jacobsen = Jacobsen_Functions::AResidual;

inline constexpr auto& Helmholtz_Jacobsen = Jacobsen_Functions::HelmholtzEnergy;
inline constexpr auto& Entropy_Jacobsen = Jacobsen_Functions::Entropy;
inline constexpr auto& Energy_Jacobsen = Jacobsen_Functions::Energy;
inline constexpr auto& Enthalpy_Jacobsen = Jacobsen_Functions::Enthalpy;
inline constexpr auto& Gibbs_Jacobsen = Jacobsen_Functions::Gibbs;
inline constexpr auto& Cv_Jacobsen = Jacobsen_Functions::Cv;
inline constexpr auto& Cp_Jacobsen = Jacobsen_Functions::Cp;
inline constexpr auto& Sound_Jacobsen = Jacobsen_Functions::Sound;
inline constexpr auto& Joule_Thomson_Jacobsen = Jacobsen_Functions::JouleThomson;
inline constexpr auto& Pressure_Jacobsen = Jacobsen_Functions::Pressure;

// Molar volume at TK and PMPa, searched from the start volume `first`
// (Volume_Jacobsen(first, TK, PMPa)); temperature at PMPa and Vcm, searched
// from the start temperature `first` (Temperature_Jacobsen(first, PMPa, Vcm)).
inline constexpr auto& Volume_Jacobsen = Jacobsen_Functions::Volume;
inline constexpr auto& Temperature_Jacobsen = Jacobsen_Functions::Temperature;
// Fugacity_Jacobsen(phase, TK, PMPa, Vcm) stores the fugacity coefficient and
// the fugacity (MPa) of N2 at slot `phase`; Vcm is the molar volume of that
// phase at (TK, PMPa).
inline constexpr auto& Fugacity_Jacobsen = Jacobsen_Functions::Fugacity;

#endif
