// The dialogue shared by the corresponding-states mixture programs and the
// geofluid programs (their stable-root search: Tavins/Frames/GEOFLUID): banner,
// composition of the fluid, the "Calculation procedure:" menu, the question
// whether a result is to be compared with an experimental value, the chosen
// calculation and the closing lines. One run performs at most one calculation:
//   (1) molar volume, density and excess molar volume at T and P,
//   (2) pressure at T and V, (3) temperature at P and V,
//   (4) fugacities and (5) activities of the components at a fixed pair of
//       state variables, (6) homogenisation conditions (bubble or dew point)
//       and (7) the liquid-vapour split at a fixed bulk molar volume, the last
//       two through the liquid-vapour engine.
//
// The dialogue is one function over a row per program: the texts in which
// the program differs from the texts most programs share (the defaults of
// Program), the model functions behind the calculations, the model's
// constants and, where a program does something of its own, a small hook. A
// program's driver is its row, one designated initializer, and
//
//     int main() { return Mixture::Run("Didad4", didad4); }
//
// The fugacity function that the liquid-vapour engine calls back is made here
// from the model's functions (Root_Fugacity, Phase_Fugacity): a program names
// it in its FUGACITY.h, where the tests and benchmarks also find it.
#ifndef ROZIZI_TAVINS_FRAMES_MIXTURE_H
#define ROZIZI_TAVINS_FRAMES_MIXTURE_H

#include <string>
#include <vector>

#include "Console/CONSOLE.h"
#include "Tavins/Frames/PURE_FRAME.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Mixture {

// Temperatures are typed in degrees Celsius and held in kelvin.
inline constexpr double celsiusZero = 273.15;

// Above it a pressure (MPa), fugacity (MPa) or activity is no value of a
// state of a fluid: the equation has left the fluid, or the number is the
// quotient of a fugacity and a vanishing one.
inline constexpr double largestValue = 1e100;

// Molar volume (cm3/mol) of the fluid `xgas` (ten fractions by gas code) at TK
// (K) and PMPa (MPa): `what` 2 the largest root (vapour side), 0 the smallest
// (liquid side). 0.0 when the model has no usable root.
using VolumeFunction = double (*)(int what, double* xgas, double TK, double PMPa);

// Pressure (MPa) at TK (K) and Vcm (cm3/mol); 0.0 for a state the model rejects.
using PressureFunction = double (*)(double* xgas, double TK, double Vcm);

// Temperature (K) at PMPa and Vcm, searched from the start value `first` (K);
// 0.0 when the search fails.
using TemperatureFunction = double (*)(double first, double* xgas, double PMPa, double Vcm);

// Stores the fugacity coefficient and the fugacity (MPa) of every component
// of the model at slot `phase` of the Gas records, for the state (TK, PMPa,
// Vcm) of the fluid `xgas`; coefficient 1 and fugacity 0 for a state the
// model rejects.
using FugacityFunction = void (*)(int phase, double* xgas, double TK, double PMPa, double Vcm);

// The same four functions for a model of fluids with dissolved salts: beside
// the gas fractions `xgas` the salt fractions `xsalt` of the whole fluid, ten
// by salt code (NaCl, KCl, CaCl2, MgCl2, ...). The dialogue hands a pure gas
// `empty` as its salts, and a pure salt `empty` as its gases.
using SaltVolumeFunction = double (*)(int what, double* xgas, double* xsalt, double TK, double PMPa);
using SaltFugacityFunction = void (*)(int phase, double* xgas, double* xsalt, double TK, double PMPa, double Vcm);
struct SaltModel {
    SaltVolumeFunction volume = nullptr;
    double (*pressure)(double* xgas, double* xsalt, double TK, double Vcm) = nullptr;
    double (*temperature)(double first, double* xgas, double* xsalt, double PMPa, double Vcm) = nullptr;
    SaltFugacityFunction fugacity = nullptr;
};

