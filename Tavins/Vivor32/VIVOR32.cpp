// Vivor32: critical properties, isochores and homogenisation temperatures of H2O-NaCl
// fluid inclusions on the correlations of Knight and Bodnar (1989), Bodnar (1992, 1994)
// and Bodnar and Vityk (1994), with the hydrohalite and halite liquidus of Sterner et al.
// (1988) as lower temperature bounds.

#include <cmath>
#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/BODNAR.h"
#include "H2O_salt/VIRGINIA.h"
#include "Tavins/Frames/AQUEOUS.h"

namespace {

using namespace Aqueous;

#define DEG "\xB0" "C"
#define CELSIUS "\xB0" "Celsius"

// The correlations reach up to 800 C (the end of the liquid + vapour + halite curve)
// and 600 MPa (the end of the halite liquidus): the range of the isochores and of the
// critical points.
const Console::Range Isochore_Range = {-21.0, 800.0, 600.0};

enum Entry { No_Salt = 1, Mass_Percentage = 2, Molality_Entry = 3, Fraction_Entry = 4 };
enum Procedure_Number { Critical = 1, Isochore = 2, Homogenisation = 3 };
enum Homogenisation_Mode { By_Vapour = 1, By_Halite = 2 };

// Above this mass% NaCl halite is the last solid to melt, above the lower one hydrohalite.
const double Halite_Field = 26.3;
const double Hydrohalite_Field = 23.2;

// Amount fractions of water and NaCl in the solution.
double xH2O = 1.0, xNaCl = 0.0;

// Mass% NaCl of the solution from its amount fractions.
double Weight_From_Fractions()
{
    return 100.0 * xNaCl * NaCl.Mole_Weight / (xH2O * H2O.Mole_Weight + xNaCl * NaCl.Mole_Weight);
}

// Lower bound (K) of the homogenisation temperature: the liquidus of the field in which
// the solution's last solid melts (halite, hydrohalite, or, below 23.2 mass%, the search
// of the halite-liquidus fit at its ice-side start). The liquidus overwrites the salts'
// Weight; NaCl.Weight gets the solution's mass% back.
double Lower_Bound()
{
    const double w = NaCl.Weight;
    const int field = w > Halite_Field ? 3 : (w > Hydrohalite_Field ? 2 : 1);
    const double Tlow = FPD_Sterner88(field, w, 0.0);
    NaCl.Weight = Weight_From_Fractions();
    return Tlow;
}

// Search of the temperature (K) where `residual` changes sign, by reversed and halved
// steps from `start`: each round moves by the step `add` (at most 1 K); the step is
// reversed and halved when the residual has the sign of `direction` times the step, and
// the search ends when the step falls below 1e-05 K. Not found after 2000 rounds.
struct Search {
    double T;
    bool found;
};
template <class Residual>
Search Halving_Search(double start, double add, int direction, Residual residual)
{
    double T = start;
    for (int i = 0; i < 2000; ++i) {
        T += add;
        const double Difference = residual(T);
        if ((Difference < 0.0 && direction * add < 0.0) || (Difference > 0.0 && direction * add > 0.0))
            add /= -2.0;
        if (std::fabs(add) < 1e-05) return {T, true};
    }
    return {T, false};
}

// The pressure line "label P MPa (10 P bar)"; "No solution!" for the correlations' 0.0.
void Pressure_Line(int breaks, const char* label, double PMPa)
{
    if (PMPa != 0.0)
        Console::Item(breaks) << label << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    else
        No_Solution(breaks, label);
}

void Salinity()
{
    const int choice = Salinity_Entry({"\t(1) No salt", "\t(2) Mass% (H2O-NaCl)", "\t(3) Molality (H2O-NaCl)",
                                       "\t(4) Amount-of-substance fraction (total fluid system)"},
                                      No_Salt);
    const double a = 1000.0 / H2O.Mole_Weight;
    if (choice == Mass_Percentage || choice == Molality_Entry) {
        Console::Item(1);
        Ask_Salinity(choice == Mass_Percentage ? Mass_Percent : Molality, NaCl, "\tMass% NaCl = ",
                     "\tMolality (mole NaCl / kgH2O) = ");
        xH2O = a / (a + NaCl.Molality);
        xNaCl = NaCl.Molality / (a + NaCl.Molality);
    } else if (choice == Fraction_Entry) {
        xNaCl = Ask_Checked(1, "\tx(NaCl) = ", [](double x) { return x >= 0.0 && x < 1.0; },
                            "\tERROR: a solution holds water: x(NaCl) lies from 0 to below 1");
        xH2O = 1.0 - xNaCl;
        NaCl.Weight = Weight_From_Fractions();
    }
    Fluid_Mixture(xH2O, {{"\tx(NaCl) = ", xNaCl}});
}

void Critical_Values()
{
    const double w = NaCl.Weight;
    const double Tc = Critical_Temperature_Knight(w);
    const double Pc = Critical_Pressure_Knight(Tc);
    const double Vc = Critical_Volume_Knight(w);
    const double Dh = Vc > 0.0 ? (xNaCl * NaCl.Mole_Weight + xH2O * H2O.Mole_Weight) / Vc : 0.0;
    Console::Item(1) << "Critical values";
    Console::Item(2) << "\tMolar Volume = " << Vc << " cc/mol (" << Dh << " g/cc)";
    Console::Item(1) << "\tPressure = " << Pc << " MPa (" << 10.0 * Pc << " bar)";
    Console::Item(1) << "\tTemperature = " << Tc << " K (" << Tc - 273.15 << " " DEG ")";
    // The critical curve rises steeply with the salinity (above about 29.5
    // mass% past 800 C, at 40 mass% 1535 C and 4491 MPa): a point beyond the
    // range of the correlations is named.
    Console::Range_Warning(1, Isochore_Range, Tc, Pc);
}

// The isochore from (Th, Ph) at temperatures not below `bound` (K): the pressure at one
// temperature typed in degrees Celsius, which it returns.
double Isochore_Pressure(double bound, double Th, double Ph)
{
    Console::Item(2) << "Isochore:";
    const double TK = Ask_Isochore_Temperature(2, "\tTemperature (" CELSIUS ") = ", bound);
    const double PMPa = Pressure_Bodnar(TK, Th, Ph, xH2O, xNaCl);
    Console::Item(0) << "\tPressure = " << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    Console::Range_Warning(1, Isochore_Range, TK, PMPa);
    return PMPa;
}

// Total homogenisation by vapour disappearance between the field's liquidus and the
// critical temperature; the isochore starts on the three-phase curve. Returns the
// pressure on the isochore, 0 when there is none.
double Vapour_Disappearance()
{
    const double Tlow = Lower_Bound();
    const double Thigh = Critical_Temperature_Knight(NaCl.Weight);
    const char* const prompt = "Homogenisation Temperature (" CELSIUS ") = ";
    double Th = Console::AskNumber(1, prompt) + 273.15;
    while (Th < Tlow || Th > Thigh) {
        if (Th > Thigh)
            Console::Item(1) << "\tERROR: Th can not exceed critical temperature (" << Thigh - 273.15 << " " DEG ")";
        else
            Console::Item(1) << "\tERROR: lowest Th is " << Tlow - 273.15 << " " DEG;
        Console::Item(1);
        Th = Console::AskNumber(1, prompt) + 273.15;
    }
    const double Ph = Plvh_Bodnar(Th);
    Pressure_Line(0, "Three-phase curve Pressure (Ph) = ", Ph);
    return Ph != 0.0 ? Isochore_Pressure(Th, Th, Ph) : 0.0;
}

// Total homogenisation by halite dissolution: the isochore starts at the measured
// vapour disappearance (partial homogenisation) and holds above the halite dissolution.
// Returns the pressure on the isochore, 0 when there is none.
double Halite_Dissolution()
{
    const double Tlow = Lower_Bound();
    const double Plow = Plvh_Bodnar(Tlow);
    Console::Item(1) << "Temperature limits for a " << NaCl.Weight << " mass% solution are:";
    Console::Item(1);
    if (Plow != 0.0)
        Console::Item(1) << "\tStarting point:\tP = " << Plow << " MPa";
    else
        No_Solution(1, "\tStarting point:\tP = ");
    Console::Item(1) << "\t\t\t\t\tT = " << Tlow - 273.15 << " " DEG;
    const double Phigh = 600.0;
    const double Thigh = Temperature_Halite_Liquidus_Bodnar(Phigh, xH2O, xNaCl);
    Console::Item(2) << "\tHigh pressure:\tP = " << Phigh << " MPa";
    if (Thigh > 0.0)
        Console::Item(1) << "\t\t\t\t\tT = " << Thigh - 273.15 << " " DEG;
    else
        No_Solution(1, "\t\t\t\t\tT = ");

    const double Tm = Console::AskNumber(2, "\tHomogenisation Temperature (" CELSIUS ") = ") + 273.15;
    double Ph = Pressure_Halite_Liquidus_Bodnar(Tm, xH2O, xNaCl);
    // Below the starting point's pressure the liquidus runs below the liquid + vapour +
    // halite curve: halite of this salinity dissolves there only beside vapour, so no
    // isochore of a liquid starts there (the start itself, as printed, is one).
    const bool beyond = Ph < Plow && std::fabs(Tm - Tlow) > 1e-3;
    if (beyond) Ph = 0.0;
    Pressure_Line(0, "\tHomogenisation Pressure = ", Ph);
    if (Ph == 0.0) {
        if (beyond)
            Console::Item(1) << "Warning: below the starting point (" << Plow
                             << " MPa) halite of this salinity dissolves only beside vapour";
        return 0.0;
    }
    Console::Range_Warning(1, Isochore_Range, Tm, Ph);

    Console::Item(2) << "Isochore construction is based on partial homogenisation (L+V). Total and";
    Console::Item(1) << "partial homogenisation are directly related according to the isochore within";
    Console::Item(1) << "the halite-liquid field. However, no such relation is given in the literature.";

    // Where the isochore through the halite dissolution meets the three-phase curve.
    const Search partial = Halving_Search(Tm, -1.0, 1, [&](double TK) {
        return Pressure_Bodnar(TK, Tm, Ph, xH2O, xNaCl) - Plvh_Bodnar(TK);
    });
    if (partial.found && Plvh_Bodnar(partial.T) > 0.0)
        Console::Item(2) << "\tTheoretical Th (L+V) = " << partial.T - 273.15 << " " DEG;
    else
        No_Solution(2, "\tTheoretical Th (L+V) = ");

    const double Th = Console::AskNumber(2, "\tMeasured Th (" CELSIUS ") = ") + 273.15;
    Ph = Plvh_Bodnar(Th);
    Pressure_Line(0, "\tHomogenisation Pressure = ", Ph);
    return Ph != 0.0 ? Isochore_Pressure(Tm, Th, Ph) : 0.0;
}

// The homogenisation of the isochore through the point (TK, PMPa): its start on the
// three-phase curve (partial homogenisation, Th and Ph) and, where that lies below the
// liquidus of the last solid, where it meets the halite liquidus (total homogenisation).
struct Point_Homogenisation {
    Search partial;
    double Ph;
    bool halite;
    Search total;
};
Point_Homogenisation Homogenise(double TK, double PMPa)
{
    Point_Homogenisation h{};
    // Start of the isochore on the three-phase curve.
    h.partial = Halving_Search(373.15, 1.0, -1, [&](double Th) {
        return Pressure_Bodnar(TK, Th, Plvh_Bodnar(Th), xH2O, xNaCl) - PMPa;
    });
    const double Th = h.partial.T;
    h.Ph = Plvh_Bodnar(Th);
    if (!h.partial.found || h.Ph == 0.0) return h;
    h.halite = Th < Lower_Bound();
    if (!h.halite) return h;
    // Where that isochore meets the halite liquidus.
    h.total = Halving_Search(Th, -1.0, 1, [&](double T) {
        return Pressure_Bodnar(T, Th, h.Ph, xH2O, xNaCl) - Pressure_Halite_Liquidus_Bodnar(T, xH2O, xNaCl);
    });
    h.total.found = h.total.found && Pressure_Halite_Liquidus_Bodnar(h.total.T, xH2O, xNaCl) != 0.0;
    NaCl.Weight = Weight_From_Fractions();   // the liquidus overwrote it
    return h;
}

// Homogenisation temperature of the isochore through a point of the one-phase field.
void Homogenisation_Temperature()
{
    Console::Item(1) << "P-T conditions within the one-phase field:";
    const char* const tPrompt = "\tTemperature (" CELSIUS ") = ";
    const char* const prompt = "\tPressure (MPa) = ";
    double TK = Ask_Temperature(2, tPrompt);
    double PMPa = 0.0;
    Point_Homogenisation h;
    for (;;) {
        // The isochores start on the three-phase curve: below its pressure at TK the fluid
        // holds liquid and vapour, and the isochore through the point would start above TK.
        // The curve's pressure as printed (six digits) is taken too: the isochore through
        // it starts within a few 1e-6 K of TK.
        const double Pmin = Plvh_Bodnar(TK) * (1.0 - 1e-6);
        PMPa = Console::AskNumber(0, prompt);
        while (!(PMPa > 0.0 && PMPa >= Pmin)) {
            if (PMPa > 0.0)
                Console::Item(1) << "\tERROR: the pressure must lie above the three-phase curve ("
                                 << Plvh_Bodnar(TK) << " MPa at this temperature)";
            else
                Console::Item(1) << "\tERROR: the pressure must lie above 0 MPa";
            PMPa = Console::AskNumber(1, prompt);
        }
        h = Homogenise(TK, PMPa);
        // Below the temperature where its isochore meets the halite liquidus the point
        // lies in the field of liquid and halite, not in the one-phase field: no inclusion
        // homogenises above the temperature of a point of its one-phase field. (1e-4 K
        // leaves the liquidus point itself, found to 1e-5 K.) Where the liquidus rises
        // with pressure no pressure at this temperature leaves that field, so the whole
        // point is asked again.
        if (!(h.halite && h.total.found && h.total.T > TK + 1e-4)) break;
        Console::Item(1) << "\tERROR: halite is stable here: it dissolves at " << h.total.T - 273.15
                         << " " DEG " on this isochore";
        TK = Ask_Temperature(1, tPrompt);
    }

    const double Th = h.partial.T;
    if (!h.partial.found || h.Ph == 0.0) {
        No_Solution(2, "\tTh = ");
        return;
    }
    if (!h.halite) {
        Console::Item(1) << "Total homogenisation by vapour dissappearance:";
        Console::Item(2) << "\tTh = " << Th << " K (" << Th - 273.15 << " " DEG ")";
        Console::Range_Warning(1, Isochore_Range, TK, PMPa);
        return;
    }
    Console::Item(1) << "Total homogenisation by halite dissolution:";
    if (h.total.found)
        Console::Item(2) << "\tTh = " << h.total.T << " K (" << h.total.T - 273.15 << " " DEG ")";
    else
        No_Solution(2, "\tTh = ");
    Console::Item(2) << "Partial homogenisation (vapour dissappearance):";
    Console::Item(2) << "\tTh = " << Th << " K (" << Th - 273.15 << " " DEG ")";
    Console::Range_Warning(1, Isochore_Range, TK, PMPa);
}

// Runs procedure `methode`; returns the isochore pressure of procedure 2, compared with
// the experimental one, and 0 otherwise.
double Calculate(int methode)
{
    switch (methode) {
    case Critical:
        Critical_Values();
        return 0.0;
    case Isochore: {
        int vh = By_Vapour;
        if (NaCl.Weight > Halite_Field) {
            Console::Item(1) << "Total homogenisation by: ";
            Console::Item(1);
            Console::Item(1) << "\t(1) vapour disappearance";
            Console::Item(1) << "\t(2) halite dissolution";
            vh = Console::AskChoice(2, Menu_Prompt, By_Vapour, By_Halite, "\t");
        }
        return vh == By_Vapour ? Vapour_Disappearance() : Halite_Dissolution();
    }
    case Homogenisation:
        Homogenisation_Temperature();
        return 0.0;
    default:
        return 0.0;   // Exit, or a number that names no calculation
    }
}

const Isochore_Row Vivor32 = {
    .name = "Vivor32",
    .programLine = "Program VIVOR32, version 06/02",
    .banner = {
        {2, "Program for individual equation of state:"},
        {2, "\t1. Knight & Bodnar (1989) Geochim Cosmochim Acta, 53:3-8."},
        {1, "\t2. Bodnar (1992) Fourth Biennial PACROFI, 108-111."},
        {1, "\t3. Bodnar & Vityk (1994) Short course IMA, Siena, 117-130."},
        {1, "\t4. Bodnar (1994) Geochim Cosmochim Acta, 58:1053-1063."},
        {2, "Calculations of isochores and critical properties of fluid mixtures:"},
        {2, "\tH2O-NaCl"},
        {2, "Molar volume (density) calculations are not included!"},
        {1, "Based on synthetic fluid inclusion research."},
    },
    .Salinity = Salinity,
    .procedures = {
        "\t(1) Critical properties at selected salinities",
        "\t(2) Pressure at selected Temperature and Th-Salinity conditions",
        "\t(3) Homogenisation Temperature (in liquid phase)",
        "\t(4) Exit",
    },
    .experiments = {{}, {.prompt = "\tExperimental pressure (MPa) = "}},
    .deviationLabel = "\tDeviation in pressure = ",
    .Calculate = Calculate,
};

}  // namespace

int main()
{
    return Aqueous::Run(Vivor32);
}
