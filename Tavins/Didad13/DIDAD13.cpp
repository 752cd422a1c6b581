// Didad13: molar volume, pressure and temperature of pure CO2 at high pressure
// on the closed-form equation of Shmonov and Shmulovich, with the pure-fluid
// frame's banner, comparison question and closing lines. Each result is
// followed by a warning where the equation gives none, or where the state
// lies outside the equation's range.

#include <cmath>
#include <ostream>
#include <sstream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/SHMONOV.h"
#include "Tavins/Frames/PURE.h"

namespace {

// Supercritical CO2 only (liquidVapourField false): the closed form's bends
// near its lower pressure limit are no liquid-vapour field, and its pressure,
// itself a search on the volume, gives no slope to test stability by.
// Temperatures at or below -273.15 C are refused by the frame (checked).
const Pure::Row kDidad13 = {
    .name = "Didad13",
    .gasCode = 1,
    .programLine = "Program DIDAD13, version 06/02",
    .packageLine = "ROZIZI: package of computer programs for fluid studies",
    .reference = "\tShmonov VM, Shmolovich KI (1974) Dokl Acad Sci USSR, 217:206-209.",
    .rangeAfterReference = true,
    .range = {"\t temperature limits: 100 - 1000 \xB0" "C", "\t pressure limits : 200 - 1000 MPa"},
    .fluid = "Calculations of PVT properties of pure CO2",
    .liquidVapourField = false,
    .checked = true,
};

// The equation's range as its banner states it: 100 to 1000 C, 200 to 1000
// MPa.
const Console::Range kRange = {100.0, 1000.0, 1000.0, 200.0};

// After a result at TK and PMPa outside the range, the range warning.
void RangeWarning(double TK, double PMPa)
{
    Console::Range_Warning(1, kRange, TK, PMPa);
}

// A value that is no state is refused as the console refuses a token that is
// no number, and the question is asked again.
void Refuse(double value, const char* what)
{
    std::ostringstream token;
    token << value;
    Console::RefuseToken(token.str(), what);
}

double AskVolume(int breaks, const char* prompt)
{
    double Vcm = Console::AskNumber(breaks, prompt);
    while (!(Vcm > 0.0)) {
        Refuse(Vcm, "a molar volume above 0 cc/mol");
        Vcm = Console::AskNumber(1, prompt);
    }
    return Vcm;
}

// Procedure (1): the one volume of the closed form. Where it gives none (at or
// below 144.7 MPa, or just above it where the closed form has left its
// physical branch), the volume and density print as 0 and a warning follows.
void MolarVolume(bool compare)
{
    const double TK = Pure::Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Vexp = 0.0;
    if (compare) Vexp = AskVolume(1, "Experimental molar volume (cc/mol) = ");

    const double Vcm = Volume_Shmonov(TK, PMPa);
    Console::Item(1) << "Calculated Molar Volume = " << Vcm << " cc/mol (" << Pure::Density_Of(Vcm)
                     << " g/cc)";
    if (Vcm > 0.0) {
        RangeWarning(TK, PMPa);
        if (compare) Pure::Deviation(Vcm, Vexp, true);
    } else {
        Console::Item(1) << "Warning: no molar volume, the state lies outside the range of the equation";
    }
}

// Procedure (2): the pressure at which the closed form gives the typed volume
// back. A volume above the largest the equation reaches at that temperature
// (39.5 cm3/mol at 100 C) has none.
void PressureProcedure(bool compare)
{
    const double TK = Pure::Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double Vcm = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Pexp = 0.0;
    if (compare) Pexp = Console::AskNumber(1, "Experimental Pressure (MPa) = ");

    const double PMPa = Pressure_Shmonov(200.0, TK, Vcm);
    Console::Item(1) << "Calculated Pressure = " << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    if (PMPa > 0.0) {
        RangeWarning(TK, PMPa);
        if (compare) Pure::Deviation(PMPa, Pexp, false);
    } else {
        Console::Item(1) << "Warning: no pressure, the state lies outside the range of the equation";
    }
}

// Procedure (3): the temperature from the closed form's exact inverse.
void TemperatureProcedure(bool compare)
{
    const double PMPa = Console::AskNumber(1, "Pressure (MPa) = ");
    const double Vcm = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Texp = 0.0;
    if (compare) Texp = Pure::Ask_Celsius(1, "Experimental Temperature (\xB0" "Celsius) = ");

    const double TK = Temperature_Shmonov(PMPa, Vcm);
    Console::Item(1) << "Calculated Temperature = " << TK << " K";
    if (TK > 0.0) {
        Console::Item(0) << " (" << TK - 273.15 << " \xB0" "C)";
        RangeWarning(TK, PMPa);
        if (compare) Pure::Deviation(TK, Texp, false);
    } else {
        Console::Item(1) << "Warning: no temperature, the state lies outside the range of the equation";
    }
}

void Dialogue()
{
    Pure::Banner_Head(kDidad13);
    Console::Item(2) << "\t(1) Molar volume (density) at selected P-T conditions";
    Console::Item(1) << "\t(2) Pressure at selected V-T conditions";
    Console::Item(1) << "\t(3) Temperature at selected P-V conditions";
    Console::Item(1) << "\t(4) Exit";
    const int methode = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
    // The question comes for every number below 4, those that name no procedure too.
    const bool compare = methode < 4 && Pure::Ask_Comparison();
    Pure::Rule();
    if (methode == 1) MolarVolume(compare);
    if (methode == 2) PressureProcedure(compare);
    if (methode == 3) TemperatureProcedure(compare);
    Pure::Closing();
}

}  // namespace

int main()
{
    Pure::Select({&kDidad13, Pure::Model{}});
    return Console::Run("Didad13", Dialogue, Pure::Closing);
}