// Molar volume (cm3/mol) of the phase at slot `phase` of the fluid `xgas` at
// TK (K) and PMPa (MPa), slot 1 the vapour and 2 the liquid; 0.0 when the
// model has none.
using PhaseVolumeFunction = double (*)(int phase, double* xgas, double TK, double PMPa);

// The root of a volume function that belongs to the phase at slot `phase`:
// the largest (`what` 2) for the vapour at slot 1, the smallest (`what` 0)
// for every other slot, the liquid.
constexpr int Root_Of(int phase) { return phase == 1 ? 2 : 0; }

// A root of the model as the volume of a phase: a root that is not positive
// (the smallest root of a cubic may lie below 0) is no state of the fluid, and
// the phase has no volume (0.0), as after a failed search.
inline double Phase_Root(double root) { return root > 0.0 ? root : 0.0; }

// The liquid-vapour engine's fugacity function on a model: the molar volume
// of the phase at slot `phase` by `volume` (Phase_Root), and the fugacity
// coefficient and fugacity of every component of the model stored at that
// slot by `fugacity` for that volume, whatever it is (0.0 included: the model
// then stores its values for a state it cannot evaluate). 0.0, storing
// nothing, when TK or PMPa is not positive. `EoS` and the salt fractions
// `nix` are not read.
template <PhaseVolumeFunction volume, FugacityFunction fugacity>
double Phase_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = Phase_Root(volume(phase, xgas, TK, PMPa));
    fugacity(phase, xgas, TK, PMPa, V);
    return V;
}

// The phase whose volume is the root `what` of the dialogue: the largest root
// (`what` 2) is the vapour's, slot 1; any other `what` the liquid's, slot 2.
constexpr int Phase_Of(int what) { return what == 2 ? 1 : 2; }

// The phase's volume of a model whose volume function picks a root (of a
// cubic): the largest for the vapour, the smallest for the liquid.
template <VolumeFunction volume>
double Phase_Volume(int phase, double* xgas, double TK, double PMPa)
{
    return volume(Root_Of(phase), xgas, TK, PMPa);
}

// The dialogue's volume function of a model whose volumes are searched from
// the side of a phase (the vapour side for the largest root, `what` 2, the
// liquid side for any other).
template <PhaseVolumeFunction search>
double Root_Volume(int what, double* xgas, double TK, double PMPa)
{
    return search(Phase_Of(what), xgas, TK, PMPa);
}

// The same for a model of fluids with salts.
template <double (*search)(int phase, double* xgas, double* xsalt, double TK, double PMPa)>
double Salt_Root_Volume(int what, double* xgas, double* xsalt, double TK, double PMPa)
{
    return search(Phase_Of(what), xgas, xsalt, TK, PMPa);
}

// The engine's fugacity function on a model whose volume function picks a root.
template <VolumeFunction volume, FugacityFunction fugacity>
inline constexpr Fugacity_Function Root_Fugacity = Phase_Fugacity<Phase_Volume<volume>, fugacity>;

// The same on a model of fluids with salts: the salt fractions that the
// engine hands in go on to the model.
template <SaltVolumeFunction volume, SaltFugacityFunction fugacity>
double Salt_Root_Fugacity(int /*EoS*/, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = Phase_Root(volume(Root_Of(phase), xgas, xsalt, TK, PMPa));
    fugacity(phase, xgas, xsalt, TK, PMPa, V);
    return V;
}

// The model of a fluid of gases behind the calculations.
struct Model {
    VolumeFunction volume = nullptr;
    PressureFunction pressure = nullptr;
    TemperatureFunction temperature = nullptr;
    FugacityFunction fugacity = nullptr;
};

// What the liquid-vapour engine takes from a program: its fugacity function
// (Volume_Fugacity), the number of its equation of state (handed through
// unread), and whether the engine's tables label ethane with two tabs.
struct Engine {
    Fugacity_Function fugacity = nullptr;
    int EoS = 0;
    bool ethaneTwoTabs = false;
};

