// Dialogue frame of the pure-fluid programs: the menu, the questions, the
// procedures and the lines they print, and the choice between two roots. The
// rows are in PURE_ROWS.cpp, the isotherm in PURE_ISOTHERM.cpp, the volume
// search in PURE_VOLUME.cpp, the vapour pressure in PURE_SATURATION.cpp.

#include "Tavins/Frames/PURE.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "Tavins/Frames/PURE_FRAME.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Pure {

Program Frame::active{nullptr, Model{}};

using namespace Frame;

namespace {

const char* const kRule =
    "_______________________________________________________________________________";
const char* const kMenuPrompt = "\t\t\t\t\t\t\tchoose number: ";   // seven tabs
const char* const kChoicePrompt = "\t\t\t\t\t\tchoose number: ";   // six tabs

double ModelTemperature(double first, double PMPa, double Vcm)
{
    return active.model.Temperature ? active.model.Temperature(first, PMPa, Vcm) : 0.0;
}

// ---------------------------------------------------------------- checked answers

// Reads a number that `valid` accepts; a token that is no number, or a number
// that is no value of the quantity, is refused with an "ERROR: " line naming it
// and the prompt is repeated.
double AskAccepted(int breaks, const char* prompt, bool (*valid)(double), const char* what)
{
    Console::Item(breaks) << prompt;
    for (;;) {
        const std::string token = Console::NextToken();
        double value = 0.0;
        const bool number = Console::IsNumber(token, &value);
        if (number && valid(value)) return value;
        Console::RefuseToken(token, number ? what : "a number");
        Console::Item(1) << prompt;
    }
}

bool AboveAbsoluteZero(double celsius) { return celsius > -273.15; }
bool PositiveVolume(double Vcm) { return Vcm > 0.0; }
bool PositivePressure(double PMPa) { return PMPa > 0.0; }
// Experimental values: a measured state of a fluid. Beyond these bounds (1e5 C,
// 1e5 MPa, 1e10 cc/mol) no fluid state is measured, and a deviation from them
// would be a number without meaning.
bool ExperimentalCelsius(double celsius) { return celsius > -273.15 && celsius <= 1e5; }
bool ExperimentalPressure(double PMPa) { return std::fabs(PMPa) <= 1e5; }
bool ExperimentalVolume(double Vcm) { return Vcm > 0.0 && Vcm <= 1e10; }

const char* const kTemperatureWhat = "a temperature above -273.15 \xB0" "C";
const char* const kVolumeWhat = "a molar volume above 0 cc/mol";

double AskVolume(int breaks, const char* prompt)
{
    if (!Checked()) return Console::AskNumber(breaks, prompt);
    return AskAccepted(breaks, prompt, PositiveVolume, kVolumeWhat);
}

// An experimental value, refused where it is no state of a fluid.
double AskExperimental(int breaks, const char* prompt, bool (*valid)(double), const char* what)
{
    if (!Checked()) return Console::AskNumber(breaks, prompt);
    return AskAccepted(breaks, prompt, valid, what);
}

// ---------------------------------------------------------------- warnings after results

bool HasRange(const Row& row) { return row.validity.Tmax > row.validity.Tmin; }

// After a result at TK and PMPa outside the equation's range, the range line: after
// the first number printed of that state, not repeated by its later results.
void RangeWarning(double TK, double PMPa)
{
    static bool warned = false;
    static double warnedTK = 0.0, warnedP = 0.0;
    if (warned && TK == warnedTK && PMPa == warnedP) return;
    if (active.row && HasRange(*active.row) && Console::Range_Warning(1, active.row->validity, TK, PMPa)) {
        warned = true;
        warnedTK = TK;
        warnedP = PMPa;
    }
}

// After a homogenisation or a liquid-vapour split below the triple point: the
// liquid-vapour equilibrium there is metastable. The triple point typed as the
// program prints it (0.01 C becomes 273.15999999999997 K) is no temperature below it.
void TripleWarning(double TK)
{
    const Row& row = *active.row;
    if (row.tripleKnown && TK > 0.0 && TK - 273.15 < row.tripleC - 1e-9)
        Console::Item(1) << "Warning: below the triple point (" << row.tripleC
                         << " \xB0" "C) the stable phases include the solid";
}

// After a molar-volume search at TK and PMPa that found no root: why.
void NoVolumeWarning(double TK, double PMPa)
{
    const Row& row = *active.row;
    if (HasRange(row) && row.validity.Pmax > 0.0 && PMPa > row.validity.Pmax)
        Console::Item(1) << "Warning: no volume found, the pressure lies beyond the range of the equation";
    else if (!(PMPa > 0.0))
        Console::Item(1) << "Warning: no volume found, the volume search offers no root at a pressure of 0 MPa or below";
    else
        Console::Item(1) << "Warning: no volume found, the equation has no state of the fluid at this temperature and pressure";
    RangeWarning(TK, PMPa);
}

// Whether the state at Va has the lower molar Gibbs energy than the one at Vb, both
// at TK and PMPa: the lower fugacity. A state whose fugacity the model cannot
// evaluate is never the one of lower Gibbs energy, so Va wins also where only
// it has a fugacity. False where the model gives no fugacity of Va. The
// fugacity slot 0 of the record is left as it was.
bool LowerGibbs(double TK, double PMPa, double Va, double Vb)
{
    Gas& g = Fluid();
    const double savedCoefficient = g.Coefficient[0], savedFugacity = g.Fugacity[0];
    auto fugacity = [&](double V) {
        g.Fugacity[0] = 0.0;
        ModelFugacity(0, TK, PMPa, V);
        return g.Fugacity[0];
    };
    const double fa = fugacity(Va), fb = fugacity(Vb);
    g.Coefficient[0] = savedCoefficient;
    g.Fugacity[0] = savedFugacity;
    const auto defined = [](double f) { return f > 0.0 && std::isfinite(f); };
    return defined(fa) && (!defined(fb) || fa < fb);
}

void Banner(const Row& row)
{
    Banner_Head(row);
    if (row.menuNote) Console::Item(2) << row.menuNote;
    Console::Item(2) << "\t(1)  Molar volume (density) at selected P-T conditions";
    Console::Item(1) << "\t(2)  Pressure at selected V-T conditions";
    Console::Item(1) << "\t(3)  Temperature at selected P-V conditions";
    Console::Item(1) << row.item4;
    Console::Item(1) << "\t(5)  Homogenisation conditions";
    Console::Item(1) << "\t(6)  Liquid-Vapour equilibrium";
    for (const char* item : row.propertyItems) Console::Item(1) << item;
    Console::Item(1) << row.exitItem;
}

// Polar coordinates of the state (TK, Vcm) relative to the critical point.
void Polar(int breaksBefore, double TK, double Vcm, bool breakAfter)
{
    const Model& m = active.model;
    const double radius = m.Radius ? m.Radius(TK, Vcm) : 0.0;
    const double angle = m.Angle ? m.Angle(radius, TK, Vcm) : 0.0;
    Console::Item(breaksBefore) << "Polar coordination, relative to critical point:\tradius = "
                                << radius;
    Console::Item(1) << "\t\t\t\t\t\t\t\t\t\t\t\tangle = " << angle;
    if (breakAfter) Console::Item(1);
}

void MolarVolumeProcedure(bool compare)
{
    const Row& row = *active.row;
    const double TK = Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Exp = 0.0;
    if (compare)
        Exp = AskExperimental(1, "Experimental molar volume (cc/mol) = ", ExperimentalVolume,
                              "a molar volume of a fluid (above 0, up to 1e10 cc/mol)");

    // The stable state first: of two roots, the one of lower Gibbs energy; the
    // other (a metastable liquid or vapour) follows as the second solution.
    double Vcm1 = Volume_Search(1, TK, PMPa);
    double Vcm2 = Volume_Search(2, TK, PMPa);
    if (Checked() && Vcm1 > 0.0 && Vcm2 > 0.0 && std::fabs(Vcm1 - Vcm2) > 1e-6 &&
        LowerGibbs(TK, PMPa, Vcm2, Vcm1))
        std::swap(Vcm1, Vcm2);
    const double Dens1 = Density_Of(Vcm1);
    const double Dens2 = Density_Of(Vcm2);
    const double dev = Vcm1 - Vcm2;

    Console::Item(1) << "Calculated Molar Volume = ";
    if (Vcm1 > 0.0) {
        Console::Item(0) << Vcm1 << " cc/mol (" << Dens1 << " g/cc)";
        if (compare) Deviation(Vcm1, Exp, true);
        if (row.polarCoordinates) Polar(2, TK, Vcm1, true);
    }
    if (Vcm2 > 0.0 && std::fabs(dev) > 1e-6) {
        if (Vcm1 > 0.0)
            Console::Item(1) << "A second mathematical solution = ";
        Console::Item(0) << Vcm2 << " cc/mol (" << Dens2 << " g/cc)";
        if (compare) Deviation(Vcm2, Exp, row.polarCoordinates);
        if (row.polarCoordinates) Polar(2, TK, Vcm2, false);
    }
    if (Vcm1 > 0.0 || Vcm2 > 0.0)
        RangeWarning(TK, PMPa);
    else if (Checked())
        NoVolumeWarning(TK, PMPa);
}

// Whether the isotherm is flat at (TK, Vcm) to rounding, as at the critical point
// itself: the limit of stability, a state of the fluid.
bool Marginal(double TK, double Vcm)
{
    constexpr double h = 1e-6;
    const double up = ModelPressure(TK, Vcm * (1.0 + h));
    const double down = ModelPressure(TK, Vcm * (1.0 - h));
    return std::fabs(up - down) <= 1e-9 * std::fabs(up + down);
}

// Below the critical temperature the equation draws loops between the two
// spinodals of the isotherm; a temperature and molar volume there is no state of
// a single phase (the fluid splits into liquid and vapour), and the pressure the
// equation gives there (it may be hugely positive or negative) is no pressure of
// the fluid. Elsewhere a state where the equation's pressure rises with the
// volume, or its heat capacity is negative, is mechanically or thermally
// unstable: the equation has left the fluid there (far beyond the densest
// liquid, or far outside its temperature range). Said after the pressure or
// temperature where the equation gave one.
bool UnstableStateWarning(double TK, double Vcm)
{
    if (!active.row->liquidVapourField) return false;
    if (Between_Spinodals(TK, Vcm)) {
        Console::Item(1) << "Warning: unstable state of the equation, no single phase of the fluid has this";
        Console::Item(1) << "molar volume at this temperature (liquid-vapour field, between the spinodals)";
    } else if (Branch_Of(TK, Vcm) == 0 && !Marginal(TK, Vcm)) {
        Console::Item(1) << "Warning: unstable state of the equation (pressure rising with the volume, or";
        Console::Item(1) << "a negative heat capacity), no state of the fluid";
    } else {
        return false;
    }
    return true;
}

// Above it a pressure or fugacity (MPa) is no value of a state of a fluid: the
// equation has left the fluid.
constexpr double kLargestValue = 1e100;

// After a pressure that the equation gives at a typed temperature and molar
// volume (not 0, the value of a failed search), or a typed pressure at or
// below 0 MPa at which a temperature gives the typed molar volume: the
// unstable state of UnstableStateWarning; else, below 0 MPa, a liquid under
// tension, which the equation draws on its liquid branch but which is no
// stable state of the fluid; at 0 MPa a liquid below its vapour pressure (a
// vapour reaches 0 MPa only at an infinite molar volume); beyond 1e100 MPa
// either way no state at all.
void PressureStateWarning(double TK, double Vcm, double PMPa)
{
    if (UnstableStateWarning(TK, Vcm)) return;
    if (PMPa < -kLargestValue)
        Console::Item(1) << "Warning: pressure below -1e100 MPa, no state of the fluid at this temperature and molar volume";
    else if (PMPa < 0.0)
        Console::Item(1) << "Warning: negative pressure, a liquid under tension (metastable), no stable state of the fluid";
    else if (PMPa == 0.0)
        Console::Item(1) << "Warning: pressure of 0 MPa, a liquid below its vapour pressure (metastable), no stable state of the fluid";
    else if (PMPa > kLargestValue)
        Console::Item(1) << "Warning: pressure above 1e100 MPa, no state of the fluid at this temperature and molar volume";
}

// Whether the molar volume at TK is no state of a single phase (the cases that
// UnstableStateWarning names).
bool NoPhase(double TK, double Vcm)
{
    if (!active.row->liquidVapourField) return false;
    return Between_Spinodals(TK, Vcm) || (Branch_Of(TK, Vcm) == 0 && !Marginal(TK, Vcm));
}

void PressureProcedure(bool compare)
{
    const Row& row = *active.row;
    const double TK = Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Exp = 0.0;
    if (compare)
        Exp = AskExperimental(1, "Experimental Pressure (MPa) = ", ExperimentalPressure,
                              "a pressure of a fluid (-1e5 to 1e5 MPa)");

    const double PMPa = ModelPressure(TK, Vcm1);
    Console::Item(1) << "Calculated Pressure = " << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    if (PMPa != 0.0) {
        PressureStateWarning(TK, Vcm1, PMPa);
        RangeWarning(TK, PMPa);
    } else if (Checked()) {
        Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
    }
    if (compare && PMPa > 0.0) Deviation(PMPa, Exp, row.polarCoordinates);
    if (row.polarCoordinates) Polar(1, TK, Vcm1, false);
}

void TemperatureProcedure(bool compare)
{
    const Row& row = *active.row;
    const double PMPa = Console::AskNumber(1, "Pressure (MPa) = ");
    const double Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Exp = 0.0;
    if (compare)
        Exp = AskExperimental(1, "Experimental Temperature (\xB0" "Celsius) = ",
                              ExperimentalCelsius,
                              "a temperature of a fluid (above -273.15, up to 1e5 \xB0" "C)") +
              273.15;

    const double TK = ModelTemperature(row.firstT, PMPa, Vcm1);
    Console::Item(1) << "Calculated Temperature = " << TK << " K";
    if (TK > 0.0) {
        Console::Item(0) << " (" << TK - 273.15 << " \xB0" "C)";
        // A typed pressure at or below 0 MPa is no stable state, whatever
        // temperature the equation finds for it: the line procedure (2) prints
        // for that state.
        if (PMPa > 0.0)
            UnstableStateWarning(TK, Vcm1);
        else
            PressureStateWarning(TK, Vcm1, PMPa);
        RangeWarning(TK, PMPa);
    } else if (Checked()) {
        Console::Item(1) << "Warning: no temperature found, the equation has no state of the fluid at this pressure and molar volume";
    }
    if (compare && TK > 0.0) Deviation(TK, Exp, row.polarCoordinates);
    if (row.polarCoordinates) Polar(1, TK, Vcm1, false);
}

// Whether TK lies above the critical temperature of the equation, where its
// liquid and vapour have merged: the fluid has one phase, whatever loops the
// equation draws far outside its range. Where the equation's critical point is
// not found, whether the isotherm at TK has no loop while the one at the
// triple point has.
bool AboveCritical(double TK)
{
    const Row& row = *active.row;
    if (!row.liquidVapourField || !row.tripleKnown || !(TK > 0.0) || !active.model.Pressure) return false;
    Critical c;
    if (Critical_Point(&c)) return !Two_Phases(TK);
    return !LoopAt(TK) && LoopAt(row.tripleC + 273.15);
}



void PointLines(const Row& row)
{
    if (!row.pointLines[0]) return;
    Console::Item(2) << row.pointLines[0];
    Console::Item(1) << row.pointLines[1];
}

// The vapour pressure at TK by Newton's method on equal fugacities (Saturation_At)
// as the value of the engine's bubble point (dew point for mode 1) at the
// liquid slot 2 and the vapour slot 1; its zero function the engine's sum of the
// liquid's fractions less the vapour's: 1 - fL / fV at a bubble point (the vapour's
// fraction is K = fL / fV), fV / fL - 1 at a dew point.
void FillSaturation(const Saturation& s, double TK, int mode, Lvequil::Result* r)
{
    *r = Lvequil::Saturation_Value(active.row->gasCode, Fluid().Mole_Weight, TK, s.PMPa, s.liquid, s.fLiquid,
                                   s.vapour, s.fVapour, mode == 1);
    r->iterations = s.iterations;
}

// That value at TK; false where the method finds no two distinct phases (the
// engine searches then).
bool SaturationFound(double TK, int mode, Lvequil::Result* r)
{
    Saturation s;
    const int code = active.row->gasCode;
    if (code < 0 || code >= 10 || !Saturation_At(TK, &s)) return false;
    FillSaturation(s, TK, mode, r);
    return true;
}

// The same for a typed pressure: the temperature at which the vapour pressure
// is PMPa (Saturation_Temperature), its value the engine's at a typed
// pressure (the temperature), at the typed pressure itself. Found where that
// was filled in; AboveCurve where no liquid and vapour coexist at PMPa.
SaturationRoot SaturationTemperatureFound(double PMPa, int mode, Lvequil::Result* r)
{
    Saturation s;
    double TK = 0.0;
    const int code = active.row->gasCode;
    if (code < 0 || code >= 10 || !active.row->liquidVapourField) return SaturationRoot::Unresolved;
    const SaturationRoot root = Saturation_Temperature(PMPa, &TK, &s);
    if (root != SaturationRoot::Found) return root;
    FillSaturation(s, TK, mode, r);
    r->PMPa = PMPa;
    r->iterate = TK;
    // The temperature is what was searched: a restart asks a new temperature.
    r->temperatureIterated = true;
    return root;
}

void HomogenisationProcedure(double* bulk)
{
    const Row& row = *active.row;
    // Values that no branch below sets are printed as 0.
    double Th = 0.0, Ph = 0.0, Vh = 0.0, Dh = 0.0;

    const int TP = Ask_Homogenisation_Choice();
    if (TP == 0) {
        Th = Ask_Celsius(1, "\tHomogenisation temperature (\xB0" "Celsius) = ");
    } else if (TP == 1) {
        Ph = Ask_Homogenisation_Pressure();
        Th = Ask_Celsius(1, "\tFirst Temperature approach (\xB0" "C) = ");
    }
    const int typed = Ask_Homogenisation_Mode();

    int mode;
    if (row.homogenisation == HomogenisationMode::BubbleOnLiquid)
        mode = typed == 1 ? 2 : 1;   // liquid: bubble point; vapour or critical: dew point
    else
        mode = typed == 2 ? 0 : typed;

    // Above the critical temperature of the model the fluid has one phase: no
    // homogenisation is searched, and the line says why.
    if (TP == 0 && AboveCritical(Th)) {
        Console::Item(1) << "Homogenisation conditions:";
        Console::Item(2) << Equilibrium::kAboveCriticalLine;
        return;
    }
    // At a pressure at or above the critical pressure of the model, or above
    // every vapour pressure it has, liquid and vapour never coexist.
    Lvequil::Result found;
    const SaturationRoot root =
        TP == 1 ? SaturationTemperatureFound(Ph, mode, &found) : SaturationRoot::Unresolved;
    if (root == SaturationRoot::AboveCurve) {
        Console::Item(1) << "Homogenisation conditions:";
        Console::Item(2) << "No solution: the pressure lies above the vapour-pressure curve of the model (which ends"
                            " at its critical point), the fluid has one phase only";
        return;
    }

    // Only a homogenisation choice of 0 or 1 runs the engine; otherwise every value
    // printed below stays 0.
    bool solved = true;
    if (TP == 0 || TP == 1) {
        const bool saturation = TP == 0 ? SaturationFound(Th, mode, &found) : root == SaturationRoot::Found;
        // The engine asks the same question of the fluid.
        const Lvequil::Two_Phases twoPhases = [](double T) { return !AboveCritical(T); };
        const Lvequil::Result r =
            saturation
                ? Equilibrium::Homogenisation_Found(found, Volume_Fugacity, TP == 0 ? 1 : 0, row.EoS, 2, 1, bulk, empty,
                                                     Th, Ph, mode, {}, twoPhases)
                : Equilibrium::Homogenisation(Volume_Fugacity, TP == 0 ? 1 : 0, row.EoS, 2, 1, bulk, empty, Th, Ph,
                                              mode, {}, twoPhases);
        (TP == 0 ? Ph : Th) = r.iterate;
        solved = r.Solved();
        if (row.homogenisation == HomogenisationMode::BubbleOnLiquid) {
            const Lvequil::Phase* p = Equilibrium::PhaseAt(r, mode, 2, 1);
            Vh = p ? p->volume : 0.0;
            Dh = p ? p->density : 0.0;
        } else {
            // The phase named in the menu: (0) vapour, slot 1; (1) liquid, slot 2. A
            // mode other than these two leaves 0.
            if (mode == 0) Vh = r.vapour.volume;
            if (mode == 1) Vh = r.liquid.volume;
            Dh = Density_Of(Vh);
        }
    }

    Homogenisation_Lines(Th, Ph, Vh, Dh, solved);
    if (!solved) return;   // the engine's line says the values are no result
    if (!(Th > 0.0) || !(Vh > 0.0)) {
        Console::Item(1) << "Warning: no homogenisation point found";
        return;
    }
    TripleWarning(Th);
    RangeWarning(Th, Ph);
}

void LiquidVapourProcedure(double* bulk)
{
    const Row& row = *active.row;
    const double Vbulk = Ask_Bulk_Volume();
    const double Tlv = Ask_Celsius(1, "Temperature (\xB0" "C) = ");
    double Plv = Console::AskNumber(1, "First pressure estimation (MPa) = ");
    double Frac = Console::AskNumber(1, row.fractionPrompt);
    // Above the critical temperature of the model the fluid has one phase, and
    // the line says so alone; below it, the split is the saturation with the
    // lever rule.
    if (AboveCritical(Tlv)) {
        Console::Item(1) << Equilibrium::kAboveCriticalLine;
        return;
    }
    Lvequil::Result saturation;
    const Lvequil::Result r =
        Vbulk > 0.0 && SaturationFound(Tlv, 2, &saturation)
            ? Equilibrium::LiquidVapour_Found(Equilibrium::Lever_Split(saturation, Vbulk), Volume_Fugacity, row.EoS, 2,
                                              1, bulk, empty, Vbulk, Tlv, Plv, Frac)
            : Equilibrium::LiquidVapour(Volume_Fugacity, row.EoS, 2, 1, bulk, empty, Vbulk, Tlv, Plv, Frac);
    if (!r.Solved()) return;
    Plv = r.iterate;
    TripleWarning(Tlv);
    RangeWarning(Tlv, Plv);
}

bool AsksStandardState(const Row& row, int methode)
{
    return methode >= 0 && methode < 32 && ((row.standardStateItems >> methode) & 1u) != 0;
}

void PropertyBranch(int methode)
{
    const Row& row = *active.row;
    State s;

    Console::Item(1) << "Select a pair of fixed parameters: ";
    Console::Item(1);
    int pair = 0;
    while (pair < 1 || pair > 2) {
        Console::Item(1) << "\t(1) Temperature and Pressure";
        Console::Item(1) << "\t(2) Temperature and Molar Volume";
        pair = Console::AskInteger(2, kChoicePrompt);
        if (pair < 1 || pair > 2) {
            Console::Item(1) << Console::NotAChoice(pair, 1, 2);
            Console::Item(1);
        }
    }
    s.TK = Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    if (pair == 1) {
        s.PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
        s.Vcm1 = Volume_Choice(s.TK, s.PMPa);
    } else {
        s.Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
        s.PMPa = ModelPressure(s.TK, s.Vcm1);
        Console::Item(1) << "Calculated Pressure = " << s.PMPa << " MPa (" << 10.0 * s.PMPa
                         << " bar)";
        if (s.PMPa != 0.0) {
            RangeWarning(s.TK, s.PMPa);
            PressureStateWarning(s.TK, s.Vcm1, s.PMPa);
        } else if (Checked()) {
            Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
        }
    }
    if (pair == 1 && !(s.Vcm1 > 0.0)) NoVolumeWarning(s.TK, s.PMPa);
    // A typed volume between the spinodals, or where the equation is unstable,
    // is no state of a single phase, and a pressure beyond 1e100 MPa (or none
    // the equation can evaluate) is no pressure of a fluid: the equation's
    // values there are none of the fluid.
    bool state = s.Vcm1 > 0.0 && s.PMPa != 0.0 && std::fabs(s.PMPa) <= kLargestValue &&
                 !(Checked() && pair == 2 && NoPhase(s.TK, s.Vcm1));
    if (AsksStandardState(row, methode)) {
        s.T0 = Ask_Celsius(2, row.standardStatePrompt);
        s.P0 = Console::AskNumber(0, "\t\t\t\t\t\t\tP0 (MPa) = ");
        s.V0 = Volume_Choice(s.T0, s.P0);
        if (!(s.V0 > 0.0)) {
            NoVolumeWarning(s.T0, s.P0);
            state = false;
        }
    }

    if (row.ruleBeforeHeading) {
        Console::Item(2) << kRule;
        Console::Item(1) << "Result of calculations:";
    } else {
        Console::Item(2) << "Result of calculations:";
    }
    Console::Item(1);

    // Without a state (no volume at the typed temperature and pressure, or no
    // pressure of the typed volume) there is no property to print.
    if (!state && Checked()) {
        Console::Item(1) << "Warning: no state of the fluid found, no property calculated";
        return;
    }
    if (methode == 4) {
        Gas& fluid = Fluid();
        fluid.Fugacity[0] = 0.0;
        ModelFugacity(0, s.TK, s.PMPa, s.Vcm1);
        // A fugacity is positive, also of a stretched liquid; a model that gives
        // none at this state leaves the slot at 0 or at the pressure itself.
        if (fluid.Fugacity[0] > 0.0 && std::isfinite(fluid.Fugacity[0])) {
            Console::Item(1) << row.fugacityLabel << fluid.Fugacity[0] << " MPa  (coef = "
                             << fluid.Coefficient[0] << ")";
            if (fluid.Fugacity[0] > kLargestValue)
                Console::Item(1) << "Warning: fugacity above 1e100 MPa, the equation has left the fluid there";
        } else {
            Console::Item(1) << row.fugacityLabel;
            Console::Item(1) << "Warning: no fugacity found, the equation gives none at this state";
        }
    } else if (active.model.Properties) {
        active.model.Properties(methode, s, active);
    }
    RangeWarning(s.TK, s.PMPa);
}

void Dialogue()
{
    const Row& row = *active.row;
    double bulk[10] = {0.0};
    if (row.gasCode >= 0 && row.gasCode < 10) bulk[row.gasCode] = 1.0;

    Banner(row);
    const int methode = Console::AskInteger(2, kMenuPrompt);
    const bool compare = methode > 0 && methode < 4 && Ask_Comparison();
    Rule();

    Volumetric_Procedure(methode, compare);
    if (methode == 5) HomogenisationProcedure(bulk);
    if (methode == 6) LiquidVapourProcedure(bulk);
    if (active.model.Before_Branch) active.model.Before_Branch(methode, active);
    if (methode == 4 || (methode >= row.firstProperty && methode <= row.lastProperty))
        PropertyBranch(methode);
    if (active.model.After_Branch) active.model.After_Branch(methode, active);
    Closing();
}

}  // namespace

