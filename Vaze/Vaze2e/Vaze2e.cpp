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

// The scatter of the liquidus surfaces in their totals at an end of a cotectic line
// (mass%; 0.1 at -21.2 C for ice and hydrohalite in H2O-NaCl).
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

// H2O-NaCl-CaCl2: the cotectic liquid at Tlow (K) on `line`, where the two liquidus
// surfaces of the line meet, or on Naden's best-fit line (the surface of `field`, the
// phase that melts last, at the fitted ratio).
Cotectic_Liquid NaCl_CaCl2_Cotectic(int method, int line, int field, double Tlow)
{
    if (method != Exact) {
        const double Rc = Ratio_Cotectic_Naden(line, Tlow);
        return {Rc, Weight_Naden(field, Tlow, Rc)};
    }
    const double Rc = Ratio_Cotectic_Exact_Naden(line, Tlow);
    double Wtc = NaCl.Weight + CaCl2.Weight;   // the second surface of the line at Rc
    // Where the surfaces meet only beyond 0..1 the ratio is clamped to an end, at which
    // they still differ: no cotectic at that temperature.
    const int upper = line == 1 ? Hydrohalite : Halite, lower = upper - 1;
    const double gap = Weight_Naden(upper, Tlow, Rc) - Weight_Naden(lower, Tlow, Rc);
    if (std::fabs(gap) > Surface_Scatter) Wtc = 0.0;
    return {Rc, Wtc};
}

// The anhydrous solid that melts last beside hydrohalite: pure halite.
double Pure_Halite(int, int, double) { return 1.0; }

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

// Antarcticite has no liquidus surface here: the item names no number to choose.
const Field_Item Antarcticite_Item = {0, "\t(-) Antarctacite not included"};

const Row Vaze2e = {
    .name = "Vaze2e",
    .programLine = "Program Vaze2e, version 03/02",
    .banner = {
        {2, "Program 2e for NaCl-CaCl2 bearing aqueous solutions at low temperatures:"},
        {2, "\tNaden (1996) PACROFI VI, Wisconsin, (abst) 97-98."},
        {2, "Calculations are based on purely empirical best-fits"},
        {1, "No fundamental thermodynamic modelling involved"},
    },
    .systems = {
        {.menuItem = "\t(1)  H2O-NaCl", .oneSalt = true, .heading = One_Phase_Heading,
         .asked = {Ice, Hydrohalite, Halite},
         .salts = {NaCl_Prompt}, .fields = {Ice_Item, Hydrohalite_Item, Halite_Item}},
        {.menuItem = "\t(2)  H2O-CaCl2 (partly)", .oneSalt = true, .heading = One_Phase_Heading,
         .asked = {Ice, Antarcticite},
         .salts = {CaCl2_Prompt}, .fields = {Ice_Item, Antarcticite_Item}},
        {.menuItem = "\t(3)  H2O-NaCl-CaCl2 (partly)", .asksCotectic = true,
         .heading = "Final melting temperature available for (2 phases):",
         .asked = {Ice, Hydrohalite, Halite, Antarcticite}, .ternary = true,
         .salts = {NaCl_Prompt, CaCl2_Prompt},
         .fields = {Ice_Item, Hydrohalite_Item, Halite_Item, Antarcticite_Item}},
    },
    .cotecticMenu = {
        {1, "Cotectic lines in ternary systems:"},
        {2, "\t(1) Exact, intersection of fields"},
        {1, "\t(2) Best-fit from Naden et al. (1996)"},
    },
    .limits = {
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
    },
    .stability = &Stability,
    .ternary = {
        .highest = Halite,
        .beyond = No_Antarcticite,
        .lines = {{1, {-52.0, -21.2}}, {4, {-52.0, 0.1}}},
        .Cotectic = NaCl_CaCl2_Cotectic,
        .Solid_Ratio = Pure_Halite,
        .Final_Ratio = Final_Ratio_Naden,
        .Weight = Weight_Naden,
        .Molality = Molality_Naden,
        .other = &CaCl2,
        .otherLabel = "\tCaCl2: ",
        .otherAtFinal = true,
    },
    .Salinities = Salinities,
    .Melting = Melting,
};

}  // namespace

int main()
{
    return Aqueous::Run(Vaze2e);
}
