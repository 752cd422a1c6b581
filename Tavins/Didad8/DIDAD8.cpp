// Didad8: molar volumes, excess molar volumes, pressures, temperatures,
// fugacities, activities, homogenisation conditions and liquid-vapour
// equilibria of H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO fluids with dissolved
// NaCl on the modified Redlich-Kwong equation of state of Bowers and
// Helgeson (1983). The model folds NaCl into the water; the pure gases of the
// excess molar volume and the engines' phases carry no salt, so a fluid with
// NaCl has neither.
#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/BOWERS.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad8/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Tavins/Frames/SALINE.h"

namespace {

const Saline::System salts{
    .weightEntry = "\t(2) Mass% (H2O-NaCl)",
    .molalityEntry = "\t(3) Molality (H2O-NaCl)",
    .weightWarning = {"\tWarning: do not exceed eutectic value = 23.2 mass%"},
    .molalityWarning = {"\tWarning: do not exceed eutectic value = 5.167 mol"},
    .salts = {{&NaCl, 0, "\tMass% NaCl = ", "\tMolality (mole NaCl / kgH2O) = ", "\tx(NaCl) = "}},
    .gasCodes = {1, 2, 3, 4, 5, 6, 7, 8, 9},
};
Saline::Salinity salinity;

// The highest salinity of the model's brines, the eutectic value that the
// salinity dialogue names (mass% NaCl of the aqueous solution).
const double maxWeight = 23.2;

// Mass% NaCl of the aqueous solution of the typed fluid: the salinity typed,
// or that of the water and NaCl fractions of the whole fluid.
double weight = 0.0;

void Composition(double* xgas, double* xsalt)
{
    Saline::Composition(salts, salinity, xgas, xsalt);
    if (salinity.choice == 2 || salinity.choice == 3) {
        weight = NaCl.Weight;
    } else if (xsalt[0] > 0.0) {
        const double salt = xsalt[0] * NaCl.Mole_Weight;
        weight = 100.0 * salt / (xgas[0] * H2O.Mole_Weight + salt);
    } else {
        weight = 0.0;
    }
}

// After a result of a brine saltier than the model's: the range warning.
void Salinity_Warning()
{
    if (weight > maxWeight)
        Console::Item(1) << "Warning: outside the range of the equation (up to " << maxWeight
                         << " mass% NaCl in the aqueous solution)";
}
void After_Volume(double* /*xgas*/, double /*TK*/, double /*PMPa*/) { Salinity_Warning(); }

// Any NaCl given: the pure gases lack it.
bool Salty(double* /*xgas*/, double* /*xsalt*/) { return salinity.Salty(); }

// The engines' phases carry no NaCl.
bool No_Equilibrium(double* /*xgas*/, double* xsalt)
{
    if (!(xsalt[0] > 0.0)) return false;
    Console::Item(2) << "The parameters for NaCl are not included in this equation.";
    Console::Item(1) << "The fluid properties of NaCl-bearing fluids cannot be calculated.";
    return true;
}

const Mixture::Program didad8{
    .programLine = "Program DIDAD8, version 06/02",
    .references = {"\t1. Bowers TS, Helgeson HC (1983) Geochim Cosmochim Acta, 47:1247-1275."},
    .fluidSystem = {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO + NaCl"},
    .systemNotes = {"Excess molar volumes can not be calculated for NaCl bearing solutions!"},
    .menuBreaks = 1,
    .volumeLabel = "Calculated Molar Volume = ",
    .secondSolution = "Second mathematical solution = ",
    .twoSolutionsHeading = "At least two mathematical solutions for molar volume:",
    .offerNonPositiveSecondRoot = true,
    .saltModel = {Volume_Bowers, Pressure_Bowers, Temperature_Bowers, Fugacity_Bowers},
    .engine = {Didad8::Volume_Fugacity, 10},
    .hooks = {.afterVolume = After_Volume,
              .afterResult = Salinity_Warning,
              .composition = Composition,
              .noExcessVolume = Salty,
              .noEquilibrium = No_Equilibrium},
    // Bowers and Helgeson fitted H2O-CO2-NaCl fluids from 350 to 600 C and up to 6 kbar
    // (the salinity: see maxWeight).
    .ranged = true,
    .range = {350.0, 600.0, 600.0},
};

}  // namespace

int main() { return Mixture::Run("Didad8", didad8); }
