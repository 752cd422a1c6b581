/*
 * Evaluates the ice-field quadratics for KCl and CaCl2 and inverts them: the molality comes from a
 * root of the quadratic, and the mass% from that molality with the salt's molar mass.
 */
#include "H2O_salt/ZODEZU96.h"

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

double FPD_Zodezu(int what, double molal) {
    if (!(molal > 0.0)) return 0.0;
    const double m = molal;
    if (what == 1) return 273.15 - 3.2936 * m + 0.047578 * m * m;
    if (what == 2) return 273.15 - 4.4362 * m - 1.5929 * m * m;
    return 0.0;
}

double Molality_Zodezu(int what, double TK) {
    if (!(TK > 0.0)) return 0.0;
    double a, b;
    if (what == 1) {
        a = 0.047678;  // the inverse fit's own coefficient (0.047578 in FPD_Zodezu)
        b = -3.2936;
    } else if (what == 2) {
        a = -1.5929;
        b = -4.4362;
    } else {
        return 0.0;
    }
    // Moving TK to the constant term gives a m^2 + b m + (273.15 - TK) = 0.
    const double c = 273.15 - TK;
    double r1, r2, i1, i2;
    Quadratic_eq(a, b, c, &r1, &r2, &i1, &i2);
    if (r1 < 5.0 && i1 == 0.0) return r1;
    if (r2 < 5.0 && i2 == 0.0) return r2;
    return 0.0;
}

double Weight_Zodezu(int what, double TK) {
    if (!(TK > 0.0) || (what != 1 && what != 2)) return -1.0;
    const double m = Molality_Zodezu(what, TK);
    const double M = what == 1 ? KCl.Mole_Weight : CaCl2.Mole_Weight;
    // m M grams of salt per 1000 g of water, as a percentage of the whole solution's mass.
    return 100.0 * m * M / (1000.0 + m * M);
}
