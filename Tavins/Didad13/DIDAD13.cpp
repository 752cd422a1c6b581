// Didad13: molar volume, pressure and temperature of pure CO2 at high pressure
// on the closed-form equation of Shmonov and Shmulovich. Pressure and
// temperature run through the pure-fluid frame's procedures; the molar volume
// is the equation's single closed-form value.

#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/SHMONOV.h"
#include "Tavins/Frames/PURE.h"

namespace {

const Pure::Row& Didad13()
{
    static const Pure::Row row = [] {
        Pure::Row r{};
        r.name = "Didad13";
        r.gasCode = 1;
        r.programLine = "Program DIDAD13, version 06/02";
        r.packageLine = "ROZIZI: package of computer programs for fluid studies";
        r.reference = "\tShmonov VM, Shmolovich KI (1974) Dokl Acad Sci USSR, 217:206-209.";
        r.rangeAfterReference = true;
        r.range = {"\t temperature limits: 100 - 1000 \xB0" "C", "\t pressure limits : 200 - 1000 MPa"};
        r.fluid = "Calculations of PVT properties of pure CO2";
        r.retry = "Please answer wih 'y' or 'n'";
        // Supercritical CO2 only: the closed form's bends near its lower pressure
        // limit are no liquid-vapour field, and its pressure, itself a search on
        // the volume, gives no slope to test stability by.
        r.liquidVapourField = false;
        return r;
    }();
    return row;
}

// The frame's model calls: the pressure search starts from 200 MPa, the
// temperature needs no start.
double Pressure(double TK, double Vcm) { return Pressure_Shmonov(200.0, TK, Vcm); }
double Temperature(double /*first*/, double PMPa, double Vcm) { return Temperature_Shmonov(PMPa, Vcm); }

// Procedure (1): the one volume of the closed form. Where it gives none (at or
// below 144.7 MPa, or just above it where the closed form has left its
// physical branch), the volume and density print as 0 and a warning follows.
void MolarVolume(bool compare)
{
    const double TK = Pure::Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Vexp = 0.0;
    if (compare) Vexp = Console::AskNumber(1, "Experimental molar volume (cc/mol) = ");

    const double Vcm = Volume_Shmonov(TK, PMPa);
    Console::Item(1) << "Calculated Molar Volume = " << Vcm << " cc/mol (" << Pure::Density_Of(Vcm)
                     << " g/cc)";
    if (Vcm > 0.0) {
        if (compare) Pure::Deviation(Vcm, Vexp, true);
    } else {
        Console::Item(1) << "Warning: no molar volume, the state lies outside the range of the equation";
    }
}

void Dialogue()
{
    Pure::Banner_Head(Didad13());
    Console::Item(2) << "\t(1) Molar volume (density) at selected P-T conditions";
    Console::Item(1) << "\t(2) Pressure at selected V-T conditions";
    Console::Item(1) << "\t(3) Temperature at selected P-V conditions";
    Console::Item(1) << "\t(4) Exit";
    const int methode = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
    // The question comes for every number below 4, those that name no procedure too.
    const bool compare = methode < 4 && Pure::Ask_Comparison();
    Pure::Rule();
    if (methode == 1)
        MolarVolume(compare);
    else
        Pure::Volumetric_Procedure(methode, compare);
    Pure::Closing();
}

}  // namespace

int main()
{
    Pure::Model model;
    model.Pressure = Pressure;
    model.Temperature = Temperature;
    Pure::Select(Pure::Program{&Didad13(), model});
    return Console::Run("Didad13", Dialogue, Pure::Closing);
}
