// The switch between two phases and one at the critical point of a model:
// the one-gas fluids of the mixture programs against each model's own loop
// end, found apart from this code (the highest temperature at which the
// pure gas's isotherm on the model still has a stretch of pressure rising
// with the volume), run through the programs themselves; and the pure
// programs next to their equations' critical points, where every temperature
// below the switch has a saturation whose two phases are states of equal
// pressure and Gibbs energy (G = A + P V from the program's own Helmholtz
// energy), and the published critical temperature of CO2 ends in no last
// iterate.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_CALORIC.h"
#include "Tavins/Frames/PURE_FRAME.h"

namespace {

// ---------------------------------------------------------------- the programs themselves

// The program's executable beside the tests' directory (build/bin), or ""
// where it was not built.
std::string ProgramPath(const std::string& program)
{
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string dir(self, static_cast<std::size_t>(n));
    dir = dir.substr(0, dir.rfind('/'));
    const std::string path = dir.substr(0, dir.rfind('/')) + "/bin/" + program;
    return std::ifstream(path).good() ? path : "";
}

// The program's transcript for the answers, one a line.
std::string Transcript(const std::string& path, const std::vector<std::string>& answers)
{
    char name[] = "/tmp/rozizi_critical_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "";
    std::string typed;
    for (const std::string& a : answers) typed += a + "\n";
    if (write(fd, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) typed.clear();
    close(fd);
    std::string text;
    if (FILE* p = popen((path + " < " + name).c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, got);
        pclose(p);
    }
    std::remove(name);
    return text;
}

struct OneGasProgram {
    const char* program;
    std::vector<std::string> before;   // answers before the gases' fractions
    std::vector<const char*> gases;    // in the order the program asks them
};

const OneGasProgram kPrograms[] = {
    {"Didad2", {}, {"H2O", "CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO"}},
    {"Didad4", {}, {"H2O", "CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO"}},
    {"Didad6", {}, {"H2O", "CO2", "CH4"}},
    {"Didad8", {"1"}, {"CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO", "H2O"}},
    {"Didad9", {}, {"H2O", "CO2", "CH4", "H2S"}},
    {"Didad10", {}, {"H2O", "CO2", "CH4", "N2", "H2S", "H2", "O2", "CO"}},
    {"Didad11", {}, {"H2O", "CO2", "CH4", "N2"}},
};

struct LoopEnd {
    int program;   // in kPrograms
    const char* gas;
    double celsius;   // the model's own loop end
};

// The loop ends of each model's pure gases, found apart from this package.
const LoopEnd kLoopEnds[] = {
    {0, "H2O", 317.1101}, {0, "CO2", 30.8721},    {0, "CH4", -83.8555},  {0, "N2", -147.1033},
    {0, "C2H6", 33.4783}, {0, "H2S", 100.0697},   {0, "NH3", 103.4903},  {0, "H2", -240.3624},
    {0, "O2", -118.8907}, {0, "CO", -137.8513},   {1, "H2O", 374.7018},  {1, "CO2", 31.3345},
    {1, "CH4", -82.3305}, {1, "N2", -146.8096},   {1, "C2H6", 32.5702},  {1, "H2S", 100.4406},
    {1, "NH3", 132.8216}, {1, "H2", -239.8981},   {1, "O2", -118.3745},  {1, "CO", -140.1036},
    {2, "H2O", 412.8006}, {2, "CO2", 53.0697},    {2, "CH4", -60.2455},  {3, "CO2", 49.1405},
    {3, "CH4", -78.7538}, {3, "N2", -114.7559},   {3, "C2H6", 32.1651},  {3, "H2S", 99.8116},
    {3, "NH3", 132.4719}, {3, "O2", -118.7728},   {3, "CO", -140.3999},  {3, "H2O", 437.5460},
    {4, "H2O", 380.6063}, {4, "CO2", 36.6452},    {4, "CH4", -76.1265},  {4, "H2S", 109.6163},
    {5, "H2O", 383.0332}, {5, "CO2", 44.6485},    {5, "CH4", -75.0084},  {5, "N2", -143.2000},
    {5, "H2S", 99.3305},  {5, "H2", -228.6325},   {5, "O2", -113.9934},  {5, "CO", -147.0599},
    {6, "H2O", 374.0616}, {6, "CO2", 31.0144},    {6, "CH4", -82.6297},  {6, "N2", -146.9724},
};

std::string Typed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

const char* const kAboveLine =
    "No solution: the temperature lies above the critical temperature of the model, the fluid has one phase only";

// A fluid of one gas homogenises at the model's vapour pressure 0.01 K below
// the model's loop end and has one phase only 0.01 K above it, into the
// liquid and into the vapour.
TEST(OneGasSwitch, LiesAtTheModelsLoopEnd)
{
    for (const LoopEnd& e : kLoopEnds) {
        const OneGasProgram& p = kPrograms[e.program];
        const std::string path = ProgramPath(p.program);
        if (path.empty()) GTEST_SKIP() << p.program << " not built";
        for (const double offset : {-0.01, 0.01}) {
            for (const char* mode : {"0", "1"}) {
                std::vector<std::string> answers = p.before;
                for (const char* g : p.gases) answers.push_back(std::string(g) == e.gas ? "1" : "0");
                for (const std::string& a :
                     std::vector<std::string>{"6", "0", Typed(e.celsius + offset), mode, "n"})
                    answers.push_back(a);
                const std::string text = Transcript(path, answers);
                SCOPED_TRACE(testing::Message() << p.program << " " << e.gas << " at " << e.celsius + offset
                                                << " C, mode " << mode << "\n" << text);
                if (offset < 0.0) {
                    EXPECT_EQ(text.find("No solution"), std::string::npos);
                    EXPECT_NE(text.find("\tPh = "), std::string::npos);
                    EXPECT_EQ(text.find("last iterate"), std::string::npos);
                } else {
                    EXPECT_NE(text.find(kAboveLine), std::string::npos);
                    EXPECT_EQ(text.find("\tPh = "), std::string::npos);
                }
            }
        }
    }
}

// The number printed after `label` in `text`, 0 where there is none.
double Printed(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    return at == std::string::npos ? 0.0 : std::stod(text.substr(at + label.size()));
}

// With the pressure given, a fluid of one gas homogenises where, with the
// temperature given, it printed that pressure: the saturation temperature
// found on the isobar against the vapour pressure solved on the isotherm, at
// 0.8, 0.95 and 0.995 of each model's loop end (in K), into the liquid, and
// at 0.95 into the vapour too. The printed pressure's six digits leave the
// temperature known to some 1e-6 of itself, the printed temperature to half
// a unit of its sixth digit.
TEST(OneGasSwitch, PressureGivenHomogenisationReturnsTheTemperature)
{
    for (const LoopEnd& e : kLoopEnds) {
        const OneGasProgram& p = kPrograms[e.program];
        if (std::string(p.program) != "Didad2" && std::string(p.program) != "Didad4" &&
            std::string(p.program) != "Didad10")
            continue;
        const std::string path = ProgramPath(p.program);
        if (path.empty()) GTEST_SKIP() << p.program << " not built";
        std::vector<std::string> fluid = p.before;
        for (const char* g : p.gases) fluid.push_back(std::string(g) == e.gas ? "1" : "0");
        const auto run = [&](std::vector<std::string> answers) {
            answers.insert(answers.begin(), fluid.begin(), fluid.end());
            return Transcript(path, answers);
        };
        for (const double fraction : {0.8, 0.95, 0.995}) {
            const double TK = fraction * (e.celsius + 273.15);
            const std::string byT = run({"6", "0", Typed(TK - 273.15), "1", "n"});
            const double Ph = Printed(byT, "\tPh = ");
            SCOPED_TRACE(testing::Message() << p.program << " " << e.gas << " at " << TK << " K, " << Ph << " MPa");
            ASSERT_GT(Ph, 0.0) << byT;
            for (const char* mode : {"1", "0"}) {
                if (std::string(mode) == "0" && fraction != 0.95) continue;
                const std::string byP = run({"6", "1", Typed(Ph), Typed(TK - 273.15 - 10.0), mode, "n"});
                EXPECT_EQ(byP.find("No solution"), std::string::npos) << byP;
                EXPECT_EQ(byP.find("last iterate"), std::string::npos) << byP;
                const double unit = std::pow(10.0, std::floor(std::log10(TK)) - 5.0);   // the sixth digit's
                EXPECT_NEAR(Printed(byP, "\tTh = "), TK, 0.5 * unit + 1e-6 * TK) << "mode " << mode << "\n" << byP;
            }
        }
    }
}

// Span and Wagner's published critical temperature of CO2, 30.9782 C, is the
// critical point of their equation: no two phases, never a search that ends
// with "one and the same state" and a last iterate; just below, at 30.97 C,
// two phases; with the pressure given 1.4e-6 below the critical pressure,
// two phases 60 microkelvin below it.
TEST(PureSwitch, SpanAndWagnerAtTheirPublishedCriticalTemperature)
{
    const std::string path = ProgramPath("Didad18");
    if (path.empty()) GTEST_SKIP() << "Didad18 not built";
    const std::string at = Transcript(path, {"5", "0", "30.9782", "1", "n"});
    EXPECT_NE(at.find(kAboveLine), std::string::npos) << at;
    EXPECT_EQ(at.find("same state"), std::string::npos) << at;
    const std::string below = Transcript(path, {"5", "0", "30.97", "1", "n"});
    EXPECT_NE(below.find("\tPh = 7.3759 MPa"), std::string::npos) << below;
    const std::string byP = Transcript(path, {"5", "1", "7.37729", "20", "1", "n"});
    EXPECT_NE(byP.find("\tTh = 304.128 K (30.9782"), std::string::npos) << byP;
    EXPECT_EQ(byP.find("No solution"), std::string::npos) << byP;
}

// ---------------------------------------------------------------- next to the switch, in the frame

struct PureEquation {
    const char* name;
    Pure::Id id;
    Pure::Model (*model)();
    double (*helmholtz)(double TK, double Vcm);
};

Pure::Model WaterModel()
{
    return {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84, .Temperature = Temperature_Haar84,
            .Fugacity = Fugacity_Haar84, .Cv = Cv_Haar84};
}

const PureEquation kEquations[] = {
    {"Didad18", Pure::Didad18, Pure::Helmholtz_Model<Helmholtz::Span>, Helmholtz_Span},
    {"Didad19", Pure::Didad19, Pure::Helmholtz_Model<Helmholtz::Setzmann>, Helmholtz_Setzmann},
    {"Dazaz14", Pure::Dazaz14, WaterModel, Helmholtz_Haar84},
};

// At every temperature from 1e-9 K to 1e-4 K below the switch the frame gives
// a saturation: both volumes at its pressure to the rounding of the equation,
// the pressure falling with the volume across each, equal molar Gibbs
// energies A + P V (from the equation's Helmholtz energy, not its fugacity),
// the liquid denser; and above the switch none. The switch lies within the
// margin below the critical temperature, whose pressure and volume lie
// between the two phases'.
TEST(PureSwitch, SaturationAtEveryTemperatureBelowTheSwitch)
{
    for (const PureEquation& eq : kEquations) {
        SCOPED_TRACE(eq.name);
        const Pure::Model m = eq.model();
        Pure::Select(Pure::Program{&Pure::Row_Of(eq.id), m});
        Pure::Frame::Critical c;
        ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
        const double top = Pure::Frame::Switch_Temperature();
        EXPECT_NEAR(top, c.TK * (1.0 - Pure::Frame::kCriticalMargin), 1e-12 * c.TK);
        for (const double below : {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4}) {
            const double TK = top - below;
            SCOPED_TRACE(testing::Message() << below << " K below the switch");
            ASSERT_TRUE(Pure::Frame::Two_Phases(TK));
            Pure::Frame::Saturation s;
            ASSERT_TRUE(Pure::Frame::Saturation_At(TK, &s));
            const double RT = 8.31446 * TK;
            // Mechanically stable: the pressure falls across each phase, over
            // an eighth of the pair's span (short of the spinodals; a step of
            // 1e-6 of the volume is lost in water's rounding there).
            const double h = std::max(1e-6, 0.125 * (s.vapour - s.liquid) / s.vapour);
            for (const double V : {s.liquid, s.vapour}) {
                EXPECT_NEAR(m.Pressure(TK, V), s.PMPa, 1e-9 * (s.PMPa + RT / V)) << V;
                EXPECT_LT(m.Pressure(TK, V * (1.0 + h)), m.Pressure(TK, V * (1.0 - h))) << V;
            }
            EXPECT_LT(s.liquid, c.Vcm * 1.01);
            EXPECT_GT(s.vapour, c.Vcm * 0.99);
            EXPECT_LT(s.liquid, s.vapour);
            EXPECT_LE(s.PMPa, c.PMPa * (1.0 + 1e-9));
            const auto G = [&](double V) { return eq.helmholtz(TK, V) + s.PMPa * V; };
            EXPECT_NEAR(G(s.liquid), G(s.vapour), 1e-9 * RT);
        }
        for (const double above : {0.0, 1e-9, 1e-3}) {
            EXPECT_FALSE(Pure::Frame::Two_Phases(top + above)) << above;
            Pure::Frame::Saturation s;
            EXPECT_FALSE(Pure::Frame::Saturation_At(top + above, &s)) << above;
        }
    }
}

}  // namespace
