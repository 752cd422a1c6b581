// Dialogue frame of the pure-fluid programs.
//
// Nine programs describe one pure fluid each by a reference equation of state and
// share one dialogue: banner, calculation menu, comparison question, molar volume,
// pressure, temperature, fugacity, homogenisation, liquid-vapour equilibrium and a
// property branch (fixed pair of state variables, standard state, result heading)
// that hands over to the program's property procedures.
//
// A program is a Row (texts, menu, entry test, root-search constants, flags
// and range, all data: one aggregate per program, in PURE.cpp) plus a Model
// (the functions of its equation of state and its property procedures). The
// driver names both; for a Helmholtz equation (PURE_CALORIC.h) or an Angus
// equation (PURE_ANGUS.h) the model is built from the equation's record:
//     return Pure::Run({&Pure::Row_Of(Pure::Didad18), Pure::Helmholtz_Model<Helmholtz::Span>()});
//
// Units: temperature K (typed in degrees Celsius), pressure MPa, molar volume
// cm3/mol, density g/cm3, energies J/mol, entropies J/(mol K).
#ifndef ROZIZI_TAVINS_FRAMES_PURE_H
#define ROZIZI_TAVINS_FRAMES_PURE_H

#include <vector>

#include "Console/CONSOLE.h"

struct Gas;
struct Volume_Secant;

