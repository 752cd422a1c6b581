/*
 * Picks the Peng-Robinson volume root for a phase, then stores that phase's fugacities.
 */
#include "Tavins/Didad4/FUGACITY.h"

#include "Equation_of_state/PENG.h"

namespace Didad4 {

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    // Non-positive input returns 0.0, storing nothing.
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double V = Volume_Peng(phase == 1 ? 2 : 0, xgas, TK, PMPa);
    Fugacity_Peng(phase, xgas, TK, PMPa, V);
    return V;
}

}  // namespace Didad4
