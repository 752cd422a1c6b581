// Didad4's fugacity function for the liquid-vapour engine, on the
// Peng-Robinson equation of state.
#ifndef ROZIZI_TAVINS_DIDAD4_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD4_FUGACITY_H

#include "Equation_of_state/PENG.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Didad4 {

// The cubic's largest root for the vapour (slot 1), its smallest for the
// liquid, with each gas's fugacity coefficient and fugacity at that slot.
inline constexpr Fugacity_Function Volume_Fugacity = Mixture::Root_Fugacity<Volume_Peng, Fugacity_Peng>;

}  // namespace Didad4

#endif
