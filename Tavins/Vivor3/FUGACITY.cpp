/*
 * Gives the Soave molar volume of one phase, then computes the fugacities at that volume.
 */
#include "Tavins/Vivor3/FUGACITY.h"

#include "Equation_of_state/SOAVE.h"

namespace Vivor3 {

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    // A NaN or non-positive temperature or pressure returns 0 before the equation of state runs.
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double V = Volume_Soave(phase == 1 ? 2 : 0, xgas, TK, PMPa);
    Fugacity_Soave(phase, xgas, TK, PMPa, V);
    return V;
}

}  // namespace Vivor3
