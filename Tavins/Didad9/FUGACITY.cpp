/*
 * Searches a stable Duan-Moller-Weare molar volume from the vapour or liquid side, then stores
 * fugacities that read the typed NaCl molality.
 */
#include "Tavins/Didad9/FUGACITY.h"

#include "Equation_of_state/DUAN92.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad9 {
namespace {

Geofluid::Search Search()
{
    Geofluid::Search s;
    s.vapourStart = 800.0;
    s.vapourStep = 15.0;
    s.liquidStart = 12.0;
    s.liquidStep = 1.0;
    // Below 358.15 K an aqueous fluid's liquid side walks by 0.1 instead of 1 cm3/mol.
    s.coldAqueousStep = 0.1;
    s.coldAqueousTK = 358.15;
    s.attempts = 50;
    return s;
}

const Geofluid::Search search = Search();

}  // namespace

double Volume_Search(int phase, double* xgas, double TK, double PMPa)
{
    return Geofluid::Volume_Search(search, Volume_Duan92, Pressure_Duan92, phase, xgas, TK, PMPa);
}

double Volume_Root(int what, double* xgas, double TK, double PMPa)
{
    return Volume_Search(Geofluid::Side(what), xgas, TK, PMPa);
}

void Fugacity(int phase, double* xgas, double TK, double PMPa, double Vcm)
{
    // NaCl.Molality is the value typed for H2O-H2S fluids.
    Fugacity_Duan92(phase, xgas, NaCl.Molality, TK, PMPa, Vcm);
}

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    // Fugacities are stored only for volumes above 5 cm3/mol.
    return Geofluid::Volume_Fugacity(Volume_Search, Fugacity, 5.0, phase, xgas, TK, PMPa);
}

}  // namespace Didad9
