#include "Tavins/Didad6/FUGACITY.h"

#include "Equation_of_state/KERRICK.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad6 {
namespace {

// The liquid side starts at 15 cm3/mol, above the model's lowest volume (a
// quarter of the co-volume, 7.25 cm3/mol for H2O), and walks up by
// 0.2 cm3/mol for every fluid and temperature; the vapour side starts at
// 800 cm3/mol and walks down by 15 cm3/mol.
const Geofluid::Search search{800.0, 15.0, 15.0, 0.2, 0.2, 358.15, 50};

}  // namespace

double Volume_Search(int phase, double* xgas, double TK, double PMPa)
{
    return Geofluid::Volume_Search(search, Volume_Kerrick, Pressure_Kerrick, phase, xgas, TK, PMPa);
}

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    return Geofluid::Volume_Fugacity(Volume_Search, Fugacity_Kerrick, Geofluid::everyVolume, phase,
                                     xgas, TK, PMPa);
}

}  // namespace Didad6
