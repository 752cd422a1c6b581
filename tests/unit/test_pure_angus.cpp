// The pure-fluid frame on the Angus equations (Didad21 CH4, Didad25 N2,
// Didad17 CO2): the standard states of the property items and the liquid roots
// down to the triple point. The reference values come from an independent
// evaluation of the published equations (energies integrated from the pressure
// over the density, roots by bisection).
#include "Tavins/Frames/PURE_ANGUS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/ANGUS78.h"
#include "Equation_of_state/ANGUS79.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"

namespace {

Pure::Model Angus78Model()
{
    Pure::Model m;
    m.Volume = Volume_Angus78;
    m.Pressure = Pressure_Angus78;
    m.Temperature = Temperature_Angus78;
    m.Fugacity = Fugacity_Angus78;
    m.Energy = Energy_Angus78;
    m.Enthalpy = [](double TK, double Vcm) { return Enthalpy_Angus78(TK, Pressure_Angus78(TK, Vcm), Vcm); };
    return m;
}

Pure::Model Angus79Model()
{
    Pure::Model m;
    m.Volume = Volume_Angus79;
    m.Pressure = Pressure_Angus79;
    m.Temperature = Temperature_Angus79;
    m.Fugacity = Fugacity_Angus79;
    m.Energy = Energy_Angus79;
    m.Enthalpy = [](double TK, double Vcm) { return Enthalpy_Angus79(TK, Pressure_Angus79(TK, Vcm), Vcm); };
    return m;
}

Pure::Model Angus76Model()
{
    Pure::Model m;
    m.Volume = Volume_Angus76;
    m.Pressure = Pressure_Angus76;
    m.Temperature = Temperature_Angus76;
    m.Fugacity = Fugacity_Angus76;
    m.Energy = Energy_Angus76;
    m.Enthalpy = Enthalpy_Angus76;
    return m;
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

    // Didad17's fixed H0 is its equation's enthalpy at 298.15 K and 0.1 MPa.
    Select(kPrograms[2]);
    s = Pure::Angus_Standard(Of(kPrograms[2]));
    EXPECT_EQ(s.H0, 35574.07664986181);
    EXPECT_NEAR(Enthalpy_Angus76(298.15, Pure::Volume_Search(1, 298.15, 0.1)), s.H0, 1e-6);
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
    EXPECT_NEAR(Pure::Volume_Search(2, 220.0, 5.0), 37.5875, 1e-3);
    const double G = Pure::Volume_Search(1, 220.0, 5.0);
    EXPECT_TRUE(G == 0.0 || std::fabs(G - 37.5875) < 1e-3) << G;
}

}  // namespace
