// Start values of the liquid-vapour engine: the K-factors from Raoult's law on the
// saturation curves and from Wilson's correlation, the K-factors renewed from the
// fugacity coefficients the model stored, and the phase density.

#include "Thermodynamic_model/LVENGINE.h"

#include <cmath>

#include "Equation_of_state/REID.h"
#include "Thermodynamic_model/SATURATI.h"

namespace Lvengine {

// K-factors (vapour over liquid fraction) by gas code and by salt code. They keep
// their values from one engine call to the next; the salt factors change only
// when the fugacity coefficients renew them.
double Kgas[kGases] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
double Ksalt[kSalts] = {1.0, 1.0, 1.0, 1.0, 1.0};

Salt* const saltRecord[kSalts] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

double (*const saturationCurve[kGases])(double) = {
    H2O_Psat, CO2_Psat, CH4_Psat, N2_Psat, C2H6_Psat,
    H2S_Psat, NH3_Psat, H2_Psat,  O2_Psat, CO_Psat};

namespace {

// Half a unit in the sixth significant digit of a triple-point temperature in
// degrees Celsius, as the programs print it (0.01 for water, -56.558 for CO2):
// a temperature typed from the printed value lies within it, and the conversion
// to kelvin adds rounding of its own (0.01 C is 273.15999999999997 K).
double PrintedRounding(double TtK)
{
    const double celsius = std::fabs(TtK - 273.15);
    const double unit = celsius > 0.0 ? std::pow(10.0, std::floor(std::log10(celsius)) - 5.0) : 0.0;
    return 0.5 * unit + 1e-12 * TtK;
}

// A gas's vapour pressure at TK. The curve has none below its triple point: a
// temperature within the printed rounding of the triple point is the triple
// point itself. With `metastable`, below it the curve is continued by
// Clausius-Clapeyron (ln P linear in 1/T, with the slope at the triple point)
// down to half the triple-point temperature: the start estimate of the
// metastable liquid-vapour equilibrium there.
double VapourPressure(int i, double TK, bool metastable)
{
    const double Ps = saturationCurve[i](TK);
    if (Ps > 0.0 || !(TK > 0.0)) return Ps;
    const double Tt = gasRecord[i]->Ttrip;
    if (!(TK < Tt)) return Ps;
    const double Pt = saturationCurve[i](Tt);
    if (Tt - TK <= PrintedRounding(Tt)) return Pt;
    // The continuation serves a liquid somewhat undercooled, not the cold limit.
    if (!metastable || !(Pt > 0.0) || TK < 0.5 * Tt) return Ps;
    const double T2 = Tt * 1.001;
    const double P2 = saturationCurve[i](T2);
    if (!(P2 > Pt)) return Ps;
    const double slope = std::log(P2 / Pt) / (1.0 / T2 - 1.0 / Tt);
    return Pt * std::exp(slope * (1.0 / TK - 1.0 / Tt));
}

}  // namespace

// Start K-factors from Raoult's law: K_i = Psat_i / P, with P the Raoult bubble
// pressure (Fgas 0, w is the liquid) or dew pressure (otherwise, w is the vapour).
// Returns P in MPa, 0 when there is none (all K then stay 1). With `metastable`
// the vapour pressures below the triple points are continued (see VapourPressure).
double K_Raoult(int Fgas, double TK, const double* w, bool metastable)
{
    double P = 0.0;
    double Ps[kGases] = {0.0};
    for (int i = 0; i < kGases; ++i) Kgas[i] = 1.0;
    // Salts start every search unsplit, whatever an earlier search left.
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = 1.0;
    if (!(TK > 0.0)) return 0.0;
    for (int i = 0; i < kGases; ++i) Ps[i] = VapourPressure(i, TK, metastable);
    if (Fgas == 0) {
        for (int i = 0; i < kGases; ++i) P += w[i] * Ps[i];
    } else {
        double s = 0.0;
        for (int i = 0; i < kGases; ++i)
            if (Ps[i] > 0.0) s += w[i] / Ps[i];
        P = s > 0.0 ? 1.0 / s : 0.0;
    }
    if (P > 0.0) {
        for (int i = 0; i < kGases; ++i) {
            Kgas[i] = Ps[i] / P;
            if (!(Kgas[i] > 0.0)) Kgas[i] = 1.0;  // below the triple point
        }
    }
    return P;
}

// Start K-factors from Wilson's correlation on the critical constants.
void K_Wilson(double TK, double PMPa)
{
    for (int i = 0; i < kGases; ++i) Kgas[i] = 1.0;
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = 1.0;
    if (!(TK > 0.0 && PMPa > 0.0)) return;
    Reid_Constants();
    for (int i = 0; i < kGases; ++i) {
        const Gas& g = *gasRecord[i];
        Kgas[i] = std::exp(std::log(g.Pcrit / PMPa) + 5.373 * (1.0 + g.Acentric) * (1.0 - g.Tcrit / TK));
        // An exponential that underflowed, or overflowed at a vanishing pressure,
        // gives no usable start value.
        if (!(Kgas[i] > 0.0) || std::isinf(Kgas[i])) Kgas[i] = 1.0;
    }
}

// A phase liquid-like by the corresponding states of its gases: below 0.9 of
// Kay's pseudo-critical temperature (the fraction-weighted critical temperatures
// of the gases) and denser than Kay's pseudo-critical molar volume by a quarter.
// The vapour of a bubble or dew point is neither: near the critical point of the
// mixture it lies within some tenths of both, and the dense second phase of
// H2O-CO2 at some hundred MPa, at 0.4 of its pseudo-critical volume, lies within a
// hundredth of its pseudo-critical temperature (held by
// LvRegressions.TemperatureGiven). The second liquid of a liquid-liquid split far
// below a bubble curve's critical end, at 0.4 of its pseudo-critical volume and
// 0.8 of its pseudo-critical temperature, is both (held by
// LvequilSweepCases.BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit).
// The critical constants are those of
// the corresponding-states models; the records get back the constants they held.
bool LiquidLike(const double* y, double TK, double Vcm)
{
    double kept[kGases][4];
    for (int i = 0; i < kGases; ++i) {
        const Gas& g = *gasRecord[i];
        kept[i][0] = g.Tcrit, kept[i][1] = g.Pcrit, kept[i][2] = g.Vcrit, kept[i][3] = g.Acentric;
    }
    Reid_Constants();
    double sum = 0.0, Tpc = 0.0, Vpc = 0.0;
    for (int i = 0; i < kGases; ++i) {
        if (!(y[i] > 0.0)) continue;
        sum += y[i];
        Tpc += y[i] * gasRecord[i]->Tcrit;
        Vpc += y[i] * gasRecord[i]->Vcrit;
    }
    for (int i = 0; i < kGases; ++i) {
        Gas& g = *gasRecord[i];
        g.Tcrit = kept[i][0], g.Pcrit = kept[i][1], g.Vcrit = kept[i][2], g.Acentric = kept[i][3];
    }
    if (!(sum > 0.0)) return false;
    return TK < 0.9 * Tpc / sum && Vcm < 0.75 * Vpc / sum;
}

// K = phi(liquid) / phi(vapour) from the coefficients the fugacity function stored;
// equal to y / x where the fugacities of the two phases agree.
void New_Kfactors(int phaseX, int phaseY)
{
    for (int i = 0; i < kGases; ++i) {
        const Gas& g = *gasRecord[i];
        Kgas[i] = g.Coefficient[phaseY] == 0.0 ? 1.0 : g.Coefficient[phaseX] / g.Coefficient[phaseY];
    }
    for (int j = 0; j < kSalts; ++j) {
        const Salt& s = *saltRecord[j];
        Ksalt[j] = s.Coefficient[phaseY] == 0.0 ? 1.0 : s.Coefficient[phaseX] / s.Coefficient[phaseY];
    }
}

// Mass density (g/cm3) of a phase of the given fractions and molar volume.
double Phase_Density(const double* comp1, const double* comp2, double Vcm)
{
    if (!(Vcm > 0.0)) return 0.0;
    double mass = 0.0;
    for (int i = 0; i < kGases; ++i) mass += comp1[i] * gasRecord[i]->Mole_Weight;
    for (int j = 0; j < kSalts; ++j) mass += comp2[j] * saltRecord[j]->Mole_Weight;
    return mass / Vcm;
}

bool ValidSlot(int ph) { return ph >= 0 && ph < 10; }

// The number of components present in a bulk composition.
int ComponentCount(const double* bulkGas, const double* bulkSalt)
{
    int n = 0;
    for (int i = 0; i < kGases; ++i)
        if (bulkGas[i] > 0.0) ++n;
    for (int j = 0; j < kSalts; ++j)
        if (bulkSalt[j] > 0.0) ++n;
    return n;
}

}  // namespace Lvengine
