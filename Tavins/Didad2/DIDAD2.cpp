// Didad2: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Redlich-Kwong equation with the mixing rules of
// Chueh and Prausnitz (1967).
#include "Equation_of_state/CHUEH.h"
#include "Tavins/Didad2/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

const Mixture::Program didad2{
    .programLine = "Program DIDAD2, version 06/02",
    .references = {"\t1. Chueh PL, Prausnitz JM (1967) Ind Eng Chem Fundam, 6: 492-498.",
                   "\t2. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    .title = "Calculation of PVTX properties of fluid mixtures :",
    .fluidSystem = {"\tCO2-CH4-N2-C2H6-H2S-H2", "\textra: H2O-NH3-O2-CO (Zodezu)"},
    .secondSolution = "Second mathematical solution = ",
    .pairHeading = "Select a pair of fixed parameters:",
    .pairPrompt = "\t\t\t\t\t\t\tchoose number: ",
    .twoSolutionsHeading = "A least two mathematical solutions for molar volume:",
    .liquidVapourWarning = "and pressures lie within the limits of the immiscibility field.",
    .liquidVapourBreaks = 0,
    .model = {Volume_Chueh, Pressure_Chueh, Temperature_Chueh, Fugacity_Chueh},
    .engine = {Didad2::Volume_Fugacity, 12},
};

}  // namespace

int main() { return Mixture::Run("Didad2", didad2); }
