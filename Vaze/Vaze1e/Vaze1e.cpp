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

// Cotectic line of the phase pair i < j in H2O-NaCl-KCl: 1 ice + hydrohalite, 2 ice +
// sylvite, 3 hydrohalite + sylvite, 4 hydrohalite + halite, 5 halite + sylvite; 0 for
// any other pair.
int Cotectic_Line(int i, int j)
{
    if (i == Ice && j == Hydrohalite) return 1;
    if (i == Ice && j == Sylvite) return 2;
    if (i == Hydrohalite && j == Sylvite) return 3;
    if (i == Hydrohalite && j == Halite) return 4;
    if (i == Halite && j == Sylvite) return 5;
    return 0;
}

// Stability limits of the correlations, by fluid system and field: the temperatures at
// which the phase can be the last to melt.
const std::vector<Limit_Text> Ice_Limits = {
    {H2O_NaCl, 0, "-21.2 to 0 " DEG, {-21.2, 0.0}},
    {H2O_KCl, 0, "-10.7 to 0 " DEG, {-10.7, 0.0}},
    {H2O_CaCl2, 0, "-50.4 to 0 " DEG, {-50.4, 0.0}},
    {H2O_NaCl_KCl, 0, "-22.9 to 0 " DEG, {-22.9, 0.0}},
    {H2O_NaCl_CaCl2, 0, "-52.0 to 0 " DEG, {-52.0, 0.0}},
};
const std::vector<Limit_Text> Salt_Limits = {
    {H2O_NaCl, Hydrohalite, "-21.2 to +0.1 " DEG, {-21.2, 0.1}},
    {H2O_NaCl_KCl, Hydrohalite, "-22.9 to +0.1 " DEG, {-22.9, 0.1}},
    {H2O_NaCl, Halite, "+0.1 to 801 " DEG, {0.1, 801.0}},
    {H2O_NaCl_KCl, Halite, "-2.3 to 801 " DEG, {-2.3, 801.0}},
    {H2O_KCl, Sylvite, "-10.7 to 770 " DEG, {-10.7, 770.0}},
    {H2O_NaCl_KCl, Sylvite, "-22.9 to 770 " DEG, {-22.9, 770.0}},
};

// Whether TK lies within the limits of `field` in the fluid system.
bool Field_Fits(int fluid, int field, double TK)
{
    return Fits(field == Ice ? Ice_Limits : Salt_Limits, fluid, field, TK);
}

// The temperatures of the cotectic lines 1 to 5 of H2O-NaCl-KCl (index 0 unused).
const Span Cotectic_Limits[6] = {
    {0.0, 0.0}, {-22.9, -21.2}, {-22.9, -10.7}, {-22.9, -2.3}, {-2.3, 0.1}, {-2.3, 490.0},
};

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

// One liquidus of Sterner et al. (1988) at TK for a one-salt solution.
void Sterner_Line(int fluid, int field, double TK, double Wt_ratio, const char* salt)
{
    const double Wt = Weight_Sterner88(field, TK, Wt_ratio);
    const double Mol = Molality_Sterner88(field, TK, Wt_ratio);
    Salinity_Result(1, Sterner, salt, Wt, Unit, Mol, Field_Fits(fluid, field, TK));
}

