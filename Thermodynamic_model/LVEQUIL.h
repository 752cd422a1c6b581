#ifndef ROZIZI_THERMODYNAMIC_MODEL_LVEQUIL_H
#define ROZIZI_THERMODYNAMIC_MODEL_LVEQUIL_H

// Liquid-vapour equilibrium engine: bubble and dew points, and the split of a
// fluid of fixed bulk molar volume into a liquid and a vapour.
//
// Both searches describe the split by one K-factor per component, K = y / x
// (vapour over liquid fraction), renewed at every step from the fugacity
// coefficients that the program's fugacity function stores in the Gas and Salt
// records. They iterate one variable (pressure or temperature) by half secant
// steps until the sums of the two phase compositions agree; where that secant
// ends without two phases in equilibrium, other strategies take over (see
// docs/ENGINE.md). The engine prints nothing and asks nothing: it returns its
// value (Result), and a search may be taken up again from typed start values
// (Search::Restart); the programs' frames hold the dialogue.
//
// Compositions are arrays of 10 gas fractions by gas code (H2O, CO2, CH4, N2,
// C2H6, H2S, NH3, H2, O2, CO) and 5 salt fractions by salt code (NaCl, KCl,
// CaCl2, MgCl2, FeCl2). When a search is accepted (Search::Accept, Solve_*), the
// engine writes, at the phase slots phaseX (the liquid) and phaseY (the vapour),
// Molar_Volume and Density and the Molefraction slots of the Gas records 0 to 9
// and Salt records 0 to 4, from its value; the Fugacity and Coefficient slots
// hold what the fugacity function wrote last.

#include <functional>
#include <memory>

// The program's fugacity function: (EoS, phase slot, gas fractions, salt
// fractions, TK, PMPa). It returns the molar volume of that phase in cm3/mol (0
// when TK or PMPa is not positive) and stores each component's fugacity
// coefficient and fugacity (MPa) at that phase slot of the records. The engine
// hands EoS through unread.
using Fugacity_Function = double (*)(int EoS, int phase, double* xgas, double* xsalt,
                                     double TK, double PMPa);

namespace Lvengine {
class Engine;
}

namespace Lvequil {

// How a search ended.
enum class Status {
    Solved,       // two distinct phases in equilibrium
    NoSolution,   // it stopped at a point that is no liquid-vapour equilibrium
    BudgetSpent,  // the step budget ran out without a stop
    Refused       // the arguments were refused; nothing was computed
};

// What the checks of a stop found, in the order a report gives them. Each
// "No..." finding says why the stop is no solution; the warnings qualify one.
enum class Finding {
    TemperatureNotPositive,
    PressureNotPositive,
    NoPhaseVolumeWarning,         // split at fixed volume: the last lever rule met a phase without volume
    FractionOutside,              // split at fixed volume: the vapour's volume share not within 0 to 1
    ReversedWarning,              // split at fixed volume: the liquid is larger than the bulk volume
    SumsMissOneSplit,             // the phase fractions do not sum to 1 (split at fixed volume)
    SumsMissOne,                  // the same (bubble or dew point)
    FugacitiesDiffer,
    PressureBeyondRange,          // the given pressure (temperature iterated)
    TemperatureBeyondRange,       // the given temperature (pressure iterated)
    TemperatureLeftRange,
    PressureLeftRange,
    OneState,                     // both phases are one and the same state
    NoDewPointOnCurve,            // the point is not the one asked for along the curve
    NoBubblePointOnCurve,
    LiquidUnstable,               // the liquid splits otherwise: no bubble point
    LiquidLarger,                 // the liquid has the larger molar volume
    BothLiquids,
    PhaseOffState,                // the model has no volume of a phase at the reported temperature and pressure
    NearlyEqualCompositions,      // warning
    NearlyEqualDensities          // warning
};

// One phase of a result: molar volume (cm3/mol, 0 where the model has none),
// density (g/cm3), the amount-of-substance fractions by gas and salt code, and
// the fugacities (MPa).
struct Phase {
    double volume = 0.0;
    double density = 0.0;
    double gas[10] = {0.0};
    double salt[5] = {0.0};
    double fugacity[10] = {0.0};
    double saltFugacity[5] = {0.0};
};

// The value of one search: its status, the temperature (K) and pressure (MPa) of
// the phase evaluations, the last iterate of the searched variable (pressure in
// MPa or temperature in K), the vapour's volume fraction (split at fixed volume
// only), the zero function, the number of steps, the liquid and the vapour, and
// what the checks of its stop found.
struct Result {
    Status status = Status::Refused;
    double TK = 0.0;
    double PMPa = 0.0;
    double iterate = 0.0;
    double volumeFractionVapour = 0.0;
    double zeroFunction = 0.0;
    int iterations = 0;
    Phase liquid;
    Phase vapour;
    // What was searched: a split at fixed volume, or a bubble or dew point
    // (`dew`) with the temperature or the pressure iterated.
    bool fixedVolume = false;
    bool dew = false;
    bool temperatureIterated = false;
    // The search ended at a stop (the checks apply and it may be taken up again
    // from typed values), not at a spent budget nor a refusal.
    bool stopped = false;
    static constexpr int kMaxFindings = 20;
    Finding findings[kMaxFindings] = {};
    int findingCount = 0;

