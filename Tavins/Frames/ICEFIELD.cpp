// Dialogue of the ice-field salinity programs.

#include "Tavins/Frames/ICEFIELD.h"

#include "Console/CONSOLE.h"

namespace Ice_Field {

namespace {

using namespace Aqueous;

const Ending Ice_Ending = {2, false};

// The running program's row: Run sets it before the dialogue starts, because Dialogue takes no
// arguments and reads the row only through this pointer.
const Row* active = nullptr;

// Procedure 1: salinity from the ice-melting temperature.
void Salinity_From_Ice(const System& system)
{
    Console::Item(2) << Rule;
    Console::Item(1) << "Limitation: only the ice-field is taken into account";
    Console::Item(1);
    if (system.limit) Console::Item(1) << system.limit;
    Console::Item(2) << "Final melting temperature: ";
    // The typed Celsius value is passed on in kelvin, e.g. -2.5 °C becomes 270.65 K.
    const double TK = Console::AskNumber(2, "\tIce (\xB0" "C) = ") + 273.15;
    if (system.Questions) system.Questions(TK);
    Result_Heading();
    if (system.Results) {
        system.Results(TK);
    } else if (system.Weight) {
        // Outside the ice field (and at or below absolute zero, where no liquid
        // exists) the fit gives no salinity of the solution, whatever value it returns.
        const bool fits = Fits(system.ice, TK);
        // Weight and Molality are called only inside the ice field; otherwise fixed values go to
        // Salinity_Result together with fits false.
        const double Wt = fits ? system.Weight(TK) : -1.0;
        const double Mol = fits ? system.Molality(TK) : 0.0;
        Salinity_Result(1, "\t", "", Wt, system.unit, Mol, fits);
    }
}

// Procedure 2: ice-melting temperature from the salinity.
void Ice_From_Salinity(const Row& row, const System& system)
{
    // The unit is asked once, so every salt of the system is prompted in that same unit.
    const int unit = Salinity_Unit();
    bool first = true;
    for (const Salt_Prompt& s : system.salts) {
        // The row's line breaks come only before the first salt's prompt.
        if (first) Console::Item(row.saltBreaks);
        first = false;
        Ask_Salinity(unit, *s.salt, s.weightPrompt, s.molalityPrompt);
    }
    Result_Heading();
    // Without a Melting function TK stays 0 K, and Fits judges it like any other temperature.
    const double TK = system.Melting ? system.Melting() : 0.0;
    Temperature_Result(1, "\t", "Tm(ice) = ", TK, Fits(system.ice, TK));
    std::ostream& out = Console::Item(2) << "\tStability limits: ";
    if (system.stability) out << system.stability;
}

void Dialogue()
{
    const Row& row = *active;
    Banner(row.programLine, row.banner);
    // Stays 1 for a fixed system, so systems[0] is used; menu item k picks systems[k - 1].
    int fluid = 1;
    int methode;
    if (row.fixedSystem) {
        Console::Item(2) << row.fixedSystem;
        methode = Procedure(2);
    } else {
        std::vector<const char*> items;
        for (const System& system : row.systems) items.push_back(system.menuItem);
        fluid = Fluid_System(1, items);
        methode = Procedure(1);
    }
    const System& system = row.systems[fluid - 1];
    // Any other procedure number skips both calculations and goes straight to the closing lines.
    if (methode == 1)
        Salinity_From_Ice(system);
    else if (methode == 2)
        Ice_From_Salinity(row, system);
    Closing(Ice_Ending);
}

}  // namespace

int Run(const Row& row)
{
    // Set before Aqueous::Run, which is handed Dialogue to call.
    active = &row;
    return Aqueous::Run(row.name, Ice_Ending, Dialogue);
}

}  // namespace Ice_Field