// Steps of a program's own that the shared dialogue runs at fixed points.
// Every hook may be left empty.
struct Hooks {
    // Before the fluid's two volumes at typed T and P are computed (molar
    // volume, and fugacity or activity at fixed T and P).
    void (*fluidState)(double* xgas, double TK, double PMPa) = nullptr;
    // Before the volume of one pure component of the excess molar volume.
    void (*pureState)(double* xgas, double TK, double PMPa) = nullptr;
    // Lines after the molar-volume results, for the typed fluid, T and P.
    void (*afterVolume)(double* xgas, double TK, double PMPa) = nullptr;
    // Lines after the pressure, temperature and fugacity results.
    void (*afterResult)() = nullptr;
    // The program's own composition dialogue in place of the fractions of
    // `gasCodes` (such as a salinity before the gases): fills the gas and
    // salt fractions of the fluid, asking until they are accepted.
    void (*composition)(double* xgas, double* xsalt) = nullptr;
    // Questions of the program's own after the composition is accepted (such
    // as a NaCl molality), for the typed fluid.
    void (*afterComposition)(double* xgas, double* xsalt) = nullptr;
    // Questions of the program's own after the menu choice (such as a mixing
    // model), whatever the choice.
    void (*afterMenu)(int methode) = nullptr;
    // A calculation of the program's own in place of the dialogue's for menu
    // number `methode`, after the comparison question (`comparing`: the user
    // compares with an experimental value) and the rule: returns false to
    // leave that number to the dialogue.
    bool (*procedure)(int methode, double* xgas, double* xsalt, bool comparing) = nullptr;
    // Whether the excess molar volume of the typed fluid cannot be given (as
    // for a fluid with a dissolved salt that the pure components lack).
    bool (*noExcessVolume)(double* xgas, double* xsalt) = nullptr;
    // Whether homogenisation and the liquid-vapour split cannot be computed
    // for the typed fluid; the hook writes the reason, and the procedure then
    // writes nothing more.
    bool (*noEquilibrium)(double* xgas, double* xsalt) = nullptr;
    // Lines after the homogenisation block: the bulk fluid, the homogenisation
    // temperature (K) and pressure (MPa), the volume of the homogenising phase
    // and its phase slot (2 liquid, 1 vapour).
    void (*afterHomogenisation)(double* xgas, double Th, double Ph, double Vh, int slot) = nullptr;
};

// What one mixture program brings to the shared dialogue. The texts default
// to those that most of the programs share; a row sets only its own.
struct Program {
    // Banner. The program line follows the rule; the first reference line and
    // the first note line stand after a blank line, the others of each group
    // on a new line; the title after a blank line; the first fluid-system line
    // after a blank line, the next on a new line.
    std::string programLine{};                // "Program DIDAD4, version 06/02"
    std::string packageLine = "ROZIZI: package of computer programs for fluid studies";
    std::vector<std::string> references{};    // literature of the model
    std::vector<std::string> notes{};         // remarks on the model (may be none)
    std::string title = "Calculations of PVTX properties of fluid mixtures :";
    std::vector<std::string> fluidSystem{};   // components covered
    std::vector<std::string> systemNotes{};   // after a blank line, the next on a new line
    int ruleBreaks = 2;                       // line ends before the rule that ends the banner

    // Composition: the header over the fractions and the number of
    // components asked, gas codes 0 to components - 1 (at most 10), or the gas
    // codes asked, in this order, where `gasCodes` is not empty.
    std::string fractionsHeader = "\tamount-of-substance fractions (between 0 and 1):";
    int components = 10;
    std::vector<int> gasCodes{};
    // Whether the line that rejects the sum of the fractions ends with a line break.
    bool breakAfterSumError = false;