void Select(const Program& program, Solved* solved)
{
    active = program;
    Keep_Solved(solved);
    ForgetRoots();
}

void Banner_Head(const Row& row)
{
    Console::Item(0) << kRule;
    Console::Item(1) << row.programLine;
    Console::Item(row.blankAfterProgramLine ? 2 : 1)
        << (row.packageLine ? row.packageLine
                            : "ROZIZI: package of computer programs for fluid inclusion studies");
    Console::Item(2) << "Program for individual equation of state:";
    Console::Item(2) << row.reference;
    for (std::size_t i = 0; i < row.range.size(); ++i)
        Console::Item(i == 0 && !row.rangeAfterReference ? 2 : 1) << row.range[i];
    Console::Item(2) << row.fluid;
    Console::Item(2) << kRule;
    Console::Item(1) << "Calculation procedure:";
}

bool Ask_Comparison()
{
    const char* retry = active.row ? active.row->retry : "Please answer wih 'y' or 'n'";
    return Console::AskYesNo(2, "Comparison to experimental data?  (y/n) : ", 1, retry) == 'y';
}

void Rule() { Console::Item(2) << kRule; }

void Closing()
{
    Rule();
    Console::Item(1) << "End of program";
}

void Volumetric_Procedure(int methode, bool compare)
{
    switch (methode) {
    case 1: MolarVolumeProcedure(compare); break;
    case 2: PressureProcedure(compare); break;
    case 3: TemperatureProcedure(compare); break;
    default: break;
    }
}

