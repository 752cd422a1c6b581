#include "Tavins/Didad7/FUGACITY.h"

#include <algorithm>

#include "Equation_of_state/LEE.h"
#include "Globals/KEPT.h"

namespace Didad7 {

namespace {

constexpr double R = 8.31451;   // MPa cm3/(mol K)

// How the isotherm runs through the root V found from `first`. The sign of the
// forward difference of the pressure over a volume step of 1e-5 cm3/mol decides
// where the mixture has a pressure there. Where it has none the difference tells
// nothing, and the explicit slope of the two fluids decides: a root there whose
// two fluids' isotherms rise is the unstable loop's (CO2-CH4 0.9/0.1 at -84 C
// and 0.1437 MPa: 181.95 cm3/mol between the liquid at 36.18 and the vapour at
// 10,608, which the equilibrium took for the vapour); one where they fall pairs
// roots of the two fluids that make no state of the mixture (a liquid of one
// with a vapour of the other), and stands only for want of a better one.
enum class Run { rises, falls, fallsWithoutPressure };
Run RunAt(double* xgas, double TK, double PMPa, double first, double V)
{
    // Beyond 1e7 cm3/mol the step grows with the volume, so that it still
    // moves a vapour's root of 1e11 cm3/mol and more.
    const int side = Pressure_Lee_Side(PMPa, xgas, TK, V + std::max(1e-5, 1e-12 * V));
    if (side > 0) return Run::rises;
    if (side < 0) return Run::falls;
    return Slope_Lee(first, xgas, TK, PMPa) > 0.0 ? Run::rises : Run::fallsWithoutPressure;
}

// Volume_Search; with `start`, the first volume searched also searches the
// simple fluid's volume with which Fugacity_Lee begins at this state.
double Search(int phase, double* xgas, double TK, double PMPa, Lee_Fugacity_Start* start)
{
    // A stable state needs a positive pressure: the slope test below searches
    // pressures from PMPa, and a search started at or below zero has nothing
    // to bracket.
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;

    int k = 0;
    double first = phase == 1 ? 800.0 : 15.0;
    double result = 0.0;
    // The vapour's root lies near R T / P: beyond 1e10 cm3/mol below about
    // 2e-7 MPa, where it is still the stable state of the fluid.
    const double largest = std::max(1e10, 4.0 * R * TK / PMPa);
    double dev = 1.0;   // slope of the pressure at the trial root; >= 0 goes on
    double mid = 0.0;   // the last unstable root met
    Run run = Run::rises;

    while (dev >= 0.0) {
        k = k + 1;
        result = k == 1 && start ? Volume_Lee_Started(first, xgas, TK, PMPa, phase, *start) : Volume_Lee(first, xgas, TK, PMPa);
        if (result <= 1.0 || result > largest) {
            // No usable root from this start: move the start volume.
            dev = 0.0;
            if (phase == 1) first = 800.0 - 15.0 * k;
            else if (phase == 2) first = 15.0 + 0.2 * k;
        } else {
            // The sign of the forward difference of the pressure over a volume
            // step of 1e-5 cm3/mol: whether the pressure there reaches PMPa
            // (told without bisecting its root to the last bit where a bracket
            // already decides, so this costs little). The explicit slope of
            // the two fluids (Slope_Lee) rejects the liquid-vapour pairs of the
            // two fluids that the model takes within a kelvin of the critical
            // point, and pure CO2 then loses its vapour pressure between 30
            // and 31 C (see RunAt).
            run = RunAt(xgas, TK, PMPa, first, result);
            dev = run == Run::rises ? 0.0 : -1.0;
            if (dev >= 0.0) {
                // Unstable: restart beyond this root, away from its own side.
                mid = result;
                if (phase == 1) first = 2.0 * mid * (1.0 + 0.5 * k);
                else if (phase == 2) first = 0.5 * mid * (1.0 - 0.05 * k);
            } else if (phase == 1 && mid > 0.0 && mid >= result) {
                // A stable root at or below an unstable one is the liquid's:
                // the vapour side lies above it.
                first = mid + 10.0 * k;
                dev = 0.0;
            } else if (phase == 2 && mid > 0.0 && mid <= result) {
                first = mid - k;
                dev = 0.0;
            }
        }
        if (k > 50 || first <= 0.0) {
            dev = -1.0;
            result = 0.0;
        }
    }
    // The vapour side's starts, some hundreds to thousands of cm3/mol, run
    // out without a root, or end on a root that is no state of the mixture,
    // where the vapour lies far beyond them: at a tenth of a bar every start of
    // CO2 at 0 C ends on the unstable loop's root at 75.7 cm3/mol, and the
    // liquid at 49.4 was printed for the fluid, where the gas has 226,956;
    // CO2-CH4-N2 0.8/0.15/0.05 at -23 C and 0.05 MPa ended on 65.98 cm3/mol,
    // where the mixture has no pressure, and its liquid was printed. The search
    // then starts once more from the ideal gas's volume, and takes the root
    // found there where the isotherm falls through it at a pressure, beyond
    // the roots met. Where that start finds none either, a root at which the
    // mixture has no pressure is no vapour (CO2-CH4 0.6/0.4 at -30 C and
    // 5 MPa: 137.57 cm3/mol, a liquid of one fluid with a vapour of the other,
    // where the isotherm beyond the liquid stays below 4.8 MPa): the side has
    // no root.
    if (phase == 1 && (result == 0.0 || run == Run::fallsWithoutPressure)) {
        const double ideal = R * TK / PMPa;
        const double V = Volume_Lee(ideal, xgas, TK, PMPa);
        if (V > 1.0 && V <= largest && V > mid && V > result && RunAt(xgas, TK, PMPa, ideal, V) == Run::falls)
            result = V;
        else if (run == Run::fallsWithoutPressure)
            result = 0.0;
    }
    return result;
}

}  // namespace

double Volume_Search(int phase, double* xgas, double TK, double PMPa)
{
    return Search(phase, xgas, TK, PMPa, nullptr);
}

double Volume_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    // The engine asks the same phase at the same state again while it stands
    // still (a step that no longer moves the temperature or pressure): the
    // last two searches are kept by their exact side, temperature, pressure
    // and fractions, whose root and simple-fluid start the search gives again
    // to the last bit.
    struct Searched {
        double V;
        Lee_Fugacity_Start start;
    };
    static Kept<Searched, 13, 2> kept;
    double key[13] = {static_cast<double>(phase), TK, PMPa};
    for (int i = 0; i < 10; ++i) key[i + 3] = xgas[i];
    const Searched& s = kept.Get(key, [&](Searched& r) { r.V = Search(phase, xgas, TK, PMPa, &r.start); });
    Fugacity_Lee_Started(phase, xgas, TK, PMPa, s.V, s.start);
    return s.V;
}

}  // namespace Didad7
