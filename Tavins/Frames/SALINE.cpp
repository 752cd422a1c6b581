#include "Tavins/Frames/SALINE.h"

#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/AQUEOUS.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Saline {
namespace {

enum Choice { No_Salt = 1, Mass_Percent = 2, Molality = 3, Fractions = 4 };

const char* const choicePrompt = "\t\t\t\t\t\t\tchoose number: ";

// The salinity menu, asked again until the number is one of its four.
int Ask_Choice(const System& system)
{
    for (;;) {
        Console::Item(2) << "\t(1) No salt";
        Console::Item(1) << system.weightEntry;
        Console::Item(1) << system.molalityEntry;
        Console::Item(1) << "\t(4) Amount-of-substance fraction (total fluid system)";
        const int choice = Console::AskInteger(2, choicePrompt);
        if (choice >= No_Salt && choice <= Fractions) return choice;
        Console::Item(1) << "\t" << Console::NotAChoice(choice, No_Salt, Fractions);
    }
}

// The salinity of every salt in mass% or molality, kept in the salts'
// records, and the amount fractions of water and salts in the solution.
void Ask_Salinities(const System& system, Salinity& s)
{
    const bool weight = s.choice == Mass_Percent;
    const std::vector<std::string>& warning = weight ? system.weightWarning : system.molalityWarning;
    for (const std::string& line : warning) Console::Item(1) << line;
    Console::Item(2);
    double sum = 0.0;   // mol salt per kg H2O
    for (const SaltEntry& salt : system.salts) {
        Aqueous::Ask_Salinity(weight ? Aqueous::Mass_Percent : Aqueous::Molality, *salt.record,
                              salt.weightPrompt, salt.molalityPrompt);
        sum += salt.record->Molality;
    }
    const double nw = 1000.0 / H2O.Mole_Weight;   // mol H2O per kg
    s.xH2O = nw / (nw + sum);
    for (const SaltEntry& salt : system.salts) s.xsalt[salt.code] = salt.record->Molality / (nw + sum);
}

}  // namespace

bool Salinity::Salty() const
{
    for (double x : xsalt)
        if (x > 0.0) return true;
    return false;
}

void Composition(const System& system, Salinity& s, double* xgas, double* xsalt)
{
    Console::Item(2) << "Salinity aqueous solution";
    s = Salinity();
    s.choice = Ask_Choice(system);
    if (s.choice == Mass_Percent || s.choice == Molality) Ask_Salinities(system, s);

    for (int breaks = 1;; breaks = 2) {
        Console::Item(breaks) << "Fluid mixture:";
        double G = 0.0;   // the gases other than water
        for (std::size_t n = 0; n < system.gasCodes.size(); ++n) {
            const int i = system.gasCodes[n];
            xgas[i] = Console::AskNumber(n == 0 ? 2 : 0, Mixture::fractionPrompts[i]);
            G += xgas[i];
        }
        double S = G;     // the whole fluid
        if (s.choice == Mass_Percent || s.choice == Molality) {
            // What the gases leave is the aqueous solution.
            const double r = 1.0 - G;
            xgas[0] = r * s.xH2O;
            Console::Item(1) << "\tremaining fraction = " << r;
            Console::Item(2) << Mixture::fractionPrompts[0] << xgas[0];
            S += xgas[0];
            for (const SaltEntry& salt : system.salts) {
                const double x = s.xsalt[salt.code];
                xsalt[salt.code] = x > 0.0 ? r * x : 0.0;   // below 0 when r is
                if (x > 0.0 || system.listAbsentSalts)
                    Console::Item(1) << salt.fractionPrompt << xsalt[salt.code];
                S += xsalt[salt.code];
            }
            if (system.breakAfterShares) Console::Item(1);
        } else {
            xgas[0] = Console::AskNumber(0, Mixture::fractionPrompts[0]);
            S += xgas[0];
            for (const SaltEntry& salt : system.salts) {
                xsalt[salt.code] = 0.0;
                if (s.choice == Fractions) {
                    xsalt[salt.code] = s.xsalt[salt.code] = Console::AskNumber(0, salt.fractionPrompt);
                    S += xsalt[salt.code];
                }
            }
        }
        // A fraction below 0 (a gas typed so, or water and salts when the
        // gases exceed the whole fluid) is no fluid.
        bool negative = false;
        for (int i = 0; i < 10; ++i) negative = negative || xgas[i] < 0.0 || xsalt[i] < 0.0;
        const bool summed = S <= 1.000001 && S >= 0.999999;
        if (summed && !negative) return;
        if (!summed)
            Mixture::Sum_Error(S);
        else
            Console::Item(1) << "ERROR: fractions must lie between 0 and 1";
    }
}

}  // namespace Saline
