/*
 * Evaluates the H2O-NaCl correlations declared in the header. The liquidus and isochore functions
 * first turn amount fractions into mass% NaCl, using the molar masses of the shared H2O and NaCl
 * records. Both halite-liquidus functions take one point and one slope from Halite_Liquidus, whose
 * pressure comes from Plvh_Bodnar, and extend a straight line from that point in P or in T.
 */
#include "H2O_salt/BODNAR.h"

#include <cmath>

#include "Globals/NUMDEF.h"
#include "H2O_salt/VIRGINIA.h"

namespace {

// Mass% NaCl of a solution of the amount fractions yH2O and yNaCl; 0 without water.
double Weight_From_Fractions(double yH2O, double yNaCl) {
    // Any yH2O not above 0, NaN included, returns 0 before the division. For example, yH2O 0.9 and
    // yNaCl 0.1 give 6.168 mol/kg, which is about 26.5 mass%.
    if (!(yH2O > 0.0)) return 0.0;
    const double molal = 1000.0 * yNaCl / (yH2O * H2O.Mole_Weight);
    return 100.0 * molal * NaCl.Mole_Weight / (molal * NaCl.Mole_Weight + 1000.0);
}

// Halite liquidus at vapour saturation: its temperature To (K), the pressure
// Po of the three-phase curve there, and the liquidus slope dT/dP (K/MPa).
struct Liquidus {
    double To, Po, dTdP;
};
Liquidus Halite_Liquidus(double yH2O, double yNaCl) {
    const double Wt = Weight_From_Fractions(yH2O, yNaCl);
    Liquidus l;
    l.To = FPD_Sterner88(3, Wt, 0.0);
    l.Po = Plvh_Bodnar(l.To);
    // At 26.5 mass% the slope is (-38.38 + 23.85 - 2.04) / 100 ≈ -0.166 K/MPa.
    l.dTdP = (-38.38 + 0.9 * Wt - 0.0029 * Wt * Wt) / 100.0;
    return l;
}

}  // namespace

double Critical_Temperature_Knight(double Wt) {
    const double w = Wt;
    double t = 374.1;
    if (w > 0.0) t = 374.1 + 8.8 * w + 0.1771 * w * w - 0.02113 * w * w * w + 0.0007334 * w * w * w * w;
    return t + 273.15;
}

double Critical_Pressure_Knight(double TK) {
    if (!(TK > 0.0)) return 22.0;
    const double t = TK - 273.15;
    // At 647.25 K (374.1 °C) the polynomial gives 217.65, and dividing by 10 gives about 21.77
    // MPa.
    return (2094.0 - 20.56 * t + 0.06896 * t * t - 8.903e-05 * t * t * t + 4.214e-08 * t * t * t * t) / 10.0;
}

double Critical_Volume_Knight(double Wt) {
    const double w = Wt;
    if (!(w > 0.0)) return 56.0;
    const double psi = std::log(1.0 + w);
    const double sv = 3.106 - 0.5967 * psi - 0.01066 * psi * psi + 0.01267 * psi * psi * psi;
    return 100.0 * sv / (w / NaCl.Mole_Weight + (100.0 - w) / H2O.Mole_Weight);
}

double Plvh_Bodnar(double TK) {
    if (!(TK > 252.15 && TK < 1073.15)) return 0.0;
    const double Th = TK - 273.15, Phi = 0.01 * Th;
    double P;
    if (Th <= 180.0)
        P = std::exp(-5.38 + 0.0688 * Th - 0.000208 * Th * Th + 2.96e-07 * Th * Th * Th);
    else
        P = -135.99 + 304.37 * Phi - 236.18 * Phi * Phi + 78.625 * std::pow(Phi, 3) - 10.094 * std::pow(Phi, 4) +
            0.4244 * std::pow(Phi, 5);
    return P / 10.0;
}

double Temperature_Halite_Liquidus_Bodnar(double PMPa, double yH2O, double yNaCl) {
    const Liquidus l = Halite_Liquidus(yH2O, yNaCl);
    if (!(l.To > 0.0)) return 0.0;
    if (!(PMPa > 0.0 && PMPa > l.Po)) return 0.0;
    // This is the line through (Po, To) with slope dTdP: T = To + dTdP · (P - Po).
    const double x0 = l.To - l.dTdP * l.Po;
    return l.dTdP * PMPa + x0;
}

double Pressure_Halite_Liquidus_Bodnar(double TK, double yH2O, double yNaCl) {
    const Liquidus l = Halite_Liquidus(yH2O, yNaCl);
    if (!(l.To > 0.0) || l.dTdP == 0.0) return 0.0;
    if (!(TK > 273.15)) return 0.0;
    const double x0 = l.Po - l.To / l.dTdP;
    return TK / l.dTdP + x0;
}

double Pressure_Bodnar(double TK, double Thom, double Phom, double yH2O, double yNaCl) {
    if (!(yH2O > 0.0)) return 0.0;
    const double w = Weight_From_Fractions(yH2O, yNaCl);
    const double w2 = w * w, w3 = w2 * w, w4 = w3 * w;
    const double as = 18.28 + 1.4413 * w + 0.0047241 * w2 - 0.0024213 * w3 + 3.8064e-05 * w4;
    const double bs = 0.019041 - 0.015268 * w + 0.000566012 * w2 - 4.2329e-06 * w3 - 3.0354e-08 * w4;
    const double cs = -0.00015988 + 3.6892e-05 * w - 1.9473e-06 * w2 + 4.1674e-08 * w3 - 3.3008e-10 * w4;
    const double Th = Thom - 273.15, TC = TK - 273.15;
    const double dPdT = (as + bs * Th + cs * Th * Th) / 10.0;
    // Th and TC are both in Celsius, so the offset cancels and P = Phom + dPdT · (TK - Thom).
    const double x0 = Phom - dPdT * Th;
    return dPdT * TC + x0;
}
