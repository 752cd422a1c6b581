#include "Tavins/Frames/GEOFLUID.h"

#include <cmath>

namespace Geofluid {
namespace {

// Gas constant, J/(mol K): R T / V in MPa with V in cm3/mol, the pressure
// scale of an acceptance test.
const double R = 8.31451;

// Whether the model's pressure at Vcm is PMPa: a secant search also stops
// where its steps have merely become small, as on the volumes below a
// model's lowest volume where its pressure is a constant 0. A root misses
// PMPa by far less than a millionth of the pressure scale (PMPa and R T / V).
bool AtPressure(const PressureAt& pressure, double TK, double Vcm, double PMPa)
{
    const double P = pressure(Vcm);
    return std::isfinite(P) && std::fabs(P - PMPa) <= 1e-6 * (std::fabs(PMPa) + R * TK / Vcm);
}

}  // namespace

bool Inside_Loop(const PressureAt& pressure, double TK, double Vcm)
{
    // Towards large volumes, up to where the fluid is nearly an ideal gas
    // (where no loop can lie): a rise of the pressure means a loop above the
    // root, and the highest pressure beyond that rise is the loop's top.
    const double ratio = 1.03;
    const double P0 = pressure(Vcm);
    double previous = P0;
    bool rise = false;
    double top = 0.0;
    for (double V = Vcm * ratio; V < 1e8; V *= ratio) {
        const double P = pressure(V);
        if (!std::isfinite(P)) break;
        if (P >= previous) {
            if (!rise) top = P;
            rise = true;
        }
        if (rise && P > top) top = P;
        previous = P;
        if (std::fabs(P * V / (R * TK) - 1.0) < 0.01 && V > 2.0 * Vcm) break;
    }
    if (!rise) return false;   // the vapour branch (or a fluid without a loop)

    // Towards small volumes: the liquid branch climbs above the loop's top
    // with a steadily falling volume; a root inside the loop meets a fall of
    // the pressure first. A pressure of exactly 0 is the end of the model's
    // volumes (nothing more can be told there).
    previous = P0;
    for (double V = Vcm / ratio; V > 1.0; V /= ratio) {
        const double P = pressure(V);
        if (!std::isfinite(P) || P == 0.0) return false;
        if (P > top) return false;
        if (P <= previous) return true;
        previous = P;
    }
    return false;
}

double Stable_Volume(const Search& search, int phase, bool aqueous, double TK, double PMPa,
                     const VolumeFrom& volume, const PressureAt& pressure)
{
    if (!(TK > 0.0)) return 0.0;
    const bool vapour = phase != 2;
    const double liquidStep =
        aqueous && TK < search.coldAqueousTK ? search.coldAqueousStep : search.liquidStep;

    double first = vapour ? search.vapourStart : search.liquidStart;
    double mid = 0.0;   // the last unstable root met, 0 while there is none
    for (int k = 1;; ++k) {
        const double V = volume(first);
        bool accepted = false;
        if (!(V > 1.0) || V > 1e10 || !AtPressure(pressure, TK, V, PMPa)) {
            // No usable root: start again from the side's first start, moved
            // along the side by the attempt.
            first = vapour ? search.vapourStart - search.vapourStep * k
                           : search.liquidStart + liquidStep * k;
        } else {
            // The slope of the isotherm decides mechanical stability: the
            // pressure must fall as the volume grows.
            const double dev = (pressure(V + 1e-5) - PMPa) * 1e5;
            bool unstable = !(dev < 0.0);
            if (!unstable && vapour && mid > 0.0 && mid >= V) {
                first = mid + 10.0 * k;   // beyond an unstable root: the liquid side
            } else if (!unstable && !vapour && mid > 0.0 && mid <= V) {
                first = mid - k;          // beyond an unstable root: the vapour side
            } else if (!unstable && Inside_Loop(pressure, TK, V)) {
                unstable = true;          // between the spinodals of a loop: no phase
            } else if (!unstable) {
                accepted = true;
            }
            if (unstable) {
                mid = V;
                first = vapour ? 2.0 * mid * (1.0 + 0.5 * k) : 0.5 * mid * (1.0 - 0.05 * k);
            }
        }
        if (accepted) return V;
        if (k >= search.attempts || !(first > 0.0)) return 0.0;
    }
}

double Volume_Search(const Search& search, VolumeFunction volume, PressureFunction pressure,
                     int phase, double* xgas, double TK, double PMPa)
{
    return Stable_Volume(
        search, phase, xgas[0] > 0.0, TK, PMPa,
        [&](double first) { return volume(first, xgas, TK, PMPa); },
        [&](double Vcm) { return pressure(xgas, TK, Vcm); });
}

double Volume_Fugacity(double (*search)(int phase, double* xgas, double TK, double PMPa),
                       FugacityFunction fugacity, double threshold, int phase, double* xgas,
                       double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = search(phase, xgas, TK, PMPa);
    if (V > threshold) fugacity(phase, xgas, TK, PMPa, V);
    return V;
}

}  // namespace Geofluid
