#include "Thermodynamic_model/SATURATI.h"

#include <cmath>

#include "Globals/NUMDEF.h"

// Each curve stores its own critical and triple-point constants into its gas
// record and reads its branch limits back from there. Below the triple point
// (and for a temperature that is not a number) there is no vapour pressure
// and the result is 0. Between the triple and the critical point the curve
// proper is used; above the critical temperature a two- or three-constant
// extrapolation. For T <= Tc every reduced distance from the critical point
// below is >= 0, so no non-integer power of a negative number can arise.

namespace {

inline void StoreConstants(Gas& gas, double TcK, double PcMPa, double TtK)
{
    gas.Tcrit = TcK;
    gas.Pcrit = PcMPa;
    gas.Ttrip = TtK;
}

// True when TK lies below the triple point or is not a number.
inline bool BelowTriple(double TK, double TtK)
{
    return !(TK >= TtK);
}

}  // namespace

// Wagner and Pruss vapour-pressure equation for water (IAPWS).
double H2O_Psat(double TK)
{
    StoreConstants(H2O, 647.096, 22.064, 273.16);
    const double Tc = H2O.Tcrit, pc = H2O.Pcrit, Tt = H2O.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = 1.0 - TK / Tc;
        const double sum = -7.85951783 * tau + 1.84408259 * std::pow(tau, 1.5)
                           - 11.7866497 * std::pow(tau, 3.0) + 22.6807411 * std::pow(tau, 3.5)
                           - 15.9618719 * std::pow(tau, 4.0) + 1.80122502 * std::pow(tau, 7.5);
        return pc * std::exp(Tc / TK * sum);
    }
    return std::pow(10.0, -2125.7 / TK + 4.6637);
}

double CO2_Psat(double TK)
{
    StoreConstants(CO2, 304.136, 7.3773, 216.592);
    const double Tc = CO2.Tcrit, pc = CO2.Pcrit, Tt = CO2.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = 1.0 - TK / Tc;
        const double sum = -7.057346 * tau + 1.932188 * tau * std::sqrt(tau)
                           - 1.636312 * tau * tau - 3.31247 * std::pow(tau, 4.0);
        return pc * std::exp(Tc / TK * sum);
    }
    return std::pow(10.0, -918.2444 / TK + 3.8871);
}

// Setzmann and Wagner vapour-pressure equation for methane.
double CH4_Psat(double TK)
{
    StoreConstants(CH4, 190.564, 4.5922, 90.6941);
    const double Tc = CH4.Tcrit, pc = CH4.Pcrit, Tt = CH4.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double theta = 1.0 - TK / Tc;
        const double sum = -6.036219 * theta + 1.409353 * std::pow(theta, 1.5)
                           - 0.4945199 * theta * theta - 1.443048 * std::pow(theta, 4.5);
        return pc * std::exp(Tc / TK * sum);
    }
    return std::pow(10.0, -492.3749 / TK + 3.2462);
}

double N2_Psat(double TK)
{
    StoreConstants(N2, 126.193, 3.3978, 63.148);
    const double Tc = N2.Tcrit, pc = N2.Pcrit, Tt = N2.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = Tc / TK - 1.0;
        const double sum = 1.0 - 5.072183802 * tau + 13.67990776 * std::pow(tau, 1.9)
                           - 11.94002133 * std::pow(tau, 2.4) + 2.641788411 * std::pow(tau, 3.5)
                           - 0.3781265428 * std::pow(tau, 5.5) + 0.07593697713 * std::pow(tau, 7.0);
        return pc * (TK / Tc) * sum;
    }
    return std::pow(10.0, -304.98 / TK + 2.9428);
}

double C2H6_Psat(double TK)
{
    StoreConstants(C2H6, 305.33, 4.8718, 90.352);
    const double Tc = C2H6.Tcrit, pc = C2H6.Pcrit, Tt = C2H6.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = (Tc - TK) / Tc;
        const double lnp = -7.955315 * tau / (1.0 - tau) + 1.532027 * tau
                           + 14.78068 * std::pow(tau, 1.9) - 13.43179 * tau * tau
                           + 4.704891 * std::pow(tau, 3.0);
        return pc * std::exp(lnp);
    }
    return std::pow(10.0, -838.52005 / TK + 3.43391);
}

double O2_Psat(double TK)
{
    StoreConstants(O2, 154.581, 5.043, 54.361);
    const double Tc = O2.Tcrit, pc = O2.Pcrit, Tt = O2.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = (Tc - TK) / Tc;
        const double sum = -6.043938 * tau + 1.175627 * std::pow(tau, 1.5)
                           - 0.994086 * std::pow(tau, 3.0) - 3.456781 * std::pow(tau, 7.0)
                           + 3.361499 * std::pow(tau, 9.0);
        return pc * std::exp(Tc / TK * sum);
    }
    return std::exp(6.75 - 773.12 / TK - 3879.5 / (TK * TK));
}

// Carbon monoxide: the curve is scaled by 0.1 MPa, not by a critical
// pressure, so only the critical temperature is stored.
double CO_Psat(double TK)
{
    CO.Tcrit = 132.85;
    CO.Ttrip = 68.127;
    const double Tc = CO.Tcrit, Tt = CO.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double x = TK / Tc;
        const double lnp = -7.461267899 / x + 16.516128685 - 12.217914523 * x
                           + 9.048182735 * x * x - 2.331639377 * x * x * x
                           + 0.892713142 * std::pow(1.0 - x, 1.25);
        return 0.1 * std::exp(lnp);
    }
    return std::exp(6.5881 - 690.21 / TK - 2875.4 / (TK * TK));
}

double NH3_Psat(double TK)
{
    StoreConstants(NH3, 405.6, 11.28, 195.4);
    const double Tc = NH3.Tcrit, pc = NH3.Pcrit, Tt = NH3.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = 1.0 - TK / Tc;
        const double lnp = -6.6722 * tau - 9.6203 * tau * tau
                           + 16.201 * std::pow(tau, 3.0) - 55.553 * std::pow(tau, 4.0);
        return pc * std::exp(lnp);
    }
    return std::exp(8.4513 - 2271.3 / TK - 73160.0 / (TK * TK));
}

double H2S_Psat(double TK)
{
    StoreConstants(H2S, 373.539, 9.00455, 187.6);
    const double Tc = H2S.Tcrit, pc = H2S.Pcrit, Tt = H2S.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    if (TK <= Tc) {
        const double tau = 1.0 - TK / Tc;
        const double lnp = -5.7856 * tau - 9.4242 * tau * tau
                           + 16.381 * std::pow(tau, 3.0) - 48.551 * std::pow(tau, 4.0);
        return pc * std::exp(lnp);
    }
    return std::exp(7.4204 - 1806.2 / TK - 55558.0 / (TK * TK));
}

// Hydrogen: one three-constant curve from the triple point upwards, with no
// separate branch above the critical temperature; only the triple point is
// stored.
double H2_Psat(double TK)
{
    H2.Ttrip = 13.8;
    const double Tt = H2.Ttrip;
    if (BelowTriple(TK, Tt)) return 0.0;
    return std::exp(4.9017 - 167.65 / TK + 441.17 / (TK * TK));
}
