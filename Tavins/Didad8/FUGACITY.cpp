/*
 * Picks the Bowers-Helgeson volume root of a salty fluid for a phase, then stores that phase's
 * fugacities.
 */
#include "Tavins/Didad8/FUGACITY.h"

#include "Equation_of_state/BOWERS.h"

namespace Didad8 {

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    // Non-positive input returns 0.0, storing nothing.
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = Volume_Bowers(phase == 1 ? 2 : 0, xgas, xsalt, TK, PMPa);
    Fugacity_Bowers(phase, xgas, xsalt, TK, PMPa, V);
    return V;
}

}  // namespace Didad8
