// A model's damped secant volume search, finished by a bracket. Duan 1992 and
// Duan 1996 search a molar volume by RootSectant with up to 3000 steps, which
// damps every step to a quarter of the secant's: the iterates close in on a
// root from one side by a quarter of the remaining distance a step, some
// hundred steps to a relative step of 1e-12 and more to 1e-16. The same root
// is found here in a few dozen steps.
#ifndef ROZIZI_EQUATION_OF_STATE_FINISHED_SECANT_H
#define ROZIZI_EQUATION_OF_STATE_FINISHED_SECANT_H

#include <cmath>

#include "Globals/EQUATION.h"

// Relative step of the damped secant below which Finished_Secant tries to
// bracket the root it approaches: its iterates then lie within a few tenths of
// a per cent of the root, where no other root of an isotherm lies.
inline constexpr double kFinishStep = 1e-4;

// The root that the secant `secant` (RootSectant from secant.low `first` and
// secant.high `first` over the residual f of a volume) reaches. The secant is
// followed step for step; once its relative step is below kFinishStep and its
// residual falls towards zero without changing sign, the full secant step
// through its last two iterates is taken twice over: where the residual there
// has the other sign, the root lies between that volume and the iterate, and
// regula falsi closes that bracket to the last bits (the root the damped
// secant would reach to within its own stop: the two differ in the last few
// of the sixteen digits). Where it has the same sign the secant goes on as
// before and tries again once its step has shrunk tenfold. A secant that ends
// before (it finds no root, or stops on its own test) ends as RootSectant does.
template <class Residual>
double Finished_Secant(const Secant_Starts& secant, double first, const Residual& f)
{
    const double x1 = secant.low * first, x2 = secant.high * first;
    Secant_Search search(x1, x2, f(x1), f(x2), secant.accuracy, secant.maxit);
    double xb = 0.0, fb = 0.0;   // the iterate before
    bool before = false;
    double tryBelow = kFinishStep;
    while (!search.Ended()) {
        const double x = search.Trial();
        if (search.Ended()) break;
        const double fx = f(x);
        search.Residual(fx);
        if (search.Ended()) break;
        const double step = std::fabs(x - xb);
        // The step first: it is short enough at a few steps of each search
        // alone, while the residual falls without a change of sign at most.
        if (step < tryBelow * std::fabs(x) && before && fx != 0.0 && (fx > 0.0) == (fb > 0.0) &&
            std::fabs(fx) < std::fabs(fb)) {
            tryBelow = 0.1 * step / std::fabs(x);
            const double ahead = x - 2.0 * fx * (x - xb) / (fx - fb);
            const double fa = std::isfinite(ahead) && ahead > 0.0 ? f(ahead) : fx;
            if (std::isfinite(fa) && (fa == 0.0 || (fa > 0.0) != (fx > 0.0))) {
                const bool up = ahead > x;
                return Illinois_Root(f, up ? x : ahead, up ? ahead : x, up ? fx : fa, up ? fa : fx,
                                     Illinois_Rule{.steps = 100, .smallerEnd = true});
            }
        }
        xb = x;
        fb = fx;
        before = true;
    }
    return search.Root();
}

#endif
