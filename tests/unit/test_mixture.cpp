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

}  // namespace
