// Didad15: molar volumes, excess molar volumes, pressures, temperatures and
// fugacities of H2O-CO2-NaCl-KCl fluids on the equation of state of Anderko
// and Pitzer (1993), in which both salts are species of the fluid.
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/ANDERKO.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad15/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Tavins/Frames/SALINE.h"

namespace {

// Below "Warning: do not exceed eutectic value ": the second salt's value.
const std::string under = "\t" + std::string(38, ' ');

const Saline::System salts{
    .weightEntry = "\t(2) Mass% (salts-H2O)",
    .molalityEntry = "\t(3) Molality (salts-H2O)",
    .weightWarning = {"\tWarning: do not exceed eutectic value 23.2 mass% NaCl", under + "19.7 mass% KCl"},
    .molalityWarning = {"\tWarning: do not exceed eutectic value 5.167 molality NaCl", under + "3.295 molality KCl"},
    .salts = {{&NaCl, 0, "\tMass% NaCl = ", "\tMolality (mole NaCl / kgH2O) = ", "\tx(NaCl) = "},
              {&KCl, 1, "\tMass% KCl = ", "\tMolality (mole KCl / kgH2O) = ", "\tx(KCl) = "}},
    .gasCodes = {1},
    .listAbsentSalts = false,
    .breakAfterShares = false,
};
Saline::Salinity salinity;

void Composition(double* xgas, double* xsalt) { Saline::Composition(salts, salinity, xgas, xsalt); }

const Mixture::Program didad15{
    .programLine = "Program DIDAD15, version 06/02",
    .packageLine = "ROZIZI: package of computer programs for fluid inclusion studies",
    .references = {"\t1. Anderko A, Pitzer KS (1993) Geochim Cosmochim Acta, 57:1657-1680.",
                   "\t2. Anderko A, Pitzer KS (1993) Geochim Cosmochim Acta, 57:4885-4897.",
                   "\t3. Duan Z, Moller N, Weare JH (1995) Geochim Cosmo Acta, 59:2869-2882."},
    .fluidSystem = {"\tH2O-CO2-NaCl-KCl"},
    .ruleBreaks = 1,
    .procedures = 4,
    .menuBreaks = 1,
    .breakAfterFirstDeviation = false,
    .excessWithPureSalts = true,
    .twoSolutionsHeading = "A least two mathematical solution for molar volume:",
    .saltFugacityLines = true,
    .saltModel = {Mixture::Salt_Root_Volume<Didad15::Volume_Search>, Pressure_Anderko, Temperature_Anderko,
                  Fugacity_Anderko},
    .hooks = {.composition = Composition},
    // Anderko and Pitzer fitted H2O-NaCl-KCl from 573 to about 1200 K and up to 5 kbar.
    .ranged = true,
    .range = {300.0, 926.85, 500.0},
};

}  // namespace

int main() { return Mixture::Run("Didad15", didad15); }
