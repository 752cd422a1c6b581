#include "H2O_salt/POTTER.h"

double FPD_Potter(double mNaCl) {
    if (!(mNaCl > 0.0)) return 0.0;
    const double m = mNaCl;
    // The linear coefficient is 3.2935 K kg/mol: with it the fit inverts the
    // molality and mass% fits (1 mol/kg melts at -3.37 C, as measured).
    return 273.15 - (0.013185 * m * m * m + (0.07249 * m * m + 3.2935 * m));
}

double Molality_Potter(double TK) {
    if (!(TK > 0.0)) return 0.0;
    const double dT = 273.15 - TK;
    return 0.30604 * dT - 0.0028598 * dT * dT + 4.869e-06 * dT * dT * dT;
}

double Weight_Potter(double TK) {
    if (!(TK > 0.0)) return 0.0;
    const double dT = 273.15 - TK;
    return 1.76958 * dT - 0.042384 * dT * dT + 5.2778e-04 * dT * dT * dT;
}
