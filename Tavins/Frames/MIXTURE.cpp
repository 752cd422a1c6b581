#include "Tavins/Frames/MIXTURE.h"

#include <cmath>
#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"

namespace Mixture {
namespace {

const char* const rule =
    "_______________________________________________________________________________";

// The gas records by gas code, and the prompts of their fractions.
Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
const char* const fractionPrompts[10] = {
    "\tx(H2O) = ", "\tx(CO2) = ", "\tx(CH4) = ", "\tx(N2) = ", "\tx(C2H6) = ",
    "\tx(H2S) = ", "\tx(NH3) = ", "\tx(H2) = ", "\tx(O2) = ", "\tx(CO) = "};

// Temperatures are typed in degrees Celsius and held in kelvin.
const double celsiusZero = 273.15;

// A model result that is not a finite number is no usable value: the
// dialogue treats it like the models' own 0.0.
double Usable(double value) { return std::isfinite(value) ? value : 0.0; }

// Density (g/cc) of a molar volume; 0 when the volume is not positive.
double DensityOf(double x0, double Vcm)
{
    return Vcm > 0.0 ? Usable(x0 / Vcm) : 0.0;
}

// The state of one pass through the dialogue.
struct Pass {
    const Program& program;
    int components;                // gas codes 0 .. components - 1
    double bulk[10] = {};          // fractions as typed, never normalised
    double sum = 0.0;
    int methode = 0;
    char answer = '\0';            // 'y' or 'n' once asked
    double TK = 0.0;
    double PMPa = 0.0;
    double Vcm1 = 0.0;
    double Vcm2 = 0.0;
    double x0 = 0.0;               // molar mass of the fluid (g/mol)
    double pure[10] = {};          // one pure component at a time
    double Vpure[10] = {};         // pure-component volumes (cm3/mol)

    explicit Pass(const Program& p)
        : program(p), components(p.components < 0 ? 0 : (p.components > 10 ? 10 : p.components)) {}

    bool Comparing() const { return answer == 'y'; }

    // Deviation of a calculated (positive) value from the experimental one, in
    // per cent of the calculated value; with `lineEnd` a line break follows.
    // Nothing is written when the deviation overflows.
    static void Deviation(double calculated, double experimental, bool lineEnd = false)
    {
        double dev = (calculated - experimental) * 100.0 / calculated;
        if (!std::isfinite(dev)) return;
        Console::Item(2) << "Deviation = " << dev << " %";
        if (lineEnd) Console::Item(1);
    }

