#include "Tavins/Didad10/FUGACITY.h"

#include "Equation_of_state/DUAN96.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad10 {
namespace {

// The liquid side starts at 30 cm3/mol and walks up by 0.2 cm3/mol for every
// fluid and temperature.
Geofluid::Search Search()
{
    Geofluid::Search s;
    s.liquidStart = 30.0;
    s.liquidStep = 0.2;
    s.coldAqueousStep = 0.2;
    return s;
}

const Geofluid::Search search = Search();

}  // namespace

double Volume_Search(int phase, double* xgas, double TK, double PMPa)
{
    return Geofluid::Volume_Search(search, Volume_Duan96, Pressure_Duan96, phase, xgas, TK, PMPa);
}

double Volume_Root(int what, double* xgas, double TK, double PMPa)
{
    return Volume_Search(Geofluid::Side(what), xgas, TK, PMPa);
}

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    return Geofluid::Volume_Fugacity(Volume_Search, Fugacity_Duan96, 1.0, phase, xgas, TK, PMPa);
}

}  // namespace Didad10
