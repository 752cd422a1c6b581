// Vivor3: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Soave (1972) equation of state.
#include "Console/CONSOLE.h"
#include "Equation_of_state/SOAVE.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Tavins/Vivor3/FUGACITY.h"

namespace {

Mixture::Program Row()
{
    Mixture::Program p;
    p.programLine = "Program VIVOR3, version 06/02";
    p.references = {"\t1. Soave G (1972) Chem Eng Sci, 27: 1197-1203.",
                    "\t2. Binary parameters: Zudivi et al. (1994) Eur J Mineral, 6: 753-771.",
                    "\t3. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."};
    p.title = "Calculation of PVTX properties of fluid mixtures :";
    p.fluidSystem = {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO",
                     "\tEmpirical correction factor Kij for CO2-CH4-N2"};
    p.fractionsHeader = "\tamount-of-substance fractions:";
    p.components = 10;
    p.homogenisationEntry = "\t(6) Homogenisation conditions";
    p.secondSolution = "Second mathematical solution = ";
    p.celsiusClose = " \xB0" "Celsius)";
    p.pairHeading = "Select a pair of fixed parameters:";
    p.pairPrompt = "\t\t\t\t\t\t\tchoose number: ";
    p.twoSolutionsHeading = "At least two mathematical solutions for molar volume:";
    p.offerNonPositiveSecondRoot = true;
    p.liquidVapourWarning = "and pressures lie within the limits of the immiscibility field.";
    p.liquidVapourBreaks = 1;
    p.volume = Volume_Soave;
    p.pressure = Pressure_Soave;
    p.temperature = Temperature_Soave;
    p.fugacity = Fugacity_Soave;
    p.volumeFugacity = Vivor3::Volume_Fugacity;
    p.EoS = 55;
    p.ethaneTwoTabs = true;
    return p;
}

const Mixture::Program vivor3 = Row();

}  // namespace

int main()
{
    return Console::Run("Vivor3", [] { Mixture::Dialogue(vivor3); }, Mixture::Closing);
}
