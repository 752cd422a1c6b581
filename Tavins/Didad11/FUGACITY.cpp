/*
 * Derives the interpolation parameter from the ratio of the Soave equation's vapour and liquid
 * roots, then uses it for the Zudivi volume and the fugacities that the liquid-vapour engine
 * reads.
 */
#include "Tavins/Didad11/FUGACITY.h"

#include <cmath>

#include "Equation_of_state/SOAVE.h"
#include "Equation_of_state/ZUDIVI.h"

namespace Didad11 {

bool Interpolation_Parameter(double* xgas, double TK, double PMPa, double* Xi)
{
    const double Vv = Volume_Soave(2, xgas, TK, PMPa);
    const double Vl = Volume_Soave(0, xgas, TK, PMPa);
    if (!(Vl > 0.0)) return false;
    const double Vr = Vv / Vl;
    *Xi = Vr <= 1.05 ? 1.0 : std::exp(-0.5 * (Vr - 1.05) * (Vr - 1.05));
    return true;
}

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double Xi = 0.0;
    Interpolation_Parameter(xgas, TK, PMPa, &Xi);
    const double V = Volume_Zudivi(Xi, phase == 1 ? 2 : 0, xgas, TK, PMPa);
    Fugacity_Zudivi(Xi, phase, xgas, TK, PMPa, V);
    return V;
}

}  // namespace Didad11
