// Vivor3: molar volumes, pressures and temperatures of gas mixtures of up to
// ten components on the Soave (1972) equation of state.
#include "Console/CONSOLE.h"
#include "Equation_of_state/SOAVE.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

const Mixture::Program vivor3 = {
    "Program VIVOR3, version 06/02",
    {"\t1. Soave G (1972) Chem Eng Sci, 27: 1197-1203.",
     "\t2. Binary parameters: Zudivi et al. (1994) Eur J Mineral, 6: 753-771.",
     "\t3. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    {},
    "Calculation of PVTX properties of fluid mixtures :",
    {"\tH2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO",
     "\tEmpirical correction factor Kij for CO2-CH4-N2"},
    "\tamount-of-substance fractions:",
    10,
    "\t(6) Homogenisation conditions",
    "Second mathematical solution = ",
    " \xB0" "Celsius)",
    Volume_Soave,
    Pressure_Soave,
    Temperature_Soave,
};

}  // namespace

int main()
{
    return Console::Run("Vivor3", [] { Mixture::Dialogue(vivor3); }, Mixture::Closing);
}
