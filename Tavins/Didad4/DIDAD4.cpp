// Didad4: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Peng-Robinson (1976) equation of state.
#include "Equation_of_state/PENG.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

const Mixture::Program didad4{
    .programLine = "Program DIDAD4, version 06/02",
    .references = {"\t1. Peng DY, Robinson DB (1976) Ind Eng Chem Fundam, 15, 59-64.",
                   "\t2. Interaction coefficients:\tGupta MD et al.(1980),",
                   "\t\t\t\t\tChem Eng Data, 25, 313.",
                   "\t3. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    .title = "Calculations of PVTX properties of fluid mixtures:",
    .fluidSystem = {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO",
                    "\tBinary interaction coefficients for CO2-CH4-N2-C2H6"},
    .twoSolutionsHeading = "At least two mathematical solutions for molar volume:",
    .offerNonPositiveSecondRoot = true,
    .model = {Volume_Peng, Pressure_Peng, Temperature_Peng, Fugacity_Peng},
    .engine = {Didad4::Volume_Fugacity, 43},
};

}  // namespace

int main() { return Mixture::Run("Didad4", didad4); }