namespace Pure {

// The nine programs of the family: the key of their rows (Row_Of).
enum Id { Didad18, Didad19, Didad20, Didad22, Didad21, Didad25, Didad17, Dazaz14, Didad29 };

// State of a calculation as the property branch leaves it: the state (TK, PMPa,
// Vcm1) and, for the items with a standard state, T0, P0 and V0. Values that the
// branch did not set are 0.
struct State {
    double TK = 0.0;
    double PMPa = 0.0;
    double Vcm1 = 0.0;
    double T0 = 0.0;
    double P0 = 0.0;
    double V0 = 0.0;
};

struct Program;

// A property procedure: prints the result lines of item `methode` for the state.
using PropertyProcedure = void (*)(int methode, const State& state, const Program& program);
// A procedure of a program's own that runs outside the property branch (it tests
// `methode` itself and does nothing for numbers that are not its own).
using ExtraProcedure = void (*)(int methode, const Program& program);

// Stable-root search constants. `limit` is the fluid's critical molar volume:
// limitValue, or 1000 M limitValue when limitScalesWithMass (M the molar mass).
struct RootSearch {
    double limitValue = 0.0;
    bool limitScalesWithMass = false;
    double gasStart[2] = {0.0, 0.0};      // gas-side start volume: gasStart[0] limit + gasStart[1]
    double liquidStart[2] = {0.0, 0.0};   // liquid-side start volume, likewise
    double gasOutStep = 0.0;        // after an out-of-range root: gas start - gasOutStep k
    double liquidOutStep = 0.0;     //                            liquid start + liquidOutStep k
    bool additiveUnstable = false;  // after an unstable root Vm: Vm + 10 k / Vm - k, else
                                    // 2 Vm (1 + 0.5 k) / 0.5 Vm (1 - 0.05 k)
    bool midAtLimit = false;        // the last unstable root starts at limit (else 0)
    int attempts = 0;
    double firstFloor = 0.0;        // start volumes below it are raised to it (0: none)
};

struct CaloricTexts;   // result labels of the caloric items (PURE_CALORIC.h)
struct AngusTexts;     // result labels and standard state of the Angus items (PURE_ANGUS.h)

enum class HomogenisationMode {
    BubbleOnLiquid,   // 1 (liquid) gives a bubble point (2), any other a dew point (1)
    AsTyped           // the number as typed, 2 turned into 0; Vh from the slot of that phase
};

// Items 7, 9, 10 and 11 (Helmholtz, internal energy, enthalpy, Gibbs energy)
// ask for a standard state: the standardStateItems of the caloric programs.
constexpr unsigned kEnergyItems = (1u << 7) | (1u << 9) | (1u << 10) | (1u << 11);

// Texts, menu, constants, flags and range of one program; the defaults are
// what most programs of the family share.
struct Row {
    const char* name = nullptr;        // program name for messages ("Didad18")
    int gasCode = 0;                   // the fluid's Gas record
    int EoS = 0;                       // handed through the equilibrium engines
    // Banner
    const char* programLine = nullptr;
    bool blankAfterProgramLine = false;
    const char* packageLine = nullptr;   // the package line, or null for the fluid-inclusion one
    const char* reference = nullptr;
    bool rangeAfterReference = false;    // the range lines follow the reference without a blank line
    std::vector<const char*> range = {};
    const char* fluid = nullptr;
    const char* menuNote = nullptr;      // between "Calculation procedure:" and the menu, or null
    // Menu
    const char* item4 = "\t(4)  Fugacity and coefficients";
    std::vector<const char*> propertyItems = {};
    const char* exitItem = nullptr;
    int firstProperty = 0, lastProperty = 0;   // the property branch admits 4 and these
    // Volumetric procedures
    double firstT = 1000.0;            // start of the temperature search, K
    const char* retry = "Please answer wih 'y' or 'n'";   // repeat message of the comparison question
    bool polarCoordinates = false;     // polar coordinates after procedures (1) to (3)
    bool liquidVapourField = true;     // the equation holds liquid and vapour below its
                                       // critical point: procedures (2) and (3) and the
                                       // property branch warn of a state between the
                                       // spinodals or otherwise unstable; false for a
                                       // supercritical equation
    // Homogenisation and liquid-vapour equilibrium
    const char* pointLines[2] = {nullptr, nullptr};   // fixed critical and triple point lines, or null
    const char* lastWarning = "and pressures lie within the limits of the immiscibility field";
    const char* fractionPrompt = "First volume fraction estimation of vapour (default=0.5) = ";
    HomogenisationMode homogenisation = HomogenisationMode::BubbleOnLiquid;
    // Property branch
    unsigned standardStateItems = 0;   // bit n set: item n asks the standard state
    const char* standardStatePrompt = "Standard state conditions:\tT0 (\xB0" "Celsius) = ";
    bool ruleBeforeHeading = true;
    const char* fugacityLabel = nullptr;
    RootSearch search = {};
    const CaloricTexts* caloric = nullptr;   // for Caloric_Properties, or null
    const AngusTexts* angus = nullptr;       // for Angus_Properties, or null
    // Range of the equation as the banner states it (Tmin, Tmax in degrees Celsius,
    // Pmax in MPa); a result outside it is followed by a warning. No range when
    // Tmax is not above Tmin.
    Console::Range validity{0.0, 0.0, 0.0};
    // Triple point of the fluid in degrees Celsius as the program prints it (its
    // banner's lowest temperature or its triple-point line); below it the stable
    // phases include the solid. No triple point when tripleKnown is false.
    bool tripleKnown = false;
    double tripleC = 0.0;
    // The dialogue refuses answers that are no state (a temperature at or below
    // -273.15 C, a molar volume at or below 0) and follows a failed search or a
    // result outside the range with a "Warning: " line; the nine programs of the
    // family set it, a program that takes only pieces of the dialogue may.
    bool checked = false;
    // Where the equation's liquid and vapour branches lie, for a volume search
    // that needs no scan of the isotherm: the highest temperature of a loop
    // near the critical density (K), the critical and the triple-point liquid
    // molar volumes (cm3/mol) and the triple-point temperature (K), from which
    // the saturated liquid's volume is estimated. `loopless`: above criticalT
    // the isotherm has one branch wherever a fluid state lies. No such search
    // where criticalT is 0.
    // `window`: the equation's own critical point is searched within this
    // fraction of criticalT on either side, at volumes from 0.4 to `reach`
    // times criticalV; `widenings`: how many times the search may widen that
    // bracket by the same fraction, for an equation whose critical point lies
    // farther from the fluid's (a model of mixtures taken for one gas).
    struct Branches {
        double criticalT = 0.0, criticalV = 0.0, tripleT = 0.0, tripleLiquid = 0.0;
        bool loopless = false;
        double window = 0.03, reach = 2.5;
        int widenings = 0;
    } branches = {};
};

// The row of a program.
const Row& Row_Of(Id id);

// Functions of the program's equation of state (null where the program has none).
// Each takes temperatures in K, pressures in MPa, molar volumes in cm3/mol and
// returns 0.0 where it cannot produce a value.
struct Model {
    // The model's own volume search from a start volume, and the secant it
    // writes out; the frame's stable-root search (Volume_Search) solves on the
    // isotherm's branches with Pressure and calls neither.
    double (*Volume)(double first, double TK, double PMPa) = nullptr;
    const Volume_Secant* Secant = nullptr;
    double (*Pressure)(double TK, double Vcm) = nullptr;
    double (*Temperature)(double first, double PMPa, double Vcm) = nullptr;
    void (*Fugacity)(int phase, double TK, double PMPa, double Vcm) = nullptr;
    // Caloric and transport properties at (TK, Vcm)
    double (*Helmholtz)(double TK, double Vcm) = nullptr;
    double (*Entropy)(double TK, double Vcm) = nullptr;
    double (*Energy)(double TK, double Vcm) = nullptr;
    double (*Enthalpy)(double TK, double Vcm) = nullptr;
    double (*Gibbs)(double TK, double Vcm) = nullptr;
    double (*Cv)(double TK, double Vcm) = nullptr;
    double (*Cp)(double TK, double Vcm) = nullptr;
    double (*Sound)(double TK, double Vcm) = nullptr;
    double (*Joule_Thomson)(double TK, double Vcm) = nullptr;
    double (*Viscosity)(double TK, double Vcm) = nullptr;
    // Polar coordinates of a state relative to the critical point
    double (*Radius)(double TK, double Vcm) = nullptr;
    double (*Angle)(double radius, double TK, double Vcm) = nullptr;
    // The result lines of the property items other than 4 (Caloric_Properties,
    // Angus_Properties or the program's own), or null
    PropertyProcedure Properties = nullptr;
    // Procedures of the program's own: one after procedure (6) and before the
    // property branch, one after the property branch
    ExtraProcedure Before_Branch = nullptr;
    ExtraProcedure After_Branch = nullptr;
};

struct Program {
    const Row* row;
    Model model;
};

namespace Frame {
// The critical point of a fluid's equation (Frame::Critical_Point).
struct Critical {
    double TK = 0.0, PMPa = 0.0, Vcm = 0.0;
    double slopeT = 0.0, curvature = 0.0;
};
}  // namespace Frame

// What the frame solves of a fluid once and keeps with it: its critical
// point, or that it has none.
struct Solved {
    bool tried = false, found = false;
    Frame::Critical critical;
};

// Runs the program's dialogue; the value for main() to return (0, or 1 when
// input ended before the dialogue was complete).
int Run(const Program& program);

// Makes `program` the one that the functions below serve (Run does so itself),
// and forgets the roots that Volume_Search remembers for the last states asked
// and the isotherm it keeps for the last temperature. What the frame solves
// of the fluid once (its critical point) is kept in `solved`, held by the
// caller with the fluid; with none, in the frame until the next Select.
void Select(const Program& program, Solved* solved = nullptr);

// The fluid's Gas record of the selected program.
Gas& Fluid();

// Pieces of the dialogue for the pure-fluid programs whose dialogues are their
// own; they serve the selected program.
//
// The banner up to "Calculation procedure:", first output of the run.
void Banner_Head(const Row& row);
// After a blank line the comparison question, asked again with the row's retry
// text until "y" or "n"; true for "y".
bool Ask_Comparison();
// After a blank line the rule.
void Rule();
// After a blank line the rule, then "End of program".
void Closing();
// Procedures (1) molar volume, (2) pressure and (3) temperature of the frame;
// nothing for any other number. For a checked row, procedure (1) prints the
// stable root (lower Gibbs energy) first, and each result is followed by a
// "Warning: " line where no value was found or the state lies outside the
// equation's range.
void Volumetric_Procedure(int methode, bool compare);
// A temperature typed in degrees Celsius, in K; for a checked row one at or
// below -273.15 C is refused with an "ERROR: " line and asked again.
double Ask_Celsius(int breaks, const char* prompt);
// Density (g/cm3) of the fluid at Vcm; 0.0 when Vcm is not positive.
double Density_Of(double Vcm);
// "Deviation = " (calculated - experimental) 100 / calculated " %" after a blank line.
void Deviation(double calculated, double experimental, bool breakAfter);
// A property that is never 0 at a state of the fluid (a heat capacity, a speed
// of sound, a viscosity): the line label value unit, and where the model gave no
// value (0.0) a "Warning: " line after it.
void Property_Line(const char* label, double value, const char* unit);
// That warning line alone, for a program that prints such a value in a form of its own.
void No_Value_Warning();
// Procedure (5) of a row with a liquid-vapour field and a triple point says,
// where the homogenisation temperature lies above the critical temperature of
// the equation (where its liquid and vapour merge), or the homogenisation
// pressure above its vapour-pressure curve, "No solution: ..." after
// "Homogenisation conditions:" and searches nothing. A pressure below the
// critical one is solved for the temperature of that vapour pressure first.
// Homogenisation dialogue: the warning and fixed-point lines, the choice of
// the given quantity (0 temperature, 1 pressure; any other number is refused
// with an "ERROR: " line and asked again); then the typed
// mode of homogenisation; then the result lines, headed by a warning when they
// are the last iterate of a search that found no solution (solved false).
int Ask_Homogenisation_Choice();
// After a line break "\tHomogenisation pressure (MPa) = ", read; for a checked
// row a pressure at or below 0 MPa (no pressure of two coexisting phases) is
// refused with an "ERROR: " line and asked again.
double Ask_Homogenisation_Pressure();
int Ask_Homogenisation_Mode();
void Homogenisation_Lines(double Th, double Ph, double Vh, double Dh, bool solved = true);
// Liquid-vapour dialogue: the warning and fixed-point lines and the bulk
// molar volume (cm3/mol) as read (for a checked row, one at or below 0 is
// refused and asked again).
double Ask_Bulk_Volume();

// Molar volume of a state of the fluid at TK and PMPa, searched from the gas
// side (phase 1) or the liquid side (phase 2): the root on the side's own branch
// (the vapour for the gas side, the liquid for the liquid side), or where that
// branch does not reach PMPa the root on the other; never a volume that
// Branch_Of counts as no phase. 0.0 when TK is not positive, when PMPa is not
// positive for a checked row (no liquid under tension is offered), where no
// branch has a root, or where the model has no Pressure. Prints nothing.
double Volume_Search(int phase, double TK, double PMPa);

// Branch of the fluid's isotherm at TK that the molar volume Vcm lies on: 1 the
// vapour branch (from infinite volume to the vapour spinodal, where the pressure
// first stops falling on the way in), 2 the liquid branch (from the densest
// liquid to the liquid spinodal, where it first stops falling on the way out),
// 3 the one branch of an isotherm without a loop; 0 where the state is no phase
// of the fluid: between the spinodals (where the multiparameter equations draw
// stretches of falling pressure that are no state), or where the pressure rises
// with the volume or the isochoric heat capacity is negative.
int Branch_Of(double TK, double Vcm);

// Whether the molar volume Vcm lies between the two spinodals of the fluid's
// isotherm at TK (below the critical temperature of the equation: beyond the
// liquid branch and short of the vapour branch), where no single phase exists.
bool Between_Spinodals(double TK, double Vcm);

// Both roots by Volume_Search; prints the root, or lets the user choose between
// two, listed (for a checked row) with the stable one, of lower Gibbs energy,
// first, 1 taking it; returns the chosen volume, 0.0 when there is none.
double Volume_Choice(double TK, double PMPa);

// Fugacity function for the equilibrium engines: the molar volume of the phase at
// slot `phase` (2 liquid, searched from the liquid side; 1 vapour, from the gas
// side), leaving the fluid's fugacity coefficient and fugacity at that slot.
// 0.0, storing nothing, when TK or PMPa is not positive.
double Volume_Fugacity(int EoS, int phase, double* nix1, double* nix2, double TK, double PMPa);

}  // namespace Pure

#endif