    // The menu: its calculations 1 to `procedures` (seven at most) and Exit
    // with the next number, entry (6) worded by the program; or, where
    // `menuItems` is not empty, those lines between its heading and the
    // prompt. The numbers 1 to `procedures` name calculations; any other
    // number runs none.
    std::string homogenisationEntry = "\t(6) Homogenisation conditions";
    std::vector<std::string> menuItems{};
    int procedures = 7;
    int menuBreaks = 2;                       // line ends before the rule over the menu
    // When positive, every number below it asks the comparison question, also
    // those that name no calculation; otherwise only the numbers of the
    // measurable results (1 to 3) ask it.
    int comparisonBelow = 0;

    // Molar volume: the words before the first and before a second root of
    // the equation of state, and whether the deviation of each root ends with
    // a line break.
    std::string volumeLabel = "Molar Volume = ";
    std::string secondSolution = "A second mathematical solution = ";
    bool breakAfterFirstDeviation = true;
    bool breakAfterSecondDeviation = false;
    // Whether the ideal mixture of the excess molar volume also holds the
    // pure salts of the fluid, each at its fraction.
    bool excessWithPureSalts = false;

    // Temperature: the unit closing the Celsius part of a calculated temperature.
    std::string celsiusClose = " \xB0" "C)";

    // Fugacity and activity: the heading and the prompt of the fixed-pair
    // menu, the heading over two molar volumes to choose from, and whether
    // that choice is offered for a second root that is not positive.
    std::string pairHeading = "Select a pair of fixed parameter:";
    std::string pairPrompt = "\t\t\t\t\t\tchoose number: ";   // six or seven tabs
    std::string twoSolutionsHeading = "At least two mathematical solution for molar volume:";
    bool offerNonPositiveSecondRoot = false;

    // Activity: the pure gases of the standard state at the reference
    // pressure are computed on the side of the reported root (true) or on the
    // vapour side (false).
    bool referenceOnRootSide = false;

    // Liquid-vapour split: the last line of the warning, and the line breaks
    // before the prompts of temperature, first pressure and vapour fraction.
    std::string liquidVapourWarning = "and pressures lie within the limits of the immiscibility field";
    int liquidVapourBreaks = 1;

    // Fugacity: whether the results also list the salts of the fluid, from
    // the Salt records.
    bool saltFugacityLines = false;

    // The model; a model of fluids with salts sets `saltModel` instead.
    Model model{};
    SaltModel saltModel{};

    // The liquid-vapour engine, for a program that offers procedures 6 and 7.
    Engine engine{};

    Hooks hooks{};

    // The range of temperature and pressure over which the model was fitted
    // (`ranged`), and its lowest pressure (MPa; 0 where none is stated): a
    // result of procedures 1 to 5 outside it is followed by a warning line.
    bool ranged = false;
    Console::Range range{0.0, 0.0, 0.0};
    // Whether the stable one of two roots is judged from the model's
    // fugacities rather than from its pressure along the isotherm (for a
    // pressure function that searches, or changes the model's parameters).
    bool gibbsByFugacity = false;
    // With gibbsByFugacity: whether the pressure of a fluid of one gas is
    // nevertheless a single-valued P(V) along each isotherm (a model whose
    // parameters of mixing alone change), so that the fluid's saturation is
    // found as a pure fluid's.
    bool onePureIsotherm = false;
    // Otherwise the model's own critical temperature (K) of a fluid of one
    // gas (by gas code), 0.0 where it has none; or null.
    double (*pureCriticalTemperature)(int gas) = nullptr;
    // And, where the model solves that fluid's saturation itself: its
    // homogenisation (gas code) at the temperature TK, or at the pressure
    // PMPa where `pressureGiven`, as the engine's value (liquid at slot 2,
    // vapour at slot 1; a dew point for mode 1). Found where *r is filled in
    // (solved or not); AboveCurve where no liquid and vapour coexist at PMPa;
    // Unresolved leaves it to the engine.
    Pure::Frame::SaturationRoot (*pureHomogenisation)(int gas, bool pressureGiven, double TK, double PMPa, int mode,
                                                      Lvequil::Result* r) = nullptr;
    // Whether the program's afterResult hook itself explains a pressure or
    // temperature that was not found.
    bool explainsMissingResult = false;
    // Whether that hook also names a temperature found at a typed pressure and
    // molar volume that is no single phase of the fluid.
    bool explainsTemperatureState = false;
};