// H2O-NaCl-KCl: cotectic composition at the lower melting temperature and the bulk
// composition at final melting of the other solid.
void Ternary_NaCl_KCl(const Pass& pass)
{
    const Melting_Pair pair = Flagged_Pair(pass, Sylvite, Cotectic_Line);
    const int line = pair.line, field = pair.field;
    const double Tlow = pair.Tlow, Thigh = pair.Thigh;
    // The cotectic temperature must lie on its line and the final melting within the
    // field of the phase that melts last (neither exists at or below absolute zero).
    if (!Fits(Cotectic_Limits[line], Tlow) || !Field_Fits(H2O_NaCl_KCl, field, Thigh)) {
        Console::Item(1) << Temperature_Error;
        return;
    }

    double Rc, Wtc;
    if (pass.cotec == Exact) {
        Rc = Ratio_Cotectic_Exact(line, Tlow);
        Wtc = NaCl.Weight + KCl.Weight;   // the second liquidus of the line at Rc
    } else {
        Wtc = Wt_Cotectic_Bodnar89(line, Tlow);
        Rc = Ratio_Cotectic_Bodnar89(line, Wtc);
    }
    // No salt in the cotectic liquid, a negative amount of either salt, or a liquid in
    // equilibrium with hydrohalite without NaCl: the two liquidus surfaces do not meet
    // at Tlow, so there is no cotectic composition.
    const bool hydrohalite = line == 1 || line == 3 || line == 4;
    if (!(Wtc > 0.0) || !(Rc >= 0.0 && Rc <= 1.0) || (hydrohalite && !(Rc > 0.0))) {
        Console::Item(1) << "No solution!";
        return;
    }
    Cotectic_Composition(Tlow, Wtc, Rc, "\tKCl: ");

    double Ratio;
    if (field == Ice) {
        Ratio = Rc;
        Weight_Hall87(Thigh, Ratio);
        Molality_Hall87(Thigh, Ratio);
    } else {
        double Rs, Wts;
        if (field == Hydrohalite) {
            // Salt content of NaCl.2H2O.
            Rs = 1.0;
            Wts = 100.0 * NaCl.Mole_Weight / (2.0 * H2O.Mole_Weight + NaCl.Mole_Weight);
        } else {
            // Anhydrous solid: the halite-sylvite solid solution, or pure halite or sylvite.
            Wts = 100.0;
            Rs = line == 5 ? Ratio_Solvus_Bodnar89(field, Tlow) : (line == 4 ? 1.0 : 0.0);
            Console::Item(1) << "\tanhydrous solvus ratio (fraction NaCl) = " << Rs;
        }
        Ratio = Final_Ratio_Bodnar89(field, Thigh, Rc, Wtc, Rs, Wts);
        // The lever-rule search returns 0 only when it failed (or for pure KCl).
        if (Ratio == 0.0 && !(Rc == 0.0 && Rs == 0.0)) {
            Console::Item(2) << "No solution!";
            return;
        }
        Weight_Sterner88(field, Thigh, Ratio);
        Molality_Sterner88(field, Thigh, Ratio);
    }
    // A bulk composition with a negative amount of a salt is no solution.
    if (!(Ratio >= 0.0 && Ratio <= 1.0) || !(NaCl.Weight >= 0.0) || !(KCl.Weight >= 0.0)) {
        Console::Item(2) << "No solution!";
        return;
    }
    Console::Item(2) << "Final melting at " << Thigh - 273.15 << " " DEG ":";
    Console::Item(1);
    Console::Item(1) << (Thigh == pass.Tm[Ice] ? "\tHall et al. (1987)" : "\tSterner et al. (1988)");
    Salinity_Line(1, "\tNaCl: ", NaCl.Weight, NaCl.Molality);
    Console::Item(1) << "\tMass ratio (fraction NaCl) = " << Ratio;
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
    case H2O_NaCl_KCl:
        Ternary_NaCl_KCl(pass);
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
    Stability_Limits(Limits_Label, Salt_Limits, fluid, field);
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
        Stability_Limits(Limits_Label, Ice_Limits, fluid, Ice);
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

Row Vaze1e_Row()
{
    const char* const oneHeading = "Final melting temperature available for (only 1 phase):";
    const std::vector<Line> none;
    const Salt_Prompt nacl = {&NaCl, "\tNaCl = "}, kcl = {&KCl, "\tKCl = "},
                      cacl2 = {&CaCl2, "\tCaCl2 = "};
    const char* const ice = "\t(1) Ice";
    const char* const hydrohalite = "\t(2) Hydrohalite";
    const char* const halite = "\t(3) Halite";
    const char* const sylvite = "\t(4) Sylvite";
    const char* const antarcticite = "\t(5) Antarctacite";
    const std::vector<Line> warning = {{1, "WARNING!"}};

    Row row;
    row.name = "Vaze1e";
    row.programLine = "Program Vaze1e, version 07/01";
    row.banner = {
        {2, "Program 1e for aqueous solutions at low temperatures:"},
        {2, "\tList of publications from Virginia Polytechnic Institute:"},
        {1, "\t(1) Hall et al. (1987) Econ. Geol., 83, 197-202"},
        {1, "\t(2) Sterner et al. (1988) Geochim. Cosmochim. Acta, 52, 989-1005"},
        {1, "\t(3) Bodnar et al. (1989) Comp. Geosc., 15, 19-41"},
        {1, "\t(4) Oakes et al. (1990) Geochim. Cosmochim. Acta, 54, 603-610"},
        {1, "\t(5) Bodnar (1993) Geochim. Cosmochim. Acta, 57, 683-684"},
        {2, "\tCalculations are based on purely empirical best-fits"},
        {1, "\tNo fundamental thermodynamic modelling involved"},
    };
    row.systems = {
        {"\t(1)  H2O-NaCl", true, none, false, oneHeading, {Ice, Hydrohalite, Halite}, {}, nullptr,
         {nacl}, {ice, hydrohalite, halite}},
        {"\t(2)  H2O-KCl", true, none, false, oneHeading, {Ice, Sylvite}, {}, nullptr,
         {kcl}, {ice, sylvite}},
        {"\t(3)  H2O-CaCl2 (partly)", true,
         {{1, "WARNING!"}, {1, "Only the ice field has been described by Oakes et al. (1990)"}}, false,
         "Final melting temperature available for ice:", {}, {Ice}, nullptr,
         {cacl2}, {ice, antarcticite}},
        {"\t(4)  H2O-NaCl-KCl", false, none, true, "Final melting temperature available for (2 phases):",
         {Ice, Hydrohalite, Halite, Sylvite}, {}, nullptr,
         {nacl, kcl}, {ice, hydrohalite, halite, sylvite}},
        {"\t(5)  H2O-NaCl-CaCl2 (partly)", false,
         {{1, "WARNING!"},
          {1, "Cotectic lines are not given by Oakes et al. (1990). Only the ice field"},
          {1, "has been described. The ratio of NaCl/CaCl2 cannot be determined from"},
          {1, "final melting of the second phase."}},
         false, "Final melting temperature available for ice and hydrohalite:", {}, {Ice, Hydrohalite},
         "\tTm(ice) should be higher than Tm(hydrohalite).",
         {nacl, cacl2}, {ice, hydrohalite, halite, antarcticite}},
    };
    row.outside = {"", true, none, false, oneHeading, {Ice}, {}, nullptr, {}, {ice}};
    row.cotecticMenu = {
        {1, "Cotectic lines in ternary systems:"},
        {2, "\t(1) Exact, intersections of fields"},
        {1, "\t(2) Best-fit from Bodnar et al. (1989)"},
    };
    row.limits = {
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
    };
    row.ending = {3, true};
    row.Salinities = Salinities;
    row.Melting = Melting;
    return row;
}

}  // namespace

int main()
{
    static const Row row = Vaze1e_Row();
    return Aqueous::Run(row);
}
