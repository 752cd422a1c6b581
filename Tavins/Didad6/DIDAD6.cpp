// Didad6: molar volumes, excess molar volumes, pressures, temperatures,
// fugacities, activities, homogenisation conditions and liquid-vapour
// equilibria of H2O-CO2-CH4 fluids on the hard-sphere modified Redlich-Kwong
// equation of state of Kerrick and Jacobs (1981).
#include "Equation_of_state/KERRICK.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

const Mixture::Program didad6{
    .programLine = "Program DIDAD6, version 06/02",
    .references = {"\t1. Kerrick DM, Jacobs GK (1981) Am J Sci, 281:735-767.",
                   "\t2. Jacobs GK, Kerrick DM (1981) Geochim Cosmochim Acta, 45:607-614."},
    .fluidSystem = {"\tH2O-CO2-CH4"},
    .gasCodes = {0, 1, 2},
    .secondSolution = "Second mathematical solution = ",
    .twoSolutionsHeading = "At least two mathematical solutions for molar volume:",
    .model = {Mixture::Root_Volume<Didad6::Volume_Search>, Pressure_Kerrick, Temperature_Kerrick,
              Fugacity_Kerrick},
    .engine = {Didad6::Volume_Fugacity, 36},
    // Kerrick and Jacobs fitted H2O, CO2 and their mixtures from 325 to 1050 C and up to 20 kbar.
    .ranged = true,
    .range = {325.0, 1050.0, 2000.0},
};

}  // namespace

int main() { return Mixture::Run("Didad6", didad6); }