    void Banner();
    void Composition();
    void Menu();
    void MolarVolume();
    void ExcessVolume(double V, int what);
    void Pressure();
    void Temperature();
};

void Pass::Banner()
{
    const Program& p = program;
    Console::Item(0) << rule;
    Console::Item(1) << p.programLine;
    Console::Item(1) << "ROZIZI: package of computer programs for fluid studies";
    Console::Item(2) << "Program for individual equation of state:";
    for (std::size_t i = 0; i < p.references.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.references[i];
    for (std::size_t i = 0; i < p.notes.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.notes[i];
    Console::Item(2) << p.title;
    for (std::size_t i = 0; i < p.fluidSystem.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.fluidSystem[i];
    Console::Item(2) << rule;
    Console::Item(1) << "Composition of the fluid:";
}

// All fractions are asked again until their sum lies within 1 +- 1e-6; single
// fractions are not tested and the typed values are kept as they are.
void Pass::Composition()
{
    while (sum > 1.000001 || sum < 0.999999) {
        Console::Item(2) << program.fractionsHeader << '\n';
        for (int i = 0; i < components; ++i)
            bulk[i] = Console::AskNumber(i == 0 ? 1 : 0, fractionPrompts[i]);
        sum = 0.0;
        for (int i = 0; i < components; ++i) sum += bulk[i];
        if (sum > 1.000001 || sum < 0.999999)
            Console::Item(1) << "ERROR: sum of fractions is not equal to 1";
    }
}

void Pass::Menu()
{
    Console::Item(2) << rule;
    Console::Item(1) << "Calculation procedure:";
    Console::Item(2) << "\t(1) Molar volume (density) at selected P-T conditions";
    Console::Item(1) << "\t    and excess molar volume in mixtures";
    Console::Item(1) << "\t(2) Pressure at selected V-T conditions";
    Console::Item(1) << "\t(3) Temperature at selected P-V conditions";
    Console::Item(1) << "\t(4) Fugacity and coefficients";
    Console::Item(1) << "\t(5) Activity and coefficients";
    Console::Item(1) << program.homogenisationEntry;
    Console::Item(1) << "\t(7) Liquid-Vapour equilibrium";
    Console::Item(1) << "\t(8) Exit";
    methode = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
}

// Procedure (1): both roots of the equation of state at the typed temperature
// and pressure, with densities and excess molar volumes.
void Pass::MolarVolume()
{
    TK = Console::AskNumber(1, "Temperature (\xB0" "Celsius) = ") + celsiusZero;
    PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Vexp = 0.0;
    if (Comparing()) Vexp = Console::AskNumber(1, "Experimental molar volume (cc/mol) = ");

    Vcm1 = Usable(program.volume(2, bulk, TK, PMPa));
    Vcm2 = Usable(program.volume(0, bulk, TK, PMPa));

    x0 = 0.0;
    for (int i = 0; i < components; ++i) x0 += bulk[i] * gases[i]->Mole_Weight;
    double Dens1 = DensityOf(x0, Vcm1);
    double Dens2 = DensityOf(x0, Vcm2);

    Console::Item(1) << "Molar Volume = ";
    if (Vcm1 > 0.0) {
        Console::Item(0) << Vcm1 << " cc/mol (" << Dens1 << " g/cc)";
        if (Comparing()) Deviation(Vcm1, Vexp, true);
        ExcessVolume(Vcm1, 2);
    }
    double dev = Vcm1 - Vcm2;
    if (Vcm2 > 0.0 && std::fabs(dev) > 1e-6) {
        if (Vcm1 > 0.0)
            Console::Item(1) << program.secondSolution << Vcm2 << " cc/mol (" << Dens2 << " g/cc)";
        else
            Console::Item(0) << Vcm2 << " cc/mol (" << Dens2 << " g/cc)";
        if (Comparing()) Deviation(Vcm2, Vexp);
        ExcessVolume(Vcm2, 0);
    }
}

// Excess molar volume of the root V against the ideal mixture of the pure
// components on the same root (`what` 2 largest, 0 smallest).
void Pass::ExcessVolume(double V, int what)
{
    double Videal = 0.0;
    bool Vstop = false;
    for (int i = 0; i < components; ++i) {
        if (!(bulk[i] > 0.0)) continue;
        pure[i] = 1.0;
        Vpure[i] = Usable(program.volume(what, pure, TK, PMPa));
        if (!(Vpure[i] > 0.0)) Vstop = true;
        Videal += bulk[i] * Vpure[i];
        pure[i] = 0.0;
    }
    double Vex = V - Videal;
    if (Vex == 0.0 || Vstop || !std::isfinite(Vex))
        Console::Item(1) << "No calculation of excess molar volume, pure gas";
    else
        Console::Item(1) << "Excess Molar Volume = " << Vex << " cc/mol";
}

// Procedure (2): the pressure at the typed temperature and molar volume.
void Pass::Pressure()
{
    TK = Console::AskNumber(1, "Temperature (\xB0" "Celsius) = ") + celsiusZero;
    Vcm1 = Console::AskNumber(0, "Molar Volume (cc/mol) = ");
    double Pexp = 0.0;
    if (Comparing()) Pexp = Console::AskNumber(1, "Experimental Pressure (MPa) = ");

    PMPa = Usable(program.pressure(bulk, TK, Vcm1));
    if (!std::isfinite(10.0 * PMPa)) PMPa = 0.0;   // beyond what can be shown in bar
    Console::Item(1) << "Calculated Pressure = " << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    if (Comparing() && PMPa > 0.0) Deviation(PMPa, Pexp);
}

// Procedure (3): the temperature at the typed pressure and molar volume.
void Pass::Temperature()
{
    PMPa = Console::AskNumber(1, "Pressure (MPa) = ");
    Vcm1 = Console::AskNumber(0, "Molar Volume (cc/mol) = ");
    double Texp = 0.0;
    if (Comparing())
        Texp = Console::AskNumber(1, "Experimental Temperature (\xB0" "Celsius) = ") + celsiusZero;

    const double firstT = 1000.0;
    TK = Usable(program.temperature(firstT, bulk, PMPa, Vcm1));
    Console::Item(1) << "Calculated Temperature = " << TK << " K";
    if (TK > 0.0) Console::Item(0) << " (" << TK - celsiusZero << program.celsiusClose;
    if (Comparing() && TK > 0.0) Deviation(TK, Texp);
}

}  // namespace

void Dialogue(const Program& program)
{
    Pass run(program);
    run.Banner();
    run.Composition();
    run.Menu();
    if (run.methode >= 1 && run.methode <= 3)
        run.answer = Console::AskYesNo(2, "Comparison to experimental data?  (y/n) : ",
                                       1, "Please answer wih 'y' or 'n'");
    Console::Item(2) << rule;
    switch (run.methode) {
    case 1: run.MolarVolume(); break;
    case 2: run.Pressure(); break;
    case 3: run.Temperature(); break;
    default: break;   // a number that names no calculation: straight to the end
    }
    Closing();
}

void Closing()
{
    Console::Item(2) << rule;
    Console::Item(1) << "End of program";
}

}  // namespace Mixture
