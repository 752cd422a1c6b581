// Homogenisation and liquid-vapour split over the nine pure-fluid programs, from
// their triple points to just below their critical points, checked against the
// equal-area (Maxwell) construction on each program's own equation.
//
// For one component the two phases in equilibrium at T have equal pressure and
// equal Gibbs energy G = A + P V. Along the isotherm dA = -P dV, so this is the
// equal-area rule: A(Vliq) - A(Vvap), the area under P(V) between the two
// volumes, equals Psat (Vvap - Vliq). The test finds Psat from that rule with
// the program's pressure and Helmholtz energy (U - T S for the Angus equations)
// alone, with no fugacity function, no root search of the programs and no
// engine: a scan of the isotherm gives the liquid and vapour branches, bisection
// their roots, and regula falsi on ln P the pressure at which the areas balance.
// (A quadrature of P dV would do the same, but at low temperatures the loops of
// the multiparameter equations reach 1e7 MPa and more, and the rounding of the
// quadrature outgrows the area sought.)

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"
#include "Tavins/Frames/PURE_FRAME.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/console_capture.h"
#include "tests/support/saturation.h"

namespace {


// ---------------------------------------------------------------- Maxwell construction

using StateFunction = double (*)(double TK, double Vcm);

struct Saturation {
    double PMPa = 0.0;   // 0 where the isotherm has no loop
    double Vliquid = 0.0, Vvapour = 0.0;
};

class MaxwellIsotherm {
public:
    MaxwellIsotherm(StateFunction pressure, StateFunction helmholtz, double TK, double Vmin)
        : A_(helmholtz), T_(TK), branches_([pressure, TK](double V) { return pressure(TK, V); }, Vmin, 6000)
    {
    }

    Saturation Solve() const
    {
        Saturation s;
        if (!branches_.HasLoop()) return s;
        // ln P between the lowest pressure both branches reach and the vapour spinodal.
        const double Pliquid = branches_.Pliquid(), Pvapour = branches_.Pvapour();
        double a = std::log(Pliquid > 0.0 ? Pliquid * (1.0 + 1e-12) : 1e-14 * Pvapour);
        double b = std::log(Pvapour * (1.0 - 1e-12));
        double fa = Balance(std::exp(a)), fb = Balance(std::exp(b));
        if (!(fa > 0.0 && fb < 0.0)) return s;
        int side = 0;
        for (int i = 0; i < 200 && b - a > 1e-15; ++i) {
            const double x = (a * fb - b * fa) / (fb - fa);
            const double fx = Balance(std::exp(x));
            if (fx > 0.0) {
                a = x, fa = fx;
                if (side == 1) fb *= 0.5;
                side = 1;
            } else {
                b = x, fb = fx;
                if (side == -1) fa *= 0.5;
                side = -1;
            }
            if (fx == 0.0) a = b = x;
        }
        s.PMPa = std::exp(0.5 * (a + b));
        s.Vliquid = branches_.Liquid(s.PMPa);
        s.Vvapour = branches_.Vapour(s.PMPa);
        return s;
    }

private:
    // Area under the isotherm over the loop, less the rectangle under the line P,
    // relative to the rectangle: positive below the saturation pressure.
    double Balance(double PMPa) const
    {
        const double VL = branches_.Liquid(PMPa), VV = branches_.Vapour(PMPa);
        const double rectangle = PMPa * (VV - VL);   // MPa cm3 = J
        return (A_(T_, VL) - A_(T_, VV) - rectangle) / rectangle;
    }

