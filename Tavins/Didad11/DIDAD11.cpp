// Didad11: molar volumes, pressures, temperatures, fugacities, activities,
// homogenisation conditions and liquid-vapour equilibria of H2O-CO2-CH4-N2
// fluids on Zudivi's modification of the Soave (1972) equation, whose binary
// parameters are blended by an interpolation parameter taken from the plain
// Soave equation; Lee-Kesler (1975) volumes are reported beside its own.
#include <cmath>
#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/ZUDIVI.h"
#include "Tavins/Didad11/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

// Interpolation parameter of the fluid (shown after the results) and of the
// pure component of the excess molar volume; both keep their last value when
// the Soave equation gives no positive smaller root. `inUse` is the one the
// model functions receive.
double Xi = 0.0;
double Xi0 = 0.0;
double inUse = 0.0;

void Use(double value) { inUse = value; }

// The fluid at typed temperature and pressure, and one pure component.
void FluidState(double* xgas, double TK, double PMPa)
{
    Didad11::Interpolation_Parameter(xgas, TK, PMPa, &Xi);
    Use(Xi);
}

void PureState(double* xgas, double TK, double PMPa)
{
    Didad11::Interpolation_Parameter(xgas, TK, PMPa, &Xi0);
    Use(Xi0);
}

double Volume(int what, double* xgas, double TK, double PMPa)
{
    return Volume_Zudivi(inUse, what, xgas, TK, PMPa);
}

// At a fixed volume the temperature-dependent binary parameters apply in full.
double Pressure(double* xgas, double TK, double Vcm)
{
    Xi = 1.0;
    Use(Xi);
    return Pressure_Zudivi(Xi, xgas, TK, Vcm);
}

double Temperature(double first, double* xgas, double PMPa, double Vcm)
{
    Xi = 1.0;
    Use(Xi);
    return Temperature_Zudivi(Xi, first, xgas, PMPa, Vcm);
}

void Fugacity(int phase, double* xgas, double TK, double PMPa, double Vcm)
{
    Fugacity_Zudivi(inUse, phase, xgas, TK, PMPa, Vcm);
}

void ShowXi()
{
    Console::Item(2) << "Interpolation parameter Xi = " << Xi;
}

// After the molar volumes: the interpolation parameter, and the Lee-Kesler
// volumes searched from the vapour side and from the liquid side.
void AfterVolume(double* xgas, double TK, double PMPa)
{
    ShowXi();
    Console::Item(0) << '\n';
    const double VLK1 = Volume_Lee(1000.0, xgas, TK, PMPa);
    const double VLK2 = Volume_Lee(20.0, xgas, TK, PMPa);
    Console::Item(1) << "Molar volume according to Lee & Kesler (1975):\t" << VLK1 << " cc/mol";
    if (VLK2 > 0.0 && std::fabs(VLK1 - VLK2) > 1e-6)
        Console::Item(1) << "\t\t\t\t\t\t" << VLK2 << " cc/mol";
    if (!(VLK1 > 0.0))
        Console::Item(1) << "Warning: no Lee & Kesler molar volume found where it reads 0";
}

// After the homogenisation block: the Lee-Kesler volume of the bulk fluid at
// the homogenisation conditions, searched from the engine's volume and, when
// that fails, from the side of the homogenising phase.
void AfterHomogenisation(double* xgas, double Th, double Ph, double Vh, int slot)
{
    double Vlee = Volume_Lee(Vh, xgas, Th, Ph);
    if (!(Vlee > 0.0)) Vlee = Volume_Lee(slot == 2 ? 20.0 : 1000.0, xgas, Th, Ph);
    Console::Item(1) << "\tMolar volume Lee & Kesler (1975): " << Vlee << " cc/mol";
}

const Mixture::Program didad11{
    .programLine = "Program DIDAD11, version 06/02",
    .references = {"\t1. Zudivi R, Zezer J, Derudud J (1994) Geochim Cosmo Acta, 58:1073-1082",
                   "\t2. Zudivi R, Zavuzad ED, Derudud J (1994) Eur J Mineral, 6:753-771"},
    .notes = {"Minor modifications of Soave (1972) for liquid-vapour equilibria",
              "Molar volumes are calculated with Lee & Kesler (1975)"},
    .fluidSystem = {"\tCO2-CH4-N2", "\textra H2O"},
    .components = 4,
    .homogenisationEntry = "\t(6) Homogenisation condition",
    .secondSolution = "Second mathematical solution = ",
    .breakAfterSecondDeviation = true,
    .twoSolutionsHeading = "At least two mathematical solutions for molar volume:",
    .model = {Volume, Pressure, Temperature, Fugacity},
    .engine = {Didad11::Volume_Fugacity, 63},
    .hooks = {.fluidState = FluidState,
              .pureState = PureState,
              .afterVolume = AfterVolume,
              .afterResult = ShowXi,
              .afterHomogenisation = AfterHomogenisation},
    // Its pressure at a volume sets the interpolation parameter to 1.
    .gibbsByFugacity = true,
    // The interpolation parameter blends only the parameters of pairs of
    // gases: a fluid of one gas has a single-valued P(V).
    .onePureIsotherm = true,
};

}  // namespace

int main() { return Mixture::Run("Didad11", didad11); }
