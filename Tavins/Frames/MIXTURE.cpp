#include "Tavins/Frames/MIXTURE.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <utility>

#include "Console/CONSOLE.h"
#include "Globals/EQUATION.h"
#include "Equation_of_state/REID.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "Tavins/Frames/ONEGAS.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Mixture {

const char* const fractionPrompts[10] = {
    "\tx(H2O) = ", "\tx(CO2) = ", "\tx(CH4) = ", "\tx(N2) = ", "\tx(C2H6) = ",
    "\tx(H2S) = ", "\tx(NH3) = ", "\tx(H2) = ", "\tx(O2) = ", "\tx(CO) = "};

namespace {

const char* const rule =
    "_______________________________________________________________________________";

// The gas records by gas code.
Gas* const (&gases)[10] = Ten_Gases;
// The salt records by salt code.
Salt* const salts[10] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2, &FeCl3, &LiCl, &HCl, &Na2SO4, &K2SO4};

// A model result that is not a finite number is no usable value: the
// dialogue treats it like the models' own 0.0.
double Usable(double value) { return std::isfinite(value) ? value : 0.0; }

// A stored result as it is printed: a value that is not a finite number
// (an overflowing coefficient) is shown as the 0 of a missing value.
double Shown(double value) { return std::isfinite(value) ? value : 0.0; }

// The largest experimental values that are states of a fluid here: above
// them a deviation says nothing (and the searches of the models end at
// 1e10 cm3/mol).
const double largestVolume = 1e10;     // cm3/mol
const double largestPressure = 1e7;    // MPa
const double largestCelsius = 1e5;     // degrees Celsius

// Experimental values: a temperature (returned in kelvin), a pressure and a
// molar volume that a fluid can have.
double AskExperimentalTemperature(const std::string& prompt)
{
    return AskAccepted(1, prompt, "a temperature above -273.15 \xB0" "C (up to 1e5 \xB0" "C)",
                       [](double v) { return v > -celsiusZero && v <= largestCelsius; }) +
           celsiusZero;
}
double AskExperimentalPressure(const std::string& prompt)
{
    return AskAccepted(1, prompt, "a pressure above 0 MPa (up to 1e7 MPa)",
                       [](double v) { return v > 0.0 && v <= largestPressure; });
}
double AskExperimentalVolume(const std::string& prompt)
{
    return AskAccepted(1, prompt, "a molar volume above 0 cc/mol (up to 1e10 cc/mol)",
                       [](double v) { return v > 0.0 && v <= largestVolume; });
}

// Density (g/cc) of a molar volume; 0 when the volume is not positive.
double DensityOf(double x0, double Vcm)
{
    return Vcm > 0.0 ? Usable(x0 / Vcm) : 0.0;
}

// The state of one pass through the dialogue.
// A fluid of one gas as the pure fluid of the program's model (OneGas),
// where the model's pressure of it is a single-valued P(V) along each
// isotherm; otherwise an empty fluid (gas -1).
OneGas::Fluid PureFluidOf(const Program& program, int gas)
{
    if (gas < 0 || gas >= 10 || (program.gibbsByFugacity && !program.onePureIsotherm)) return {};
    double Tc = 0.0, Vc = 0.0;
    if (!Reid_Critical(*gases[gas], &Tc, &Vc)) return {};
    const SaltModel& m = program.saltModel;
    const OneGas::Fluid::Pressure pressure = [&program, gas](double T, double V) {
        double x[10] = {}, none[10] = {};
        x[gas] = 1.0;
        const SaltModel& m = program.saltModel;
        return Usable(m.pressure ? m.pressure(x, none, T, V) : program.model.pressure(x, T, V));
    };
    const OneGas::Fluid::Fugacity fugacity = [&program, gas](int phase, double T, double P, double V) {
        double x[10] = {}, none[10] = {};
        x[gas] = 1.0;
        const SaltModel& m = program.saltModel;
        if (m.fugacity)
            m.fugacity(phase, x, none, T, P, V);
        else
            program.model.fugacity(phase, x, T, P, V);
    };
    // The densest liquid: the compressed fluid at 1000 MPa, far above any
    // loop, at the gas's critical temperature (colder liquids at the
    // pressures of a loop are less dense). Where the model's volume there is
    // no root, the largest volume at which its pressure reaches 1000 MPa, out
    // from a third of the gas's critical volume in steps of 1 % (below a
    // cubic's co-volume the pressure is negative); or that third.
    constexpr double top = 1000.0;
    double x[10] = {}, none[10] = {};
    x[gas] = 1.0;
    double V = Usable(m.volume ? m.volume(2, x, none, Tc, top) : program.model.volume(2, x, Tc, top));
    if (!(V > 0.0) || !(std::fabs(pressure(Tc, V) - top) <= 1e-6 * top)) {
        V = 0.0;
        for (double v = 0.3 * Vc; v < 4.0 * Vc; v *= 1.01) {
            if (pressure(Tc, v) >= top)
                V = v;
            else if (V > 0.0)
                break;
        }
    }
    return OneGas::Fluid(gas, pressure, fugacity, V > 0.0 ? V : 0.3 * Vc);
}

