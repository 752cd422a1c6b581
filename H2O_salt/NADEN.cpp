// Liquidus surfaces of H2O-NaCl-CaCl2 after Naden (1996).

#include "H2O_salt/NADEN.h"

#include "Globals/NUMDEF.h"
#include "H2O_salt/LIQUIDUS.h"
#include "H2O_salt/SALINITY.h"

namespace {

const double T0 = 273.15;   // melting point of ice, K

}  // namespace

double Weight_Naden(int field, double TK, double Wt_ratio)
{
    const double dT = (TK - T0) * 0.01;
    const double R = Wt_ratio;
    const double dT2 = dT * dT, dT3 = dT2 * dT, dT4 = dT3 * dT, dT5 = dT4 * dT;
    double W = 0.0;
    switch (field) {
    case 1:   // ice
        W = 0.46685 - 205.08125 * dT - 1.138304 * R - 899.7493 * dT2 + 0.269882 * R * R
            + 68.878422 * R * dT2 - 2546.8641 * dT3 - 3731.9837 * dT4 - 2147.8861 * dT5
            + 137.774293 * R * dT5;
        break;
    case 2:   // hydrohalite
        W = 38.666842 + 8.967907 * dT - 62.595465 * R + 118.886866 * R * R - 68.657555 * R * R * R
            + 4.59532 * R * dT;
        break;
    case 3:   // halite
        W = 38.35109 + 8.252421 * dT - 65.222188 * R + 1.8086 * dT2 + 121.296429 * R * R
            + 6.097604 * R * R * dT - 68.266584 * R * R * R - 16.692281 * R * dT;
        break;
    default:
        break;
    }
    NaCl.Weight = W * R;
    CaCl2.Weight = (1.0 - R) * W;
    return W;
}

double Molality_Naden(int field, double TK, double Wt_ratio)
{
    return Split_Salinity(Weight_Naden(field, TK, Wt_ratio), Wt_ratio, NaCl, CaCl2);
}

double FPD_Naden(int field, double Wt_NaCl, double Wt_CaCl2)
{
    // Only ice, hydrohalite and halite have a surface: no other solid has a melting
    // temperature here (a search on a surface of 0 would only creep off its start).
    if (field < 1 || field > 3) {
        Liquidus::No_Salt<Weight_Naden>();
        return 0.0;
    }
    const double first = field == 2 ? 263.15 : (field == 3 ? 373.15 : T0);
    return Liquidus::Melting_Temperature<Weight_Naden>(field, first, Wt_NaCl, Wt_CaCl2);
}

double Ratio_Cotectic_Exact_Naden(double line, double TK)
{
    // Line 1: hydrohalite against ice; line 4: halite against hydrohalite.
    switch (static_cast<int>(line)) {
    case 1: return Liquidus::Cotectic_Ratio<Weight_Naden>(2, 1, TK);
    case 4: return Liquidus::Cotectic_Ratio<Weight_Naden>(3, 2, TK);
    default:   // no pair of surfaces: no line to search
        Liquidus::No_Salt<Weight_Naden>();
        return 0.0;
    }
}

double Ratio_Cotectic_Naden(int line, double TK)
{
    const double dT = (TK - T0) * 0.01;
    const double dT2 = dT * dT, dT3 = dT2 * dT, dT4 = dT3 * dT;
    switch (line) {
    case 1: return 9.126372 + 75.272001 * dT + 236.734329 * dT2 + 331.685986 * dT3 + 173.312094 * dT4;
    case 4: return 1.008221 + 1.341051 * dT - 182.93229 * dT2 - 1541.1297 * dT3 - 3515.9718 * dT4;
    default: return 0.0;
    }
}

double Final_Ratio_Naden(int field, double TK, double Rc, double Wtc, double Rs, double Wts)
{
    return Liquidus::Final_Ratio<Weight_Naden>(field, TK, Rc, Wtc, Rs, Wts);
}