double Ask_Celsius(int breaks, const char* prompt)
{
    if (!Checked()) return Console::AskNumber(breaks, prompt) + 273.15;
    return AskAccepted(breaks, prompt, AboveAbsoluteZero, kTemperatureWhat) + 273.15;
}

double Density_Of(double Vcm) { return Vcm > 0.0 ? Fluid().Mole_Weight / Vcm : 0.0; }

void Deviation(double calculated, double experimental, bool breakAfter)
{
    Console::Item(2) << "Deviation = " << (calculated - experimental) * 100.0 / calculated << " %";
    if (breakAfter) Console::Item(1);
}

void Property_Line(const char* label, double value, const char* unit)
{
    Console::Item(1) << label << value << unit;
    if (value == 0.0) No_Value_Warning();
}

void No_Value_Warning()
{
    Console::Item(1) << "Warning: no value found, the equation gives none at this state";
}

int Ask_Homogenisation_Choice()
{
    Console::Item(1) << "The chosen bulk fluid composition puts restrictions on the maximum";
    Console::Item(1) << "homogenisation temperature and pressure of the system. Be sure that";
    Console::Item(1) << "temperatures and pressures lie within the limits of the immiscibility field.";
    if (active.row) PointLines(*active.row);
    Console::Item(2) << "Select homogenisation:";
    Console::Item(2) << "\t(0) Temperature";
    Console::Item(1) << "\t(1) Pressure";
    // Any other number would give neither quantity to search from.
    return Console::AskChoice(2, kChoicePrompt, 0, 1);
}

