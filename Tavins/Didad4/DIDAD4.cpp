// Didad4: molar volumes, pressures and temperatures of gas mixtures of up to
// ten components on the Peng-Robinson (1976) equation of state.
#include "Console/CONSOLE.h"
#include "Equation_of_state/PENG.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

const Mixture::Program didad4 = {
    "Program DIDAD4, version 06/02",
    {"\t1. Peng DY, Robinson DB (1976) Ind Eng Chem Fundam, 15, 59-64.",
     "\t2. Interaction coefficients:\tGupta MD et al.(1980),",
     "\t\t\t\t\tChem Eng Data, 25, 313.",
     "\t3. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    {},
    "Calculations of PVTX properties of fluid mixtures:",
    {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO",
     "\tBinary interaction coefficients for CO2-CH4-N2-C2H6"},
    "\tamount-of-substance fractions (between 0 and 1):",
    10,
    "\t(6) Homogenisation conditions",
    "A second mathematical solution = ",
    " \xB0" "C)",
    Volume_Peng,
    Pressure_Peng,
    Temperature_Peng,
};

}  // namespace

int main()
{
    return Console::Run("Didad4", [] { Mixture::Dialogue(didad4); }, Mixture::Closing);
}
