// Caloric-property items of the Helmholtz-equation programs.

#include "Tavins/Frames/PURE_CALORIC.h"

#include <ostream>

#include "Console/CONSOLE.h"
#include "Tavins/Frames/PURE.h"

namespace Pure {

namespace {

// Labels of the relative values of items 7, 9, 10 and 11.
const char* const kSpacedRelative[4] = {
    "Relative Helmholtz energy (A - A0) = ", "Relative Internal energy (U - U0) = ",
    "Relative Enthalpy (H - H0) = ", "Relative Gibbs energy (G - G0) = "};
// The same four labels as kSpacedRelative, without spaces around the minus sign; only
// Caloric_Didad22 uses them.
const char* const kCompactRelative[4] = {
    "Relative Helmholtz energy (A-A0) = ", "Relative Internal energy (U-U0) = ",
    "Relative Enthalpy (H-H0) = ", "Relative Gibbs energy (G-G0) = "};

// Gives 0.0 where the model has no such function (a null pointer), so that item prints a 0 instead
// of calling through null.
double At(double (*f)(double, double), double TK, double Vcm) { return f ? f(TK, Vcm) : 0.0; }

void Line(const char* label, double value, const char* unit)
{
    Console::Item(1) << label << value << unit;
}

}  // namespace

// Not a typed standard state, so item 8 prints the fixed entropy line and then the function value
// plus 213.785; a function value of -10 prints an absolute entropy of 203.785.
const CaloricTexts Caloric_Didad18 = {
    kSpacedRelative, "Standard state Gibbs energy = ", false,
    "Standard state Entropy (25 \xB0" "C,1 bar) = 213.785 J/(mol K)", 213.785, nullptr, nullptr};

const CaloricTexts Caloric_Didad19 = {
    kSpacedRelative, "Standard state Gibbs energy = ", false,
    "Standard state Entropy (25 \xB0" "C, 1 bar) = 186.260 J/(mol K)", 186.26, nullptr, nullptr};

// The ethane equation gives absolute entropies already (its ideal gas at 25 C and
// 1 atm has about the standard entropy): the absolute entropy is the function value.
const CaloricTexts Caloric_Didad20 = {
    kSpacedRelative, "Standard state Gibbs energy = ", false,
    "Standard state Entropy (25 \xB0" "C,1 bar) = 229.12 J/(mol K)", 0.0, nullptr, nullptr};

// Typed standard state: item 8 prints the entropy at the state's own T0 and V0 under this label
// and unit, and the fixed line and offset go unused.
const CaloricTexts Caloric_Didad22 = {
    kCompactRelative, "Standard state Gibbs Energy = ", true,
    nullptr, 0.0, "Standard state Entropy = ", " J/(molK)"};

void Caloric_Properties(int methode, const State& s, const Program& program)
{
    // A program whose row has no caloric texts prints nothing for any item.
    const CaloricTexts* t = program.row ? program.row->caloric : nullptr;
    if (!t) return;
    const Model& m = program.model;

    // Items with a standard state: function value, standard-state value, relative value.
    int energy = -1;
    double (*f)(double, double) = nullptr;
    switch (methode) {
    case 7: energy = 0; f = m.Helmholtz; break;
    case 9: energy = 1; f = m.Energy; break;
    case 10: energy = 2; f = m.Enthalpy; break;
    case 11: energy = 3; f = m.Gibbs; break;
    default: break;
    }
    if (energy >= 0) {
        static const char* const function[4] = {"Function Helmholtz energy = ",
                                                "Function Internal energy = ",
                                                "Function Enthalpy = ", "Function Gibbs energy = "};
        // Not static, unlike `function`, because its last label comes from the program's texts.
        const char* const standard[4] = {"Standard state Helmholtz energy = ",
                                         "Standard state Energy = ", "Standard state Enthalpy = ",
                                         t->gibbsStandard};
        // The standard-state value is taken at the state's T0 and V0, so the relative line is X -
        // X0 at one temperature pair.
        const double X0 = At(f, s.T0, s.V0);
        const double X = At(f, s.TK, s.Vcm1);
        Line(function[energy], X, energy == 3 ? " J/(mol)" : " J/mol");
        Line(standard[energy], X0, " J/mol");
        Line(t->relative[energy], X - X0, " J/mol");
        // Returning here keeps the second switch from running for the standard-state items.
        return;
    }

    switch (methode) {
    case 8: {
        const double S = At(m.Entropy, s.TK, s.Vcm1);
        Line("Function Entropy = ", S, " J/(mol K)");
        if (t->entropyFromTypedState) {
            Line(t->typedEntropyLabel, At(m.Entropy, s.T0, s.V0), t->typedEntropyUnit);
        } else {
            Console::Item(1) << t->fixedEntropyLine;
            Line("Absolute Entropy = ", S + t->absoluteOffset, " J/(mol K)");
        }
        break;
    }
    case 12: Property_Line("Heat capacity (constant V) = ", At(m.Cv, s.TK, s.Vcm1), " J/(mol K)"); break;
    case 13: Property_Line("Heat capacity (constant P) = ", At(m.Cp, s.TK, s.Vcm1), " J/(mol K)"); break;
    case 14: Property_Line("Speed of sound = ", At(m.Sound, s.TK, s.Vcm1), " m/s"); break;
    case 15: Line("Joule-Thomson coefficient = ", At(m.Joule_Thomson, s.TK, s.Vcm1), " K/MPa"); break;
    case 16:
        // `program.row` is not null here, since `t` came from it; a row whose lastProperty is
        // below 16 prints no line for item 16.
        if (program.row->lastProperty >= 16)
            Property_Line("Viscosity = ", At(m.Viscosity, s.TK, s.Vcm1), "*1e-6  Pa s");
        break;
    default: break;
    }
}

}  // namespace Pure
