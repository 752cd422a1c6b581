// Didad4: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Peng-Robinson (1976) equation of state.
#include "Console/CONSOLE.h"
#include "Equation_of_state/PENG.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

Mixture::Program Row()
{
    Mixture::Program p;
    p.programLine = "Program DIDAD4, version 06/02";
    p.references = {"\t1. Peng DY, Robinson DB (1976) Ind Eng Chem Fundam, 15, 59-64.",
                    "\t2. Interaction coefficients:\tGupta MD et al.(1980),",
                    "\t\t\t\t\tChem Eng Data, 25, 313.",
                    "\t3. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."};
    p.title = "Calculations of PVTX properties of fluid mixtures:";
    p.fluidSystem = {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO",
                     "\tBinary interaction coefficients for CO2-CH4-N2-C2H6"};
    p.fractionsHeader = "\tamount-of-substance fractions (between 0 and 1):";
    p.components = 10;
    p.homogenisationEntry = "\t(6) Homogenisation conditions";
    p.secondSolution = "A second mathematical solution = ";
    p.celsiusClose = " \xB0" "C)";
    p.pairHeading = "Select a pair of fixed parameter:";
    p.pairPrompt = "\t\t\t\t\t\tchoose number: ";
    p.twoSolutionsHeading = "At least two mathematical solutions for molar volume:";
    p.offerNonPositiveSecondRoot = true;
    p.liquidVapourWarning = "and pressures lie within the limits of the immiscibility field";
    p.liquidVapourBreaks = 1;
    p.volume = Volume_Peng;
    p.pressure = Pressure_Peng;
    p.temperature = Temperature_Peng;
    p.fugacity = Fugacity_Peng;
    p.volumeFugacity = Didad4::Volume_Fugacity;
    p.EoS = 43;
    return p;
}

const Mixture::Program didad4 = Row();

}  // namespace

int main()
{
    return Console::Run("Didad4", [] { Mixture::Dialogue(didad4); }, Mixture::Closing);
}