    StateFunction A_;
    double T_;
    SaturationTest::Branches branches_;
};


// ---------------------------------------------------------------- the nine programs

// Each program's model as its driver builds it.
Pure::Model WaterModel()
{
    return {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84, .Temperature = Temperature_Haar84,
            .Fugacity = Fugacity_Haar84, .Cv = Cv_Haar84};
}
Pure::Model AmmoniaModel()
{
    return {.Volume = Volume_Haar78, .Pressure = Pressure_Haar78, .Temperature = Temperature_Haar78,
            .Fugacity = Fugacity_Haar78, .Cv = Cv_Haar78};
}
Pure::Model Angus76Model()
{
    return {.Volume = Volume_Angus76, .Pressure = Pressure_Angus76,
            .Temperature = Temperature_Angus76, .Fugacity = Fugacity_Angus76, .Cv = Cv_Angus76};
}

// The Angus equations give the Helmholtz energy as U - T S.
template <const Angus::Fluid& f>
double AngusHelmholtz(double TK, double Vcm)
{
    using F = Angus::Functions<f>;
    return F::Energy(TK, Vcm) - TK * F::Entropy(TK, Vcm);
}
double Angus76Helmholtz(double TK, double Vcm)
{
    return Energy_Angus76(TK, Vcm) - TK * Entropy_Angus76(TK, Vcm);
}

struct PureProgram {
    const char* name;
    Pure::Id id;
    Pure::Model (*model)();
    StateFunction helmholtz;   // J/mol
    int gasCode;
    double Vc;   // cm3/mol, near the equation's critical volume: the isotherm scan starts at 0.2 Vc
    double Tc;   // K, the equation's critical temperature
};

const PureProgram programs[] = {
    {"Didad18", Pure::Didad18, Pure::Helmholtz_Model<Helmholtz::Span>, Helmholtz_Span, 1, 94.1, 304.1282},
    {"Didad19", Pure::Didad19, Pure::Helmholtz_Model<Helmholtz::Setzmann>, Helmholtz_Setzmann, 2, 98.6, 190.564},
    {"Didad20", Pure::Didad20, Pure::Helmholtz_Model<Helmholtz::Friend>, Helmholtz_Friend, 4, 145.56, 305.33},
    {"Didad22", Pure::Didad22, Pure::Helmholtz_Model<Helmholtz::Jacobsen>, Helmholtz_Jacobsen, 3, 89.47, 126.193},
    {"Didad21", Pure::Didad21, Pure::Angus_Model<Angus::Methane>, AngusHelmholtz<Angus::Methane>, 2, 98.9, 190.555},
    {"Didad25", Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>, AngusHelmholtz<Angus::Nitrogen>, 3, 89.2, 126.2},
    {"Didad17", Pure::Didad17, Angus76Model, Angus76Helmholtz, 1, 94.4, 304.21},
    {"Dazaz14", Pure::Dazaz14, WaterModel, Helmholtz_Haar84, 0, 56.0, 647.126},
    {"Didad29", Pure::Didad29, AmmoniaModel, Helmholtz_Haar78, 6, 72.5, 405.6},
};

// Relative tolerance of the homogenisation pressure (temperature) against the
// equal-area one: the engine converges to 1e-12 in its step, the phases' volumes
// to 1e-14.
constexpr double kTolerance = 1e-7;

// The triple point as the program prints it, in K (0.01 C is 273.15999999999997 K).
double TripleK(const PureProgram& p) { return Pure::Row_Of(p.id).tripleC + 273.15; }

// Temperatures of the grid: the printed triple point, five between it and the
// critical point, and 1 K below the critical point.
std::vector<double> GridTemperatures(const PureProgram& p)
{
    const double Tt = TripleK(p), Tc = p.Tc;
    std::vector<double> T = {Tt};
    for (double f : {0.1, 0.3, 0.5, 0.7, 0.9}) T.push_back(Tt + f * (Tc - Tt));
    T.push_back(Tc - 1.0);
    return T;
}

// The Maxwell saturation of a program at TK, computed once.
const Saturation& MaxwellAt(const PureProgram& p, double TK)
{
    static std::map<std::pair<const PureProgram*, double>, Saturation> known;
    auto it = known.find({&p, TK});
    if (it == known.end()) {
        const Pure::Model m = p.model();
        it = known.emplace(std::make_pair(&p, TK), MaxwellIsotherm(m.Pressure, p.helmholtz, TK, 0.2 * p.Vc).Solve()).first;
    }
    return it->second;
}

void PrintTo(const PureProgram& p, std::ostream* os) { *os << p.name; }

class PureGrid : public ::testing::TestWithParam<PureProgram> {
protected:
    void SetUp() override
    {
        const PureProgram& p = GetParam();
        Pure::Select(Pure::Program{&Pure::Row_Of(p.id), p.model()});
        bulk_[p.gasCode] = 1.0;
    }
    double bulk_[10] = {0.0};
};

void ExpectTwoPhases(const Lvequil::Result& r, const Saturation& s, double tolerance)
{
    EXPECT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_NEAR(r.liquid.volume, s.Vliquid, tolerance * s.Vliquid);
    EXPECT_NEAR(r.vapour.volume, s.Vvapour, tolerance * s.Vvapour);
}

// With the temperature given the engine ends at the equal-area pressure, into the
// liquid (bubble point) and into the vapour (dew point), both phases at the
// branches' roots; from the printed triple point to 1 K below the critical point.
TEST_P(PureGrid, PressureAtAGivenTemperatureIsTheEqualAreaPressure)
{
    const PureProgram& p = GetParam();
    for (double T : GridTemperatures(p)) {
        const Saturation& s = MaxwellAt(p, T);
        SCOPED_TRACE(testing::Message() << p.name << " at " << T << " K, Maxwell " << s.PMPa << " MPa");
        ASSERT_GT(s.PMPa, 0.0);
        for (int mode : {2, 1}) {
            Dialogue quiet("");
            const Lvequil::Result r =
                Lvequil::Solve_BubbleDew(Pure::Volume_Fugacity, 1, 0, 2, 1, bulk_, empty, T, 0.0, mode);
            EXPECT_NEAR(r.PMPa, s.PMPa, kTolerance * s.PMPa) << "mode " << mode;
            ExpectTwoPhases(r, s, 10.0 * kTolerance);
        }
    }
}

// The frame's own vapour pressure (Newton's method on equal fugacities, which
// the homogenisation at a given temperature prints) is the equal-area pressure,
// with the liquid and vapour roots of the branches and equal fugacities; from
// the printed triple point to 1 K below the critical point.
TEST_P(PureGrid, NewtonsVapourPressureIsTheEqualAreaPressure)
{
    const PureProgram& p = GetParam();
    for (double T : GridTemperatures(p)) {
        const Saturation& s = MaxwellAt(p, T);
        SCOPED_TRACE(testing::Message() << p.name << " at " << T << " K, Maxwell " << s.PMPa << " MPa");
        Pure::Frame::Saturation n;
        ASSERT_TRUE(Pure::Frame::Saturation_At(T, &n));
        EXPECT_NEAR(n.PMPa, s.PMPa, kTolerance * s.PMPa);
        EXPECT_NEAR(n.liquid, s.Vliquid, 10.0 * kTolerance * s.Vliquid);
        EXPECT_NEAR(n.vapour, s.Vvapour, 10.0 * kTolerance * s.Vvapour);
        EXPECT_NEAR(n.fLiquid, n.fVapour, 1e-9 * n.fVapour);
        EXPECT_EQ(Pure::Fluid().Fugacity[2], n.fLiquid);
        EXPECT_EQ(Pure::Fluid().Fugacity[1], n.fVapour);
    }
}

// With the pressure given, the temperature at the equal-area pressure of T, from
// first approaches 10 K below it, 0.5 K above it and 50 K above the critical point
// (above the triple point: at it, see TriplePointAsPrintedAndBelow).
TEST_P(PureGrid, TemperatureAtAGivenPressureIsTheEqualAreaTemperature)
{
    const PureProgram& p = GetParam();
    const std::vector<double> grid = GridTemperatures(p);
    for (std::size_t i = 1; i < grid.size(); ++i) {
        const double T = grid[i];
        const Saturation& s = MaxwellAt(p, T);
        ASSERT_GT(s.PMPa, 0.0);
        for (double first : {T - 10.0, T + 0.5, p.Tc + 50.0}) {
            SCOPED_TRACE(testing::Message() << p.name << " at " << s.PMPa << " MPa (" << T
                                            << " K) from " << first << " K");
            for (int mode : {2, 1}) {
                Dialogue quiet("");
                const Lvequil::Result r = Lvequil::Solve_BubbleDew(Pure::Volume_Fugacity, 0, 0, 2, 1,
                                                                   bulk_, empty, first, s.PMPa, mode);
                EXPECT_NEAR(r.TK, T, kTolerance * T) << "mode " << mode;
                EXPECT_EQ(r.status, Lvequil::Status::Solved) << "mode " << mode;
            }
        }
    }
}

// The split at a fixed bulk volume between the two saturated volumes: the
// equal-area pressure, and the vapour's share of the volume by the lever rule,
// from first pressures below and above.
TEST_P(PureGrid, SplitAtFixedVolumeFollowsTheLeverRule)
{
    const PureProgram& p = GetParam();
    const std::vector<double> grid = GridTemperatures(p);
    for (double T : {grid[2], grid[4], grid[5]}) {
        const Saturation& s = MaxwellAt(p, T);
        ASSERT_GT(s.PMPa, 0.0);
        for (double F : {0.2, 0.5, 0.8}) {
            // F the amount fraction of vapour: Vbulk = (1 - F) VL + F VV.
            const double Vbulk = (1.0 - F) * s.Vliquid + F * s.Vvapour;
            const double share = F * s.Vvapour / Vbulk;
            for (double Pfirst : {0.5 * s.PMPa, 2.0 * s.PMPa}) {
                SCOPED_TRACE(testing::Message() << p.name << " at " << T << " K, " << Vbulk
                                                << " cc/mol from " << Pfirst << " MPa");
                Dialogue quiet("");
                const Lvequil::Result r = Lvequil::Solve_LiqVap(Pure::Volume_Fugacity, 0, 2, 1, bulk_,
                                                                empty, Vbulk, T, Pfirst, 0.5);
                EXPECT_NEAR(r.PMPa, s.PMPa, kTolerance * s.PMPa);
                EXPECT_NEAR(r.volumeFractionVapour, share, 10.0 * kTolerance);
                ExpectTwoPhases(r, s, 10.0 * kTolerance);
            }
        }
    }
}

// With the pressure given, from a first approach far below the triple point (two
// thirds of its temperature, where the equations give no liquid or only a
// metastable one): the temperature at the equal-area pressure of the grid's second
// temperature, into the liquid and into the vapour.
TEST_P(PureGrid, TemperatureAtAGivenPressureFromFarBelowTheTriplePoint)
{
    const PureProgram& p = GetParam();
    const double T = GridTemperatures(p)[1];
    const Saturation& s = MaxwellAt(p, T);
    ASSERT_GT(s.PMPa, 0.0);
    const double first = 2.0 / 3.0 * TripleK(p);
    for (int mode : {2, 1}) {
        SCOPED_TRACE(testing::Message() << p.name << " at " << s.PMPa << " MPa (" << T << " K) from "
                                        << first << " K, mode " << mode);
        Dialogue quiet("");
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(Pure::Volume_Fugacity, 0, 0, 2, 1, bulk_, empty, first, s.PMPa, mode);
        EXPECT_NEAR(r.TK, T, kTolerance * T);
        EXPECT_EQ(r.status, Lvequil::Status::Solved);
    }
}

// Fugacity calls of one engine search, counted by a fugacity function that wraps
// the frame's.
long pureCallbacks = 0;
double Counted_Fugacity(int EoS, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    ++pureCallbacks;
    return Pure::Volume_Fugacity(EoS, phase, xgas, xsalt, TK, PMPa);
}

// The frame's answer for its fluid, which the programs hand to the engine: two
// phases up to the equation's critical point.
bool TwoPhasesBelowTheCriticalPoint(double TK)
{
    Pure::Frame::Critical c;
    return !Pure::Frame::Critical_Point(&c) || TK <= c.TK;
}

// With the pressure given from a first temperature above the critical point (a
// fifth above it, and twice it, where the engine's scan for a start stays above
// the critical point) the engine walks down the vapour-pressure curve to the
// model's point. It once first asked for curve points at every supercritical temperature
// of its start scan (hundreds of steps each) and then crept down from just below
// the critical point, where each substitution from the point before met a single
// state: some 8,200 fugacity calls for the dew point of water or ethane from
// there (now about 1,450), some 10,500 for water at 0.1 MPa from 400 C.
TEST_P(PureGrid, TemperatureAtAGivenPressureFromAboveTheCriticalPoint)
{
    const PureProgram& p = GetParam();
    const double T = GridTemperatures(p)[2];
    const Saturation& s = MaxwellAt(p, T);
    ASSERT_GT(s.PMPa, 0.0);
    for (double first : {1.2 * p.Tc, 2.0 * p.Tc}) {
        for (int mode : {2, 1}) {
            SCOPED_TRACE(testing::Message() << p.name << " at " << s.PMPa << " MPa (" << T << " K) from "
                                            << first << " K, mode " << mode);
            Dialogue quiet("");
            pureCallbacks = 0;
            const Lvequil::Result r =
                Lvequil::Solve_BubbleDew(Counted_Fugacity, 0, 0, 2, 1, bulk_, empty, first, s.PMPa, mode,
                                         TwoPhasesBelowTheCriticalPoint);
            EXPECT_EQ(r.status, Lvequil::Status::Solved);
            EXPECT_NEAR(r.TK, T, kTolerance * T);
            EXPECT_LT(pureCallbacks, 3000) << "fugacity calls";
        }
    }
}

// A pure fluid has no two phases above its critical point: with the temperature
// given there the engine ends without a solution, and without searching the curve
// from other starts (some 800 fugacity calls, its own search). Angus CO2 at 2000 C
// once gave a "homogenisation" at 701 MPa between two roots of its equation, of
// 46.1 and 59.2 cc/mol, and at 999 C took 15 s to say "No solution".
TEST_P(PureGrid, NoTwoPhasesAboveTheCriticalPoint)
{
    const PureProgram& p = GetParam();
    for (double T : {1.5 * p.Tc, 7.5 * p.Tc}) {
        for (int mode : {2, 1}) {
            SCOPED_TRACE(testing::Message() << p.name << " at " << T << " K, mode " << mode);
            Dialogue quiet("");
            pureCallbacks = 0;
            const Lvequil::Result r = Lvequil::Solve_BubbleDew(Counted_Fugacity, 1, 0, 2, 1, bulk_, empty, T, 0.0, mode,
                                                               TwoPhasesBelowTheCriticalPoint);
            EXPECT_NE(r.status, Lvequil::Status::Solved) << r.PMPa << " MPa, " << r.liquid.volume << " and "
                                                         << r.vapour.volume << " cc/mol";
            EXPECT_LT(pureCallbacks, 1000) << "fugacity calls";
        }
    }
}

// At the triple point as printed the homogenisation pressure is the saturation
// pressure there, with no warning; 5 K below it the result is followed by the
// warning that the solid is stable there.
TEST_P(PureGrid, TriplePointAsPrintedAndBelow)
{
    const PureProgram& p = GetParam();
    const Pure::Row& row = Pure::Row_Of(p.id);
    std::ostringstream printed;
    printed << row.tripleC;
    const std::string warning =
        "Warning: below the triple point (" + printed.str() + " \xB0" "C) the stable phases include the solid";
    const Pure::Program program{&row, p.model()};
    for (double below : {0.0, 5.0}) {
        const double celsius = row.tripleC - below;
        std::ostringstream typed;
        typed << "5\n0\n" << celsius << "\n1\nn\n";
        SCOPED_TRACE(testing::Message() << p.name << " at " << celsius << " C");
        std::string text;
        {
            Dialogue d(typed.str());
            EXPECT_EQ(Pure::Run(program), 0);
            text = d.Text();
        }
        const std::size_t at = text.find("\tPh = ");
        ASSERT_NE(at, std::string::npos) << text;
        if (below == 0.0) {
            const Saturation& s = MaxwellAt(p, celsius + 273.15);
            ASSERT_GT(s.PMPa, 0.0);
            const double Ph = std::stod(text.substr(at + 6));
            EXPECT_NEAR(Ph, s.PMPa, std::max(5e-6, kTolerance) * s.PMPa) << text;   // six printed digits
        }
        EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
        EXPECT_EQ(text.find(warning) != std::string::npos, below > 0.0) << text;
    }
}

// The homogenisation dialogue of a program for the typed answers.
std::string HomogenisationText(const PureProgram& p, const std::string& typed)
{
    Dialogue d(typed);
    EXPECT_EQ(Pure::Run(Pure::Program{&Pure::Row_Of(p.id), p.model()}), 0) << typed;
    return d.Text();
}

// The number printed after `label` in `text`, 0 where there is none.
double Printed(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    return at == std::string::npos ? 0.0 : std::stod(text.substr(at + label.size()));
}

std::string Typed(double value)
{
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

// The equation's critical temperature lies between two isotherms 0.01 K apart,
// the colder with a loop and the warmer without one (the equal-area scan),
// and the homogenisation at a given temperature says so of the warmer, as of
// temperatures far above where some equations draw loops again (Angus CO2 at
// 5000 C once printed Ph = 1274.78 MPa).
TEST_P(PureGrid, OnePhaseAboveTheEquationsCriticalTemperature)
{
    const PureProgram& p = GetParam();
    Pure::Frame::Critical c;
    ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
    EXPECT_NEAR(c.TK, p.Tc, 0.02 * p.Tc);
    EXPECT_GT(MaxwellAt(p, c.TK - 0.01).PMPa, 0.0);
    EXPECT_EQ(MaxwellAt(p, c.TK + 0.01).PMPa, 0.0);
    const std::string line = "Homogenisation conditions:\n\nNo solution: the temperature lies above the critical"
                             " temperature of the model, the fluid has one phase only\n";
    for (double T : {c.TK + 0.01, 1273.15, 5273.15, 20273.15}) {
        for (int mode : {0, 1}) {
            const std::string text =
                HomogenisationText(p, "5\n0\n" + Typed(T - 273.15) + "\n" + std::to_string(mode) + "\nn\n");
            EXPECT_NE(text.find(line), std::string::npos) << T << " K\n" << text;
            EXPECT_EQ(text.find("Ph = "), std::string::npos) << T << " K\n" << text;
        }
    }
    const double below = c.TK - 0.01;
    const std::string text = HomogenisationText(p, "5\n0\n" + Typed(below - 273.15) + "\n1\nn\n");
    EXPECT_NEAR(Printed(text, "\tPh = "), MaxwellAt(p, below).PMPa, 5e-6 * MaxwellAt(p, below).PMPa) << text;
}

// With the pressure given, every pressure from the triple point's vapour
// pressure to just below the critical pressure homogenises at the equal-area
// temperature, from any first temperature (far below the triple point, near
// and above the critical point), into the liquid and into the vapour; water
// at 22 and 22.04 MPa once ended without a solution. At and above the
// critical pressure no point is printed.
TEST_P(PureGrid, SaturationTemperatureAtAnyPressureFromAnyFirstTemperature)
{
    const PureProgram& p = GetParam();
    Pure::Frame::Critical c;
    ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
    const double Tt = TripleK(p);
    std::vector<double> temperatures;
    for (double f : {0.02, 0.3, 0.7, 0.95}) temperatures.push_back(Tt + f * (c.TK - Tt));
    temperatures.push_back(c.TK - 0.05);
    for (const double T : temperatures) {
        const Saturation& s = MaxwellAt(p, T);
        ASSERT_GT(s.PMPa, 0.0) << T;
        SCOPED_TRACE(testing::Message() << p.name << " at " << s.PMPa << " MPa (" << T << " K)");
        double found = 0.0;
        Pure::Frame::Saturation n;
        ASSERT_EQ(Pure::Frame::Saturation_Temperature(s.PMPa, &found, &n), Pure::Frame::SaturationRoot::Found);
        EXPECT_NEAR(found, T, kTolerance * T);
        EXPECT_NEAR(n.liquid, s.Vliquid, 1e-5 * s.Vliquid);
        EXPECT_NEAR(n.vapour, s.Vvapour, 1e-5 * s.Vvapour);
        for (double first : {std::max(20.0, Tt - 50.0), T - 10.0, c.TK, c.TK + 50.0, 1273.15}) {
            for (int mode : {0, 1}) {
                const std::string text = HomogenisationText(p, "5\n1\n" + Typed(s.PMPa) + "\n" + Typed(first - 273.15) +
                                                                   "\n" + std::to_string(mode) + "\nn\n");
                EXPECT_EQ(text.find("No solution"), std::string::npos) << first << " K\n" << text;
                EXPECT_NEAR(Printed(text, "\tTh = "), T, 5e-6 * T) << first << " K, mode " << mode;
                const double V = mode == 1 ? s.Vliquid : s.Vvapour;
                EXPECT_NEAR(Printed(text, "\tVh = "), V, 1e-5 * V) << first << " K, mode " << mode;
            }
        }
    }
    const std::string line = "No solution: the pressure lies above the vapour-pressure curve of the model";
    for (double P : {c.PMPa, 1.001 * MaxwellAt(p, c.TK - 0.01).PMPa, 2.0 * c.PMPa}) {
        const std::string text = HomogenisationText(p, "5\n1\n" + Typed(P) + "\n20\n1\nn\n");
        EXPECT_NE(text.find(line), std::string::npos) << P << " MPa\n" << text;
        EXPECT_EQ(text.find("Th = "), std::string::npos) << P << " MPa\n" << text;
    }
}

// The critical points of the reference equations that are fitted to pass
// through the published one: Span and Wagner (1996) CO2 304.1282 K and
// 7.3773 MPa, Setzmann and Wagner (1991) CH4 190.564 K and 4.5992 MPa,
// Jacobsen, Stewart and Jahangiri (1986) N2 126.193 K and 3.3978 MPa, and
// water on Haar, Gallagher and Kell (1984), whose equation's own critical
// pressure is 22.055 MPa.
TEST(PureCriticalPoint, AsPublished)
{
    struct Case {
        int program;
        double TK, dT, PMPa, dP;
    };
    const Case cases[] = {
        {0, 304.1282, 1e-3, 7.3773, 5e-4},
        {1, 190.564, 1e-3, 4.5992, 5e-4},
        {3, 126.193, 1e-3, 3.3978, 5e-4},
        {7, 647.126, 5e-3, 22.055, 5e-4},
    };
    for (const Case& k : cases) {
        const PureProgram& p = programs[k.program];
        SCOPED_TRACE(p.name);
        Pure::Select(Pure::Program{&Pure::Row_Of(p.id), p.model()});
        Pure::Frame::Critical c;
        ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
        EXPECT_NEAR(c.TK, k.TK, k.dT);
        EXPECT_NEAR(c.PMPa, k.PMPa, k.dP);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, PureGrid, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<PureProgram>& info) {
                             return std::string(info.param.name);
                         });

// Published saturation pressures, as printed: Span and Wagner (1996) Table 34 for
// CO2, Friend, Ingham and Ely (1991) at 300 K for C2H6, Jacobsen, Stewart and
// Jahangiri (1986) at 100 K for N2. The homogenisation pressure at the given
// temperature rounds to the printed value.
TEST(PureGridPublished, VapourPressuresAsPublished)
{
    struct Case {
        int program;
        double TK, PMPa, unit;   // unit: one unit in the last printed digit
    };
    const Case cases[] = {
        {0, 216.592, 0.51796, 1e-5}, {0, 230.0, 0.89291, 1e-5}, {0, 260.0, 2.4188, 1e-4},
        {0, 290.0, 5.3177, 1e-4},    {0, 300.0, 6.7131, 1e-4},  {0, 304.0, 7.3555, 1e-4},
        {2, 300.0, 4.357, 1e-3},     {3, 100.0, 0.77917, 1e-5},
    };
    for (const Case& c : cases) {
        const PureProgram& p = programs[c.program];
        SCOPED_TRACE(testing::Message() << p.name << " at " << c.TK << " K");
        Pure::Select(Pure::Program{&Pure::Row_Of(p.id), p.model()});
        double bulk[10] = {0.0};
        bulk[p.gasCode] = 1.0;
        Dialogue quiet("");
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(Pure::Volume_Fugacity, 1, 0, 2, 1, bulk, empty, c.TK, 0.0, 2);
        EXPECT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_NEAR(r.PMPa, c.PMPa, 0.5 * c.unit);
        EXPECT_NEAR(MaxwellAt(p, c.TK).PMPa, c.PMPa, 0.5 * c.unit);
    }
}

// The frame's vapour pressure against published values: Span and Wagner (1996)
// for CO2 at 20 C (pressure and both densities, kg/m3); the steam tables of
// Haar, Gallagher and Kell (1984), on the 1968 temperature scale, on which water
// boils at 100 C and 0.101325 MPa (their equation's own equal-area pressure lies
// 2e-6 MPa below); towards the critical point of CO2 (7.3773 MPa, 467.6 kg/m3)
// the pressure reaches the critical pressure and both densities close on the
// critical density, and above it there is no split.
TEST(PureNewtonSaturation, PublishedVapourPressuresAndTheCriticalLimit)
{
    struct Case {
        int program;
        double TK, PMPa, dP;               // published pressure, half its last printed unit
        double rhoLiquid, rhoVapour, dRho; // kg/m3 (0: not compared)
    };
    const Case cases[] = {
        {0, 293.15, 5.7291, 5e-5, 773.39, 194.20, 5e-3},
        {7, 373.15, 0.101325, 3e-6, 0.0, 0.0, 0.0},
        {0, 304.12, 7.3773, 2e-3, 467.6, 467.6, 30.0},
    };
    for (const Case& c : cases) {
        const PureProgram& p = programs[c.program];
        SCOPED_TRACE(testing::Message() << p.name << " at " << c.TK << " K");
        Pure::Select(Pure::Program{&Pure::Row_Of(p.id), p.model()});
        Pure::Frame::Saturation n;
        ASSERT_TRUE(Pure::Frame::Saturation_At(c.TK, &n));
        EXPECT_NEAR(n.PMPa, c.PMPa, c.dP);
        if (c.dRho > 0.0) {
            EXPECT_NEAR(1000.0 * Pure::Density_Of(n.liquid), c.rhoLiquid, c.dRho);
            EXPECT_NEAR(1000.0 * Pure::Density_Of(n.vapour), c.rhoVapour, c.dRho);
        }
    }
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad18), programs[0].model()});
    Pure::Frame::Saturation n;
    EXPECT_FALSE(Pure::Frame::Saturation_At(304.2, &n));
}

