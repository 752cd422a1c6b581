// Didad7: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of gas mixtures of
// up to ten components on the Lee-Kesler (1975) corresponding-states
// equation, with Redlich-Kwong start values.
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/REDLICH.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

// The Lee-Kesler pressure is searched from the Redlich-Kwong pressure of the
// same state.
double Pressure(double* xgas, double TK, double Vcm)
{
    const double firstP = Pressure_Redlich(xgas, TK, Vcm);
    return Pressure_Lee(firstP, xgas, TK, Vcm);
}

const Mixture::Program didad7{
    .programLine = "Program DIDAD7, version 06/02",
    .references = {"\t1. Lee BI, Kesler MG (1975) Am Inst Chem Eng J, 21:510-527.",
                   "\t2. Critical values: Reid RC, Prausnitz JM, Sherwood TK (1977)."},
    .fluidSystem = {"\tCH4-C2H6-H2S-H2 (hydrocarbons)", "\textra: H2O-CO2-N2-NH3-O2-CO"},
    .fractionsHeader = "\tamount-of-substance fractions:",
    .secondSolution = "Second mathematical solution = ",
    // The largest and the smallest volume are the stable volumes found from
    // the vapour and from the liquid side.
    .model = {Mixture::Root_Volume<Didad7::Volume_Search>, Pressure, Temperature_Lee, Fugacity_Lee},
    .engine = {Didad7::Volume_Fugacity, 39},
    // Its pressure at a volume is a search over the reference fluids.
    .gibbsByFugacity = true,
};

}  // namespace

int main() { return Mixture::Run("Didad7", didad7); }