    bool Solved() const { return status == Status::Solved; }
};

// A search of either kind that may be taken up again from typed start values,
// as long as it lives: Value() after every run, Restart to go on, Accept to end.
class Search {
public:
    Search();
    explicit Search(std::unique_ptr<Lvengine::Engine> engine);
    Search(Search&&) noexcept;
    Search& operator=(Search&&) noexcept;
    ~Search();

    // The value of the search as it stands (status Refused for a refused call).
    const Result& Value() const { return value_; }

    // Taking the search up again, in this order: the typed composition of the
    // phase that does not carry the bulk composition (only the components present
    // in the bulk are taken); at fixed volume, the typed vapour amount fraction,
    // with the vapour from the mass balance (false where the balance gives no
    // vapour composition and the last step's is kept); then the new start value
    // (pressure in MPa, or temperature in K where the temperature is iterated)
    // and precision, from which the search runs again.
    void TypedComposition(const double* gas, const double* salt);
    bool VapourFromMassBalance(double fraction);
    const Result& Restart(double start, double precision);

    // Ends the search: writes the records of both phase slots from its value and
    // returns the value with its final status.
    const Result& Accept();

private:
    std::unique_ptr<Lvengine::Engine> engine_;
    Result value_;
};

// What a program's frame knows of a fluid of one component (one gas, no salt)
// on its model: whether its liquid and vapour coexist at TK (K), below the
// model's critical temperature of that pure fluid. A search handed it asks it
// of such a fluid, and one asked at a temperature without two phases is
// refused at once; an empty one leaves the fluid to the searches.
using Two_Phases = std::function<bool(double TK)>;

// Homogenisation point of a fluid of bulk composition bulk_gas / bulk_salt,
// run to its first stop. `twoPhases` answers for a fluid of one component.
//   methode 1: the pressure at the fixed temperature TK;
//   methode 0: the temperature at the fixed pressure PMPa, from the first
//              approach TK (one not above 0 K starts at 273.15 K).
//   mode 1: dew point (the bulk composition is the vapour's); any other value:
//   bubble point (the bulk composition is the liquid's).
// Any other methode, a null function or a phase slot outside 0 to 9 is refused.
Search Start_BubbleDew(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                       const double* bulk_gas, const double* bulk_salt, double TK, double PMPa, int mode,
                       const Two_Phases& twoPhases = {});

// The pressure at which a fluid of bulk molar volume Vbulk (cm3/mol) and bulk
// composition bulk_gas / bulk_salt splits into liquid and vapour at Tlv (K),
// from the first pressure estimate Pfirst (MPa) and vapour fraction Fvap, run to
// its first stop.
Search Start_LiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                    const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap);