// ---------------------------------------------------------------- next to the critical point

// The equal-pressure, equal-Gibbs-energy and lowest-Gibbs-energy properties of
// a saturation, checked with the program's pressure and Helmholtz functions
// alone: both roots at the saturation pressure and mechanically stable, the
// same G = A + P V, and no root of any stable stretch of the isotherm (found
// by a scan of P(V) from 0.4 to 4 times the critical volume) with a lower G.
void ExpectStablePair(const PureProgram& p, double TK, double Vc, const Pure::Frame::Saturation& n)
{
    const Pure::Model m = p.model();
    const double P = n.PMPa;
    for (double V : {n.liquid, n.vapour}) {
        EXPECT_NEAR(m.Pressure(TK, V), P, 1e-9 * P) << V;
        EXPECT_LT(m.Pressure(TK, V * (1.0 + 1e-6)), m.Pressure(TK, V * (1.0 - 1e-6))) << V;
    }
    const auto G = [&](double V) { return p.helmholtz(TK, V) + P * V; };
    const double RT = 8.31446 * TK;
    EXPECT_NEAR(G(n.liquid), G(n.vapour), 1e-7 * RT);
    // Every stable root of P(V) = P on the scan, by bisection between
    // neighbouring volumes of the scan where P(V) - P changes sign.
    const int steps = 4000;
    const double V0 = 0.4 * Vc, V1 = 4.0 * Vc;
    double largest = 0.0, lowest = HUGE_VAL;
    double Va = V0, fa = m.Pressure(TK, V0) - P;
    for (int i = 1; i <= steps; ++i) {
        const double Vb = V0 * std::pow(V1 / V0, double(i) / steps), fb = m.Pressure(TK, Vb) - P;
        if ((fa > 0.0) != (fb > 0.0)) {
            double lo = Va, hi = Vb;   // P falls from lo to hi on a stable stretch
            for (int k = 0; k < 200 && hi - lo > 1e-14 * hi; ++k) {
                const double mid = 0.5 * (lo + hi);
                ((m.Pressure(TK, mid) - P > 0.0) == (fa > 0.0) ? lo : hi) = mid;
            }
            const double V = 0.5 * (lo + hi);
            if (fa > 0.0) {   // falling: mechanically stable
                largest = V;
                lowest = std::min(lowest, G(V));
            }
        }
        Va = Vb;
        fa = fb;
    }
    EXPECT_NEAR(largest, n.vapour, 1e-6 * n.vapour) << "the vapour is the least dense root";
    EXPECT_GE(lowest, std::min(G(n.liquid), G(n.vapour)) - 1e-7 * RT) << "a root of lower Gibbs energy";
}

