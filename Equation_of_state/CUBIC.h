// One cubic equation of state for mixtures of the ten gases of gas codes 0 to 9,
//
//     P = R T / (V - b) - a / (theta(T) (V + delta1 b) (V + delta2 b)),
//
// of which Peng-Robinson, Soave, Redlich-Kwong and Redlich-Kwong with the rules
// of Chueh and Prausnitz are rows (`Model`). A row gives the two roots of the
// attraction denominator through their sum u = delta1 + delta2 and product
// w = delta1 delta2 (Peng-Robinson 2 and -1, the Redlich-Kwong family 1 and 0),
// the temperature factor theta (1, or sqrt(T) where the attraction of the
// Redlich-Kwong form carries no temperature of its own), Omega a and Omega b,
// the slope of the alpha function and the binary interaction table; a model
// whose co-volumes or attraction do not follow the van der Waals one-fluid rule
// b = sum y_i b_i, a = sum sum y_i y_j sqrt(a_i a_j) (1 - k_ij) gives its own.
// The general forms of the volume cubic and of ln phi serve any row; a model
// whose results were first computed with the terms in another order (the
// Redlich-Kwong cubic, the Soave and Chueh-Prausnitz ln phi) keeps that order
// in its row, since a different order moves the last bits of its numbers.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol. The entry
// points take ten amount-of-substance fractions by gas code, divide a private
// copy by their sum (unless that sum is exactly 0) and never write the caller's
// array. Each call loads the critical constants of all gas records through
// Reid_Constants and forms its own mixture parameters: no value is carried from
// one call to the next. A state the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_CUBIC_H
#define ROZIZI_EQUATION_OF_STATE_CUBIC_H

#include <initializer_list>

#include "Globals/EQUATION.h"

struct Gas;

