// Didad7: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Lee-Kesler (1975) corresponding-states
// equation, with Redlich-Kwong start values.
#include "Console/CONSOLE.h"
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/REDLICH.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

// The dialogue asks for the largest (`what` 2) and the smallest (0) volume;
// on the Lee-Kesler equation these are the stable volumes found from the
// vapour and from the liquid side.
double Volume(int what, double* xgas, double TK, double PMPa)
{
    return Didad7::Volume_Search(what == 2 ? 1 : 2, xgas, TK, PMPa);
}

// The Lee-Kesler pressure is searched from the Redlich-Kwong pressure of the
// same state.
double Pressure(double* xgas, double TK, double Vcm)
{
    const double firstP = Pressure_Redlich(xgas, TK, Vcm);
    return Pressure_Lee(firstP, xgas, TK, Vcm);
}

Mixture::Program Row()
{
    Mixture::Program p;
    p.programLine = "Program DIDAD7, version 06/02";
    p.references = {"\t1. Lee BI, Kesler MG (1975) Am Inst Chem Eng J, 21:510-527.",
                    "\t2. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."};
    p.title = "Calculations of PVTX properties of fluid mixtures :";
    p.fluidSystem = {"\tCH4-C2H6-H2S-H2 (hydrocarbons)", "\textra: H2O-CO2-N2-NH3-O2-CO"};
    p.fractionsHeader = "\tamount-of-substance fractions:";
    p.components = 10;
    p.homogenisationEntry = "\t(6) Homogenisation conditions";
    p.secondSolution = "Second mathematical solution = ";
    p.breakAfterSecondDeviation = false;
    p.celsiusClose = " \xB0" "C)";
    p.pairHeading = "Select a pair of fixed parameter:";
    p.pairPrompt = "\t\t\t\t\t\tchoose number: ";
    p.twoSolutionsHeading = "At least two mathematical solution for molar volume:";
    p.offerNonPositiveSecondRoot = false;
    p.liquidVapourWarning = "and pressures lie within the limits of the immiscibility field";
    p.liquidVapourBreaks = 1;
    p.volume = Volume;
    p.pressure = Pressure;
    p.temperature = Temperature_Lee;
    p.fugacity = Fugacity_Lee;
    p.volumeFugacity = Didad7::Volume_Fugacity;
    p.EoS = 39;
    // Its pressure at a volume is a search over the reference fluids.
    p.gibbsByFugacity = true;
    return p;
}

const Mixture::Program didad7 = Row();

}  // namespace

int main()
{
    return Console::Run("Didad7", [] { Mixture::Dialogue(didad7); }, Mixture::Closing);
}
