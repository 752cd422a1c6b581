// Vaze3e: salinities of H2O-NaCl, H2O-MgCl2 and H2O-NaCl-MgCl2 solutions from the
// ice-melting temperature (in the ternary system with the melting temperature of the
// salt hydrate at the cotectic), and ice-melting temperatures from salinities, on the
// correlations of Dubois and Marignac (1997).

#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/DUBOIS.h"
#include "Tavins/Frames/ICEFIELD.h"

namespace {

using namespace Aqueous;

#define DEG "\xB0" "C"

// Cotectic lines of the ice field: ice + hydrohalite and ice + MgCl2.12H2O.
enum Line_Code { Ice_Hydrohalite = 1, Ice_MgCl2_Hydrate = 6 };

// The salt hydrate that melts at the cotectic of H2O-NaCl-MgCl2: its cotectic line and
// melting temperature (K).
int line = 0;
double Tcotectic = 0.0;

// The ice field of H2O-NaCl-MgCl2, and the cotectic lines of ice with hydrohalite and
// with MgCl2.12H2O, as the program prints them.
const Span Ternary_Ice = {-35.24, 0.0};
const Span Hydrohalite_Cotectic = {-35.24, -21.2};
const Span MgCl2_Hydrate_Cotectic = {-35.24, -33.02};

// Asks the hydrate and its melting temperature until that lies at or below the
// ice-melting temperature (the hydrate melts at the cotectic, before the ice).
void Hydrate_Questions(double TKice)
{
    Console::Item(1) << "Salt hydrate melting at cotectic temperature";
    Console::Item(2) << "\t(1) hydrohalite, between -35.24 and -21.2 (" DEG ")";
    Console::Item(1) << "\t(2) MgCl.12H2O, between -35.24 and -33.02 (" DEG ")";
    const int hydrate = Console::AskChoice(2, Menu_Prompt, 1, 2);
    line = hydrate == 1 ? Ice_Hydrohalite : Ice_MgCl2_Hydrate;
    const char* const prompt = hydrate == 1 ? "\tHydrohalite (" DEG ") = " : "\tMgCl.12H2O (" DEG ") = ";
    for (;;) {
        Console::Item(1) << "Final melting temperature:";
        Tcotectic = Console::AskNumber(2, prompt) + 273.15;
        if (!(Tcotectic > TKice)) return;
        Console::Item(2) << "Error: Tm(hydrate) must be lower than Tm(ice)";
        Console::Item(1);
    }
}

// H2O-NaCl-MgCl2: the NaCl fraction of the salts from the cotectic line at the hydrate's
// melting temperature, then the salinities on the ice liquidus at final melting.
void Ternary_Results(double TKice)
{
    // A hydrate melting outside its cotectic line, or ice outside the ice field, gives no
    // composition (this also refuses temperatures at or below absolute zero).
    const Span& cotectic = line == Ice_Hydrohalite ? Hydrohalite_Cotectic : MgCl2_Hydrate_Cotectic;
    if (!Fits(cotectic, Tcotectic) || !Fits(Ternary_Ice, TKice)) {
        Console::Item(1) << "\tError Calculation, temperature does not fit in chosen field";
        return;
    }
    const double Ratio = Ratio_Cotectic_Dubois(line, Tcotectic);
    // The fitted line leaves 0..1 near its ends: a liquid with a negative amount of one
    // salt is no cotectic liquid.
    if (!(Ratio >= 0.0 && Ratio <= 1.0)) {
        Console::Item(1) << "No solution!";
        return;
    }
    Weight_Dubois(TKice, Ratio);
    Molality_Dubois(TKice, Ratio);
    Console::Item(1) << "Cotectic melting " << Tcotectic - 273.15 << " " DEG ":";
    Console::Item(1);
    Console::Item(1) << "\tRelative mass ratio (fraction NaCl) = " << Ratio;
    Console::Item(2) << "Final melting at " << TKice - 273.15 << " " DEG ":";
    Console::Item(1);
    Salinity_Line(1, "\tNaCl: ", NaCl.Weight, NaCl.Molality);
    Salinity_Line(1, "\tMgCl2: ", MgCl2.Weight, MgCl2.Molality);
}

double Ice_Melting() { return FPD_Dubois(NaCl.Molality, MgCl2.Molality); }

// The ice liquidus at one NaCl fraction of the salts: 1 for H2O-NaCl, 0 for H2O-MgCl2.
template <int ratio>
double Weight(double TK) { return Weight_Dubois(TK, ratio); }
template <int ratio>
double Molality(double TK) { return Molality_Dubois(TK, ratio); }

const Ice_Field::Salt_Prompt Sodium = {&NaCl, "\tmass% NaCl = ", "\tm(NaCl) = "};
const Ice_Field::Salt_Prompt Magnesium = {&MgCl2, "\tmass% MgCl2 = ", "\tm(MgCl2) = "};

const Ice_Field::Row Vaze3e = {
    .name = "Vaze3e",
    .programLine = "Program Vaze3e, version 03/02",
    .banner = {
        {2, "Program 3e for NaCl-MgCl2 bearing aqueous solutions at low temperatures:"},
        {2, "\tDubois & Marignac (1997) Economic Geology, 92, 114-119."},
        {1, "\tCotectic lines from Zodezu (pers comm)."},
        {2, "Calculations are based on purely empirical best-fits"},
        {1, "No fundamental thermodynamic modelling involved"},
    },
    .systems = {
        {.menuItem = "\t(1)  H2O-NaCl (partly)",
         .limit = "\tTemperature limit of ice melting: 0 to -21.2 " DEG,
         .unit = " mass% NaCl (",
         .Weight = Weight<1>,
         .Molality = Molality<1>,
         .salts = {Sodium},
         .Melting = Ice_Melting,
         .stability = "-21.2 to 0 " DEG,
         .ice = {-21.2, 0.0}},
        {.menuItem = "\t(2)  H2O-MgCl2 (partly)",
         .limit = "\tTemperature limit of ice melting: 0 to -33.02 " DEG,
         .unit = " mass% MgCl2 (",
         .Weight = Weight<0>,
         .Molality = Molality<0>,
         .salts = {Magnesium},
         .Melting = Ice_Melting,
         .stability = "-33.02 to 0 " DEG,
         .ice = {-33.02, 0.0}},
        {.menuItem = "\t(3)  H2O-NaCl-MgCl2 (partly)",
         .limit = "\tTemperature limit of ice melting: 0 to -35.24 " DEG,
         .Questions = Hydrate_Questions,
         .Results = Ternary_Results,
         .salts = {Sodium, Magnesium},
         .Melting = Ice_Melting,
         .stability = "-35.24 to 0 " DEG,
         .ice = Ternary_Ice},
    },
    .saltBreaks = 0,
};

}  // namespace

int main()
{
    return Ice_Field::Run(Vaze3e);
}