// Water on Haar, Gallagher and Kell within 0.7 K of its equation's critical
// point (647.1283 K, 22.0546 MPa): up to 0.55 K below it the isotherm wiggles
// about the critical volume, a third mechanically stable stretch lying between
// the liquid and the vapour branch. The saturation is the stable pair, of the
// lowest molar Gibbs energy: the liquid branch's pair up to 373.537 C, then
// (where that stretch first undercuts the vapour) the middle stretch's, which
// becomes the liquid branch above 373.548 C. The reference values are an
// independent evaluation of the published equation (base part, 36 regular and
// four near-critical terms; M = 18.01528 g/mol, R = 8.31451 J/(mol K)) in
// 40-digit arithmetic: every stable stretch of the isotherm, every pair of
// equal Gibbs energy, and the pair with the vapour that no other stretch
// undercuts. These temperatures once ended in "No solution" (at 373.5 C with a
// last iterate at 1390.68 MPa).
TEST(PureNearCritical, WaterTakesTheStablePairOfItsWigglingIsotherm)
{
    struct Case {
        double celsius, PMPa, Vliquid, Vvapour;
    };
    const Case cases[] = {
        {373.3, 21.877561896, 46.0788152, 71.78812},      // three stretches, the liquid branch's pair
        {373.5, 21.930058444, 47.8513514, 69.7916644},    // the liquid's pair with the middle stretch: 21.929512
        {373.54, 21.9405375458, 50.8593189, 69.346766},   // the middle stretch's pair (the liquid's with it: 21.940558)
        {373.545, 21.941837493, 51.219252, 69.2942847},
        {373.6, 21.9561207101, 52.6060406, 68.707443},    // two branches
        {373.9, 22.0341616771, 57.1866031, 64.290355},
        {373.97, 22.0524303854, 59.5338287, 61.8487364},
    };
    const PureProgram& water = programs[7];
    Pure::Select(Pure::Program{&Pure::Row_Of(water.id), water.model()});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H2O at " << c.celsius << " C");
        Pure::Frame::Saturation n;
        ASSERT_TRUE(Pure::Frame::Saturation_At(c.celsius + 273.15, &n));
        EXPECT_NEAR(n.PMPa, c.PMPa, 1e-9 * c.PMPa);
        EXPECT_NEAR(n.liquid, c.Vliquid, 1e-7 * c.Vliquid);
        EXPECT_NEAR(n.vapour, c.Vvapour, 1e-7 * c.Vvapour);
        for (int mode : {0, 1}) {
            const std::string text = HomogenisationText(water, "5\n0\n" + Typed(c.celsius) + "\n" +
                                                                   std::to_string(mode) + "\nn\n");
            EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
            EXPECT_NEAR(Printed(text, "\tPh = "), c.PMPa, 5e-6 * c.PMPa) << text;
            const double V = mode == 1 ? c.Vliquid : c.Vvapour;
            EXPECT_NEAR(Printed(text, "\tVh = "), V, 5e-6 * V) << text;
        }
    }
}

