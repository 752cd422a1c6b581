// What the pieces of the pure-fluid frame share (internal to the frame's
// sources): the program the frame serves, the model calls that answer 0.0
// where the program has no such function, and the isotherm's loop test and
// remembered roots, which the dialogue consults.
#ifndef ROZIZI_TAVINS_FRAMES_PURE_FRAME_H
#define ROZIZI_TAVINS_FRAMES_PURE_FRAME_H

#include "Globals/EQUATION.h"
#include "Tavins/Frames/PURE.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Pure::Frame {

// The program the frame serves (Select).
extern Program active;

// Whether the served row refuses answers that are no state (Row::checked).
inline bool Checked() { return active.row && active.row->checked; }

inline double ModelPressure(double TK, double Vcm)
{
    return active.model.Pressure ? active.model.Pressure(TK, Vcm) : 0.0;
}
inline void ModelFugacity(int phase, double TK, double PMPa, double Vcm)
{
    if (active.model.Fugacity) active.model.Fugacity(phase, TK, PMPa, Vcm);
}

// Where the critical point of the fluid Select makes the served one is kept:
// in `solved`, which whoever holds the fluid keeps with it, or where that is
// null in the frame's own, forgotten at the next Select (PURE_ISOTHERM.cpp).
void Keep_Solved(Solved* solved);

// Forgets the roots remembered for the states last asked and the isotherm kept
// for the last temperature (PURE_VOLUME.cpp).
void ForgetRoots();

// With `on`, Volume_Search always scans the isotherm for its branches, as it
// must near the critical temperature; for tests that compare the two searches.
void Scan_Only(bool on);

// Whether the fluid's isotherm at TK has a loop (liquid and vapour branches).
bool LoopAt(double TK);

// The liquid and the vapour of the fluid in equilibrium at TK.
struct Saturation {
    double PMPa = 0.0;                  // the vapour pressure, MPa
    double liquid = 0.0, vapour = 0.0;  // molar volumes, cm3/mol
    double fLiquid = 0.0, fVapour = 0.0;   // fugacities, MPa
    // The steps taken: of Saturation_At, the passes of Newton's method (each
    // solves both roots at one trial pressure) over every pair of stretches
    // it solved, with the trial pressures at the ends of a middle stretch's
    // range; of Saturation_Temperature, every temperature it tried and every
    // step of the saturation solved there.
    int iterations = 0;
};

// The vapour pressure of the fluid at TK, where the isotherm has a loop: the
// pressure at which the roots of its liquid and its vapour branch have equal
// fugacities (equal molar Gibbs energies), by Newton's method; the fugacity of
// the liquid is left at phase slot 2 of the fluid's record and that of the
// vapour at slot 1, as the fugacity function does. Just below the critical
// temperature, where the isotherm wiggles and a third stable stretch lies
// between the two branches, the vapour's pair with the stretch of the lowest
// Gibbs energy there: the stable pair. False where the isotherm has no loop,
// the method does not converge or the two roots are one state; then *out
// holds nothing of use.
bool Saturation_At(double TK, Saturation* out);

// The critical point of the fluid's equation (where its liquid and vapour
// merge: the critical isotherm's inflection, dP/dV = d2P/dV2 = 0), solved
// once per selected fluid (kept in its Solved) by Newton's method from the critical temperature and
// volume of the row's Branches and checked (a loop just below, none just
// above), or where that fails found by a scan of the isotherms' largest
// rise. False where the row gives none or the equation has no such point
// there. Where solved, the derivatives d2P/dVdT (slopeT, MPa mol/(cm3 K))
// and d3P/dV3 (curvature, MPa mol3/cm9) there give the classical shape of the
// coexistence next to it; 0 where the point was scanned.
// (struct Critical: PURE.h)
bool Critical_Point(Critical* out);

// A temperature within kCriticalMargin (relative) below the critical
// temperature counts as the critical point itself, where liquid and vapour
// are one: the fluid has two phases only below Switch_Temperature, the
// critical temperature less that margin (0.0 where no critical point is
// known). Two_Phases answers "liquid and vapour at TK?" for every path.
inline constexpr double kCriticalMargin = ::kCriticalMargin;
double Switch_Temperature();
bool Two_Phases(double TK);

// The temperature at which the fluid's vapour pressure (Saturation_At) is
// PMPa, between the triple point and the critical point of the equation, with
// the saturation there (Found). AboveCurve where PMPa lies at or above the
// critical pressure, or above every vapour pressure up to the critical
// temperature: no liquid and vapour coexist there. Unresolved otherwise (below
// the vapour pressure at the triple point, no critical point known, no two
// phases resolved); then *TK and *out hold nothing of use.
enum class SaturationRoot { Found, AboveCurve, Unresolved };
SaturationRoot Saturation_Temperature(double PMPa, double* TK, Saturation* out);

// The homogenisation of the fluid where it is a vapour pressure: the
// saturation at TK as the engine's value at the liquid slot 2 and the vapour
// slot 1 (a bubble point, a dew point for mode 1), false where no two
// distinct phases are resolved; and the saturation at the pressure PMPa
// likewise, its temperature as the value's iterate.
bool Saturation_Found(double TK, int mode, Lvequil::Result* r);
SaturationRoot Saturation_Temperature_Found(double PMPa, int mode, Lvequil::Result* r);

}  // namespace Pure::Frame

#endif
