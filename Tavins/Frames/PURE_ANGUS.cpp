// Property items of the Angus-equation programs.

#include "Tavins/Frames/PURE_ANGUS.h"

#include <ostream>

#include "Console/CONSOLE.h"

namespace Pure {

namespace {

constexpr const char* kAtm = "\t\t\t\t\t\t\tP0 = 0.101325 MPa (1 atm)";
constexpr const char* kBar = "\t\t\t\t\t\t\tP0 = 0.1 MPa (1 bar)";

}  // namespace

// Didad21: the energies of the ideal gas at 298.15 K and 0.1 MPa come from the
// model itself, on its own scale (ideal-gas enthalpy 0 at 298.15 K).
const AngusTexts Angus_Didad21 = {.entropyLabel = "Function Entropy = ", .S0 = 187.2266,
                                  .energyPressure = kBar, .enthalpyPressure = kBar,
                                  .energyFromEnthalpy = false, .T0 = 298.15, .P0 = 0.1,
                                  .V0 = 0.0, .fixedH0 = 0.0};
const AngusTexts Angus_Didad25 = {.entropyLabel = "Function Entropy = ", .S0 = 191.502,
                                  .energyPressure = kAtm, .enthalpyPressure = kAtm,
                                  .energyFromEnthalpy = false, .T0 = 298.15, .P0 = 0.101325,
                                  .V0 = 24460.250699, .fixedH0 = 0.0};
// Didad17: the enthalpy of CO2 gas at 298.15 K and 0.1 MPa on the equation's
// scale, from the model itself, so that the standard state has H - H0 = 0.
const AngusTexts Angus_Didad17 = {.entropyLabel = "Entropy = ", .S0 = 0.0,
                                  .energyPressure = kBar, .enthalpyPressure = kBar,
                                  .energyFromEnthalpy = true, .T0 = 298.15, .P0 = 0.1,
                                  .V0 = 0.0, .fixedH0 = 0.0};

namespace {

const AngusTexts* TextsOf(const Program& program) { return program.row ? program.row->angus : nullptr; }

double At(double (*f)(double, double), double TK, double Vcm) { return f ? f(TK, Vcm) : 0.0; }

void Line(const char* label, double value, const char* unit)
{
    Console::Item(1) << label << value << unit;
}

// The model functions give 0 where there is no state: no molar volume (the
// root search found none) or a temperature or molar volume that is not
// positive. The 0 is printed with a line saying that no value was found, and
// nothing is referred to a standard state.
bool NoState(const State& s) { return !(s.TK > 0.0) || !(s.Vcm1 > 0.0); }

void NoStateWarning()
{
    Console::Item(1) << "Warning: no value was found, no state of the fluid at this temperature and molar volume";
}

// A heat capacity or speed of sound that is not positive at a state: the
// equation's isotherm is not stable there ((dP/dV)T not negative, or a heat
// capacity not positive), and the model gives 0 or a value no fluid has.
void PositiveLine(const char* label, double value, const char* unit, const State& s)
{
    Line(label, value, unit);
    if (NoState(s))
        NoStateWarning();
    else if (!(value > 0.0))
        Console::Item(1) << "Warning: no value was found, the equation gives no stable state of the fluid here";
}

void StandardState(const char* pressureLine, const char* label, double value, const char* unit)
{
    Console::Item(2) << "Standard state conditions:\tT0 = 298.15 K (25 \xB0" "C)";
    Console::Item(1) << pressureLine;
    Console::Item(1) << label << value << unit;
}

}  // namespace

AngusStandard Angus_Standard(const Program& program)
{
    AngusStandard standard{0.0, 0.0, 0.0};
    const AngusTexts* t = TextsOf(program);
    if (!t) return standard;
    standard.S0 = t->S0;
    if (t->fixedH0 > 0.0) {
        standard.H0 = t->fixedH0;
        return standard;
    }
    const double V0 = t->V0 > 0.0 ? t->V0 : Volume_Search(1, t->T0, t->P0);
    standard.U0 = At(program.model.Energy, t->T0, V0);
    standard.H0 = At(program.model.Enthalpy, t->T0, V0);
    return standard;
}

void Angus_Properties(int methode, const State& s, const Program& program)
{
    const AngusTexts* t = TextsOf(program);
    if (!t) return;
    const Model& m = program.model;
    switch (methode) {
    case 7: {
        const double S = At(m.Entropy, s.TK, s.Vcm1);
        Line(t->entropyLabel, S, " J/(mol K)");
        if (NoState(s)) {
            NoStateWarning();
        } else if (t->S0 > 0.0) {
            StandardState(kAtm, "\t\t\t\t\t\t\tS0 = ", t->S0, " J/(mol K)");
            Console::Item(2) << "Absolute Entropy = " << S + t->S0 << " J/(mol K)";
        }
        break;
    }
    case 8: {
        const double U = At(m.Energy, s.TK, s.Vcm1);
        const AngusStandard standard = Angus_Standard(program);
        Line("Function Internal energy = ", U, " J/mol");
        if (NoState(s)) {
            NoStateWarning();
        } else if (t->energyFromEnthalpy) {
            StandardState(t->energyPressure, "\t\t\t\t\t\t\tH0 = ", standard.H0, " J/mol");
            Console::Item(2) << "Relative Internal energy (U - H0) = " << U - standard.H0 << " J/mol";
        } else {
            StandardState(t->energyPressure, "\t\t\t\t\t\t\tU0 = ", standard.U0, " J/mol");
            Console::Item(2) << "Relative Internal energy (U - U0) = " << U - standard.U0 << " J/mol";
        }
        break;
    }
    case 9: {
        const double H = At(m.Enthalpy, s.TK, s.Vcm1);
        const AngusStandard standard = Angus_Standard(program);
        Line("Function Enthalpy = ", H, " J/mol");
        if (NoState(s)) {
            NoStateWarning();
            break;
        }
        StandardState(t->enthalpyPressure, "\t\t\t\t\t\t\tH0 = ", standard.H0, " J/mol");
        Console::Item(2) << "Relative Enthalpy (H - H0) = " << H - standard.H0 << " J/mol";
        break;
    }
    case 10: PositiveLine("Heat capacity (constant V) = ", At(m.Cv, s.TK, s.Vcm1), " J/(mol K)", s); break;
    case 11: PositiveLine("Heat capacity (constant P) = ", At(m.Cp, s.TK, s.Vcm1), " J/(mol K)", s); break;
    case 12: PositiveLine("Speed of sound = ", At(m.Sound, s.TK, s.Vcm1), " m/s", s); break;
    default: break;
    }
}

}  // namespace Pure