// Water from 373.3 C to its equation's critical temperature in steps of
// 0.005 K: every saturation is the stable pair, and the temperature at its
// pressure is the temperature again.
TEST(PureNearCritical, WaterEveryTemperatureToTheCriticalPoint)
{
    const PureProgram& water = programs[7];
    Pure::Select(Pure::Program{&Pure::Row_Of(water.id), water.model()});
    Pure::Frame::Critical c;
    ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
    int count = 0;
    for (int i = 0;; ++i) {
        const double TK = 373.3 + 273.15 + 0.005 * i;
        if (!(TK < c.TK)) break;
        SCOPED_TRACE(testing::Message() << "H2O at " << TK << " K");
        Pure::Frame::Saturation n;
        ASSERT_TRUE(Pure::Frame::Saturation_At(TK, &n));
        ExpectStablePair(water, TK, c.Vcm, n);
        double found = 0.0;
        Pure::Frame::Saturation back;
        ASSERT_EQ(Pure::Frame::Saturation_Temperature(n.PMPa, &found, &back), Pure::Frame::SaturationRoot::Found);
        EXPECT_NEAR(found, TK, 1e-9 * TK);
        EXPECT_NEAR(back.PMPa, n.PMPa, 1e-9 * n.PMPa);
        ++count;
    }
    EXPECT_EQ(count, 136);
}

