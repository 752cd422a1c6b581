// Vaze1e: salinities of H2O-NaCl, H2O-KCl, H2O-CaCl2, H2O-NaCl-KCl and H2O-NaCl-CaCl2
// solutions from the final melting of ice, hydrohalite, halite or sylvite, and melting
// temperatures from salinities, on the correlations of Virginia Polytechnic Institute.

#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/VIRGINIA.h"
#include "Tavins/Frames/AQUEOUS.h"

namespace {

using namespace Aqueous;

enum System { H2O_NaCl = 1, H2O_KCl, H2O_CaCl2, H2O_NaCl_KCl, H2O_NaCl_CaCl2 };

#define DEG "\xB0" "C"

// Stability limits of the correlations, by fluid system and field: the temperatures at
// which the phase can be the last to melt.
const std::vector<Limit_Text> Stability = {
    {H2O_NaCl, Ice, "-21.2 to 0 " DEG, {-21.2, 0.0}},
    {H2O_KCl, Ice, "-10.7 to 0 " DEG, {-10.7, 0.0}},
    {H2O_CaCl2, Ice, "-50.4 to 0 " DEG, {-50.4, 0.0}},
    {H2O_NaCl_KCl, Ice, "-22.9 to 0 " DEG, {-22.9, 0.0}},
    {H2O_NaCl_CaCl2, Ice, "-52.0 to 0 " DEG, {-52.0, 0.0}},
    {H2O_NaCl, Hydrohalite, "-21.2 to +0.1 " DEG, {-21.2, 0.1}},
    {H2O_NaCl_KCl, Hydrohalite, "-22.9 to +0.1 " DEG, {-22.9, 0.1}},
    {H2O_NaCl, Halite, "+0.1 to 801 " DEG, {0.1, 801.0}},
    {H2O_NaCl_KCl, Halite, "-2.3 to 801 " DEG, {-2.3, 801.0}},
    {H2O_KCl, Sylvite, "-10.7 to 770 " DEG, {-10.7, 770.0}},
    {H2O_NaCl_KCl, Sylvite, "-22.9 to 770 " DEG, {-22.9, 770.0}},
};

// Whether TK lies within the limits of `field` in the fluid system.
bool Field_Fits(int fluid, int field, double TK) { return Fits(Stability, fluid, field, TK); }

const char* const Temperature_Error = "Error Calculation, temperature does not fit in chosen field";

const char* const Density_Label = "\t\t\t\t\tDensity aqueous solution = ";

void Density_Line(double Dens) { Console::Item(1) << Density_Label << Dens << " g/cc at 25 " DEG; }

const char* const Hall = "Hall et al. (1987)\t";
const char* const Sterner = "Sterner et al. (1988)\t";
const char* const Oakes = "Oakes et al. (1990)\t";
const char* const Bodnar = "Bodnar (1993)\t\t";
const char* const Unit = " mass% (";

// H2O-NaCl and H2O-CaCl2 from the ice-melting temperature: Oakes et al. (1990) with the
// density of the solution.
void Oakes_Ice(double TK, double Wt_ratio, const char* salt, bool fits)
{
    const double Wt = Weight_Oakes90(TK, Wt_ratio);
    const double Mol = Molality_Oakes90(TK, Wt_ratio);
    const double Dens = Density_Oakes90(TK, Wt_ratio);
    Salinity_Result(1, Oakes, salt, Wt, Unit, Mol, fits);
    if (fits && Wt >= 0.0) Density_Line(Dens);
}

// One liquidus of Sterner et al. (1988) at TK for a one-salt solution. The halite fit
// passes 100 mass% at about 800.1 C (100.10 at 801 C); up to the melting point of NaCl,
// where the field ends, the liquid there is the molten salt, 100 mass%.
void Sterner_Line(int fluid, int field, double TK, double Wt_ratio, const char* salt)
{
    double Wt = Weight_Sterner88(field, TK, Wt_ratio);
    const double Mol = Molality_Sterner88(field, TK, Wt_ratio);
    const bool fits = Field_Fits(fluid, field, TK);
    if (fits && Wt > 100.0) Wt = 100.0;
    Salinity_Result(1, Sterner, salt, Wt, Unit, Mol, fits);
}

// H2O-NaCl-KCl: the cotectic liquid at Tlow (K) on `line`, exactly where the two
// liquidus surfaces of the line meet, or on the best-fit lines of Bodnar et al. (1989).
Cotectic_Liquid NaCl_KCl_Cotectic(int method, int line, int, double Tlow)
{
    if (method == Exact) {
        const double Rc = Ratio_Cotectic_Exact(line, Tlow);
        return {Rc, NaCl.Weight + KCl.Weight};   // the second liquidus of the line at Rc
    }
    const double Wtc = Wt_Cotectic_Bodnar89(line, Tlow);
    return {Ratio_Cotectic_Bodnar89(line, Wtc), Wtc};
}

// The anhydrous solid that melts last: the halite-sylvite solid solution on line 5, pure
// halite beside hydrohalite, pure sylvite beside ice or hydrohalite.
double NaCl_KCl_Solid(int line, int field, double Tlow)
{
    if (line == 5) return Ratio_Solvus_Bodnar89(field, Tlow);
    return line == 4 ? 1.0 : 0.0;
}

// The bulk salinities: the ice liquidus of Hall et al. (1987), the salt liquidus of
// Sterner et al. (1988).
double NaCl_KCl_Weight(int field, double TK, double ratio)
{
    return field == Ice ? Weight_Hall87(TK, ratio) : Weight_Sterner88(field, TK, ratio);
}
double NaCl_KCl_Molality(int field, double TK, double ratio)
{
    return field == Ice ? Molality_Hall87(TK, ratio) : Molality_Sterner88(field, TK, ratio);
}

// H2O-NaCl-CaCl2: the ice liquidus of Oakes et al. (1990) at a typed NaCl fraction.
void Ternary_NaCl_CaCl2(const Pass& pass)
{
    Console::Item(1) << "Only ice melting temperature is taken in to account.";
    const double Ratio = Console::AskNumber(2, "Mass fraction of NaCl of salts (>0.058) = ");
    const double T = pass.Tm[Ice];
    if (!Field_Fits(H2O_NaCl_CaCl2, Ice, T)) {
        Console::Item(1) << Temperature_Error;
        return;
    }
    Weight_Oakes90(T, Ratio);
    Molality_Oakes90(T, Ratio);
    const double Dens = Density_Oakes90(T, Ratio);
    if (NaCl.Weight > 0.0 && CaCl2.Weight > 0.0) {
        Salinity_Line(1, "Oakes et al. (1990)\tNaCl: ", NaCl.Weight, NaCl.Molality);
        Salinity_Line(1, "\t\t\tCaCl2: ", CaCl2.Weight, CaCl2.Molality);
        Density_Line(Dens);
    } else {
        Console::Item(1) << "No solution!";
    }
}

// Procedure 1: salinities from melting temperatures.
void Salinities(const Pass& pass)
{
    switch (pass.fluid) {
    case H2O_NaCl:
        if (pass.melt[Ice]) {
            const double T = pass.Tm[Ice];
            const double Wt1 = Weight_Bodnar93(T);
            const double Mol1 = Molality_Bodnar93(T);
            const double Wt2 = Weight_Hall87(T, 1.0);
            const double Mol2 = Molality_Hall87(T, 1.0);
            const bool fits = Field_Fits(H2O_NaCl, Ice, T);
            Salinity_Result(1, Hall, "NaCl: ", Wt2, Unit, Mol2, fits);
            Oakes_Ice(T, 1.0, "NaCl: ", fits);
            Salinity_Result(1, Bodnar, "NaCl: ", Wt1, Unit, Mol1, fits);
        }
        if (pass.melt[Hydrohalite])
            Sterner_Line(H2O_NaCl, Hydrohalite, pass.Tm[Hydrohalite], 1.0, "NaCl: ");
        if (pass.melt[Halite]) Sterner_Line(H2O_NaCl, Halite, pass.Tm[Halite], 1.0, "NaCl: ");
        break;
    case H2O_KCl:
        if (pass.melt[Ice]) {
            const double Wt = Weight_Hall87(pass.Tm[Ice], 0.0);
            const double Mol = Molality_Hall87(pass.Tm[Ice], 0.0);
            Salinity_Result(1, Hall, "KCl: ", Wt, Unit, Mol, Field_Fits(H2O_KCl, Ice, pass.Tm[Ice]));
        }
        if (pass.melt[Sylvite]) Sterner_Line(H2O_KCl, Sylvite, pass.Tm[Sylvite], 0.0, "KCl: ");
        break;
    case H2O_CaCl2:
        Oakes_Ice(pass.Tm[Ice], 0.0, "CaCl2: ", Field_Fits(H2O_CaCl2, Ice, pass.Tm[Ice]));
        break;
    case H2O_NaCl_CaCl2:
        Ternary_NaCl_CaCl2(pass);
        break;
    default:
        break;
    }
}

const char* const Limits_Label = "\t\t\tStability limits: ";

// A melting temperature of Sterner et al. (1988), or why there is none.
void Sterner_Melting(int field, const char* label, int fluid)
{
    const double TK = FPD_Sterner88(field, NaCl.Weight, KCl.Weight);
    Temperature_Result(1, Sterner, label, TK, Field_Fits(fluid, field, TK));
    Stability_Limits(Limits_Label, Stability, fluid, field);
}

// Procedure 2: melting temperatures from salinities.
void Melting(const Pass& pass)
{
    const int fluid = pass.fluid;
    switch (pass.field) {
    case Ice: {
        double Tm[3] = {0.0, 0.0, 0.0};
        bool oakes = false;
        // The NaCl mass% as typed: the search of FPD_Oakes90 overwrites the record.
        const double Wt_NaCl = NaCl.Weight;
        if (fluid == H2O_NaCl || fluid == H2O_KCl || fluid == H2O_NaCl_KCl)
            Tm[0] = FPD_Hall87(NaCl.Weight, KCl.Weight);
        if (fluid == H2O_NaCl || fluid == H2O_CaCl2 || fluid == H2O_NaCl_CaCl2) {
            Tm[1] = FPD_Oakes90(NaCl.Weight, CaCl2.Weight);
            oakes = true;
        }
        if (fluid == H2O_NaCl) Tm[2] = FPD_Bodnar93(Wt_NaCl);
        // Hall and Bodnar give a temperature for any salinity, the Oakes polynomial up
        // to its largest salinity; a temperature below the ice field (a salinity beyond
        // the eutectic) is no melting temperature of ice.
        const bool hall = fluid == H2O_NaCl || fluid == H2O_KCl || fluid == H2O_NaCl_KCl;
        if (hall) Temperature_Result(1, Hall, "Tm(ice) = ", Tm[0], Field_Fits(fluid, Ice, Tm[0]));
        if (oakes) Temperature_Result(1, Oakes, "Tm(ice) = ", Tm[1], Field_Fits(fluid, Ice, Tm[1]));
        if (fluid == H2O_NaCl)
            Temperature_Result(1, Bodnar, "Tm(ice) = ", Tm[2], Field_Fits(fluid, Ice, Tm[2]));
        Stability_Limits(Limits_Label, Stability, fluid, Ice);
        break;
    }
    case Hydrohalite:
    case Halite:
        if (fluid == H2O_NaCl || fluid == H2O_NaCl_KCl)
            Sterner_Melting(pass.field,
                            pass.field == Hydrohalite ? "Tm(hydrohalite) = "
                                                      : "Tm(halite) = ",
                            fluid);
        else if (fluid == H2O_NaCl_CaCl2)
            Console::Item(1) << (pass.field == Hydrohalite
                                     ? "The hydrohalite field is not taken into account by Oakes et al. (1990)"
                                     : "The halite field is not taken into account by Oakes et al. (1990)");
        break;
    case Sylvite:
        if (fluid == H2O_KCl || fluid == H2O_NaCl_KCl)
            Sterner_Melting(Sylvite, "Tm(sylvite) = ", fluid);
        break;
    case Antarcticite:
        Console::Item(1) << "The antarcticite field is not taken into account by Oakes et al. (1990)";
        break;
    default:
        break;
    }
}

const Field_Item Antarcticite_Item = {Antarcticite, "\t(5) Antarctacite"};

const Row Vaze1e = {
    .name = "Vaze1e",
    .programLine = "Program Vaze1e, version 07/01",
    .banner = {
        {2, "Program 1e for aqueous solutions at low temperatures:"},
        {2, "\tList of publications from Virginia Polytechnic Institute:"},
        {1, "\t(1) Hall et al. (1987) Econ. Geol., 83, 197-202"},
        {1, "\t(2) Sterner et al. (1988) Geochim. Cosmochim. Acta, 52, 989-1005"},
        {1, "\t(3) Bodnar et al. (1989) Comp. Geosc., 15, 19-41"},
        {1, "\t(4) Oakes et al. (1990) Geochim. Cosmochim. Acta, 54, 603-610"},
        {1, "\t(5) Bodnar (1993) Geochim. Cosmochim. Acta, 57, 683-684"},
        {2, "\tCalculations are based on purely empirical best-fits"},
        {1, "\tNo fundamental thermodynamic modelling involved"},
    },
    .systems = {
        {.menuItem = "\t(1)  H2O-NaCl", .oneSalt = true, .heading = One_Phase_Heading,
         .asked = {Ice, Hydrohalite, Halite},
         .salts = {NaCl_Prompt}, .fields = {Ice_Item, Hydrohalite_Item, Halite_Item}},
        {.menuItem = "\t(2)  H2O-KCl", .oneSalt = true, .heading = One_Phase_Heading,
         .asked = {Ice, Sylvite},
         .salts = {KCl_Prompt}, .fields = {Ice_Item, Sylvite_Item}},
        {.menuItem = "\t(3)  H2O-CaCl2 (partly)", .oneSalt = true,
         .notes = {{1, "WARNING!"}, {1, "Only the ice field has been described by Oakes et al. (1990)"}},
         .heading = "Final melting temperature available for ice:", .preset = {Ice},
         .salts = {CaCl2_Prompt}, .fields = {Ice_Item, Antarcticite_Item}},
        {.menuItem = "\t(4)  H2O-NaCl-KCl", .asksCotectic = true,
         .heading = "Final melting temperature available for (2 phases):",
         .asked = {Ice, Hydrohalite, Halite, Sylvite}, .ternary = true,
         .salts = {NaCl_Prompt, KCl_Prompt},
         .fields = {Ice_Item, Hydrohalite_Item, Halite_Item, Sylvite_Item}},
        {.menuItem = "\t(5)  H2O-NaCl-CaCl2 (partly)",
         .notes = {{1, "WARNING!"},
                   {1, "Cotectic lines are not given by Oakes et al. (1990). Only the ice field"},
                   {1, "has been described. The ratio of NaCl/CaCl2 cannot be determined from"},
                   {1, "final melting of the second phase."}},
         .heading = "Final melting temperature available for ice and hydrohalite:",
         .preset = {Ice, Hydrohalite}, .afterLimits = "\tTm(ice) should be higher than Tm(hydrohalite).",
         .salts = {NaCl_Prompt, CaCl2_Prompt},
         .fields = {Ice_Item, Hydrohalite_Item, Halite_Item, Antarcticite_Item}},
    },
    .cotecticMenu = {
        {1, "Cotectic lines in ternary systems:"},
        {2, "\t(1) Exact, intersections of fields"},
        {1, "\t(2) Best-fit from Bodnar et al. (1989)"},
    },
    .limits = {
        {H2O_NaCl, {Ice}, {"\tLimits: 0 to -21.2 " DEG}},
        {H2O_NaCl, {Hydrohalite}, {"\tLimits: +0.1 to -21.2 " DEG}},
        {H2O_NaCl, {Halite}, {"\tLimits: +0.1 to 801 " DEG}},
        {H2O_KCl, {Ice}, {"\tLimits: 0 to -10.7 " DEG}},
        {H2O_KCl, {Sylvite}, {"\tLimits: -10.7 to 770 " DEG}},
        {H2O_CaCl2, {Ice}, {"\tLimits: 0 to -50.4 " DEG}},
        {H2O_NaCl_KCl, {Ice, Sylvite},
         {"\tLimits Cotectic line: -10.7 to -22.9 " DEG, "\tLimits Ice: 0 to -22.9 " DEG,
          "\tLimits Sylvite: -22.9 to 770 " DEG}},
        {H2O_NaCl_KCl, {Ice, Hydrohalite},
         {"\tLimits cotectic line: -21.2 to -22.9 " DEG, "\tLimits Ice: 0 to -22.9 " DEG,
          "\tLimits Hydrohalite: -22.9 to +0.1 " DEG}},
        {H2O_NaCl_KCl, {Hydrohalite, Sylvite},
         {"\tLimits cotectic line: -22.9 to -2.3 " DEG, "\tLimits Hydrohalite: -22.9 to +0.1 " DEG,
          "\tLimits Sylvite: -22.9 to 770 " DEG}},
        {H2O_NaCl_KCl, {Hydrohalite, Halite},
         {"\tLimits cotectic line -2.3 to +0.1 " DEG, "\tLimits Hydrohalite: -22.9 to +0.1 " DEG,
          "\tLimits Halite: -2.3 to 801 " DEG}},
        {H2O_NaCl_KCl, {Halite, Sylvite},
         {"\tLimits cotectic line -2.3 to 490 " DEG, "\tLimits Halite: -2.3 to 801 " DEG,
          "\tLimits Sylvite: -22.9 to 770 " DEG}},
        {H2O_NaCl_CaCl2, {Ice, Hydrohalite},
         {"\tLimits Cotectic line: not determined (aprox. -52 to -21.2 " DEG ")",
          "\tLimits Ice: -52.0 to 0 " DEG,
          "\tLimits Hydrohalite: not determined (aprox. -52 to +0.1 " DEG ")"}},
    },
    .stability = &Stability,
    .ternary = {
        .highest = Sylvite,
        .lines = {{1, {-22.9, -21.2}}, {2, {-22.9, -10.7}}, {3, {-22.9, -2.3}}, {4, {-2.3, 0.1}},
                  {5, {-2.3, 490.0}}},
        .Cotectic = NaCl_KCl_Cotectic,
        .Solid_Ratio = NaCl_KCl_Solid,
        .Final_Ratio = Final_Ratio_Bodnar89,
        .Weight = NaCl_KCl_Weight,
        .Molality = NaCl_KCl_Molality,
        .other = &KCl,
        .otherLabel = "\tKCl: ",
        .iceSource = "\tHall et al. (1987)",
        .saltSource = "\tSterner et al. (1988)",
    },
    .Salinities = Salinities,
    .Melting = Melting,
};

}  // namespace

int main()
{
    return Aqueous::Run(Vaze1e);
}