double Ask_Homogenisation_Pressure()
{
    const char* const prompt = "\tHomogenisation pressure (MPa) = ";
    if (!Checked()) return Console::AskNumber(1, prompt);
    return AskAccepted(1, prompt, PositivePressure, "a pressure above 0 MPa");
}

int Ask_Homogenisation_Mode()
{
    Console::Item(1) << "What is the mode of homogenisation:";
    Console::Item(2) << "\t(0) vapour";
    Console::Item(1) << "\t(1) liquid";
    Console::Item(1) << "\t(2) critical";
    return Console::AskInteger(2, kChoicePrompt);
}

void Homogenisation_Lines(double Th, double Ph, double Vh, double Dh, bool solved)
{
    Console::Item(1) << "Homogenisation conditions:";
    if (!solved) Console::Item(2) << Lvequil::kNoSolutionLine;
    Console::Item(solved ? 2 : 1) << "\tTh = " << Th << " K (" << Th - 273.15 << " \xB0" "C)";
    Console::Item(1) << "\tPh = " << Ph << " MPa (" << 10.0 * Ph << " bar)";
    Console::Item(1) << "\tVh = " << Vh << " cc/mol";
    Console::Item(1) << "\tDh = " << Dh << " g/cc";
}

double Ask_Bulk_Volume()
{
    Console::Item(1) << "The chosen bulk fluid composition puts restrictions on the maximum";
    Console::Item(1) << "temperature and pressure of the system. Be sure that temperatures";
    Console::Item(1) << (active.row ? active.row->lastWarning
                                    : "and pressures lie within the limits of the immiscibility field");
    if (active.row) PointLines(*active.row);
    return AskVolume(2, "Bulk molar volume (cc/mol) = ");
}