// Every pure program from 3 K below its equation's critical temperature up to
// it in steps of 0.05 K (and 0.01 and 0.001 K below it) has two phases: the
// stable pair, which the homogenisation at that temperature prints.
TEST_P(PureGrid, TwoPhasesUpToTheCriticalPoint)
{
    const PureProgram& p = GetParam();
    Pure::Frame::Critical c;
    ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
    std::vector<double> temperatures;
    for (int i = 0; i < 60; ++i) temperatures.push_back(c.TK - 3.0 + 0.05 * i);
    temperatures.push_back(c.TK - 0.01);
    temperatures.push_back(c.TK - 0.001);
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        const double TK = temperatures[i];
        SCOPED_TRACE(testing::Message() << p.name << " at " << TK << " K");
        Pure::Frame::Saturation n;
        ASSERT_TRUE(Pure::Frame::Saturation_At(TK, &n));
        ExpectStablePair(p, TK, c.Vcm, n);
        if (i % 10 != 0 && i + 2 < temperatures.size()) continue;
        const std::string text = HomogenisationText(p, "5\n0\n" + Typed(TK - 273.15) + "\n1\nn\n");
        EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
        EXPECT_NEAR(Printed(text, "\tPh = "), n.PMPa, 5e-6 * n.PMPa) << text;
    }
}

