// Didad7: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Lee-Kesler (1975) corresponding-states
// equation, with Redlich-Kwong start values.
#include <cmath>
#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/REDLICH.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Thermodynamic_model/SATURATI.h"
#include "Globals/NUMDEF.h"

namespace {

// What the last temperature search gave, for the line after it; `none`
// also after any other result.
Lee_Temperature lastTemperature = Lee_Temperature::none;

// The Lee-Kesler pressure is searched from the Redlich-Kwong pressure of the
// same state.
double Pressure(double* xgas, double TK, double Vcm)
{
    lastTemperature = Lee_Temperature::none;
    const double firstP = Pressure_Redlich(xgas, TK, Vcm);
    return Pressure_Lee(firstP, xgas, TK, Vcm);
}

// The temperature at which that pressure is the typed one.
double Temperature(double first, double* xgas, double PMPa, double Vcm)
{
    return Temperature_Lee(first, xgas, PMPa, Vcm, &lastTemperature);
}

// After a temperature that is no state of a single phase (the mixture's
// unstable loop, or its simple and reference fluids in different phases), or
// where none is found but the equation reaches the volume at the pressure
// only with its two fluids in different phases: why.
void TemperatureState()
{
    switch (lastTemperature) {
    case Lee_Temperature::loop:
        Console::Item(1) << "Warning: unstable state of the equation, no single phase of the fluid has this";
        Console::Item(1) << "molar volume at this temperature (liquid-vapour field, between the spinodals)";
        break;
    case Lee_Temperature::mixed:
        Console::Item(1) << "Warning: no state of the fluid, the equation takes its simple and reference";
        Console::Item(1) << "fluids in different phases at this temperature and molar volume";
        break;
    case Lee_Temperature::noneButMixed:
        Console::Item(1) << "Warning: the equation reaches this molar volume at this pressure only with its";
        Console::Item(1) << "simple and reference fluids in different phases, which is no state of the fluid";
        break;
    default:
        break;
    }
    lastTemperature = Lee_Temperature::none;
}

// The critical temperature of a fluid of one gas: where the loops of the
// simple and the reference fluid end.
double CriticalTemperature(int gas)
{
    double x[10] = {};
    x[gas] = 1.0;
    return Critical_Temperature_Lee(x);
}

// The homogenisation of a fluid of one gas: the model's own saturation as the
// engine's value (a bubble point, a dew point for mode 1), its zero function
// the engine's sum of the liquid's fractions less the vapour's: 1 - fL/fV at
// a bubble point, fV/fL - 1 at a dew point. Below the critical temperature
// where the model has no equal-fugacity pair, its nearest pair, unsolved, with
// the reason: their fugacities differ; where the vapour-pressure curve jumps
// over a typed pressure, the pair at the jump, with no point of the curve at
// that pressure as the reason.
Pure::Frame::SaturationRoot Homogenisation(int gas, bool pressureGiven, double TK, double PMPa, int mode,
                                           Lvequil::Result* r)
{
    using Pure::Frame::SaturationRoot;
    double x[10] = {};
    x[gas] = 1.0;
    Lee_Saturation s;
    const Gas& g = Gas_Of_Code(gas);
    const bool bubble = mode != 1;
    const Lee_Saturation_Kind kind = pressureGiven ? Saturation_Temperature_Lee(x, PMPa, Triple_Temperature(g), &s)
                                                   : Saturation_Lee(x, TK, &s);
    if (kind == Lee_Saturation_Kind::above) return pressureGiven ? SaturationRoot::AboveCurve : SaturationRoot::Unresolved;
    if (kind == Lee_Saturation_Kind::unresolved) return SaturationRoot::Unresolved;
    // A pair of the model that is solved lies at the typed pressure; the
    // nearest pair where none has it is shown at its own.
    const double P = pressureGiven && kind == Lee_Saturation_Kind::found ? PMPa : s.PMPa;
    *r = Lvequil::Saturation_Value(gas, g.Mole_Weight, s.TK, P, s.liquid, s.fLiquid, s.vapour, s.fVapour, !bubble);
    r->iterate = pressureGiven ? s.TK : s.PMPa;
    r->temperatureIterated = pressureGiven;
    r->iterations = s.iterations;
    if (kind != Lee_Saturation_Kind::found) {
        r->status = Lvequil::Status::NoSolution;
        r->findingCount = 0;
        // Where the vapour-pressure curve jumps over the typed pressure, the
        // coexistence at the jump stands, at its own pressure.
        using F = Lvequil::Finding;
        r->findings[r->findingCount++] = kind == Lee_Saturation_Kind::overCurve
                                             ? (bubble ? F::NoBubblePointOnCurve : F::NoDewPointOnCurve)
                                             : F::FugacitiesDiffer;
    }
    return SaturationRoot::Found;
}

const Mixture::Program didad7{
    .programLine = "Program DIDAD7, version 06/02",
    .references = {"\t1. Lee BI, Kesler MG (1975) Am Inst Chem Eng J, 21:510-527.",
                   "\t2. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    .fluidSystem = {"\tCH4-C2H6-H2S-H2 (hydrocarbons)", "\textra: H2O-CO2-N2-NH3-O2-CO"},
    .fractionsHeader = "\tamount-of-substance fractions:",
    .secondSolution = "Second mathematical solution = ",
    // The largest and the smallest volume are the stable volumes found from
    // the vapour and from the liquid side.
    .model = {Mixture::Root_Volume<Didad7::Volume_Search>, Pressure, Temperature, Fugacity_Lee},
    .engine = {Didad7::Volume_Fugacity, 39},
    .hooks = {.afterResult = TemperatureState},
    // Its pressure at a volume is a search over the reference fluids.
    .gibbsByFugacity = true,
    .pureCriticalTemperature = CriticalTemperature,
    .pureHomogenisation = Homogenisation,
    // Its hook names a temperature that is no single phase (between the
    // spinodals, or its two fluids in different phases).
    .explainsTemperatureState = true,
};

}  // namespace

int main() { return Mixture::Run("Didad7", didad7); }
