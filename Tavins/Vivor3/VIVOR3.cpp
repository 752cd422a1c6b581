// Vivor3: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Soave (1972) equation of state.
#include "Equation_of_state/SOAVE.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Tavins/Vivor3/FUGACITY.h"

namespace {

const Mixture::Program vivor3{
    .programLine = "Program VIVOR3, version 06/02",
    .references = {"\t1. Soave G (1972) Chem Eng Sci, 27: 1197-1203.",
                   "\t2. Binary parameters: Zudivi et al. (1994) Eur J Mineral, 6: 753-771.",
                   "\t3. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    .title = "Calculation of PVTX properties of fluid mixtures :",
    .fluidSystem = {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO",
                    "\tEmpirical correction factor Kij for CO2-CH4-N2"},
    .fractionsHeader = "\tamount-of-substance fractions:",
    .secondSolution = "Second mathematical solution = ",
    .celsiusClose = " \xB0" "Celsius)",
    .pairHeading = "Select a pair of fixed parameters:",
    .pairPrompt = "\t\t\t\t\t\t\tchoose number: ",
    .twoSolutionsHeading = "At least two mathematical solutions for molar volume:",
    .offerNonPositiveSecondRoot = true,
    .liquidVapourWarning = "and pressures lie within the limits of the immiscibility field.",
    .model = {Volume_Soave, Pressure_Soave, Temperature_Soave, Fugacity_Soave},
    // The engine's tables label ethane with two tabs.
    .engine = {.fugacity = Vivor3::Volume_Fugacity, .EoS = 55, .ethaneTwoTabs = true},
};

}  // namespace

int main() { return Mixture::Run("Vivor3", vivor3); }
