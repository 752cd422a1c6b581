#include "Thermodynamic_model/SATURATI.h"

#include <cmath>

#include "Globals/NUMDEF.h"

// The ten vapour-pressure curves are rows of one table, evaluated by one
// function. Each row holds the gas's critical and triple-point constants, the
// reduced variable and the shape of its vapour-pressure equation, the terms of
// that equation, and the extrapolation above the critical temperature.
//
// Below the triple point (and for a temperature that is not a number) there is
// no vapour pressure and the result is 0. Between the triple and the critical
// point the curve proper is used; above the critical temperature a two- or
// three-constant extrapolation. For T <= Tc every reduced distance from the
// critical point is >= 0, so no non-integer power of a negative number arises.
//
// Every term is evaluated in the arithmetic of the published equation (a square
// is c x x, not c pow(x, 2); CO2's x^1.5 is c x sqrt(x)), so that each curve
// gives the same digits as its equation written out.

namespace {

// The reduced temperature variable x of a curve proper.
enum class Variable {
    OneMinusT,        // 1 - T/Tc
    DistanceOverTc,   // (Tc - T)/Tc
    TcOverTMinusOne,  // Tc/T - 1
    TOverTc,          // T/Tc
};

// How the sum S of the terms gives the pressure; p0 is the critical pressure
// unless the curve has a scale of its own.
enum class Shape {
    ExpTcOverT,  // p = p0 exp(Tc/T S)
    Exp,         // p = p0 exp(S)
    Linear,      // p = p0 (T/Tc) S
};

// How one term c x^e is evaluated.
enum class Form {
    Power,       // c pow(x, e)
    Product,     // c x x ... x, e factors x (e a whole number)
    Root,        // c x sqrt(x), the power 1.5
    Inverse,     // c / x
    Pole,        // c x / (1 - x)
    Complement,  // c pow(1 - x, e)
};

struct Term {
    double c;
    double e;
    Form form = Form::Power;
};

// Above the critical temperature: p = 10^(a + b/T) or p = exp(a + b/T + c/T^2).
struct Extrapolation {
    bool decimal;
    double a, b, c;
};

constexpr int kMaxTerms = 6;

struct Curve {
    Gas* gas;
    double Tcrit;    // K; stored, and the end of the curve proper (0: neither)
    double Pcrit;    // MPa; stored (0: not stored)
    double Ttrip;    // K; stored, the lower end of the curve
    double scale = 0.0;  // MPa, p0 of the curve proper where it is not Pcrit
    Variable variable;
    Shape shape;
    double start;    // first value of the sum
    Term terms[kMaxTerms];   // unused places have c = 0
    Extrapolation above;
};

const Curve kCurves[] = {
    // Wagner and Pruss vapour-pressure equation for water (IAPWS).
    {.gas = &H2O, .Tcrit = 647.096, .Pcrit = 22.064, .Ttrip = 273.16,
     .variable = Variable::OneMinusT, .shape = Shape::ExpTcOverT, .start = 0.0,
     .terms = {{-7.85951783, 1.0}, {1.84408259, 1.5}, {-11.7866497, 3.0}, {22.6807411, 3.5},
               {-15.9618719, 4.0}, {1.80122502, 7.5}},
     .above = {true, 4.6637, -2125.7, 0.0}},
    {.gas = &CO2, .Tcrit = 304.136, .Pcrit = 7.3773, .Ttrip = 216.592,
     .variable = Variable::OneMinusT, .shape = Shape::ExpTcOverT, .start = 0.0,
     .terms = {{-7.057346, 1.0}, {1.932188, 1.5, Form::Root}, {-1.636312, 2.0, Form::Product},
               {-3.31247, 4.0}},
     .above = {true, 3.8871, -918.2444, 0.0}},
    // Setzmann and Wagner vapour-pressure equation for methane.
    {.gas = &CH4, .Tcrit = 190.564, .Pcrit = 4.5922, .Ttrip = 90.6941,
     .variable = Variable::OneMinusT, .shape = Shape::ExpTcOverT, .start = 0.0,
     .terms = {{-6.036219, 1.0}, {1.409353, 1.5}, {-0.4945199, 2.0, Form::Product}, {-1.443048, 4.5}},
     .above = {true, 3.2462, -492.3749, 0.0}},
    {.gas = &N2, .Tcrit = 126.193, .Pcrit = 3.3978, .Ttrip = 63.148,
     .variable = Variable::TcOverTMinusOne, .shape = Shape::Linear, .start = 1.0,
     .terms = {{-5.072183802, 1.0}, {13.67990776, 1.9}, {-11.94002133, 2.4}, {2.641788411, 3.5},
               {-0.3781265428, 5.5}, {0.07593697713, 7.0}},
     .above = {true, 2.9428, -304.98, 0.0}},
    {.gas = &C2H6, .Tcrit = 305.33, .Pcrit = 4.8718, .Ttrip = 90.352,
     .variable = Variable::DistanceOverTc, .shape = Shape::Exp, .start = 0.0,
     .terms = {{-7.955315, 1.0, Form::Pole}, {1.532027, 1.0}, {14.78068, 1.9},
               {-13.43179, 2.0, Form::Product}, {4.704891, 3.0}},
     .above = {true, 3.43391, -838.52005, 0.0}},
    {.gas = &O2, .Tcrit = 154.581, .Pcrit = 5.043, .Ttrip = 54.361,
     .variable = Variable::DistanceOverTc, .shape = Shape::ExpTcOverT, .start = 0.0,
     .terms = {{-6.043938, 1.0}, {1.175627, 1.5}, {-0.994086, 3.0}, {-3.456781, 7.0},
               {3.361499, 9.0}},
     .above = {false, 6.75, -773.12, -3879.5}},
    // Carbon monoxide: the curve is scaled by 0.1 MPa, not by a critical
    // pressure, so only the critical temperature is stored.
    {.gas = &CO, .Tcrit = 132.85, .Pcrit = 0.0, .Ttrip = 68.127, .scale = 0.1,
     .variable = Variable::TOverTc, .shape = Shape::Exp, .start = 0.0,
     .terms = {{-7.461267899, -1.0, Form::Inverse}, {16.516128685, 0.0}, {-12.217914523, 1.0},
               {9.048182735, 2.0, Form::Product}, {-2.331639377, 3.0, Form::Product},
               {0.892713142, 1.25, Form::Complement}},
     .above = {false, 6.5881, -690.21, -2875.4}},
    {.gas = &NH3, .Tcrit = 405.6, .Pcrit = 11.28, .Ttrip = 195.4,
     .variable = Variable::OneMinusT, .shape = Shape::Exp, .start = 0.0,
     .terms = {{-6.6722, 1.0}, {-9.6203, 2.0, Form::Product}, {16.201, 3.0}, {-55.553, 4.0}},
     .above = {false, 8.4513, -2271.3, -73160.0}},
    {.gas = &H2S, .Tcrit = 373.539, .Pcrit = 9.00455, .Ttrip = 187.6,
     .variable = Variable::OneMinusT, .shape = Shape::Exp, .start = 0.0,
     .terms = {{-5.7856, 1.0}, {-9.4242, 2.0, Form::Product}, {16.381, 3.0}, {-48.551, 4.0}},
     .above = {false, 7.4204, -1806.2, -55558.0}},
    // Hydrogen: one three-constant curve from the triple point upwards, with
    // no separate branch above the critical temperature; only the triple point
    // is stored.
    {.gas = &H2, .Tcrit = 0.0, .Pcrit = 0.0, .Ttrip = 13.8,
     .variable = Variable::OneMinusT, .shape = Shape::Exp, .start = 0.0, .terms = {},
     .above = {false, 4.9017, -167.65, 441.17}},
};

enum Code { kH2O, kCO2, kCH4, kN2, kC2H6, kO2, kCO, kNH3, kH2S, kH2 };

double Reduced(Variable v, double TK, double Tc)
{
    switch (v) {
    case Variable::OneMinusT: return 1.0 - TK / Tc;
    case Variable::DistanceOverTc: return (Tc - TK) / Tc;
    case Variable::TcOverTMinusOne: return Tc / TK - 1.0;
    case Variable::TOverTc: return TK / Tc;
    }
    return 0.0;
}

double Value(const Term& t, double x)
{
    switch (t.form) {
    case Form::Power: return t.c * std::pow(x, t.e);
    case Form::Product: {
        double v = t.c;
        for (int k = 0; k < static_cast<int>(t.e); ++k) v *= x;
        return v;
    }
    case Form::Root: return t.c * x * std::sqrt(x);
    case Form::Inverse: return t.c / x;
    case Form::Pole: return t.c * x / (1.0 - x);
    case Form::Complement: return t.c * std::pow(1.0 - x, t.e);
    }
    return 0.0;
}

// The curve proper between the triple and the critical point.
double Proper(const Curve& curve, double TK)
{
    const double Tc = curve.Tcrit;
    const double x = Reduced(curve.variable, TK, Tc);
    const double p0 = curve.scale > 0.0 ? curve.scale : curve.Pcrit;
    double sum = curve.start;
    for (const Term& t : curve.terms)
        if (t.c != 0.0) sum += Value(t, x);
    switch (curve.shape) {
    case Shape::ExpTcOverT: return p0 * std::exp(Tc / TK * sum);
    case Shape::Exp: return p0 * std::exp(sum);
    case Shape::Linear: return p0 * (TK / Tc) * sum;
    }
    return 0.0;
}

double Beyond(const Extrapolation& e, double TK)
{
    if (e.decimal) return std::pow(10.0, e.b / TK + e.a);
    return std::exp(e.a + e.b / TK + e.c / (TK * TK));
}

// Stores the curve's constants into its gas record, then gives the vapour
// pressure at TK (MPa).
double Saturation_Pressure(const Curve& curve, double TK)
{
    Gas& gas = *curve.gas;
    if (curve.Tcrit > 0.0) gas.Tcrit = curve.Tcrit;
    if (curve.Pcrit > 0.0) gas.Pcrit = curve.Pcrit;
    gas.Ttrip = curve.Ttrip;
    if (!(TK >= curve.Ttrip)) return 0.0;
    if (curve.Tcrit > 0.0 && TK <= curve.Tcrit) return Proper(curve, TK);
    return Beyond(curve.above, TK);
}

}  // namespace

double H2O_Psat(double TK) { return Saturation_Pressure(kCurves[kH2O], TK); }
double CO2_Psat(double TK) { return Saturation_Pressure(kCurves[kCO2], TK); }
double CH4_Psat(double TK) { return Saturation_Pressure(kCurves[kCH4], TK); }
double N2_Psat(double TK) { return Saturation_Pressure(kCurves[kN2], TK); }
double C2H6_Psat(double TK) { return Saturation_Pressure(kCurves[kC2H6], TK); }
double O2_Psat(double TK) { return Saturation_Pressure(kCurves[kO2], TK); }
double CO_Psat(double TK) { return Saturation_Pressure(kCurves[kCO], TK); }
double NH3_Psat(double TK) { return Saturation_Pressure(kCurves[kNH3], TK); }
double H2S_Psat(double TK) { return Saturation_Pressure(kCurves[kH2S], TK); }
double H2_Psat(double TK) { return Saturation_Pressure(kCurves[kH2], TK); }

double Triple_Temperature(const Gas& gas)
{
    for (const Curve& c : kCurves)
        if (c.gas == &gas) return c.Ttrip;
    return 0.0;
}