// The critical temperature (K) of the model's fluid of one gas: the pure
// fluid's, or the program's own where its pressure is no P(V); 0.0 where
// neither is found. A temperature within the pure frame's margin of it is
// the critical point itself, where liquid and vapour are one (a
// corresponding-states cubic puts it at the gas's critical temperature to
// the last digit): the value returned, the temperature from which the fluid
// has one phase, lies that much below it, as the pure frame's own.
double CriticalTemperature(const Program& program, const OneGas::Fluid& pure, int gas)
{
    const double Tc = pure.Gas_Code() >= 0 ? OneGas::Critical_Temperature(pure)
                      : gas >= 0 && program.pureCriticalTemperature ? program.pureCriticalTemperature(gas)
                                                                    : 0.0;
    return Tc * (1.0 - Pure::Frame::kCriticalMargin);
}

struct Pass {
    const Program& program;
    int components;                // gas codes 0 .. components - 1
    double bulk[10] = {};          // fractions as typed, never normalised
    double salt[10] = {};          // salt fractions of the fluid, by salt code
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

    // Fugacity and activity.
    int pair = 0;                  // 1 temperature and pressure, 2 temperature and volume
    int phase = 2;                 // slot of the reported state: 1 vapour side, 2 liquid side
    int standard = 0;              // standard state of the activities
    double Pref = 0.0;             // reference pressure (MPa)

    // Homogenisation and liquid-vapour split. Th and Ph start at 0 so that
    // the homogenisation block never reports a value that was not set.
    int TP = -1;                   // 0 temperature given, 1 pressure given
    int mode = 1;                  // slot of the homogenising phase: 2 liquid, 1 vapour
    double Th = 0.0;               // K
    double Ph = 0.0;               // MPa
    double Vbulk = 0.0;            // cm3/mol
    double Tlv = 0.0;              // K
    double Plv = 0.0;              // MPa
    double Frac = 0.0;             // vapour fraction

    std::vector<int> codes;        // gas codes asked in the composition
    // A fluid of one gas and no salt as the pure fluid of the model, formed
    // when first asked (OneGasFluid) and kept for the pass.
    mutable std::optional<OneGas::Fluid> oneGas;

    explicit Pass(const Program& p)
        : program(p), components(p.components < 0 ? 0 : (p.components > 10 ? 10 : p.components))
    {
        for (int i : p.gasCodes)
            if (i >= 0 && i < 10) codes.push_back(i);
        if (p.gasCodes.empty())
            for (int i = 0; i < components; ++i) codes.push_back(i);
        else
            components = 10;   // the loops over the fluid's gases skip fractions of 0
    }

    bool Comparing() const { return answer == 'y'; }

    // The model's functions, with the salts where the model has them.
    double Volume(int what, double* xgas, double* xsalt, double T, double P) const
    {
        const SaltModel& m = program.saltModel;
        return Usable(m.volume ? m.volume(what, xgas, xsalt, T, P) : program.model.volume(what, xgas, T, P));
    }
    double PressureOf(double T, double V)
    {
        const SaltModel& m = program.saltModel;
        return Usable(m.pressure ? m.pressure(bulk, salt, T, V) : program.model.pressure(bulk, T, V));
    }
    double TemperatureOf(double first, double P, double V)
    {
        const SaltModel& m = program.saltModel;
        return Usable(m.temperature ? m.temperature(first, bulk, salt, P, V)
                                    : program.model.temperature(first, bulk, P, V));
    }
    // Whether the isotherm T of the model's pressure rises with the volume at
    // V, the loop of the equation between its spinodals, where no single phase
    // has that molar volume: both differences over a relative step on either
    // side of V rise, at pressures the model gives (not 0).
    bool RisingIsotherm(double T, double V)
    {
        const double h = 1e-5;
        const double below = PressureOf(T, V * (1.0 - h));
        const double at = PressureOf(T, V);
        const double above = PressureOf(T, V * (1.0 + h));
        return below != 0.0 && at != 0.0 && above != 0.0 && at > below && above > at;
    }
    void Fugacity(int slot, double* xgas, double* xsalt, double T, double P, double V) const
    {
        const SaltModel& m = program.saltModel;
        if (m.fugacity)
            m.fugacity(slot, xgas, xsalt, T, P, V);
        else
            program.model.fugacity(slot, xgas, T, P, V);
    }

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

    bool LiquidStable(double Vvapour, double Vliquid);
    int SingleGas() const;
    const OneGas::Fluid& OneGasFluid() const;
    bool AboveCriticalPoint(double T) const;
    Lvequil::Two_Phases TwoPhases() const;
    void Banner();
    void Composition();
    void Menu();
    void MolarVolume();
    void ExcessVolume(double V, int what);
    void Pressure();
    void Temperature();
    void MolarMass();
    void FixedPair();
    void Fugacities();
    void Activities();
    void Homogenisation();
    void LiquidVapour();
    Equilibrium::Layout EngineLayout() const;
};

