/*
 * Finds the Chueh-Prausnitz root for the engine's phase slot, then stores that slot's fugacities
 * at it.
 */
#include "Tavins/Didad2/FUGACITY.h"

#include "Equation_of_state/CHUEH.h"

namespace Didad2 {

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = Volume_Chueh(phase == 1 ? 2 : 0, xgas, TK, PMPa);
    Fugacity_Chueh(phase, xgas, TK, PMPa, V);
    return V;
}

}  // namespace Didad2
