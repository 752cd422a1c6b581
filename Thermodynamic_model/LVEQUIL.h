#ifndef ROZIZI_THERMODYNAMIC_MODEL_LVEQUIL_H
#define ROZIZI_THERMODYNAMIC_MODEL_LVEQUIL_H

// Liquid-vapour equilibrium engine: bubble and dew points, and the split of a
// fluid of fixed bulk molar volume into a liquid and a vapour.
//
// Both engines describe the split by one K-factor per component, K = y / x
// (vapour over liquid fraction), renewed at every step from the fugacity
// coefficients that the program's fugacity function stores in the Gas and Salt
// records. They iterate one variable (pressure or temperature) by half secant
// steps until the sums of the two phase compositions agree, then print a result
// table with checks and offer the user a restart from typed start values. A zero
// function that the model has not confirmed (that of the start K-factors, or of
// an evaluation in which both phases are one state or a phase has no volume) does
// not stop them: they evaluate the start estimate, step back towards the last
// iterate with two phases, or probe around the start for two phases. All
// console dialogue goes through the Console layer; end of input ends the dialogue
// with Console::EndOfInput.
//
// Compositions are arrays of 10 gas fractions by gas code (H2O, CO2, CH4, N2,
// C2H6, H2S, NH3, H2, O2, CO) and 5 salt fractions by salt code (NaCl, KCl,
// CaCl2, MgCl2, FeCl2). On return both engines leave, at the phase slots
// phaseX (the liquid) and phaseY (the vapour): Molar_Volume and Density, the
// Molefraction slots of the Gas records 0 to 9 and Salt records 0 to 4, and the
// Fugacity and Coefficient slots that the fugacity function wrote last.

// The program's fugacity function: (EoS, phase slot, gas fractions, salt
// fractions, TK, PMPa). It returns the molar volume of that phase in cm3/mol (0
// when TK or PMPa is not positive) and stores each component's fugacity
// coefficient and fugacity (MPa) at that phase slot of the records. The engines
// hand EoS through unread.
using Fugacity_Function = double (*)(int EoS, int phase, double* xgas, double* xsalt,
                                     double TK, double PMPa);

// Homogenisation point of a fluid of bulk composition bulk_gas / bulk_salt.
//   methode 1: the pressure at the fixed temperature *Thomo (K), written to *Phomo (MPa);
//   methode 0: the temperature at the fixed pressure *Phomo, written to *Thomo (a first
//              approach not above 0 K starts at 273.15 K).
//   Any other methode is refused: the call returns at once and changes nothing.
//   mode 1: dew point (the bulk composition is the vapour's); any other value: bubble
//   point (the bulk composition is the liquid's).
// The result is written also when the step budget ran out without convergence.
// Phase slots outside 0 to 9 are refused in the same way as a wrong methode.
void BubbleDew_Point(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                     double* bulk_gas, double* bulk_salt, double* Thomo, double* Phomo,
                     int mode);

// Pressure at which a fluid of bulk molar volume Vbulk (cm3/mol) and bulk
// composition bulk_gas / bulk_salt splits into liquid and vapour at Tlv (K).
// In: *Plv the first pressure estimate (MPa), *Fvap the first vapour fraction.
// Out, on every way out: *Plv the last pressure iterate, *Fvap the vapour's share
// of the bulk volume. Phase slots outside 0 to 9 are refused (nothing changes).
void LiqVap_Equilibrium(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                        double* bulk_gas, double* bulk_salt, double Vbulk, double Tlv,
                        double* Plv, double* Fvap);

namespace Lvequil {

// How a search of either engine ended.
enum class Status {
    Solved,       // two distinct phases in equilibrium
    NoSolution,   // it stopped at a point that is no liquid-vapour equilibrium
    BudgetSpent,  // the step budget ran out without a stop
    Refused       // the arguments were refused; nothing was computed
};

// One phase of a result: molar volume (cm3/mol, 0 where the model has none), the
// amount-of-substance fractions by gas and salt code, and the fugacities (MPa).
struct Phase {
    double volume = 0.0;
    double gas[10] = {0.0};
    double salt[5] = {0.0};
    double fugacity[10] = {0.0};
    double saltFugacity[5] = {0.0};
};

// The value of one search: its status, the temperature (K) and pressure (MPa) of
// the last iterate, the vapour's volume fraction (split at fixed volume only), the
// zero function, the number of steps, and the liquid and the vapour.
struct Result {
    Status status = Status::Refused;
    double TK = 0.0;
    double PMPa = 0.0;
    double volumeFractionVapour = 0.0;
    double zeroFunction = 0.0;
    int iterations = 0;
    Phase liquid;
    Phase vapour;
};

// The searches of the two engines without any console: the arguments are those of
// BubbleDew_Point (the start values given by value) and LiqVap_Equilibrium; the
// search runs as the engine runs it and its stop is accepted. Both leave the
// records and slots as the engines do.
Result Solve_BubbleDew(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                       const double* bulk_gas, const double* bulk_salt, double TK, double PMPa,
                       int mode);
Result Solve_LiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                    const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap);

// Temperatures (K), `n` of them, at which the model behind `func` changes its
// constants, so that its bubble and dew curves jump there: the walks along a
// curve from the first temperature for the crossing nearest to it step onto each
// of them rather than over it, since the curve may cross the pressure within a
// kelvin beyond a jump and come back. The array must outlive the program's
// searches. Returns true (for registering from the initialiser of a variable).
bool Register_Curve_Breaks(Fugacity_Function func, const double* TK, int n);

// The result tables label the ethane rows "x(C2H6)" followed by one tab; Vivor3
// aligns them with two. A program that wants the two-tab label calls this with
// true once, before its first engine call; the setting holds for the rest of the
// run.
void Set_Ethane_Label_Two_Tabs(bool two);

// Whether the last call of either engine ended at a solution: the user accepted a
// stop at which the step had not diverged, the iterate is positive, the two phases
// have molar volumes and are two different states (not one molar volume), both
// phase compositions sum to 1 and (at fixed bulk volume) the vapour's volume
// fraction lies between 0 and 1. False after a step budget that ran out, after a
// stop the result table reports as "No solution" or as a trivial solution of one
// state, and after a refused call.
bool Solution_Found();

// The line that a program prints above conditions it reports from an engine call
// that ended without a solution (Solution_Found false): the values are the last
// iterate of the search, not a result.
inline constexpr const char* kNoSolutionLine =
    "Warning: no solution found, the values below are the last iterate";

}  // namespace Lvequil

#endif
