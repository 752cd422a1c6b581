// Vaze2e: salinities of H2O-NaCl, H2O-CaCl2 and H2O-NaCl-CaCl2 solutions from the final
// melting of ice, hydrohalite or halite, and melting temperatures from salinities, on
// the liquidus surfaces of Naden (1996).

#include <cmath>
#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/NADEN.h"
#include "Tavins/Frames/AQUEOUS.h"

namespace {

using namespace Aqueous;

enum System { H2O_NaCl = 1, H2O_CaCl2, H2O_NaCl_CaCl2 };

#define DEG "\xB0" "C"

// Cotectic line of the phase pair i < j in H2O-NaCl-CaCl2: 1 ice + hydrohalite,
// 4 hydrohalite + halite; 0 for any other pair.
int Cotectic_Line(int i, int j)
{
    if (i == Ice && j == Hydrohalite) return 1;
    if (i == Hydrohalite && j == Halite) return 4;
    return 0;
}

// Stability limits of the liquidus surfaces, by fluid system and field: the
// temperatures at which the phase can be the last to melt.
const std::vector<Limit_Text> Stability = {
    {H2O_NaCl, Ice, "-21.2 to 0 " DEG, {-21.2, 0.0}},
    {H2O_CaCl2, Ice, "-50.4 to 0 " DEG, {-50.4, 0.0}},
    {H2O_NaCl_CaCl2, Ice, "-52.0 to 0 " DEG, {-52.0, 0.0}},
    {H2O_NaCl, Hydrohalite, "-21.2 to +0.1 " DEG, {-21.2, 0.1}},
    {H2O_NaCl_CaCl2, Hydrohalite, "-52.0 to +0.1 " DEG, {-52.0, 0.1}},
    {H2O_NaCl, Halite, "+0.1 to 500 " DEG, {0.1, 500.0}},
    {H2O_NaCl_CaCl2, Halite, "maximum 500 " DEG ", lower limit unknown", {-273.15, 500.0}},
};

// The temperatures of the cotectic lines 1 (ice + hydrohalite) and 4 (hydrohalite +
// halite) of H2O-NaCl-CaCl2.
Span Cotectic_Limits(int line)
{
    return line == 1 ? Span{-52.0, -21.2} : Span{-52.0, 0.1};
}
// The same in the totals of the two surfaces at an end of a line (mass%; 0.1 at
// -21.2 C for ice and hydrohalite in H2O-NaCl).
const double Surface_Scatter = 0.5;

const char* const No_Antarcticite = "The antarcticite field is not taken into account by Naden (1996)";

// A one-salt result on the liquidus of `field` at TK.
void One_Salt(int fluid, int field, double TK, double Wt_ratio, const char* unit)
{
    // Outside the field (and at or below absolute zero, where no liquid exists) the
    // surface gives no salinity of the solution, whatever value it returns there.
    const bool fits = Fits(Stability, fluid, field, TK);
    const double Wt1 = fits ? Weight_Naden(field, TK, Wt_ratio) : -1.0;
    const double Mol1 = fits ? Molality_Naden(field, TK, Wt_ratio) : 0.0;
    Salinity_Result(1, "\t", "", Wt1, unit, Mol1, fits);
}

// H2O-NaCl-CaCl2: cotectic composition at the lower melting temperature and the bulk
// composition at final melting of the other solid.
void Ternary(const Pass& pass)
{
    const Melting_Pair pair = Flagged_Pair(pass, Halite, Cotectic_Line);
    const int line = pair.line, field = pair.field;
    const double Tlow = pair.Tlow, Thigh = pair.Thigh;
    // The cotectic temperature must lie on its line and the final melting within the
    // field of the phase that melts last (neither exists at or below absolute zero).
    if (!Fits(Cotectic_Limits(line), Tlow) || !Fits(Stability, H2O_NaCl_CaCl2, field, Thigh)) {
        Console::Item(1) << "Error Calculation, temperature does not fit in chosen field";
        return;
    }

    double Rc, Wtc;
    if (pass.cotec == Exact) {
        Rc = Ratio_Cotectic_Exact_Naden(line, Tlow);
        Wtc = NaCl.Weight + CaCl2.Weight;   // the second surface of the line at Rc
        // Where the surfaces meet only beyond 0..1 the ratio is clamped to an end, at
        // which they still differ: no cotectic at that temperature.
        const int upper = line == 1 ? Hydrohalite : Halite, lower = upper - 1;
        const double gap = Weight_Naden(upper, Tlow, Rc) - Weight_Naden(lower, Tlow, Rc);
        if (std::fabs(gap) > Surface_Scatter) Wtc = 0.0;
    } else {
        Rc = Ratio_Cotectic_Naden(line, Tlow);
        Wtc = Weight_Naden(field, Tlow, Rc);
    }
    // A liquid with hydrohalite holds NaCl, and neither salt can be negative: a ratio
    // that is not above 0, or beyond 1, or no salt at all means that the two surfaces
    // do not meet at that temperature.
    if (!(Wtc > 0.0) || !(Rc > 0.0 && Rc <= 1.0)) {
        Console::Item(1) << "No solution!";
        return;
    }
    Cotectic_Composition(Tlow, Wtc, Rc, "\tCaCl2: ");

    double Ratio = Rc;
    if (field != Ice) {
        const double Rs = 1.0;
        double Wts = 100.0;   // halite
        if (field == Hydrohalite)
            Wts = 100.0 * NaCl.Mole_Weight / (2.0 * H2O.Mole_Weight + NaCl.Mole_Weight);   // NaCl.2H2O
        else
            Console::Item(1) << "\tanhydrous solvus ratio (fraction NaCl) = " << Rs;
        Ratio = Final_Ratio_Naden(field, Thigh, Rc, Wtc, Rs, Wts);
        // The lever-rule search returns 0 only when it failed (the solid holds NaCl).
        if (Ratio == 0.0) {
            Console::Item(2) << "No solution!";
            return;
        }
    }
    Weight_Naden(field, Thigh, Ratio);
    Molality_Naden(field, Thigh, Ratio);
    // A bulk composition with a negative amount of a salt is no solution.
    if (!(Ratio >= 0.0 && Ratio <= 1.0) || !(NaCl.Weight >= 0.0) || !(CaCl2.Weight >= 0.0)) {
        Console::Item(2) << "No solution!";
        return;
    }
    Console::Item(2) << "Final melting at " << Thigh - 273.15 << " " DEG ":";
    Console::Item(1);
    Salinity_Line(1, "\tNaCl: ", NaCl.Weight, NaCl.Molality);
    Salinity_Line(1, "\tCaCl2: ", CaCl2.Weight, CaCl2.Molality);
    Console::Item(1) << "\tMass ratio (fraction NaCl) = " << Ratio;
}

// Procedure 1: salinities from melting temperatures.
void Salinities(const Pass& pass)
{
    switch (pass.fluid) {
    case H2O_NaCl:
        for (int field = Ice; field <= Halite; ++field)
            if (pass.melt[field]) One_Salt(H2O_NaCl, field, pass.Tm[field], 1.0, " mass% NaCl (");
        break;
    case H2O_CaCl2:
        if (pass.melt[Ice]) One_Salt(H2O_CaCl2, Ice, pass.Tm[Ice], 0.0, " mass% CaCl2 (");
        if (pass.melt[Antarcticite]) Console::Item(1) << No_Antarcticite;
        break;
    case H2O_NaCl_CaCl2:
        if (pass.melt[Antarcticite])
            Console::Item(1) << No_Antarcticite;
        else
            Ternary(pass);
        break;
    default:
        break;
    }
}


// Procedure 2: the melting temperature of the last phase from the typed salinities.
void Melting(const Pass& pass)
{
    // Hydrohalite and halite are NaCl solids: a solution without NaCl forms neither.
    const bool solid = pass.field == Ice || NaCl.Weight > 0.0;
    const double TK = solid ? FPD_Naden(pass.field, NaCl.Weight, CaCl2.Weight) : 0.0;
    Temperature_Result(1, "\t", "Tm(ice) = ", TK, Fits(Stability, pass.fluid, pass.field, TK));
    Stability_Limits("\tStability limits: ", Stability, pass.fluid, pass.field);
}

Row Vaze2e_Row()
{
    const char* const oneHeading = "Final melting temperature available for (only 1 phase):";
    const std::vector<Line> none;
    const Salt_Prompt nacl = {&NaCl, "\tNaCl = "}, cacl2 = {&CaCl2, "\tCaCl2 = "};
    const char* const ice = "\t(1) Ice";
    const char* const hydrohalite = "\t(2) Hydrohalite";
    const char* const halite = "\t(3) Halite";
    const char* const antarcticite = "\t(-) Antarctacite not included";

    Row row;
    row.name = "Vaze2e";
    row.programLine = "Program Vaze2e, version 03/02";
    row.banner = {
        {2, "Program 2e for NaCl-CaCl2 bearing aqueous solutions at low temperatures:"},
        {2, "\tNaden (1996) PACROFI VI, Wisconsin, (abst) 97-98."},
        {2, "Calculations are based on purely empirical best-fits"},
        {1, "No fundamental thermodynamic modelling involved"},
    };
    row.systems = {
        {"\t(1)  H2O-NaCl", true, none, false, oneHeading, {Ice, Hydrohalite, Halite}, {}, nullptr,
         {nacl}, {ice, hydrohalite, halite}},
        {"\t(2)  H2O-CaCl2 (partly)", true, none, false, oneHeading, {Ice, Antarcticite}, {}, nullptr,
         {cacl2}, {ice, antarcticite}},
        {"\t(3)  H2O-NaCl-CaCl2 (partly)", false, none, true,
         "Final melting temperature available for (2 phases):", {Ice, Hydrohalite, Halite, Antarcticite},
         {}, nullptr, {nacl, cacl2}, {ice, hydrohalite, halite, antarcticite}},
    };
    row.refusesBelowList = true;
    row.cotecticMenu = {
        {1, "Cotectic lines in ternary systems:"},
        {2, "\t(1) Exact, intersection of fields"},
        {1, "\t(2) Best-fit from Naden et al. (1996)"},
    };
    row.limits = {
        {H2O_NaCl, {Ice}, {"\tLimits: 0 to -21.2 " DEG}},
        {H2O_NaCl, {Hydrohalite}, {"\tLimits: +0.1 to -21.2 " DEG}},
        {H2O_NaCl, {Halite}, {"\tLimits: +0.1 to 500 " DEG}},
        {H2O_CaCl2, {Ice}, {"\tLimits: 0 to -50.4 " DEG}},
        {H2O_CaCl2, {Antarcticite}, {"\tLimits: minimum -52.0 " DEG ", upper limit unknown"}},
        {H2O_NaCl_CaCl2, {Ice, Hydrohalite},
         {"\tLimits Cotectic line: -52 to -21.2 " DEG, "\tLimits Ice: -52.0 to 0 " DEG,
          "\tLimits Hydrohalite: -52 to +0.1 " DEG}},
        {H2O_NaCl_CaCl2, {Hydrohalite, Halite},
         {"\tLimits Cotectic line: aprox. -52 to +0.1 " DEG, "\tLimits Hydrohalite: -52 to +0.1 " DEG,
          "\tLimits Halite: maximum +500 " DEG ", lower limit unknown"}},
        {H2O_NaCl_CaCl2, {Ice, Antarcticite},
         {"\tLimits Cotectic line: aprox. -52 to -50.4 " DEG, "\tLimits Ice: -52 to 0.0 " DEG,
          "\tLimits Antarcticite: minimum -52 " DEG ", upper limit unknown"}},
    };
    row.ending = {3, true};
    row.Salinities = Salinities;
    row.Melting = Melting;
    return row;
}

}  // namespace

int main()
{
    static const Row row = Vaze2e_Row();
    return Aqueous::Run(row);
}