namespace Cubic {

const double R = 8.31451;   // J/(mol K); R T / V is in MPa with V in cm3/mol

// A symmetric table of binary interaction coefficients by gas code, zero on
// the diagonal and for every pair not named.
struct Pair {
    int i, j;
    double k;
};
struct BinaryTable {
    double k[10][10] = {};
};
constexpr BinaryTable Binary(std::initializer_list<Pair> pairs)
{
    BinaryTable table;
    for (const Pair& p : pairs) table.k[p.i][p.j] = table.k[p.j][p.i] = p.k;
    return table;
}

// Parameters of the mixture at one state.
struct Mixture {
    double y[10];       // fractions by gas code
    double a;           // attraction, MPa cm6/mol2 (times K^0.5 where theta = sqrt(T))
    double b;           // co-volume, cm3/mol
    double A[10][10];   // a_ij, a_i on the diagonal
    double B[10];       // b_i
};

// What the fugacity coefficients of one phase share.
struct Phase {
    double TK, V, a, b;
    double RT;          // R T
    double lnZ;         // ln(P V / R T)
    const double* B;    // b_i
    double s[10];       // repulsive part ln(V / (V - b)) + b_i / (V - b) of each gas
    double d[10];       // 2 sum_j y_j a_ji of each gas
};

struct Model {
    double u = 0.0, w = 0.0;   // delta1 + delta2 and delta1 delta2
    bool rootT = false;        // theta(T) = sqrt(T), else 1
    double Omega_a = 0.0, Omega_b = 0.0;
    double m[3] = {};          // slope of the alpha function, m0 + m1 omega + m2 omega^2
    const double (*k)[10] = nullptr;   // binary interaction coefficients by gas code; nullptr: none
    // a_i(T) of a gas in the model's own form or arrangement of its factors;
    // nullptr for Omega_a R^2 Tc^2 / Pc alpha^2 with Soave's alpha (Alpha).
    double (*attraction)(const Model& row, const Gas& g, double TK) = nullptr;
    // A model's own co-volume b_i(T) of gas code i, and its own mixing rule that
    // fills A and returns a: nullptr for the van der Waals one-fluid rule.
    double (*covolume)(int i, double TK) = nullptr;
    double (*mixing)(Mixture& mixture, double TK) = nullptr;
    // Coefficients c2, c1, c0 of P V^3 + c2 V^2 + c1 V + c0 = 0 in the model's own
    // arrangement of the terms, and ln phi of the ten gases likewise: nullptr for
    // the general form in delta1 and delta2 (which needs delta1 != delta2).
    void (*cubic)(double a, double b, double TK, double PMPa, double* c) = nullptr;
    void (*lnphi)(const Phase& phase, double* lnphi) = nullptr;
};

// Soave's alpha function 1 + m (1 - sqrt(T / Tc)) with the row's slope m(omega).
double Alpha(const Model& row, const Gas& g, double TK);

// Mixture attraction a and co-volume b of the fractions as given (not
// normalised), after loading the critical constants.
double Attraction(const Model& row, const double* xgas, double TK);
double Covolume(const Model& row, const double* xgas, double TK);

// Pressure at TK and Vcm; 0.0 unless TK > 0 and Vcm exceeds the co-volume, or
// when the result is not finite. May be negative inside the two-phase region.
double Pressure(const Model& row, double* xgas, double TK, double Vcm);

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest. 0.0 when TK or PMPa is not positive (then no
// constants are loaded), when the chosen root is complex, or when it is
// positive but no volume of the fluid: at or below the co-volume, or where
// the pressure there is not PMPa (Root_Gives_Pressure_Back). A root not above
// 0 is returned as it is.
double Volume(const Model& row, int what, double* xgas, double TK, double PMPa);

// Fugacity coefficient and fugacity (MPa) of each of the gases of codes 0 to 9
// at the state (TK, PMPa, Vcm), stored at slot `phase` of the Gas records. For
// a state the model rejects every gas gets coefficient 1 and fugacity 0; a gas
// whose |ln phi| reaches 227 gets coefficient 1.
void Fugacity(const Model& row, int phase, double* xgas, double TK, double PMPa, double Vcm);

// Residual of the temperature search: the model's pressure at (TK, Vcm) minus PMPa.
template <double (*pressure)(double*, double, double)>
double PressureResidual(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm)
{
    return pressure(xgas, TK, Vcm) - PMPa;
}

// Temperature at which the model's pressure is PMPa at Vcm, searched downwards
// in 50 K steps from `first`; 0.0 when no start pair down to 50 K gives a
// positive pressure within 1e-7 of PMPa (Stepped_Temperature_Search).
template <double (*pressure)(double*, double, double)>
double Temperature(double first, double* xgas, double PMPa, double Vcm)
{
    return Stepped_Temperature_Search(PressureResidual<pressure>, pressure, first, xgas, PMPa, Vcm);
}

// The entry points of a model under the signatures the programs take, which
// its header names (`inline constexpr auto& Pressure_X = Cubic::Functions<Cubic::X>::Pressure`):
// - Pressure: as Cubic::Pressure.
// - Volume: one real root of the cubic in the molar volume, as Cubic::Volume.
// - Temperature: the temperature at which the model gives PMPa at Vcm,
//   searched downwards in 50 K steps from `first` (Cubic::Temperature).
// - Fugacity: the ten gases' fugacity coefficients and fugacities at slot
//   `phase`, as Cubic::Fugacity. The state must be consistent (a volume from
//   Volume or a pressure from Pressure).
template <const Model& row>
struct Functions {
    static double Pressure(double* xgas, double TK, double Vcm) { return Cubic::Pressure(row, xgas, TK, Vcm); }
    static double Volume(int what, double* xgas, double TK, double PMPa)
    {
        return Cubic::Volume(row, what, xgas, TK, PMPa);
    }
    static double Temperature(double first, double* xgas, double PMPa, double Vcm)
    {
        return Cubic::Temperature<Pressure>(first, xgas, PMPa, Vcm);
    }
    static void Fugacity(int phase, double* xgas, double TK, double PMPa, double Vcm)
    {
        Cubic::Fugacity(row, phase, xgas, TK, PMPa, Vcm);
    }
};

}  // namespace Cubic

#endif
