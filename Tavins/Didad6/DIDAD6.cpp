// Didad6: molar volumes, excess molar volumes, pressures, temperatures,
// fugacities, activities, homogenisation conditions and liquid-vapour
// equilibria of H2O-CO2-CH4 fluids on the hard-sphere modified Redlich-Kwong
// equation of state of Kerrick and Jacobs (1981).
#include "Console/CONSOLE.h"
#include "Equation_of_state/KERRICK.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Frames/GEOFLUID.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

Mixture::Program Row()
{
    Mixture::Program p = Geofluid::Shared_Texts();
    p.programLine = "Program DIDAD6, version 06/02";
    p.references = {"\t1. Kerrick DM, Jacobs GK (1981) Am J Sci, 281:735-767.",
                    "\t2. Jacobs GK, Kerrick DM (1981) Geochim Cosmochim Acta, 45:607-614."};
    p.fluidSystem = {"\tH2O-CO2-CH4"};
    p.gasCodes = {0, 1, 2};
    p.secondSolution = "Second mathematical solution = ";
    p.twoSolutionsHeading = "At least two mathematical solutions for molar volume:";
    p.volume = Geofluid::Root<Didad6::Volume_Search>;
    p.pressure = Pressure_Kerrick;
    p.temperature = Temperature_Kerrick;
    p.fugacity = Fugacity_Kerrick;
    p.volumeFugacity = Didad6::Volume_Fugacity;
    p.EoS = 36;
    // Kerrick and Jacobs fitted H2O, CO2 and their mixtures from 325 to 1050 C and up to 20 kbar.
    p.ranged = true;
    p.range = {325.0, 1050.0, 2000.0};
    return p;
}

const Mixture::Program didad6 = Row();

}  // namespace

int main()
{
    return Console::Run("Didad6", [] { Mixture::Dialogue(didad6); }, Mixture::Closing);
}
