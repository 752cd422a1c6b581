// Vivor3's fugacity function for the liquid-vapour engine, on the
// Soave equation of state.
#ifndef ROZIZI_TAVINS_VIVOR3_FUGACITY_H
#define ROZIZI_TAVINS_VIVOR3_FUGACITY_H

#include "Equation_of_state/SOAVE.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Vivor3 {

// The cubic's largest root for the vapour (slot 1), its smallest for the
// liquid, with each gas's fugacity coefficient and fugacity at that slot.
inline constexpr Fugacity_Function Volume_Fugacity = Mixture::Root_Fugacity<Volume_Soave, Fugacity_Soave>;

}  // namespace Vivor3

#endif
