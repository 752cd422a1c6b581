// The mixture dialogue's places for the programs of fluids with dissolved
// salts and for programs with dialogues of their own (the geofluid
// programs): a fluid of water and NaCl on a made-up model whose volume grows
// with the square of the salt fraction, so that molar mass, density and
// excess volume show whether the salts reach every calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/MIXTURE.h"
#include "tests/support/console_capture.h"

namespace {

const double R = 8.31451;

double SaltSum(const double* xsalt)
{
    double s = 0.0;
    for (int i = 0; i < 10; ++i) s += xsalt[i];
    return s;
}
double GasSum(const double* xgas)
{
    double s = 0.0;
    for (int i = 0; i < 10; ++i) s += xgas[i];
    return s;
}

// A pure gas R T / P, a pure salt 2 R T / P, the fluid R T / P (1 + s^2).
double Volume(int /*what*/, double* xgas, double* xsalt, double TK, double PMPa)
{
    const double s = SaltSum(xsalt);
    if (GasSum(xgas) == 0.0) return 2.0 * R * TK / PMPa;
    return R * TK / PMPa * (1.0 + s * s);
}
double Pressure(double* /*xgas*/, double* xsalt, double TK, double Vcm)
{
    const double s = SaltSum(xsalt);
    return R * TK / Vcm * (1.0 + s * s);
}
double Temperature(double /*first*/, double* /*xgas*/, double* xsalt, double PMPa, double Vcm)
{
    const double s = SaltSum(xsalt);
    return PMPa * Vcm / (R * (1.0 + s * s));
}
void Fugacity(int phase, double* xgas, double* xsalt, double /*TK*/, double PMPa, double /*Vcm*/)
{
    H2O.Coefficient[phase] = 1.0;
    H2O.Fugacity[phase] = xgas[0] * PMPa;
    NaCl.Coefficient[phase] = 2.0;
    NaCl.Fugacity[phase] = 2.0 * xsalt[0] * PMPa;
}

void Salinity(double* xgas, double* xsalt)
{
    Console::Item(1) << "Salinity aqueous solution";
    xgas[0] = 0.9;
    xsalt[0] = 0.1;
}
bool Salty(double* /*xgas*/, double* xsalt)
{
    if (!(xsalt[0] > 0.0)) return false;
    Console::Item(2) << "The fluid holds NaCl.";
    return true;
}
void Mixing(int methode) { Console::Item(1) << "Mixing model for " << methode; }
bool Own(int methode, double* xgas, double* xsalt, bool comparing)
{
    if (methode != 9) return false;
    Console::Item(1) << "Own calculation " << xgas[0] << " " << xsalt[0] << (comparing ? " y" : " n");
    return true;
}

Mixture::Program Row()
{
    Mixture::Program p;
    p.programLine = "Program TEST";
    p.packageLine = "ROZIZI: package of computer programs for fluid inclusion studies";
    p.title = "Calculations:";
    p.fluidSystem = {"\tH2O-NaCl"};
    p.ruleBreaks = 1;
    p.homogenisationEntry = "\t(6) Homogenisation conditions";
    p.volumeLabel = "Calculated Molar Volume = ";
    p.secondSolution = "Second mathematical solution = ";
    p.breakAfterFirstDeviation = false;
    p.excessWithPureSalts = true;
    p.saltFugacityLines = true;
    p.celsiusClose = " \xB0" "C)";
    p.pairHeading = "Select a pair of fixed parameter:";
    p.pairPrompt = "\t\t\t\t\t\tchoose number: ";
    p.twoSolutionsHeading = "At least two mathematical solutions for molar volume:";
    p.saltModel.volume = Volume;
    p.saltModel.pressure = Pressure;
    p.saltModel.temperature = Temperature;
    p.saltModel.fugacity = Fugacity;
    p.hooks.composition = Salinity;
    p.hooks.afterMenu = Mixing;
    p.hooks.procedure = Own;
    p.hooks.noEquilibrium = Salty;
    return p;
}

std::string Transcript(const Mixture::Program& p, const std::string& answers)
{
    Dialogue d(answers);
    Console::Run("test", [&] { Mixture::Dialogue(p); }, Mixture::Closing);
    return d.Text();
}

std::string Number(double v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

// Molar volume: the salts enter the model, the molar mass and the ideal
// mixture of the excess volume (pure water and pure NaCl at their fractions).
TEST(MixtureFrame, SaltsReachTheMolarVolume)
{
    const std::string t = Transcript(Row(), "1\ny\n226.85\n1\n4000\n");
    EXPECT_NE(t.find("Program TEST\nROZIZI: package of computer programs for fluid inclusion studies\n"),
              std::string::npos);
    EXPECT_NE(t.find("\tH2O-NaCl\n_____"), std::string::npos) << "rule after one line end";
    EXPECT_NE(t.find("Composition of the fluid:\nSalinity aqueous solution"), std::string::npos);
    EXPECT_NE(t.find("Mixing model for 1"), std::string::npos);
    const double TK = 500.0, V = R * TK * 1.01;
    const double mass = 0.9 * H2O.Mole_Weight + 0.1 * NaCl.Mole_Weight;
    EXPECT_NE(t.find("Calculated Molar Volume = " + Number(V) + " cc/mol (" + Number(mass / V) + " g/cc)"),
              std::string::npos)
        << t;
    const double dev = (V - 4000.0) * 100.0 / V;
    const double Vex = V - (0.9 * R * TK + 0.1 * 2.0 * R * TK);
    EXPECT_NE(t.find("Deviation = " + Number(dev) + " %\nExcess Molar Volume = " + Number(Vex) + " cc/mol"),
              std::string::npos)
        << t;
}

// The pressure and the temperature of the fluid with its salts.
TEST(MixtureFrame, SaltsReachPressureAndTemperature)
{
    const std::string p = Transcript(Row(), "2\nn\n226.85\n100\n");
    EXPECT_NE(p.find("Calculated Pressure = " + Number(R * 500.0 / 100.0 * 1.01) + " MPa"), std::string::npos) << p;
    const std::string t = Transcript(Row(), "3\nn\n10\n100\n");
    EXPECT_NE(t.find("Calculated Temperature = " + Number(1000.0 / (R * 1.01)) + " K"), std::string::npos) << t;
}

// Fugacities list the salts after the gases; a fluid that the model cannot
// split refuses homogenisation and the liquid-vapour split with its reason.
TEST(MixtureFrame, SaltFugacitiesAndRefusedEquilibria)
{
    const std::string f = Transcript(Row(), "4\n2\n226.85\n100\n");
    const double P = R * 500.0 / 100.0 * 1.01;
    EXPECT_NE(f.find("f(H2O) = " + Number(0.9 * P) + " MPa  (coef = 1)\nf(NaCl) = " + Number(0.2 * P) +
                     " MPa  (coef = 2)"),
              std::string::npos)
        << f;
    for (const char* choice : {"6\n", "7\n"}) {
        const std::string h = Transcript(Row(), choice);
        EXPECT_NE(h.find("_\n\nThe fluid holds NaCl.\n\n_____"), std::string::npos) << h;
        EXPECT_EQ(h.find("Select homogenisation"), std::string::npos);
        EXPECT_EQ(h.find("Bulk molar volume"), std::string::npos);
    }
}

// A menu of the program's own: its lines, the numbers beyond its last
// calculation run none, and a calculation of its own takes its number.
TEST(MixtureFrame, MenuAndCalculationsOfTheProgramsOwn)
{
    Mixture::Program p = Row();
    p.menuItems = {"\t(1) Molar volume", "\t(2) Exit"};
    p.procedures = 1;
    const std::string exit = Transcript(p, "2\n");
    EXPECT_NE(exit.find("Calculation procedure:\n\n\t(1) Molar volume\n\t(2) Exit\n\n\t\t\t\t\t\t\tchoose number: 2"),
              std::string::npos)
        << exit;
    EXPECT_NE(exit.find("Mixing model for 2\n\n_____"), std::string::npos) << exit;
    const std::string beyond = Transcript(p, "4\n");
    EXPECT_EQ(beyond.find("Select a pair"), std::string::npos);
    const std::string own = Transcript(Row(), "9\n");
    EXPECT_NE(own.find("Own calculation 0.9 0.1 n"), std::string::npos) << own;
}

// Without menu lines of its own, a program of fewer calculations shows the
// standard menu up to its last one, then Exit with the next number, which
// runs none.
TEST(MixtureFrame, StandardMenuCutAfterTheLastCalculation)
{
    Mixture::Program p = Row();
    p.procedures = 2;
    const std::string t = Transcript(p, "3\n");
    EXPECT_NE(t.find("Calculation procedure:\n\n\t(1) Molar volume (density) at selected P-T conditions\n"
                     "\t    and excess molar volume in mixtures\n\t(2) Pressure at selected V-T conditions\n"
                     "\t(3) Exit\n\n\t\t\t\t\t\t\tchoose number: 3"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Comparison"), std::string::npos) << t;
}

// A van der Waals fluid of one component (H2O's slot), critical at 300 K and
// 5 MPa: its two roots at a pressure and its fugacity, for the order in which
// the dialogue prints them. At Tr = 0.9 the equation's vapour pressure is
// 0.6470 Pc (the Maxwell construction of van der Waals' equation, as
// tabulated in the textbooks): below it the vapour is the stable root, above
// it the liquid.
namespace vdw {
const double Tc = 300.0, Pc = 5.0;
const double a = 27.0 * R * R * Tc * Tc / (64.0 * Pc);
const double b = R * Tc / (8.0 * Pc);

double P(double TK, double V) { return R * TK / (V - b) - a / (V * V); }

// Largest (what 2) or smallest (what 0) root of P(V) = PMPa, by bisection
// beyond the spinodals found on a scan.
double Volume(int what, double* /*xgas*/, double TK, double PMPa)
{
    if (!(PMPa > 0.0)) return 0.0;   // as the models: no state at or below 0 MPa
    double Vlo = 0.0, Vhi = 0.0;   // the spinodals: the minimum and the maximum of P
    double prev = P(TK, 1.05 * b);
    for (double V = 1.05 * b * 1.001; V < 100.0 * b; V *= 1.001) {
        const double p = P(TK, V);
        if (Vlo == 0.0 && p > prev) Vlo = V;
        if (Vlo != 0.0 && Vhi == 0.0 && p < prev) Vhi = V;
        prev = p;
    }
    double lo = what == 2 ? Vhi : 1.0001 * b, hi = what == 2 ? 1e7 : Vlo;
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        ((P(TK, m) > PMPa) ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}
double Pressure(double* /*xgas*/, double TK, double Vcm) { return P(TK, Vcm); }
double Temperature(double, double*, double, double) { return 0.0; }
void Fugacity(int phase, double* /*xgas*/, double TK, double PMPa, double Vcm)
{
    const double lnphi = b / (Vcm - b) - std::log(PMPa * (Vcm - b) / (R * TK)) - 2.0 * a / (R * TK * Vcm);
    H2O.Coefficient[phase] = std::exp(lnphi);
    H2O.Fugacity[phase] = std::exp(lnphi) * PMPa;
}

Mixture::Program Row()
{
    Mixture::Program p = ::Row();
    p.saltModel = Mixture::SaltModel();
    p.hooks = Mixture::Hooks();
    p.components = 1;
    p.fractionsHeader = "fractions:";
    p.volumeLabel = "Molar Volume = ";
    p.secondSolution = "A second mathematical solution = ";
    p.model = {Volume, Pressure, Temperature, Fugacity};
    return p;
}
}  // namespace vdw

// The stable root first: the lower molar Gibbs energy, on either side of the
// vapour pressure; both roots are still printed, the second after its words.
TEST(MixtureFrame, StableRootFirst)
{
    const double TK = 0.9 * vdw::Tc;
    struct Case {
        double Pr;
        bool liquidFirst;
    };
    for (const Case c : {Case{0.63, false}, Case{0.66, true}}) {
        const double PMPa = c.Pr * vdw::Pc;
        const std::string t = Transcript(vdw::Row(), "1\n1\nn\n" + Number(TK - 273.15) + "\n" + Number(PMPa) + "\n");
        double x[10] = {1.0};
        const double Vl = vdw::Volume(0, x, TK, PMPa), Vv = vdw::Volume(2, x, TK, PMPa);
        const double first = c.liquidFirst ? Vl : Vv, second = c.liquidFirst ? Vv : Vl;
        EXPECT_NE(t.find("Molar Volume = " + Number(first) + " cc/mol"), std::string::npos) << t;
        EXPECT_NE(t.find("A second mathematical solution = " + Number(second) + " cc/mol"), std::string::npos) << t;
    }
}

// Answers that are no state are refused and asked again: a temperature at or
// below absolute zero, a molar volume at or below 0, an experimental value
// beyond any state, fractions below 0; a missing result gets its warning.
TEST(MixtureFrame, RefusedAnswersAndMissingResults)
{
    const std::string v = Transcript(vdw::Row(), "1\n2\nn\n-273.15\n-1000\n26.85\n0\n-3\n50\n");
    EXPECT_NE(v.find("= -273.15\nERROR: \"-273.15\" is not a temperature above -273.15 \xB0" "C\n"
                     "Temperature (\xB0" "Celsius) = -1000\nERROR: \"-1000\""),
              std::string::npos)
        << v;
    EXPECT_NE(v.find("ERROR: \"-3\" is not a molar volume above 0 cc/mol\nMolar Volume (cc/mol) = 50"),
              std::string::npos)
        << v;
    EXPECT_NE(v.find("Calculated Pressure = " + Number(vdw::P(300.0, 50.0)) + " MPa"), std::string::npos) << v;

    const std::string e = Transcript(vdw::Row(), "1\n1\ny\n26.85\n1\n1e300\n2000\n");
    EXPECT_NE(e.find("ERROR: \"1e300\" is not a molar volume above 0 cc/mol"), std::string::npos) << e;
    EXPECT_NE(e.find("Deviation = "), std::string::npos) << e;

    Mixture::Program two = vdw::Row();
    two.components = 2;
    const std::string n = Transcript(two, "1.5\n-0.5\n0.5\n0.5\n8\n");
    EXPECT_NE(n.find("x(CO2) = -0.5\n\nERROR: fractions must lie between 0 and 1\n"), std::string::npos) << n;
    EXPECT_NE(n.find("x(CO2) = 0.5\n\n\n___"), std::string::npos) << n;

    // No root at a pressure at or below 0; no temperature from the model.
    const std::string z = Transcript(vdw::Row(), "1\n1\nn\n26.85\n-1\n");
    EXPECT_NE(z.find("Molar Volume = \nWarning: no molar volume"), std::string::npos) << z;
    const std::string t = Transcript(vdw::Row(), "1\n3\nn\n1\n100\n");
    EXPECT_NE(t.find("Calculated Temperature = 0 K\nWarning: no temperature found"), std::string::npos) << t;
}

// A result outside the model's range is followed by the range line, with a
// lowest pressure where the model has one.
TEST(MixtureFrame, RangeWarning)
{
    Mixture::Program p = vdw::Row();
    p.ranged = true;
    p.range = {0.0, 100.0, 50.0};
    const std::string inside = Transcript(p, "1\n2\nn\n26.85\n500\n");
    EXPECT_EQ(inside.find("Warning"), std::string::npos) << inside;
    const std::string hot = Transcript(p, "1\n2\nn\n226.85\n500\n");
    EXPECT_NE(hot.find(" bar)\nWarning: outside the range of the equation (0 to 100 \xB0" "C, up to 50 MPa)"),
              std::string::npos)
        << hot;
    p.range.Pmin = 10.0;
    const std::string low = Transcript(p, "1\n2\nn\n26.85\n500\n");
    EXPECT_NE(low.find("Warning: outside the range of the equation (0 to 100 \xB0" "C, 10 to 50 MPa)"),
              std::string::npos)
        << low;
}

// Of two roots at the typed temperature and pressure, the fugacity and
// activity procedures list the stable one first, as procedure (1) prints it,
// and 1 takes the root listed first.
TEST(MixtureFrame, StableRootListedFirst)
{
    const double TK = 0.9 * vdw::Tc;
    for (const double Pr : {0.63, 0.66}) {
        const double PMPa = Pr * vdw::Pc;
        double x[10] = {1.0};
        const double Vl = vdw::Volume(0, x, TK, PMPa), Vv = vdw::Volume(2, x, TK, PMPa);
        const double first = Pr > 0.6470 ? Vl : Vv, second = Pr > 0.6470 ? Vv : Vl;
        const std::string t =
            Transcript(vdw::Row(), "1\n4\n1\n" + Number(TK - 273.15) + "\n" + Number(PMPa) + "\n1\n");
        EXPECT_NE(t.find("\t1. " + Number(first) + " cc/mol"), std::string::npos) << t;
        EXPECT_NE(t.find("\t2. " + Number(second) + " cc/mol"), std::string::npos) << t;
        vdw::Fugacity(9, x, TK, PMPa, first);
        EXPECT_NE(t.find("f(H2O) = " + Number(H2O.Fugacity[9]) + " MPa"), std::string::npos) << t;
    }
}

// Values that no state of the fluid has are named on the line after them: a
// negative pressure (van der Waals' loop at 0.6 Tc and about twice the
// co-volume: -1.95 Pc), fugacities and activities above 1e100 or that vanish, and a sum
// of fractions that is not 1 shows the sum typed.
TEST(MixtureFrame, ValuesNoStateHasAreNamed)
{
    const std::string T = "-93.15", V = "125";   // 0.6 Tc, about twice the co-volume
    const std::string P = Number(vdw::P(180.0, 125.0));
    ASSERT_LT(vdw::P(180.0, 125.0), -9.0);
    struct Case {
        Mixture::Program program;
        std::string answers;
        std::string expected;
    };
    const Case cases[] = {
        {vdw::Row(), "1\n2\ny\n" + T + "\n" + V + "\n10\n",
         "Calculated Pressure = " + P + " MPa (" + Number(10.0 * vdw::P(180.0, 125.0)) +
             " bar)\nWarning: negative pressure, no stable state of the fluid"},
        {vdw::Row(), "1\n4\n2\n" + T + "\n" + V + "\n", "\nPressure = " + P + " MPa\nWarning: negative pressure"},
        {vdw::Row(), "1\n5\n2\n" + T + "\n" + V + "\n1\n", "\nPressure = " + P + " MPa\nWarning: negative pressure"},
        // The ideal fluid of water and NaCl: f = x P.
        {Row(), "4\n1\n25\n1e200\n",
         "f(NaCl) = 2e+199 MPa  (coef = 2)\nWarning: no fugacity of a state of the fluid where it reads above 1e100 MPa"},
        {Row(), "5\n1\n25\n1\n3\n1e-300\n",
         "a(H2O) = 9e+299  (coef = 1e+300)\nWarning: no activity of a state of the fluid where it reads above 1e100"},
        {Row(), "5\n1\n25\n1e-300\n3\n1e300\n",
         "a(H2O) = 0  (coef = 0)\nWarning: no activity of a state of the fluid where it reads 0:"},
    };
    for (const Case& c : cases) {
        const std::string t = Transcript(c.program, c.answers);
        EXPECT_NE(t.find(c.expected), std::string::npos) << t;
        EXPECT_EQ(t.find("Deviation"), std::string::npos) << t;
    }

    Mixture::Program two = vdw::Row();
    two.components = 2;
    const std::string n = Transcript(two, "0.5\n0.4\n0.5\n0.5\n8\n");
    EXPECT_NE(n.find("x(CO2) = 0.4\n\nERROR: sum of fractions is not equal to 1 (the fractions typed sum to 0.9)\n"),
              std::string::npos)
        << n;
}

}  // namespace

// A fluid of one component above the critical temperature of its model (300
// K for this van der Waals fluid, where the isotherm's loop vanishes) has one
// phase: the homogenisation says so and searches nothing. Just below it the
// fluid homogenises at its vapour pressure.
TEST(MixtureFrame, OnePhaseAboveTheModelsCriticalTemperature)
{
    const std::string line = "No solution: the temperature lies above the critical temperature of the model,"
                              " the fluid has one phase only";
    for (const double TK : {300.3, 301.0, 450.0, 1200.0}) {
        const std::string t = Transcript(vdw::Row(), "1\n6\n0\n" + Number(TK - 273.15) + "\n1\n");
        EXPECT_NE(t.find("Homogenisation conditions:\n\n" + line + "\n"), std::string::npos) << TK << t;
    }
    for (const double TK : {299.97, 299.7, 299.0, 250.0}) {
        const std::string t = Transcript(vdw::Row(), "1\n6\n0\n" + Number(TK - 273.15) + "\n1\nn\n");
        EXPECT_EQ(t.find(line), std::string::npos) << TK << t;
        EXPECT_NE(t.find("\tTh = "), std::string::npos) << TK << t;
        EXPECT_EQ(t.find("No solution"), std::string::npos) << TK << t;
    }
    // Two components are no pure fluid, whatever their isotherms.
    Mixture::Program two = vdw::Row();
    two.components = 2;
    const std::string m = Transcript(two, "0.5\n0.5\n6\n0\n176.85\n1\n");
    EXPECT_EQ(m.find(line), std::string::npos) << m;
}

// A homogenisation pressure at or below 0 MPa is refused and asked again.
TEST(MixtureFrame, HomogenisationPressureAboveZero)
{
    const std::string t = Transcript(vdw::Row(), "1\n6\n1\n0\n-2\nx\n3\n20\n1\n");
    EXPECT_NE(t.find("\tHomogenisation pressure (MPa) = 0\nERROR: \"0\" is not a pressure above 0 MPa\n"
                     "\tHomogenisation pressure (MPa) = -2\nERROR: \"-2\" is not a pressure above 0 MPa\n"
                     "\tHomogenisation pressure (MPa) = x\nERROR: \"x\" is not a number\n"
                     "\tHomogenisation pressure (MPa) = 3\n"),
              std::string::npos)
        << t;
}

// Where the model has no volume for a pure component at the fluid's state,
// the excess molar volume names that reason; a pure gas keeps its own line.
namespace nopure {
double Volume(int what, double* xgas, double TK, double PMPa)
{
    if (xgas[1] == 1.0) return 0.0;   // no pure CO2 at any state
    return vdw::Volume(what, xgas, TK, PMPa);
}
}  // namespace nopure

TEST(MixtureFrame, ExcessVolumeWithoutAPureComponentsVolume)
{
    Mixture::Program p = vdw::Row();
    p.components = 2;
    p.model.volume = nopure::Volume;
    const std::string t = Transcript(p, "0.5\n0.5\n1\nn\n126.85\n1\n");
    EXPECT_NE(t.find(" g/cc)\nNo calculation of excess molar volume, a pure component has no volume at this state"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("pure gas"), std::string::npos) << t;
    const std::string pure = Transcript(vdw::Row(), "1\n1\nn\n126.85\n1\n");
    EXPECT_NE(pure.find(" g/cc)\nNo calculation of excess molar volume, pure gas"), std::string::npos) << pure;
}

// A typed state outside the range is named also where no result was found.
TEST(MixtureFrame, RangeWarningWithoutAResult)
{
    Mixture::Program p = vdw::Row();
    p.ranged = true;
    p.range = {0.0, 100.0, 50.0};
    const std::string t = Transcript(p, "1\n3\nn\n80\n500\n");   // the model gives no temperature
    EXPECT_NE(t.find("Warning: no temperature found, none gives this molar volume at this pressure\n"
                     "Warning: outside the range of the equation (0 to 100 \xB0" "C, up to 50 MPa)"),
              std::string::npos)
        << t;
    const std::string inside = Transcript(p, "1\n3\nn\n20\n500\n");
    EXPECT_EQ(inside.find("outside the range"), std::string::npos) << inside;
    const std::string v = Transcript(p, "1\n1\nn\n226.85\n-1\n");   // no volume at -1 MPa
    EXPECT_NE(v.find("Warning: no molar volume, the equation has no state of the fluid at or below 0 MPa\n"
                     "Warning: outside the range"),
              std::string::npos)
        << v;
}

// A fluid of one gas homogenises at the vapour pressure of its model, the
// equal-area (Maxwell) point of the van der Waals loop: at reduced
// temperatures 0.95 and 0.99 the reduced vapour pressures 0.811879243 and
// 0.960479061 and the liquid's reduced volumes 0.684122114 and 0.830914061
// (computed apart from this code, to 30 digits); with the pressure typed, the
// temperature of that vapour pressure; at or above the critical pressure, no
// liquid and vapour coexist.
TEST(MixtureFrame, OneGasHomogenisesAtTheVapourPressureOfItsModel)
{
    const double Vc = 3.0 * vdw::b;
    struct Case {
        double Tr, Pr, vLiquid;
    };
    for (const Case c : {Case{0.95, 0.811879243364480, 0.684122113656141},
                         Case{0.99, 0.960479060894029, 0.830914061471607}}) {
        const double TK = c.Tr * vdw::Tc, PMPa = c.Pr * vdw::Pc;
        const std::string byT = Transcript(vdw::Row(), "1\n6\n0\n" + Number(TK - 273.15) + "\n1\nn\n");
        EXPECT_NE(byT.find("\tPh = " + Number(PMPa) + " MPa"), std::string::npos) << byT;
        EXPECT_NE(byT.find("\tVh = " + Number(c.vLiquid * Vc) + " cc/mol"), std::string::npos) << byT;
        const std::string byP = Transcript(vdw::Row(), "1\n6\n1\n" + Number(PMPa) + "\n0\n1\nn\n");
        EXPECT_NE(byP.find("\tTh = " + Number(TK) + " K"), std::string::npos) << byP;
    }
    const std::string above = Transcript(vdw::Row(), "1\n6\n1\n" + Number(1.01 * vdw::Pc) + "\n0\n1\n");
    EXPECT_NE(above.find("No solution: the pressure lies above the vapour-pressure curve of the model"),
              std::string::npos)
        << above;
}

namespace {

// The van der Waals fluid with the engine's fugacity function on its roots,
// so that a homogenisation or split may be taken up again from typed values.
Mixture::Program EngineRow()
{
    Mixture::Program p = vdw::Row();
    p.engine.fugacity = Mixture::Root_Fugacity<vdw::Volume, vdw::Fugacity>;
    return p;
}

}  // namespace

// A fluid of one gas splits at the vapour pressure of its model, its vapour's
// share from the lever rule on the two saturated molar volumes: at reduced
// temperature 0.95 the Maxwell construction (computed apart from this code)
// gives the reduced vapour pressure 0.811879243 and the reduced volumes
// 0.684122114 and 1.727071192 (127.983153 and 323.094391 cc/mol), so that at
// 200 cc/mol the vapour takes 0.369106606 of the amount and 0.596281369 of the
// volume. Above the critical temperature the split says the fluid has one
// phase, and nothing else.
TEST(MixtureFrame, OneGasSplitsAtTheVapourPressureOfItsModel)
{
    const double Vc = 3.0 * vdw::b, TK = 0.95 * vdw::Tc;
    const std::string split = "200\n" + Number(TK - 273.15) + "\n1\n0.5\n";
    const std::string below = Transcript(EngineRow(), "1\n7\n" + split + "n\n");
    EXPECT_NE(below.find("Pressure = " + Number(0.811879243364478 * vdw::Pc) + " MPa"), std::string::npos) << below;
    EXPECT_NE(below.find("Volume fraction vapour = " + Number(0.596281369400517) + "\n"), std::string::npos) << below;
    EXPECT_NE(below.find("Phase 1\t\t" + Number(0.684122113656141 * Vc) + " cc/mol"), std::string::npos) << below;
    EXPECT_NE(below.find("Phase 2\t\t" + Number(1.7270711922559 * Vc) + " cc/mol"), std::string::npos) << below;
    EXPECT_EQ(below.find("No solution"), std::string::npos) << below;
    EXPECT_EQ(below.find("Warning"), std::string::npos) << below;

    // Three times the critical volume lies beyond the saturated vapour's: one
    // phase, and the value is the saturation's, marked as no solution.
    const std::string outside =
        Transcript(EngineRow(), "1\n7\n" + Number(3.0 * Vc) + "\n" + Number(TK - 273.15) + "\n1\n0.5\nn\n");
    EXPECT_NE(outside.find(std::string(Lvequil::kNoSolutionLine) + "\nTemperature = "), std::string::npos) << outside;
    EXPECT_NE(outside.find("No solution: volume fraction is not a value between 0 and 1"), std::string::npos) << outside;

    const std::string line = "No solution: the temperature lies above the critical temperature of the model,"
                             " the fluid has one phase only";
    const std::string above =
        Transcript(EngineRow(), "1\n7\n" + Number(Vc) + "\n" + Number(1.01 * vdw::Tc - 273.15) + "\n1\n0.5\n");
    EXPECT_NE(above.find(" = 0.5\n\n" + line + "\n\n"), std::string::npos) << above;
    EXPECT_EQ(above.find("Result of Liquid-Vapour"), std::string::npos) << above;
    EXPECT_EQ(above.find("Iteration number"), std::string::npos) << above;
}

// A homogenisation taken up again asks the start value of what it searches:
// with the pressure given a temperature (typed in degrees Celsius), with the
// temperature given a pressure; from a start near the point the engine comes
// back to the vapour pressure of the first run.
TEST(MixtureFrame, RestartAsksTheSearchedQuantity)
{
    const double TK = 0.95 * vdw::Tc, PMPa = 0.811879243364478 * vdw::Pc;
    struct Case {
        std::string answers;
        std::string question;
        std::string result;
    };
    const Case cases[] = {
        {"1\n6\n1\n" + Number(PMPa) + "\n0\n1\ny\n1\n" + Number(TK - 273.15 - 2.0) + "\n1e-11\nn\n",
         "\tNew Temperature Approach (in \xB0" "C) = ", "\tTh = " + Number(TK) + " K"},
        {"1\n6\n0\n" + Number(TK - 273.15) + "\n1\ny\n1\n" + Number(0.95 * PMPa) + "\n1e-11\nn\n",
         "\tNew Pressure Approach (in MPa) = ", "\tPh = " + Number(PMPa) + " MPa"},
    };
    for (const Case& c : cases) {
        const std::string t = Transcript(EngineRow(), c.answers);
        EXPECT_NE(t.find(c.question), std::string::npos) << t;
        EXPECT_NE(t.find(c.result), std::string::npos) << t;
        EXPECT_EQ(t.find("No solution"), std::string::npos) << t;
    }
}
