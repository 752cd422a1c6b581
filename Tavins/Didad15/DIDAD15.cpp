// Didad15: molar volumes, excess molar volumes, pressures, temperatures and
// fugacities of H2O-CO2-NaCl-KCl fluids on the equation of state of Anderko
// and Pitzer (1993), in which both salts are species of the fluid.
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/ANDERKO.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad15/FUGACITY.h"
#include "Tavins/Frames/GEOFLUID.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Tavins/Frames/SALINE.h"

namespace {

// Below "Warning: do not exceed eutectic value ": the second salt's value.
const std::string under = "\t" + std::string(38, ' ');

Saline::System Salts()
{
    Saline::System s;
    s.weightEntry = "\t(2) Mass% (salts-H2O)";
    s.molalityEntry = "\t(3) Molality (salts-H2O)";
    s.weightWarning = {"\tWarning: do not exceed eutectic value 23.2 mass% NaCl", under + "19.7 mass% KCl"};
    s.molalityWarning = {"\tWarning: do not exceed eutectic value 5.167 molality NaCl", under + "3.295 molality KCl"};
    s.salts = {{&NaCl, 0, "\tMass% NaCl = ", "\tMolality (mole NaCl / kgH2O) = ", "\tx(NaCl) = "},
               {&KCl, 1, "\tMass% KCl = ", "\tMolality (mole KCl / kgH2O) = ", "\tx(KCl) = "}};
    s.gasCodes = {1};
    s.listAbsentSalts = false;
    s.breakAfterShares = false;
    return s;
}

const Saline::System salts = Salts();
Saline::Salinity salinity;

void Composition(double* xgas, double* xsalt) { Saline::Composition(salts, salinity, xgas, xsalt); }

Mixture::Program Row()
{
    Mixture::Program p = Geofluid::Shared_Texts();
    p.programLine = "Program DIDAD15, version 06/02";
    p.packageLine = "ROZIZI: package of computer programs for fluid inclusion studies";
    p.references = {"\t1. Anderko A, Pitzer KS (1993) Geochim Cosmochim Acta, 57:1657-1680.",
                    "\t2. Anderko A, Pitzer KS (1993) Geochim Cosmochim Acta, 57:4885-4897.",
                    "\t3. Duan Z, Moller N, Weare JH (1995) Geochim Cosmo Acta, 59:2869-2882."};
    p.fluidSystem = {"\tH2O-CO2-NaCl-KCl"};
    p.ruleBreaks = 1;
    p.menuItems = {"\t(1) Molar volume (density) at selected P-T conditions",
                   "\t    and excess molar volume in mixtures",
                   "\t(2) Pressure at selected V-T conditions",
                   "\t(3) Temperature at selected P-V conditions",
                   "\t(4) Fugacity and coefficients",
                   "\t(5) Exit"};
    p.procedures = 4;
    p.menuBreaks = 1;
    p.volumeLabel = "Molar Volume = ";
    p.breakAfterFirstDeviation = false;
    p.excessWithPureSalts = true;
    p.twoSolutionsHeading = "A least two mathematical solution for molar volume:";
    p.saltFugacityLines = true;
    p.saltModel.volume = Didad15::Volume_Root;
    p.saltModel.pressure = Pressure_Anderko;
    p.saltModel.temperature = Temperature_Anderko;
    p.saltModel.fugacity = Fugacity_Anderko;
    p.hooks.composition = Composition;
    // Anderko and Pitzer fitted H2O-NaCl-KCl from 573 to about 1200 K and up to 5 kbar.
    p.ranged = true;
    p.range = {300.0, 926.85, 500.0};
    return p;
}

const Mixture::Program didad15 = Row();

}  // namespace

int main()
{
    return Console::Run("Didad15", [] { Mixture::Dialogue(didad15); }, Mixture::Closing);
}