// The pressure-given homogenisation reports the steps of its whole search:
// each temperature tried and each Newton step of the saturation solved there,
// more than the last saturation's own steps (which it once printed alone).
TEST_P(PureGrid, PressureGivenCountsEveryStepOfItsSearch)
{
    const PureProgram& p = GetParam();
    Pure::Frame::Critical c;
    ASSERT_TRUE(Pure::Frame::Critical_Point(&c));
    const double Tt = TripleK(p);
    for (double f : {0.3, 0.9}) {
        const double T = Tt + f * (c.TK - Tt);
        Pure::Frame::Saturation at;
        ASSERT_TRUE(Pure::Frame::Saturation_At(T, &at));
        SCOPED_TRACE(testing::Message() << p.name << " at " << at.PMPa << " MPa");
        double found = 0.0;
        Pure::Frame::Saturation n;
        ASSERT_EQ(Pure::Frame::Saturation_Temperature(at.PMPa, &found, &n), Pure::Frame::SaturationRoot::Found);
        Pure::Frame::Saturation last;
        ASSERT_TRUE(Pure::Frame::Saturation_At(found, &last));
        // The triple point and the temperature found are two of the temperatures tried.
        EXPECT_GE(n.iterations, last.iterations + 2);
        const std::string text = HomogenisationText(p, "5\n1\n" + Typed(at.PMPa) + "\n20\n1\nn\n");
        EXPECT_EQ(Printed(text, "Number of iterations : "), n.iterations) << text;
    }
}

