// The pure-fluid frame on the Angus equations (Didad21 CH4, Didad25 N2,
// Didad17 CO2): the standard states of the property items, the liquid roots
// down to the triple point, and homogenisation through the engine against
// the equations' own equal-fugacity vapour pressures (for CO2 with the volumes
// of the blended pressure and the fugacity of the analytical equation, as the
// model defines them). The reference values come from an independent
// evaluation of the published equations (ln phi integrated from the pressure
// over the density, roots by bisection).
#include "Tavins/Frames/PURE_ANGUS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"

namespace {

using Property = double (*)(double TK, double Vcm);

// The model functions the frame calls for these tests, as the drivers bind them.
Pure::Model Bind(double (*volume)(double, double, double), Property pressure,
                 double (*temperature)(double, double, double), void (*fugacity)(int, double, double, double),
                 Property energy, Property enthalpy)
{
    Pure::Model m;
    m.Volume = volume;
    m.Pressure = pressure;
    m.Temperature = temperature;
    m.Fugacity = fugacity;
    m.Energy = energy;
    m.Enthalpy = enthalpy;
    return m;
}

Pure::Model Angus78Model()
{
    return Bind(Volume_Angus78, Pressure_Angus78, Temperature_Angus78, Fugacity_Angus78, Energy_Angus78,
                [](double TK, double Vcm) { return Enthalpy_Angus78(TK, Pressure_Angus78(TK, Vcm), Vcm); });
}

Pure::Model Angus79Model()
{
    return Bind(Volume_Angus79, Pressure_Angus79, Temperature_Angus79, Fugacity_Angus79, Energy_Angus79,
                [](double TK, double Vcm) { return Enthalpy_Angus79(TK, Pressure_Angus79(TK, Vcm), Vcm); });
}

Pure::Model Angus76Model()
{
    return Bind(Volume_Angus76, Pressure_Angus76, Temperature_Angus76, Fugacity_Angus76, Energy_Angus76,
                Enthalpy_Angus76);
}

struct Program {
    const char* name;
    Pure::Id id;
    Pure::Model (*model)();
    int gasCode;
    int EoS;
};
const Program kPrograms[] = {
    {"Didad21", Pure::Didad21, Angus78Model, 2, 3},
    {"Didad25", Pure::Didad25, Angus79Model, 3, 4},
    {"Didad17", Pure::Didad17, Angus76Model, 1, 2},
};

void Select(const Program& p) { Pure::Select(Pure::Program{&Pure::Row_Of(p.id), p.model()}); }

Pure::Program Of(const Program& p) { return Pure::Program{&Pure::Row_Of(p.id), p.model()}; }

// ---------------------------------------------------------------- standard states

// Didad21's energies refer to the ideal-gas scale of its own equation at 298.15 K
// and 0.1 MPa, so that the standard state itself has U - U0 = H - H0 = 0.
TEST(PureAngus, StandardStates)
{
    Select(kPrograms[0]);
    Pure::AngusStandard s = Pure::Angus_Standard(Of(kPrograms[0]));
    EXPECT_EQ(s.S0, 187.2266);
    EXPECT_NEAR(s.U0, -2489.9340362, 1e-5);
    EXPECT_NEAR(s.H0, -15.1702066, 1e-5);

    Select(kPrograms[1]);
    s = Pure::Angus_Standard(Of(kPrograms[1]));
    EXPECT_EQ(s.S0, 191.502);
    EXPECT_NEAR(s.U0, -2484.8384687, 1e-5);
    EXPECT_NEAR(s.H0, -6.4035666, 1e-5);

    // Didad17's H0 is the enthalpy of the equation's own gas at 298.15 K and
    // 0.1 MPa. The value quoted with the equation, 35574.07664986181 J/mol, was
    // taken with the density reduced by 10.59 mol/dm3 instead of the tables'
    // 10.63 (the residual enthalpy at 1 bar, about -52 J/mol, moves by
    // 0.150 J/mol) and at a volume into which the linear model's pressure
    // leaked in the dilute gas (4.83e-3 J/mol).
    Select(kPrograms[2]);
    s = Pure::Angus_Standard(Of(kPrograms[2]));
    EXPECT_EQ(s.H0, Enthalpy_Angus76(298.15, Pure::Volume_Search(1, 298.15, 0.1)));
    EXPECT_NEAR(s.H0, 35574.07664986181, 0.16);
}

// ---------------------------------------------------------------- no value

// The model functions give 0 where there is no state (no molar volume) and
// the heat capacities and the speed of sound where the equation's state is not
// stable: the 0 comes with a warning, and nothing is referred to a standard
// state. CO2 at 273.15 K and 100 cm3/mol lies between the spinodals
// (saturated liquid 47.5, vapour 454 cm3/mol); at 40 cm3/mol it is a liquid
// with a sound speed near Span and Wagner's.
TEST(PureAngus, NoValueIsNamed)
{
    const std::string noState = "Warning: no value was found, no state of the fluid";
    const std::string unstable = "Warning: no value was found, the equation gives no stable state";
    for (const Program& p : kPrograms) {
        Select(p);
        Pure::Program program = Of(p);
        program.model.Entropy = Entropy_Angus76;   // any entropy: the state has no volume
        program.model.Cv = Cv_Angus76;
        const Pure::State none{300.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        for (int item : {7, 8, 9, 10}) {
            Dialogue dialogue("");
            Pure::Angus_Properties(item, none, program);
            EXPECT_NE(dialogue.Text().find(noState), std::string::npos) << p.name << " " << item;
            EXPECT_EQ(dialogue.Text().find("Standard state"), std::string::npos) << p.name << " " << item;
            EXPECT_EQ(dialogue.Text().find("Relative"), std::string::npos) << p.name << " " << item;
            EXPECT_EQ(dialogue.Text().find("Absolute"), std::string::npos) << p.name << " " << item;
        }
    }
    Select(kPrograms[2]);
    Pure::Program co2 = Of(kPrograms[2]);
    co2.model.Sound = Sound_Angus76;
    co2.model.Cp = Cp_Angus76;
    {
        Dialogue dialogue("");
        Pure::Angus_Properties(12, Pure::State{273.15, 0.0, 100.0, 0.0, 0.0, 0.0}, co2);
        EXPECT_NE(dialogue.Text().find("Speed of sound = 0 m/s"), std::string::npos);
        EXPECT_NE(dialogue.Text().find(unstable), std::string::npos);
    }
    {
        Dialogue dialogue("");
        Pure::Angus_Properties(12, Pure::State{253.15, 0.0, 40.2107, 0.0, 0.0, 0.0}, co2);
        EXPECT_EQ(dialogue.Text().find("Warning"), std::string::npos);
        const double w = Sound_Angus76(253.15, 40.2107);
        EXPECT_NEAR(w, 856.757, 0.02 * 856.757);   // Span and Wagner at 253.15 K, 20 MPa
    }
}

// ---------------------------------------------------------------- roots

// The compressed liquids exist down to the triple point and are found from the
// liquid side; the gas side finds the same single root.
TEST(PureAngus, LiquidRootsNearTheTriplePoint)
{
    struct Case {
        int program;
        double T, P, V;
    };
    const Case cases[] = {{0, 120.0, 10.0, 38.197785561980126}, {1, 80.0, 10.0, 34.1992468188088}};
    for (const Case& c : cases) {
        Select(kPrograms[c.program]);
        EXPECT_NEAR(Pure::Volume_Search(2, c.T, c.P), c.V, 1e-8 * c.V) << kPrograms[c.program].name;
        const double G = Pure::Volume_Search(1, c.T, c.P);
        EXPECT_TRUE(G == 0.0 || std::fabs(G - c.V) < 1e-6) << kPrograms[c.program].name << " " << G;
    }
    // CO2 at 220 K and 5 MPa is a liquid; the analytical isotherm's loop inside the
    // two-phase region offers no root.
    Select(kPrograms[2]);
    // Span and Wagner: 37.43528 cm3/mol.
    EXPECT_NEAR(Pure::Volume_Search(2, 220.0, 5.0), 37.4472, 1e-3);
    const double G = Pure::Volume_Search(1, 220.0, 5.0);
    EXPECT_TRUE(G == 0.0 || std::fabs(G - 37.4472) < 1e-3) << G;
}

// ---------------------------------------------------------------- homogenisation

struct Saturation {
    int program;
    double T;        // K
    double P;        // MPa, the equation's own equal-fugacity pressure
    double VL, VV;   // cm3/mol
};

class Homogenisation : public ::testing::TestWithParam<Saturation> {};

TEST_P(Homogenisation, AtTheEquationsOwnVapourPressure)
{
    const Saturation& s = GetParam();
    const Program& p = kPrograms[s.program];
    Select(p);
    double bulk[10] = {0.0};
    bulk[p.gasCode] = 1.0;
    double Th = s.T, Ph = 0.0;
    {
        Dialogue dialogue("n\n");
        BubbleDew_Point(Pure::Volume_Fugacity, 1, p.EoS, 2, 1, bulk, empty, &Th, &Ph, 2);
    }
    EXPECT_NEAR(Ph, s.P, 1e-6 * s.P);
    EXPECT_NEAR(Molar_Volume[2], s.VL, 1e-4 * s.VL);
    EXPECT_NEAR(Molar_Volume[1], s.VV, 1e-4 * s.VV);
    // And back: the temperature at that pressure.
    Th = s.T - 2.0;
    Ph = s.P;
    {
        Dialogue dialogue("n\n");
        BubbleDew_Point(Pure::Volume_Fugacity, 0, p.EoS, 2, 1, bulk, empty, &Th, &Ph, 2);
    }
    EXPECT_NEAR(Th, s.T, 1e-5);
}

std::string SaturationName(const ::testing::TestParamInfo<Saturation>& info)
{
    return std::string(kPrograms[info.param.program].name) + "_" +
           std::to_string(static_cast<int>(info.param.T)) + "K";
}

INSTANTIATE_TEST_SUITE_P(
    Angus, Homogenisation,
    ::testing::Values(Saturation{0, 150.0, 1.0403018872539458, 44.78012188585694, 982.5343684363716},
                      Saturation{0, 120.0, 0.1919332441293743, 39.12453638692057, 4903.531105527281},
                      Saturation{1, 100.0, 0.7804730702807685, 40.67828374999668, 874.9416640930656},
                      Saturation{1, 80.0, 0.13804414485593525, 35.181820930121575, 4559.497466176748},
                      Saturation{2, 250.0, 1.7777003020945759, 42.095640922366897, 948.7714523706502},
                      Saturation{2, 280.0, 4.143771260850718, 49.892464688621146, 364.90275296237076},
                      // Near the critical point, where the linear model carries the volumes.
                      Saturation{2, 300.0, 6.6919546272145194, 65.269368164851215, 170.72720164499208},
                      Saturation{2, 303.0, 7.1691916040529247, 73.904114854580797, 136.86726711234155}),
    SaturationName);

}  // namespace
