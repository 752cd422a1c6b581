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
#include "Tavins/Frames/GEOFLUID.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Tavins/Frames/SALINE.h"

namespace {

Saline::System Salts()
{
    Saline::System s;
    s.weightEntry = "\t(2) Mass% (H2O-NaCl)";
    s.molalityEntry = "\t(3) Molality (H2O-NaCl)";
    s.weightWarning = {"\tWarning: do not exceed eutectic value = 23.2 mass%"};
    s.molalityWarning = {"\tWarning: do not exceed eutectic value = 5.167 mol"};
    s.salts = {{&NaCl, 0, "\tMass% NaCl = ", "\tMolality (mole NaCl / kgH2O) = ", "\tx(NaCl) = "}};
    s.gasCodes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.listAbsentSalts = true;
    s.breakAfterShares = true;
    return s;
}

const Saline::System salts = Salts();
Saline::Salinity salinity;

void Composition(double* xgas, double* xsalt) { Saline::Composition(salts, salinity, xgas, xsalt); }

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

Mixture::Program Row()
{
    Mixture::Program p = Geofluid::Shared_Texts();
    p.programLine = "Program DIDAD8, version 06/02";
    p.references = {"\t1. Bowers TS, Helgeson HC (1983) Geochim Cosmochim Acta, 47:1247-1275."};
    p.fluidSystem = {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO + NaCl"};
    p.systemNotes = {"Excess molar volumes can not be calculated for NaCl bearing solutions!"};
    p.menuBreaks = 1;
    p.volumeLabel = "Calculated Molar Volume = ";
    p.secondSolution = "Second mathematical solution = ";
    p.twoSolutionsHeading = "At least two mathematical solutions for molar volume:";
    p.offerNonPositiveSecondRoot = true;
    p.saltModel.volume = Volume_Bowers;
    p.saltModel.pressure = Pressure_Bowers;
    p.saltModel.temperature = Temperature_Bowers;
    p.saltModel.fugacity = Fugacity_Bowers;
    p.volumeFugacity = Didad8::Volume_Fugacity;
    p.EoS = 10;
    p.hooks.composition = Composition;
    p.hooks.noExcessVolume = Salty;
    p.hooks.noEquilibrium = No_Equilibrium;
    // Bowers and Helgeson fitted H2O-CO2-NaCl fluids from 350 to 600 C and up to 6 kbar.
    p.ranged = true;
    p.range = {350.0, 600.0, 600.0};
    return p;
}

const Mixture::Program didad8 = Row();

}  // namespace

int main()
{
    return Console::Run("Didad8", [] { Mixture::Dialogue(didad8); }, Mixture::Closing);
}
