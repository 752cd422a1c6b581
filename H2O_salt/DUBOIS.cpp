#include "H2O_salt/DUBOIS.h"

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/SALINITY.h"

namespace {

// Single-salt molality of `w` mass% (no range test: the search may try any total).
double Molal(double w, double M) { return 1000.0 * w / ((100.0 - w) * M); }

// Residual of Weight_Dubois: ice-melting temperature of the trial total Wt at
// the ratio, minus TK; stores the split of the trial total.
double FX(double Wt, double* nix1, double* nix2, double TK, double ratio) {
    if (!(TK > 0.0)) return nix1[0] + nix2[0];
    NaCl.Weight = Wt * ratio;
    const double mNaCl = Molal(NaCl.Weight, NaCl.Mole_Weight);
    MgCl2.Weight = (1.0 - ratio) * Wt;
    const double mMgCl2 = Molal(MgCl2.Weight, MgCl2.Mole_Weight);
    return FPD_Dubois(mNaCl, mMgCl2) - TK;
}

}  // namespace

double FPD_Dubois(double mNaCl, double mMgCl2) {
    const double n = mNaCl, g = mMgCl2;
    double dT = 0.0;
    dT += -3.1203 * n;
    dT += -0.1813 * n * n;
    dT += -2.8438 * g;
    dT += -3.2935 * g * g;
    dT += -2.843 * n * g;
    dT += 0.0396 * n * n * g * g;
    dT += 0.1581 * n * n * g;
    dT += 0.4518 * n * g * g;
    return 273.15 + dT;
}

double Weight_Dubois(double TK, double Wt_ratio) {
    double result = 0.0;
    const double first = 1.0;
    if (TK > 0.0) result = RootSectant(FX, 1.05 * first, 0.95 * first, empty, empty, TK, Wt_ratio, 1e-12, 100);
    if (result < 0.0) result = 0.0;
    if (result > 100.0) result = 100.0;
    // The records hold the split of the total returned, not of the search's last trial.
    NaCl.Weight = result * Wt_ratio;
    MgCl2.Weight = (1.0 - Wt_ratio) * result;
    return result;
}

double Molality_Dubois(double TK, double Wt_ratio) {
    const double Wt = Weight_Dubois(TK, Wt_ratio);
    NaCl.Weight = Wt * Wt_ratio;
    NaCl.Molality = Molality_From_Weight(NaCl.Weight, NaCl.Mole_Weight);
    MgCl2.Weight = (1.0 - Wt_ratio) * Wt;
    MgCl2.Molality = Molality_From_Weight(MgCl2.Weight, MgCl2.Mole_Weight);
    return NaCl.Molality + MgCl2.Molality;
}

double Ratio_Cotectic_Dubois(int line, double TK) {
    if (!(TK > 0.0)) return 0.0;
    const double t = TK - 273.15, t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    double wNa, wMg;
    if (line == 1) {
        wNa = 1346.7 + 209.74 * t + 13.472 * t2 + 0.43944 * t3 + 0.0072293 * t4 + 4.7801e-05 * t5;
        wMg = -2145.5 - 348.55 * t - 22.77 * t2 - 0.74881 * t3 - 0.012346 * t4 - 8.1481e-05 * t5;
    } else if (line == 6) {
        wNa = -22.227 + 1.192 * t + 0.055575 * t2;
        wMg = 43.542 + 0.45594 * t - 0.0071411 * t2;
    } else {
        return 0.0;
    }
    // Where the two fitted salinities cancel the ratio is undefined.
    if (wNa + wMg == 0.0) return 0.0;
    return wNa / (wNa + wMg);
}
