// The mechanically stable branches of a pure fluid's isotherm, as the
// isotherm's scan finds them (PURE_ISOTHERM.cpp), and the root on a branch:
// what the vapour pressure on them (PURE_SATURATION.cpp) takes from the scan.
// Internal to the pure-fluid frame's sources; every function works on the
// active program (Select).
#ifndef ROZIZI_TAVINS_FRAMES_PURE_BRANCHES_H
#define ROZIZI_TAVINS_FRAMES_PURE_BRANCHES_H

namespace Pure::Isotherms {

inline constexpr double kGasConstant = 8.314462618;   // J/(mol K) = MPa cm3/(mol K)
inline constexpr double kLargestVolume = 1e10;   // cm3/mol: beyond it a root is out of range
inline constexpr double kSmallestVolume = 1.0;   // cm3/mol: at or below it likewise
// A root's secant step is its last where shorter than kRootStep of the
// density; a search that has not met it in kRootSteps steps closes its
// bracket by halving (BranchRoot).
inline constexpr double kRootStep = 1e-15;
inline constexpr int kRootSteps = 200;

// The mechanically stable branches of one isotherm. With a loop (split), the
// liquid branch runs from liquidFrom (0: from the densest volume scanned and
// beyond) to liquidTo (0: no liquid branch) and the vapour branch from
// vapourFrom to infinite volume (vapourFrom infinite: no vapour branch).
// Without a loop one branch runs from liquidFrom to infinite volume.
//
// Just below the critical temperature an equation's isotherm may wiggle: a
// third stable stretch lies between the liquid and the vapour branch (the
// middle stretches, found within kWiggleBand of the equation's critical
// temperature only). They are candidates of the liquid-vapour saturation
// (Saturation_At), not branches of the volume search.
inline constexpr int kMiddleStretches = 4;
struct Isotherm {
    bool split = false;
    double liquidFrom = 0.0;
    double liquidTo = 0.0;
    double vapourFrom = 0.0;
    // The pressures at the ends of the branches (0 where the end is not a
    // volume), and at the largest volume: the highest and lowest pressure of
    // each branch, which a root must lie between.
    double pLiquidFrom = 0.0, pLiquidTo = 0.0, pVapourFrom = 0.0, pFar = 0.0;
    // The middle stretches, densest first: from `from` to `to`, their
    // pressures falling from pFrom to pTo.
    struct Stretch {
        double from = 0.0, to = 0.0, pFrom = 0.0, pTo = 0.0;
    };
    int middles = 0;
    Stretch middle[kMiddleStretches];
};

// A root found before on the same branch of the same isotherm: its density x at
// the pressure P, and the slope dP/dx there; a search at a nearby pressure
// starts from it.
struct Warm {
    double x = 0.0, P = 0.0, slope = 0.0;
};

// Whether the pressure falls with the volume across Vcm at TK (1 +- 1e-6):
// the fluid is mechanically stable there.
bool Falling(double TK, double Vcm);

// The slope test of a root: the pressure just above V lies below PMPa.
bool FallsThrough(double TK, double PMPa, double V);

// The branches at TK for the active program, kept for the last temperature
// asked: the equilibrium engines ask for both phases at one temperature many
// times.
const Isotherm& BranchesAt(double TK);

// Forgets the branches kept for the last temperature asked.
void ForgetBranches();

// Branch that the volume lies on by position alone (see Branch_Of): 1 the
// vapour, 2 the liquid, 3 the one branch, 0 none.
int BranchByPosition(const Isotherm& iso, double Vcm);

// The root of a branch (1 vapour, 2 liquid, 3 the one branch) at PMPa, 0.0 when
// the branch does not reach PMPa within the range of volumes: the pressure at the
// branch's ends (its highest at the densest volume, its lowest at the far end)
// must enclose PMPa. The search starts from the warm root where one is given,
// otherwise from the ideal gas's volume for the vapour and the one branch, and
// for the liquid from the regula falsi point of the branch's ends. Where `warm`
// is given it is left holding the root found.
double BranchRoot(const Isotherm& iso, int branch, double TK, double PMPa, Warm* warm = nullptr);

}  // namespace Pure::Isotherms

#endif