// The same searches with their first stop accepted.
Result Solve_BubbleDew(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                       const double* bulk_gas, const double* bulk_salt, double TK, double PMPa,
                       int mode, const Two_Phases& twoPhases = {});
Result Solve_LiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                    const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap);

// Temperatures (K), `n` of them, at which the model behind `func` changes its
// constants, so that its bubble and dew curves jump there: the walks along a
// curve from the first temperature for the crossing nearest to it step onto each
// of them rather than over it, since the curve may cross the pressure within a
// kelvin beyond a jump and come back. The array must outlive the program's
// searches. Returns true (for registering from the initialiser of a variable).
bool Register_Curve_Breaks(Fugacity_Function func, const double* TK, int n);

// The lowest temperature (K) and the highest pressure (MPa) of the range over
// which the model behind `func` was fitted. Where the secant from a first
// temperature below it finds no point that stands, the searches along the bubble
// and dew curves with the pressure given start there: below its range a model's
// curves wander over decades of pressure. The last fallback of the
// temperature-given search (Newton's method from the other start pressures)
// takes a point only within the pressure, and only where one is registered: far
// beyond any range the models have equilibria of gigapascals. A TK of 0
// withdraws the temperature, a PMPa of 0 the pressure. Returns true (for
// registering from a program's start).
bool Register_Range(Fugacity_Function func, double TK, double PMPa = 0.0);

// The check that every two-phase value passes before it is reported, whoever
// found it: the model has both phases at the value's temperature and
// pressure (a liquid and a vapour volume, each at its own composition), the
// two phases have equal fugacities of every component of the bulk (within
// 1e-3) and two distinct molar volumes (for a mixture, not one volume and
// composition within 1 % and 1e-4). A value that fails becomes no solution,
// with the reason as its first finding. Values that are no solution are left
// as they are; the records of the phase slots are left as the check found
// them. Returns whether the value is a solution. A null `func` takes the
// phases' states as checked already, on the model's own pressure at the
// value's volumes: a pure fluid's saturation next to its critical point lies
// on an isotherm so flat that a volume search at the pressure may not tell
// its two roots apart.
bool Verify(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
            const double* bulk_salt, Result* r);

// Whether the last accepted search ended at a solution: the stop at which the
// step had not diverged, the iterate is positive, the two phases have molar
// volumes and are two different states (not one molar volume), both phase
// compositions sum to 1 and (at fixed bulk volume) the vapour's volume fraction
// lies between 0 and 1. False after a step budget that ran out, after a stop the
// checks find no solution or a trivial solution of one state, after a refused
// call, and while a search is under way.
bool Solution_Found();

// A one-component fluid's saturation as the value of a bubble point (a dew
// point where `dew`): the liquid at slot 2 with its molar volume (cm3/mol) and
// fugacity (MPa), the vapour at slot 1 with its, each all of gas `gas` of molar
// mass `molarMass` (g/mol), at TK (K) and PMPa (MPa); solved, stopped, its
// iterate the pressure, its zero function the engine's sum of the liquid's
// fractions less the vapour's (1 - fL / fV at a bubble point, the vapour's
// fraction being K = fL / fV; fV / fL - 1 at a dew point), and the engine's
// warning on two phases whose volumes lie within 0.1 cm3/mol.
Result Saturation_Value(int gas, double molarMass, double TK, double PMPa, double liquid, double fLiquid,
                        double vapour, double fVapour, bool dew);

// The line that a program prints above conditions it reports from a search that
// ended without a solution: the values are the last iterate of the search, not
// a result.
inline constexpr const char* kNoSolutionLine =
    "Warning: no solution found, the values below are the last iterate";

}  // namespace Lvequil

#endif
