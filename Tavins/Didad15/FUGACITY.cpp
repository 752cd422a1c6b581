/*
 * Holds one set of start volumes, steps and attempts, built once. That set drives the
 * stable-volume search on the Anderko-Pitzer volume and pressure, with water's presence passed as
 * a flag.
 */
#include "Tavins/Didad15/FUGACITY.h"

#include "Equation_of_state/ANDERKO.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad15 {
namespace {

Geofluid::Search Search()
{
    Geofluid::Search s;
    s.vapourStart = 800.0;
    s.vapourStep = 15.0;
    s.liquidStart = 15.0;
    s.liquidStep = 0.2;
    s.coldAqueousStep = 0.2;   // no finer steps for cold aqueous fluids
    s.attempts = 54;
    return s;
}

const Geofluid::Search search = Search();

}  // namespace

double Volume_Search(int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    return Geofluid::Stable_Volume(
        search, phase, xgas[0] > 0.0, TK, PMPa,
        [&](double first) { return Volume_Anderko(first, xgas, xsalt, TK, PMPa); },
        [&](double Vcm) { return Pressure_Anderko(xgas, xsalt, TK, Vcm); });
}

double Volume_Root(int what, double* xgas, double* xsalt, double TK, double PMPa)
{
    // Geofluid::Side turns the root selector `what` into the search side.
    return Volume_Search(Geofluid::Side(what), xgas, xsalt, TK, PMPa);
}

}  // namespace Didad15