// The root search on a branch that is flat at one end of its bracket and steep
// at the other: just below water's critical temperature, where the liquid
// branch flattens towards its spinodal (once "no volume found, the equation
// has no state of the fluid"), and CO2 on Angus et al. (1976) at 300 MPa (once
// "no volume found, the pressure lies beyond the range of the equation").
// Water's volumes are those of the independent evaluation of its equation;
// CO2's lie within 1 % of Span and Wagner's.
TEST(PureVolumeSearch, RootBetweenAFlatAndASteepEnd)
{
    struct Case {
        int program;
        double celsius, PMPa, V, tolerance;
    };
    const Case cases[] = {
        {7, 373.778, 22.0546, 44.6542051, 1e-7},
        {7, 373.878, 22.2751, 41.72432024, 1e-7},
        {6, 600.0, 300.0, 53.2721, 1e-2},   // Span and Wagner (Didad18) 53.2721
    };
    for (const Case& k : cases) {
        const PureProgram& p = programs[k.program];
        SCOPED_TRACE(testing::Message() << p.name << " at " << k.celsius << " C and " << k.PMPa << " MPa");
        Pure::Select(Pure::Program{&Pure::Row_Of(p.id), p.model()});
        const double TK = k.celsius + 273.15;
        for (int phase : {1, 2}) {
            const double V = Pure::Volume_Search(phase, TK, k.PMPa);
            EXPECT_NEAR(V, k.V, k.tolerance * k.V) << "phase " << phase;
            EXPECT_NEAR(p.model().Pressure(TK, V), k.PMPa, 1e-9 * k.PMPa);
        }
    }
}

}  // namespace