// After a result at TK (K) and PMPa (MPa) outside the program's range: the
// line "Warning: outside the range of the equation (...)", with `breaks` line
// breaks; once for a state, after its first number. Returns whether it wrote.
bool Range_Warning(const Program& program, int breaks, double TK, double PMPa);

// The same warning for a typed temperature (K) or pressure (MPa) alone, where
// the calculation gave no other state variable (no pressure, temperature or
// equilibrium found): whether it lies outside the range.
bool Temperature_Range_Warning(const Program& program, int breaks, double TK);
bool Pressure_Range_Warning(const Program& program, int breaks, double PMPa);

// The line that refuses fractions whose sum is not 1, with the sum typed.
void Sum_Error(double sum);

// Whether a pressure (MPa), fugacity (MPa) or activity lies above 1e100,
// beyond every state of a fluid.
bool Beyond_States(double value);

// After a pressure given as a result at a typed temperature and molar volume:
// the line "Warning: negative pressure, ..." below 0 MPa (at best a liquid
// under tension, metastable, or the loop of the equation between its
// spinodals) or "Warning: pressure above 1e100 MPa, ...". Returns whether it
// wrote; nothing for 0, the value of a failed search, nor for a positive
// pressure up to 1e100 MPa.
bool Pressure_State_Warning(double PMPa);

// After a temperature found at a typed pressure at or below 0 MPa, which no
// stable state of the fluid has: below 0 MPa the line of Pressure_State_Warning,
// at 0 MPa its like ("Warning: pressure of 0 MPa, ..."). Nothing for a
// positive pressure.
void Typed_Pressure_State_Warning(double PMPa);

// After fugacity lines: the line on those that read 0 (`missing`: none
// found) and the line on those above 1e100 MPa (`huge`).
void Fugacity_Warnings(bool missing, bool huge);

// After activity lines: the line on those not found (`missing`, printed as
// 0), and the line on those above 1e100 (`huge`) or that vanished (`vanished`:
// a quotient of fugacities that underflowed to 0).
void Activity_Warnings(bool missing, bool huge, bool vanished);

// Asks for a number until `accept` takes it: a token that is no number, or a
// number `accept` refuses, gets the line "ERROR: "<token>" is not <what>" (the
// "a number" of Console::AskNumber for the former) and the prompt again, with
// one line break. A prompt that names its default ("(default is 1e-12)") takes
// it from an empty line.
double AskAccepted(int breaks, const std::string& prompt, const char* what, bool (*accept)(double));

// Asks for a temperature in degrees Celsius until it lies above -273.15 and
// returns it in kelvin; a value at or below absolute zero is refused with an
// "ERROR: " line and the prompt again.
double AskTemperature(int breaks, const std::string& prompt);

// Asks for a molar volume (cm3/mol) until it is above 0.
double AskVolume(int breaks, const std::string& prompt);

// The line that says why the fluid has no molar volume at TK and PMPa.
void No_Volume_Warning(double PMPa);

// The line that says why no temperature gives the typed molar volume at the
// typed pressure PMPa (MPa): at or below 0 MPa that the fluid has no stable
// state there.
void No_Temperature_Warning(double PMPa);

// The prompts of the fractions of the gases, by gas code ("\tx(H2O) = ").
extern const char* const fractionPrompts[10];

// The whole dialogue of one run, from the banner to the closing lines.
void Dialogue(const Program& program);

// The program `name` with its row: the dialogue, and the closing lines also
// when the input ends early (Console::Run). Returns the exit status.
int Run(const char* name, const Program& program);

// The closing lines: a blank line, the rule, "End of program" (no line break
// after it). Also what a program prints when its input ends early.
void Closing();

}  // namespace Mixture

#endif