void Pass::Banner()
{
    const Program& p = program;
    Console::Item(0) << rule;
    Console::Item(1) << p.programLine;
    Console::Item(1) << p.packageLine;
    Console::Item(2) << "Program for individual equation of state:";
    for (std::size_t i = 0; i < p.references.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.references[i];
    for (std::size_t i = 0; i < p.notes.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.notes[i];
    Console::Item(2) << p.title;
    for (std::size_t i = 0; i < p.fluidSystem.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.fluidSystem[i];
    for (std::size_t i = 0; i < p.systemNotes.size(); ++i)
        Console::Item(i == 0 ? 2 : 1) << p.systemNotes[i];
    Console::Item(p.ruleBreaks) << rule;
    Console::Item(1) << "Composition of the fluid:";
}

// All fractions are asked again until their sum lies within 1 +- 1e-6; single
// fractions are not tested and the typed values are kept as they are.
void Pass::Composition()
{
    bool negative = true;
    while (sum > 1.000001 || sum < 0.999999 || negative) {
        Console::Item(2) << program.fractionsHeader << '\n';
        sum = 0.0;
        negative = false;
        for (std::size_t n = 0; n < codes.size(); ++n) {
            const int i = codes[n];
            bulk[i] = Console::AskNumber(n == 0 ? 1 : 0, fractionPrompts[i]);
        }
        for (int i : codes) {
            sum += bulk[i];
            if (bulk[i] < 0.0) negative = true;
        }
        if (sum > 1.000001 || sum < 0.999999) {
            Sum_Error(sum);
            if (program.breakAfterSumError) Console::Item(1);
        } else if (negative) {
            // A fraction below 0 (and another above 1) is no fluid.
            Console::Item(1) << "ERROR: fractions must lie between 0 and 1";
            if (program.breakAfterSumError) Console::Item(1);
        }
    }
}

void Pass::Menu()
{
    Console::Item(program.menuBreaks) << rule;
    Console::Item(1) << "Calculation procedure:";
    if (!program.menuItems.empty()) {
        for (std::size_t i = 0; i < program.menuItems.size(); ++i)
            Console::Item(i == 0 ? 2 : 1) << program.menuItems[i];
    } else {
        // The program's calculations, 1 to `procedures` of these, then Exit.
        const std::string entries[7] = {"\t(1) Molar volume (density) at selected P-T conditions",
                                        "\t(2) Pressure at selected V-T conditions",
                                        "\t(3) Temperature at selected P-V conditions",
                                        "\t(4) Fugacity and coefficients",
                                        "\t(5) Activity and coefficients",
                                        program.homogenisationEntry,
                                        "\t(7) Liquid-Vapour equilibrium"};
        const int last = std::clamp(program.procedures, 0, 7);
        for (int i = 0; i < last; ++i) {
            Console::Item(i == 0 ? 2 : 1) << entries[i];
            if (i == 0) Console::Item(1) << "\t    and excess molar volume in mixtures";
        }
        Console::Item(last == 0 ? 2 : 1) << "\t(" << last + 1 << ") Exit";
    }
    methode = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
}

// Procedure (1): both roots of the equation of state at the typed temperature
// and pressure, with densities and excess molar volumes.
void Pass::MolarVolume()
{
    TK = AskTemperature(1, "Temperature (\xB0" "Celsius) = ");
    PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Vexp = 0.0;
    if (Comparing()) Vexp = AskExperimentalVolume("Experimental molar volume (cc/mol) = ");

    if (program.hooks.fluidState) program.hooks.fluidState(bulk, TK, PMPa);
    Vcm1 = Volume(2, bulk, salt, TK, PMPa);
    Vcm2 = Volume(0, bulk, salt, TK, PMPa);
    if (!(PMPa > 0.0)) Vcm1 = Vcm2 = 0.0;   // no state, no liquid under tension either

    MolarMass();
    // The roots as printed: the stable one (the lower molar Gibbs energy)
    // first, each with the side of its pure-component volumes.
    struct Root {
        double V;
        int what;
    };
    Root first{Vcm1, 2};
    Root second{Vcm2, 0};
    const bool two = Vcm1 > 0.0 && Vcm2 > 0.0 && std::fabs(Vcm1 - Vcm2) > 1e-6;
    if (two && LiquidStable(Vcm1, Vcm2)) std::swap(first, second);

    Console::Item(1) << program.volumeLabel;
    if (first.V > 0.0) {
        Console::Item(0) << first.V << " cc/mol (" << DensityOf(x0, first.V) << " g/cc)";
        if (Comparing()) Deviation(first.V, Vexp, program.breakAfterFirstDeviation);
        ExcessVolume(first.V, first.what);
    }
    if (second.V > 0.0 && std::fabs(first.V - second.V) > 1e-6) {
        if (first.V > 0.0)
            Console::Item(1) << program.secondSolution << second.V << " cc/mol (" << DensityOf(x0, second.V)
                             << " g/cc)";
        else
            Console::Item(0) << second.V << " cc/mol (" << DensityOf(x0, second.V) << " g/cc)";
        if (Comparing()) Deviation(second.V, Vexp, program.breakAfterSecondDeviation);
        ExcessVolume(second.V, second.what);
    }
    const bool found = Vcm1 > 0.0 || Vcm2 > 0.0;
    if (!found) No_Volume_Warning(PMPa);
    if (program.hooks.afterVolume) program.hooks.afterVolume(bulk, TK, PMPa);
    // The typed state outside the range is named also where the fluid has no volume there.
    Range_Warning(program, 1, TK, PMPa);
}

// Whether the liquid-side root has the lower molar Gibbs energy of the two
// roots at TK and PMPa. The program's fugacities judge first: at one
// temperature G / (R T) = sum x_i ln f_i up to terms that are the same for
// both roots. A root whose fugacities the program cannot evaluate (ln phi
// beyond the model's limit, or no state by its fugacity function: a fugacity
// that is 0 or no finite number) is no state the program can stand by and is
// never the stable one, however its pressure runs: an isotherm that falls
// through a loop to huge negative pressures puts a root beyond it far below
// the other in the integral of the pressure, an artefact of the equation.
// Without fugacities of either root (or without a fugacity function) the
// pressure alone judges, along the isotherm,
//   G(vapour) - G(liquid) = integral from V_l to V_v of (P - P_eos(V)) dV
// (Simpson's rule over ln V), unless the program's pressure function is no
// single-valued P(V) of the same model (a search, or one that changes the
// model's parameters). Undecided (false: the vapour side stays first) where
// neither can judge.
bool Pass::LiquidStable(double Vvapour, double Vliquid)
{
    if (program.saltModel.fugacity || program.model.fugacity) {
        Fugacity(1, bulk, salt, TK, PMPa, Vvapour);
        Fugacity(2, bulk, salt, TK, PMPa, Vliquid);
        double x[10];
        for (int i = 0; i < 10; ++i) x[i] = i < components ? bulk[i] : 0.0;
        // sum x_i ln f_i of each root, and whether every fugacity in it is defined
        double G[3] = {0.0, 0.0, 0.0};
        bool defined[3] = {true, true, true};
        auto add = [&](double xi, const double* f) {
            for (int slot = 1; slot <= 2; ++slot) {
                if (f[slot] > 0.0 && std::isfinite(f[slot]))
                    G[slot] += xi * std::log(f[slot]);
                else
                    defined[slot] = false;
            }
        };
        for (int i = 0; i < 10; ++i) {
            if (!(salt[i] > 0.0)) continue;
            if (!program.saltFugacityLines)
                x[0] += salt[i];
            else
                add(salt[i], salts[i]->Fugacity);
        }
        for (int i = 0; i < 10; ++i)
            if (x[i] > 0.0) add(x[i], gases[i]->Fugacity);
        if (defined[1] != defined[2]) return defined[2];
        if (defined[1]) return G[2] < G[1];
    }
    if (!program.gibbsByFugacity) {
        const int n = 128;
        const double a = std::log(Vliquid), h = (std::log(Vvapour) - a) / n;
        double sum = 0.0;
        for (int i = 0; i <= n && std::isfinite(sum); ++i) {
            const double V = std::exp(a + i * h);
            const double P = program.saltModel.pressure ? program.saltModel.pressure(bulk, salt, TK, V)
                                                        : program.model.pressure(bulk, TK, V);
            sum += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * (PMPa - P) * V;
        }
        if (std::isfinite(sum)) return sum > 0.0;
    }
    return false;
}

// The gas code of a fluid of one gas and no salt; -1 for any other fluid.
int Pass::SingleGas() const
{
    int gas = -1;
    for (int i = 0; i < 10; ++i) {
        if (salt[i] > 0.0) return -1;
        if (i < components && bulk[i] > 0.0) {
            if (gas >= 0) return -1;
            gas = i;
        }
    }
    return gas;
}


// The fluid's pure fluid of the model where it is one gas and no salt (no
// pure fluid for any other), formed once: the composition is fixed before
// any procedure asks.
const OneGas::Fluid& Pass::OneGasFluid() const
{
    if (!oneGas) oneGas = PureFluidOf(program, SingleGas());
    return *oneGas;
}

// Whether a fluid of one gas at T lies above the critical temperature of the
// model for that gas (CriticalTemperature), where it has one phase. Never for
// a mixture, nor where the model's critical temperature is not found.
bool Pass::AboveCriticalPoint(double T) const
{
    const int gas = SingleGas();
    if (gas < 0 || !(T > 0.0)) return false;
    const double Tc = CriticalTemperature(program, OneGasFluid(), gas);
    return Tc > 0.0 && !(T < Tc);
}

// The same question as the liquid-vapour engine asks it of a fluid of one
// gas; none for a mixture.
Lvequil::Two_Phases Pass::TwoPhases() const
{
    if (SingleGas() < 0) return {};
    return [this](double T) { return !AboveCriticalPoint(T); };
}

// Molar mass of the fluid from the fractions as typed.
void Pass::MolarMass()
{
    x0 = 0.0;
    for (int i = 0; i < components; ++i) x0 += bulk[i] * gases[i]->Mole_Weight;
    for (int i = 0; i < 10; ++i)
        if (salt[i] != 0.0) x0 += salt[i] * salts[i]->Mole_Weight;
}

// Excess molar volume of the root V against the ideal mixture of the pure
// components on the same root (`what` 2 largest, 0 smallest).
void Pass::ExcessVolume(double V, int what)
{
    double Videal = 0.0;
    const bool Vstop = program.hooks.noExcessVolume && program.hooks.noExcessVolume(bulk, salt);
    bool noPureVolume = false;   // a pure component has no volume at this state
    for (int i = 0; i < components; ++i) {
        if (!(bulk[i] > 0.0)) continue;
        pure[i] = 1.0;
        if (program.hooks.pureState) program.hooks.pureState(pure, TK, PMPa);
        Vpure[i] = Volume(what, pure, empty, TK, PMPa);
        if (!(Vpure[i] > 0.0)) noPureVolume = true;
        Videal += bulk[i] * Vpure[i];
        pure[i] = 0.0;
    }
    if (program.excessWithPureSalts) {
        for (int i = 0; i < 10; ++i) {
            if (!(salt[i] > 0.0)) continue;
            double pureSalt[10] = {};
            pureSalt[i] = 1.0;
            const double V = Volume(what, empty, pureSalt, TK, PMPa);
            if (!(V > 0.0)) noPureVolume = true;
            Videal += salt[i] * V;
        }
    }
    double Vex = V - Videal;
    // The ideal mixture needs the volume of every pure component at the
    // fluid's state. A dissolved salt has none of its own where the model
    // knows it only through the water it is dissolved in (or through a
    // gas's fugacity); and the equation may have none for a gas (beyond its
    // limits) where it has one for the mixture.
    if (Vstop)
        Console::Item(1) << "No calculation of excess molar volume, the pure salt has no volume in this model";
    else if (noPureVolume)
        Console::Item(1) << "No calculation of excess molar volume, a pure component has no volume at this state";
    else if (Vex == 0.0 || !std::isfinite(Vex))
        Console::Item(1) << "No calculation of excess molar volume, pure gas";
    else
        Console::Item(1) << "Excess Molar Volume = " << Vex << " cc/mol";
}

// Procedure (2): the pressure at the typed temperature and molar volume.
void Pass::Pressure()
{
    TK = AskTemperature(1, "Temperature (\xB0" "Celsius) = ");
    Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Pexp = 0.0;
    if (Comparing()) Pexp = AskExperimentalPressure("Experimental Pressure (MPa) = ");

    PMPa = PressureOf(TK, Vcm1);
    if (!std::isfinite(10.0 * PMPa)) PMPa = 0.0;   // beyond what can be shown in bar
    Console::Item(1) << "Calculated Pressure = " << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    // A pressure that no state of the fluid has is compared with nothing.
    if (PMPa == 0.0 && !program.explainsMissingResult)
        Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
    if (!Pressure_State_Warning(PMPa) && Comparing() && PMPa > 0.0) Deviation(PMPa, Pexp);
    if (program.hooks.afterResult) program.hooks.afterResult();
    if (PMPa != 0.0)
        Range_Warning(program, 1, TK, PMPa);
    else
        Temperature_Range_Warning(program, 1, TK);
}

// Procedure (3): the temperature at the typed pressure and molar volume.
void Pass::Temperature()
{
    PMPa = Console::AskNumber(1, "Pressure (MPa) = ");
    Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Texp = 0.0;
    if (Comparing()) Texp = AskExperimentalTemperature("Experimental Temperature (\xB0" "Celsius) = ");

    const double firstT = 1000.0;
    TK = TemperatureOf(firstT, PMPa, Vcm1);
    Console::Item(1) << "Calculated Temperature = " << TK << " K";
    if (TK > 0.0) Console::Item(0) << " (" << TK - celsiusZero << program.celsiusClose;
    if (!(TK > 0.0) && !program.explainsMissingResult) No_Temperature_Warning(PMPa);
    if (Comparing() && TK > 0.0) Deviation(TK, Texp);
    // A temperature at which the typed volume lies on the rising stretch of the
    // equation's loop is no single phase: named as such, unless the program's
    // own lines after the result name the state themselves. Else a typed
    // pressure at or below 0 MPa is no stable state, whatever temperature the
    // equation finds for it.
    if (TK > 0.0 && !program.explainsTemperatureState && RisingIsotherm(TK, Vcm1)) {
        Console::Item(1) << "Warning: unstable state of the equation, no single phase of the fluid has this";
        Console::Item(1) << "molar volume at this temperature (liquid-vapour field, between the spinodals)";
    } else if (TK > 0.0 && !(PMPa > 0.0)) {
        Typed_Pressure_State_Warning(PMPa);
    }
    if (program.hooks.afterResult) program.hooks.afterResult();
    if (TK > 0.0)
        Range_Warning(program, 1, TK, PMPa);
    else
        Pressure_Range_Warning(program, 1, PMPa);
}

// The state of the fluid for the fugacity and activity procedures: the user
// fixes temperature and pressure (and picks one of two molar volumes where
// the equation of state has two), or temperature and molar volume. The
// model's fugacities of both roots, or of the typed state, are stored in the
// Gas records; `phase` names the slot whose values are reported.
void Pass::FixedPair()
{
    Console::Item(1) << program.pairHeading << '\n';
    pair = 0;
    while (pair < 1 || pair > 2) {
        Console::Item(1) << "\t(1) Temperature and Pressure";
        Console::Item(1) << "\t(2) Temperature and Molar Volume";
        pair = Console::AskInteger(2, program.pairPrompt);
        if (pair < 1 || pair > 2) Console::Item(1) << Console::NotAChoice(pair, 1, 2) << '\n';
    }
    TK = AskTemperature(1, "Temperature (\xB0" "Celsius) = ");

    if (pair == 2) {
        Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
        PMPa = PressureOf(TK, Vcm1);
        phase = 1;
        Fugacity(1, bulk, salt, TK, PMPa, Vcm1);
        Console::Item(1) << "Pressure = " << PMPa << " MPa";
        if (PMPa == 0.0) {
            Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
            Temperature_Range_Warning(program, 1, TK);
        } else {
            Mixture::Range_Warning(program, 1, TK, PMPa);
            Pressure_State_Warning(PMPa);
        }
        return;
    }

    PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    if (program.hooks.fluidState) program.hooks.fluidState(bulk, TK, PMPa);
    // At or below 0 MPa the fluid has no state (nor is a liquid under tension
    // offered): the model stores its values for a state it cannot evaluate.
    const bool state = PMPa > 0.0;
    Vcm1 = state ? Volume(2, bulk, salt, TK, PMPa) : 0.0;
    Fugacity(1, bulk, salt, TK, PMPa, Vcm1);
    Vcm2 = state ? Volume(0, bulk, salt, TK, PMPa) : 0.0;
    Fugacity(2, bulk, salt, TK, PMPa, Vcm2);
    phase = 2;

    MolarMass();
    double Dens1 = DensityOf(x0, Vcm1);
    double Dens2 = DensityOf(x0, Vcm2);
    double dev = Vcm1 - Vcm2;
    bool secondUsable = Vcm2 > 0.0 || program.offerNonPositiveSecondRoot;
    if (Vcm1 > 0.0 && secondUsable && std::fabs(dev) > 1e-6) {
        // The stable root (the lower molar Gibbs energy) is listed first, as
        // procedure (1) prints it; 1 takes the first listed, every other
        // number the second.
        const bool liquidFirst = Vcm2 > 0.0 && LiquidStable(Vcm1, Vcm2);
        const int first = liquidFirst ? 2 : 1, second = liquidFirst ? 1 : 2;
        const double V[3] = {0.0, Vcm1, Vcm2}, D[3] = {0.0, Dens1, Dens2};
        Console::Item(1) << program.twoSolutionsHeading;
        Console::Item(1) << "\t1. " << V[first] << " cc/mol (" << D[first] << " g/cc)";
        Console::Item(1) << "\t2. " << V[second] << " cc/mol (" << D[second] << " g/cc)";
        if (!(V[second] > 0.0))
            Console::Item(1) << "Warning: 2. is no state of the fluid (a molar volume not positive), it has no fugacity";
        Mixture::Range_Warning(program, 1, TK, PMPa);
        phase = Console::AskInteger(2, "\t\t\t\t\t\tchoose number: ") == 1 ? first : second;
    } else if (Vcm1 > 0.0) {
        phase = 1;
        Console::Item(1) << "Calculated Molar Volume: " << Vcm1 << " cc/mol (" << Dens1 << " g/cc)";
        Mixture::Range_Warning(program, 1, TK, PMPa);
    } else if (Vcm2 > 0.0) {
        phase = 2;
        Console::Item(1) << "Calculated Molar Volume: " << Vcm2 << " cc/mol (" << Dens2 << " g/cc)";
        Mixture::Range_Warning(program, 1, TK, PMPa);
    } else {
        No_Volume_Warning(PMPa);
        Mixture::Range_Warning(program, 1, TK, PMPa);
    }
}

// Procedure (4): fugacity and fugacity coefficient of every component present.
void Pass::Fugacities()
{
    static const char* const labels[10] = {
        "f(H2O) = ", "f(CO2) = ", "f(CH4) = ", "f(N2) = ", "f(C2H6) = ",
        "f(H2S) = ", "f(NH3) = ", "f(H2) = ", "f(O2) = ", "f(CO) = "};
    Console::Item(2) << "Result of calculations:" << '\n';
    bool missing = false;   // a fugacity that is no positive number
    bool huge = false;      // a fugacity beyond every state of a fluid
    for (int i = 0; i < components; ++i) {
        if (!(bulk[i] > 0.0)) continue;
        const double f = Shown(gases[i]->Fugacity[phase]);
        missing = missing || !(f > 0.0);
        huge = huge || Beyond_States(f);
        Console::Item(1) << labels[i] << f << " MPa  (coef = " << Shown(gases[i]->Coefficient[phase]) << ")";
    }
    static const char* const saltLabels[4] = {"f(NaCl) = ", "f(KCl) = ", "f(CaCl2) = ", "f(MgCl2) = "};
    for (int i = 0; i < 4 && program.saltFugacityLines; ++i) {
        if (!(salt[i] > 0.0)) continue;
        const double f = Shown(salts[i]->Fugacity[phase]);
        missing = missing || !(f > 0.0);
        huge = huge || Beyond_States(f);
        Console::Item(1) << saltLabels[i] << f << " MPa  (coef = " << Shown(salts[i]->Coefficient[phase]) << ")";
    }
    // The fugacities that are no values of a state of the fluid are named
    // right after the results.
    Fugacity_Warnings(missing, huge);
    if (program.hooks.afterResult) program.hooks.afterResult();
    Range_Warning(program, 1, TK, PMPa);
}

// Procedure (5): activity of every component present, its fugacity in the
// fluid over its fugacity in the chosen standard state (kept at slot 0), and
// the activity coefficient, activity over the typed fraction.
void Pass::Activities()
{
    static const char* const labels[10] = {
        "a(H2O) = ", "a(CO2) = ", "a(CH4) = ", "a(N2) = ", "a(C2H6) = ",
        "a(H2S) = ", "a(NH3) = ", "a(H2) = ", "a(O2) = ", "a(CO) = "};
    Console::Item(2) << "Standard State Conditions:";
    Console::Item(2) << "\t(1) pure gas at selected T and P";
    Console::Item(1) << "\t(2) pure gas at selected T and Pref";
    Console::Item(1) << "\t(3) pure ideal gas at selected T and Pref";
    standard = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
    if (standard == 2 || standard == 3) Pref = Console::AskNumber(1, "Reference Pressure (MPa) = ");

    // Each component's standard state overwrites slot 0 of every component,
    // so its activity is taken before the next one is evaluated.
    bool found[10] = {};    // an activity was computed
    for (int i = 0; i < components; ++i) {
        if (!(bulk[i] > 0.0)) continue;
        pure[i] = 1.0;
        if (standard == 1) {
            // The pure gas at the fluid's T and P, on the side of the reported root.
            Vpure[i] = Volume(phase == 1 ? 2 : 0, pure, empty, TK, PMPa);
            Fugacity(0, pure, empty, TK, PMPa, Vpure[i]);
        } else if (standard == 2) {
            const int side = program.referenceOnRootSide && phase == 2 ? 0 : 2;
            Vpure[i] = Volume(side, pure, empty, TK, Pref);
            Fugacity(0, pure, empty, TK, Pref, Vpure[i]);
        } else if (standard == 3) {
            Gas_Fugacities(i, 0, Pref);
            Gas_Coefficients(i, 0, 1.0);
        }
        pure[i] = 0.0;
        Gas& gas = *gases[i];
        if (gas.Fugacity[0] > 0.0) {
            gas.Activity[phase] = gas.Fugacity[phase] / gas.Fugacity[0];
            found[i] = gas.Fugacity[phase] > 0.0 && std::isfinite(gas.Activity[phase]);
        }
    }

    Console::Item(2) << "Result of calculations:" << '\n';
    bool missing = false;
    // Activities that no state of the fluid has: beyond 1e100, or 0 where the
    // quotient of two fugacities underflowed.
    bool huge = false, vanished = false;
    for (int i = 0; i < components; ++i) {
        if (!(bulk[i] > 0.0)) continue;
        double activity = Shown(gases[i]->Activity[phase]);
        missing = missing || !found[i];
        huge = huge || (found[i] && Beyond_States(activity));
        vanished = vanished || (found[i] && !(activity > 0.0));
        Console::Item(1) << labels[i] << activity << "  (coef = " << Shown(activity / bulk[i]) << ")";
    }
    Activity_Warnings(missing, huge, vanished);
    Range_Warning(program, 1, TK, PMPa);
}

// How the liquid-vapour dialogue lays out the program's result table.
Equilibrium::Layout Pass::EngineLayout() const { return Equilibrium::Layout{program.engine.ethaneTwoTabs}; }

// Procedure (6): the homogenisation pressure at a typed temperature, or the
// temperature at a typed pressure, with the volume and density of the phase
// into which the fluid homogenises: the liquid (a bubble point) or the vapour
// (a dew point; also chosen for a critical homogenisation).
void Pass::Homogenisation()
{
    if (program.hooks.noEquilibrium && program.hooks.noEquilibrium(bulk, salt)) return;
    Console::Item(1) << "The chosen bulk fluid composition puts restrictions on the maximum";
    Console::Item(1) << "homogenisation temperature and pressure of the system. Be sure that";
    Console::Item(1) << "temperatures and pressures lie within the limits of the immiscibility field.";
    Console::Item(2) << "Select homogenisation:";
    Console::Item(2) << "\t(0) Temperature";
    Console::Item(1) << "\t(1) Pressure";
    TP = Console::AskChoice(2, "\t\t\t\t\t\tchoose number: ", 0, 1);
    if (TP == 0) {
        Th = AskTemperature(1, "\tHomogenisation temperature (\xB0" "Celsius) = ");
    } else {
        // At or below 0 MPa a fluid has no state: no homogenisation either.
        Ph = AskAccepted(1, "\tHomogenisation pressure (MPa) = ", "a pressure above 0 MPa",
                         [](double v) { return v > 0.0; });
        Th = AskTemperature(1, "\tFirst Temperature approach (\xB0" "C) = ");
    }
    Console::Item(1) << "What is the mode of homogenisation:" << '\n';
    Console::Item(1) << "\t(0) vapour";
    Console::Item(1) << "\t(1) liquid";
    Console::Item(1) << "\t(2) critical";
    mode = Console::AskInteger(2, "\t\t\t\t\t\tchoose number: ") == 1 ? 2 : 1;

    // Above the critical temperature of the model a fluid of one gas has one
    // phase: no homogenisation is searched, and the line says why.
    if (TP == 0 && AboveCriticalPoint(Th)) {
        Console::Item(1) << "Homogenisation conditions:";
        Console::Item(2) << Equilibrium::kAboveCriticalLine;
        Temperature_Range_Warning(program, 1, Th);
        return;
    }

    // A fluid of one gas homogenises at its vapour pressure, the pure fluid's
    // of the model; at a pressure above every vapour pressure of the model
    // liquid and vapour never coexist.
    using Pure::Frame::SaturationRoot;
    const OneGas::Fluid& pure = OneGasFluid();
    Lvequil::Result found;
    const bool own = pure.Gas_Code() < 0 && SingleGas() >= 0 && program.pureHomogenisation;
    const SaturationRoot root = own ? program.pureHomogenisation(SingleGas(), TP == 1, Th, Ph, mode, &found)
                                : TP == 1 && pure.Gas_Code() >= 0 ? OneGas::Saturation_Temperature_Found(pure, Ph, mode, &found)
                                                           : SaturationRoot::Unresolved;
    if (root == SaturationRoot::AboveCurve) {
        Console::Item(1) << "Homogenisation conditions:";
        Console::Item(2) << "No solution: the pressure lies above the vapour-pressure curve of the model (which ends"
                            " at its critical point), the fluid has one phase only";
        Pressure_Range_Warning(program, 1, Ph);
        return;
    }

    double Vh = 0.0, Dh = 0.0;
    bool solved = false;
    {
        const bool saturation = own ? root == SaturationRoot::Found
                                    : pure.Gas_Code() >= 0 && (TP == 0 ? OneGas::Saturation_Found(pure, Th, mode, &found)
                                                                : root == SaturationRoot::Found);
        const Lvequil::Result r =
            saturation ? Equilibrium::Homogenisation_Found(found, program.engine.fugacity, TP == 0 ? 1 : 0,
                                                           program.engine.EoS, 2, 1, bulk, empty, Th, Ph, mode,
                                                           EngineLayout(), TwoPhases())
                       : Equilibrium::Homogenisation(program.engine.fugacity, TP == 0 ? 1 : 0, program.engine.EoS, 2, 1,
                                                     bulk, empty, Th, Ph, mode, EngineLayout(), TwoPhases());
        (TP == 0 ? Ph : Th) = r.iterate;
        solved = r.Solved();
        const Lvequil::Phase* p = Equilibrium::PhaseAt(r, mode, 2, 1);
        Vh = Shown(p ? p->volume : 0.0);
        Dh = Shown(p ? p->density : 0.0);
    }
    Th = Shown(Th);
    Ph = Shown(Ph);

    Console::Item(1) << "Homogenisation conditions:" << '\n';
    if (!solved) Console::Item(1) << Lvequil::kNoSolutionLine;
    Console::Item(1) << "\tTh = " << Th << " K (" << Th - celsiusZero << " \xB0" "C)";
    Console::Item(1) << "\tPh = " << Ph << " MPa (" << Shown(10.0 * Ph) << " bar)";
    Console::Item(1) << "\tVh = " << Vh << " cc/mol";
    Console::Item(1) << "\tDh = " << Dh << " g/cc";
    // A homogenisation point outside the range the equation was fitted in
    // says so, as every other result of the dialogue; without a point, the
    // typed temperature or pressure outside it.
    if (solved)
        Range_Warning(program, 1, Th, Ph);
    else if (TP == 0)
        Temperature_Range_Warning(program, 1, Th);
    else
        Pressure_Range_Warning(program, 1, Ph);
    if (program.hooks.afterHomogenisation) program.hooks.afterHomogenisation(bulk, Th, Ph, Vh, mode);
}

// Procedure (7): the split of the fluid at a typed bulk molar volume and
// temperature; the engine reports everything.
void Pass::LiquidVapour()
{
    if (program.hooks.noEquilibrium && program.hooks.noEquilibrium(bulk, salt)) return;
    Vbulk = 0.0;
    Console::Item(1) << "The chosen bulk fluid composition puts restrictions on the maximum";
    Console::Item(1) << "temperature and pressure of the system. Be sure that temperatures";
    Console::Item(1) << program.liquidVapourWarning;
    const int breaks = program.liquidVapourBreaks;
    Vbulk = AskVolume(2, "Bulk molar volume (cc/mol) = ");
    Tlv = AskTemperature(breaks, "Temperature (\xB0" "C) = ");
    Plv = Console::AskNumber(breaks, "First pressure estimation (MPa) = ");
    Frac = Console::AskNumber(breaks, "First volume fraction estimation of vapour (default=0.5) = ");
    // A fluid of one gas: above the critical temperature of the model it has
    // one phase, and the line says so alone; below it, the split is the
    // saturation of the model's pure fluid with the lever rule.
    if (AboveCriticalPoint(Tlv)) {
        Console::Item(1) << Equilibrium::kAboveCriticalLine;
        Temperature_Range_Warning(program, 1, Tlv);
        return;
    }
    const OneGas::Fluid& pure = OneGasFluid();
    Lvequil::Result saturation;
    const bool saturated = pure.Gas_Code() >= 0 && Vbulk > 0.0 && OneGas::Saturation_Found(pure, Tlv, 2, &saturation);
    const Lvequil::Result r =
        saturated ? Equilibrium::LiquidVapour_Found(Equilibrium::Lever_Split(saturation, Vbulk), program.engine.fugacity,
                                                    program.engine.EoS, 2, 1, bulk, empty, Vbulk, Tlv, Plv, Frac,
                                                    EngineLayout())
                  : Equilibrium::LiquidVapour(program.engine.fugacity, program.engine.EoS, 2, 1, bulk, empty, Vbulk,
                                              Tlv, Plv, Frac, EngineLayout());
    Plv = r.iterate;
    Frac = r.volumeFractionVapour;
    // The split found, or without one the typed temperature, outside the range.
    if (r.Solved())
        Range_Warning(program, 1, Tlv, Plv);
    else if (r.status != Lvequil::Status::Refused)
        Temperature_Range_Warning(program, 1, Tlv);
}

}  // namespace

void Dialogue(const Program& program)
{
    Pass run(program);
    run.Banner();
    if (program.hooks.composition)
        program.hooks.composition(run.bulk, run.salt);
    else
        run.Composition();
    if (program.hooks.afterComposition) program.hooks.afterComposition(run.bulk, run.salt);
    run.Menu();
    if (program.hooks.afterMenu) program.hooks.afterMenu(run.methode);
    // The measurable results (volume, pressure, temperature) may be compared.
    const bool comparable = program.comparisonBelow > 0
                                ? run.methode < program.comparisonBelow
                                : run.methode >= 1 && run.methode <= 3 && run.methode <= program.procedures;
    if (comparable)
        run.answer = Console::AskYesNo(2, "Comparison to experimental data?  (y/n) : ",
                                       1, "Please answer wih 'y' or 'n'");
    Console::Item(2) << rule;
    const bool own = program.hooks.procedure &&
                     program.hooks.procedure(run.methode, run.bulk, run.salt, run.Comparing());
    switch (own || run.methode > program.procedures ? 0 : run.methode) {
    case 1: run.MolarVolume(); break;
    case 2: run.Pressure(); break;
    case 3: run.Temperature(); break;
    case 4: run.FixedPair(); run.Fugacities(); break;
    case 5: run.FixedPair(); run.Activities(); break;
    case 6: run.Homogenisation(); break;
    case 7: run.LiquidVapour(); break;
    default: break;   // a number that names no calculation: straight to the end
    }
    Closing();
}

int Run(const char* name, const Program& program)
{
    if (program.ranged) Lvequil::Register_Range(program.engine.fugacity, program.range.Tmin + 273.15, program.range.Pmax);
    return Console::Run(name, [&program] { Dialogue(program); }, Closing);
}

void Closing()
{
    Console::Item(2) << rule;
    Console::Item(1) << "End of program";
}

}  // namespace Mixture