Gas& Fluid() { return Gas_Of_Code(active.row ? active.row->gasCode : 1); }

int Run(const Program& program)
{
    Select(program);
    return Console::Run(program.row->name, Dialogue, Closing);
}

double Volume_Choice(double TK, double PMPa)
{
    double G = Volume_Search(1, TK, PMPa);
    double L = Volume_Search(2, TK, PMPa);
    if (G > 0.0 && L > 0.0 && std::fabs(G - L) > 1e-6) {
        // The stable root (the lower Gibbs energy) first, as procedure (1)
        // prints it; 1 takes the first listed, every other number the second.
        if (Checked() && LowerGibbs(TK, PMPa, L, G)) std::swap(G, L);
        Console::Item(1) << "A least two mathematical solution for molar volume:";
        Console::Item(2) << "\t1. " << G << " cc/mol (" << Density_Of(G) << " g/cc)";
        Console::Item(1) << "\t2. " << L << " cc/mol (" << Density_Of(L) << " g/cc)";
        const int fase = Console::AskInteger(2, kChoicePrompt);
        return fase == 1 ? G : L;
    }
    const double V = G > 0.0 ? G : L;
    if (V > 0.0)
        Console::Item(1) << "Calculated Molar Volume: " << V << " cc/mol (" << Density_Of(V)
                         << " g/cc)";
    return V > 0.0 ? V : 0.0;
}

bool Frame::Saturation_Found(double TK, int mode, Lvequil::Result* r) { return SaturationFound(TK, mode, r); }
SaturationRoot Frame::Saturation_Temperature_Found(double PMPa, int mode, Lvequil::Result* r)
{
    return SaturationTemperatureFound(PMPa, mode, r);
}

}  // namespace Pure
