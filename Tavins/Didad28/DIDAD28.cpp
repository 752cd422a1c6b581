// Didad28: properties of pure CO on Goodwin's equation of state. Volume,
// pressure and temperature come from the equation through the pure-fluid
// frame's procedures and stable-root search; the homogenisation conditions and
// the liquid-vapour split come straight from the model's saturation curves.

#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/GOODWIN.h"
#include "Tavins/Frames/PURE.h"

namespace {

// Goodwin's stated range (validity); answers that are no state are refused
// (checked) and the frame's procedures warn of failed searches and of results
// outside the range. Stable-root search from twice (gas) and half (liquid)
// the critical molar volume, 1000/10.85 cm3/mol.
const Pure::Row kDidad28 = {
    .name = "Didad28",
    .gasCode = 9,
    .programLine = "Program DIDAD28, version 09/02",
    .reference = "\tGoodwin RD (1985) J.Phys.Chem.Ref.Data, 14:849-932.",
    .range = {"\tTemperature: -205.15 to 726.85 \xB0" "C", "\tMaximum pressure: 100 MPa"},
    .fluid = "Calculation of properties of pure CO",
    .pointLines = {"\tCritical point CO = -140.3 \xB0" "C, 3.4935 MPa.",
                   "\tTriple point CO = -205.023 \xB0" "C, 0.01540 MPa."},
    .search = {.limitValue = 92.16589861751153, .gasStart = {2.0, 0.0}, .liquidStart = {0.5, 0.0},
               .gasOutStep = 6.0, .liquidOutStep = 1.0, .attempts = 30},
    .validity = {-205.15, 726.85, 100.0},
    .checked = true,
};

void Menu()
{
    Console::Item(2) << "\t(1) Molar volume (density) at selected P-T conditions";
    Console::Item(1) << "\t(2) Pressure at selected V-T conditions";
    Console::Item(1) << "\t(3) Temperature at selected P-V conditions";
    Console::Item(1) << "\t(4) Homogenisation conditions";
    Console::Item(1) << "\t(5) Liquid-Vapour equilibrium";
    Console::Item(1) << "\t(6) Exit";
}

// Liquid and vapour coexist on the saturation curves up to the critical point
// (132.85 K, -140.3 C), where the two volumes meet; above it the curves'
// extrapolations give a "liquid" thinner than the "vapour", or no volume at
// all, and close to 0 K the vapour curve has no volume. Why there is no
// saturation state at TK, or null where there is one.
const char* NoSaturation(double TK)
{
    if (TK > 132.85) return "the temperature lies above the critical point of CO (-140.3 \xB0" "C)";
    const double Vliq = VsatLiq_Goodwin(TK), Vvap = VsatVap_Goodwin(TK);
    if (!(Vliq > 0.0 && Vvap > Vliq)) return "the saturation curves of CO give no liquid and vapour at this temperature";
    return nullptr;
}

// Homogenisation on the saturation curves: the typed temperature gives the
// vapour pressure, the typed pressure the saturation temperature; the volume
// is that of the saturated liquid for mode 1 and of the saturated vapour
// otherwise (at the critical point the two meet). Where no saturation state
// exists (a temperature above the critical point, a pressure outside the
// vapour-pressure curve) "No solution" says why, instead of values that
// nothing has set.
void Homogenisation()
{
    double Th = 0.0, Ph = 0.0;
    const char* reason = nullptr;
    if (Pure::Ask_Homogenisation_Choice() == 0) {
        Th = Pure::Ask_Celsius(1, "\tHomogenisation temperature (\xB0" "Celsius) = ");
        Ph = Psat_Goodwin(Th);
        reason = NoSaturation(Th);
    } else {
        Ph = Pure::Ask_Homogenisation_Pressure();
        Th = TsatP_Goodwin(Ph);
        reason = Th > 0.0 ? nullptr
                          : "the pressure lies outside the vapour-pressure curve of CO (0.01540 to 3.4935 MPa)";
    }
    const int mode = Pure::Ask_Homogenisation_Mode();
    if (reason) {
        Console::Item(1) << "Homogenisation conditions:";
        Console::Item(2) << "No solution: " << reason;
        return;
    }
    const double Vh = mode == 1 ? VsatLiq_Goodwin(Th) : VsatVap_Goodwin(Th);
    Pure::Homogenisation_Lines(Th, Ph, Vh, Pure::Density_Of(Vh));
    Console::Range_Warning(1, kDidad28.validity, Th, Ph);
}

// Liquid-vapour split of a fluid of bulk molar volume Vbulk at Tlv: liquid and
// vapour on the saturation curves, the volume fraction of vapour from the
// lever rule, Frac = (Vbulk - Vliq) Vvap / ((Vvap - Vliq) Vbulk). The fluid
// splits only where Vliq <= Vbulk <= Vvap with Vliq < Vvap; elsewhere (beyond
// either saturated volume, at or above the critical point) no fraction
// exists, and a line says so instead of a number. Above the critical point
// there is no liquid and no vapour, and no saturation pressure.
void LiquidVapour()
{
    const double Vbulk = Pure::Ask_Bulk_Volume();
    const double Tmax = TsatV_Goodwin(Vbulk);
    if (Tmax > 0.0) {
        Console::Item(1) << "Maximum temperature = " << Tmax << " K (" << Tmax - 273.15 << "\xB0" "C)";
    } else {
        Console::Item(1) << "Maximum temperature = ";
        Console::Item(1) << "Warning: no maximum temperature, the bulk molar volume is denser than the saturated";
        Console::Item(1) << "liquid or thinner than the saturated vapour at the triple point: the fluid does not split";
    }
    const double Tlv = Pure::Ask_Celsius(2, "Temperature (\xB0" "C) = ");

    const double Plv = Psat_Goodwin(Tlv);
    const double Vliq = VsatLiq_Goodwin(Tlv);
    const double Vvap = VsatVap_Goodwin(Tlv);

    Console::Item(1) << "\tTemperature = " << Tlv << " K (" << Tlv - 273.15 << "\xB0" "C)";
    if (const char* reason = NoSaturation(Tlv)) {
        Console::Item(1) << "Warning: no liquid-vapour equilibrium, " << reason;
        return;
    }
    const bool splits = Vbulk >= Vliq && Vbulk <= Vvap;
    Console::Item(1) << "\tPressure = " << Plv << " MPa (" << 10.0 * Plv << " bar)";
    if (splits)
        Console::Item(1) << "\tVolume fraction vapour = "
                         << (Vbulk - Vliq) * Vvap / ((Vvap - Vliq) * Vbulk);
    else
        Console::Item(1) << "\tVolume fraction vapour: none, the bulk molar volume does not split"
                            " into liquid and vapour at this temperature";
    Console::Item(1) << "\tMolar volume liquid = " << Vliq << " cc/mol";
    Console::Item(1) << "\tMolar volume vapour = " << Vvap << " cc/mol";
    Console::Range_Warning(1, kDidad28.validity, Tlv, Plv);
}

void Dialogue()
{
    Pure::Banner_Head(kDidad28);
    Menu();
    const int methode = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
    const bool compare = methode >= 1 && methode <= 3 && Pure::Ask_Comparison();
    Pure::Rule();
    Pure::Volumetric_Procedure(methode, compare);
    if (methode == 4) Homogenisation();
    if (methode == 5) LiquidVapour();
    Pure::Closing();
}

}  // namespace

int main()
{
    Pure::Select({&kDidad28, {.Volume = Volume_Goodwin, .Pressure = Pressure_Goodwin,
                              .Temperature = Temperature_Goodwin}});
    return Console::Run("Didad28", Dialogue, Pure::Closing);
}
