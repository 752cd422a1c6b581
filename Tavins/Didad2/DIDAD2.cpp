// Didad2: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Redlich-Kwong equation with the mixing rules of
// Chueh and Prausnitz (1967).
#include "Console/CONSOLE.h"
#include "Equation_of_state/CHUEH.h"
#include "Tavins/Didad2/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

Mixture::Program Row()
{
    Mixture::Program p;
    p.programLine = "Program DIDAD2, version 06/02";
    p.references = {"\t1. Chueh PL, Prausnitz JM (1967) Ind Eng Chem Fundam, 6: 492-498.",
                    "\t2. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."};
    p.title = "Calculation of PVTX properties of fluid mixtures :";
    p.fluidSystem = {"\tCO2-CH4-N2-C2H6-H2S-H2", "\textra: H2O-NH3-O2-CO (Zodezu)"};
    p.fractionsHeader = "\tamount-of-substance fractions (between 0 and 1):";
    p.components = 10;
    p.homogenisationEntry = "\t(6) Homogenisation conditions";
    p.secondSolution = "Second mathematical solution = ";
    p.breakAfterSecondDeviation = false;
    p.celsiusClose = " \xB0" "C)";
    p.pairHeading = "Select a pair of fixed parameters:";
    p.pairPrompt = "\t\t\t\t\t\t\tchoose number: ";
    p.twoSolutionsHeading = "A least two mathematical solutions for molar volume:";
    p.offerNonPositiveSecondRoot = false;
    p.liquidVapourWarning = "and pressures lie within the limits of the immiscibility field.";
    p.liquidVapourBreaks = 0;
    p.volume = Volume_Chueh;
    p.pressure = Pressure_Chueh;
    p.temperature = Temperature_Chueh;
    p.fugacity = Fugacity_Chueh;
    p.volumeFugacity = Didad2::Volume_Fugacity;
    p.EoS = 12;
    return p;
}

const Mixture::Program didad2 = Row();

}  // namespace

int main()
{
    return Console::Run("Didad2", [] { Mixture::Dialogue(didad2); }, Mixture::Closing);
}
