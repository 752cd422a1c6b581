// Didad12: molar volumes with excess molar volumes, pressures and
// temperatures of H2O-CO2 fluids above 144.7 MPa on the mixing model of
// Sterner and Bodnar (1991) over the water equation of Haar, Gallagher and
// Kell and the CO2 equation of Shmonov and Shmulovich.
#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SHMONOV.h"
#include "Equation_of_state/STERNER.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

// The program's row, for its range of temperature and pressure.
const Mixture::Program& This();

// The lower limit of the CO2 equation, MPa.
const double lowestMPa = 144.7;

// The procedure chosen in the menu, the last result of the pressure search
// and of the temperature search, and the pressure of the temperature search,
// for the line that explains a missing result. The two results are kept
// apart: after a temperature the dialogue evaluates pressures near the
// state, which are not the result of the procedure.
int procedure = 0;
double lastPressure = 0.0;
double lastTemperature = 0.0;
double lastPMPa = 0.0;

void Chosen(int methode) { procedure = methode; }

double Pressure(double* xgas, double TK, double Vcm)
{
    return lastPressure = Pressure_Sterner91(200.0, xgas, TK, Vcm);
}

double Temperature(double first, double* xgas, double PMPa, double Vcm)
{
    lastPMPa = PMPa;
    return lastTemperature = Temperature_Sterner91(first, xgas, PMPa, Vcm);
}

void Missing_Result()
{
    const bool temperatureAsked = procedure == 3;
    if ((temperatureAsked ? lastTemperature : lastPressure) > 0.0) return;
    if (!temperatureAsked)
        Console::Item(1) << "Warning: no pressure above 144.7 MPa, the lower limit of the CO2 equation,"
                            " gives this molar volume";
    else if (!(10.0 * lastPMPa > 10.0 * lowestMPa))
        Console::Item(1) << "Warning: no temperature, the pressure lies at or below 144.7 MPa,"
                            " the lower limit of the CO2 equation";
    else
        Console::Item(1) << "Warning: no temperature gives this molar volume at this pressure";
}

// Why the fluid has no molar volume at TK and PMPa.
void No_Volume(double* xgas, double TK, double PMPa)
{
    if (!(10.0 * PMPa > 10.0 * lowestMPa))
        Console::Item(1) << "Warning: no molar volume at or below 144.7 MPa, the lower limit of the CO2 equation";
    else if (xgas[1] != 0.0 && !(Volume_Shmonov(TK, PMPa) > 0.0))
        Console::Item(1) << "Warning: no molar volume, the CO2 equation has no volume at this state";
    else if (xgas[0] != 0.0 && Pressure_Haar84(TK, 10.0) > 0.0 && Pressure_Haar84(TK, 10.0) < PMPa)
        Console::Item(1) << "Warning: no molar volume, water would be denser than 10 cc/mol,"
                            " the limit of the H2O equation";
    else if (xgas[0] != 0.0 && !(Volume_H2O_Sterner91(TK, PMPa) > 0.0))
        Console::Item(1) << "Warning: no molar volume, the H2O equation has no liquid volume at this state";
    else
        Console::Item(1) << "Warning: no molar volume, the state lies outside the range of the equations";
}

// Procedure (1): the molar volume and density, and the excess molar volume
// against the pure fluids at the same temperature and pressure.
void Molar_Volume(double* bulk, bool comparing)
{
    const double TK = Mixture::AskTemperature(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Vexp = 0.0;
    if (comparing) Vexp = Mixture::AskVolume(1, "Experimental molar volume (cc/mol) = ");

    const double Vcm = Volume_Sterner91(bulk, TK, PMPa);
    const double x0 = bulk[1] * CO2.Mole_Weight + bulk[0] * H2O.Mole_Weight;
    const double Dens = Vcm > 0.0 ? x0 / Vcm : 0.0;
    Console::Item(1) << "Calculated Molar Volume = ";
    if (!(Vcm > 0.0)) {
        No_Volume(bulk, TK, PMPa);
        return;
    }
    Console::Item(0) << Vcm << " cc/mol (" << Dens << " g/cc)";
    if (comparing) {
        Console::Item(2) << "Deviation = " << (Vcm - Vexp) * 100.0 / Vcm << " %";
        Console::Item(1);
    }

    // The pure fluids as the mixture takes them (for water the liquid root,
    // not whichever root a search from one start volume reaches).
    double Vpure[2];
    Vpure[0] = Volume_H2O_Sterner91(TK, PMPa);
    Vpure[1] = Volume_Shmonov(TK, PMPa);
    const bool Vstop = !(Vpure[0] > 0.0) || !(Vpure[1] > 0.0);
    const double Videal = bulk[1] * Vpure[1] + bulk[0] * Vpure[0];
    const double Vex = Vcm - Videal;
    if (Vex != 0.0 && !Vstop)
        Console::Item(1) << "Excess Molar Volume = " << Vex << " cc/mol";
    else
        Console::Item(1) << "No calculation of excess molar volume";
    Mixture::Range_Warning(This(), 1, TK, PMPa);
}

bool Procedure(int methode, double* xgas, double* /*xsalt*/, bool comparing)
{
    if (methode != 1) return false;
    Molar_Volume(xgas, comparing);
    return true;
}

const Mixture::Program didad12{
    .programLine = "Program DIDAD12, version 06/02",
    .references = {"\tSterner SM, Bodnar RJ (1991) Am J Sci, 291:1-54"},
    .notes = {"\tpure CO2: Shmonov VM, Shmulovich KI (1974) Dokl Acad Sci, 217:206-209",
              "\tpure H2O: Haar L, Gallagher JS, Kell GS (1984) NBS/NRC Steam Tables"},
    .fluidSystem = {"\tH2O-CO2 (at pressures > 200 MPa)"},
    .fractionsHeader = "\tamount-of-substance fractions:",
    .gasCodes = {0, 1},
    .procedures = 3,
    .comparisonBelow = 4,
    .model = {.pressure = Pressure, .temperature = Temperature},
    .hooks = {.afterResult = Missing_Result, .afterMenu = Chosen, .procedure = Procedure},
    // Sterner and Bodnar measured H2O-CO2 fluids from 400 to 700 C and up to
    // 6 kbar; the banner puts the model above 200 MPa.
    .ranged = true,
    .range = {400.0, 700.0, 600.0, 200.0},
    .explainsMissingResult = true,
};

const Mixture::Program& This() { return didad12; }

}  // namespace

int main() { return Mixture::Run("Didad12", didad12); }
