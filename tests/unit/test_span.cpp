// Span-Wagner CO2 equation: the single-phase test values of the publication,
// the volume and temperature searches, the fugacity rule. (Its saturation
// table is checked with those of the other equations in test_helmholtz.)

#include <gtest/gtest.h>

#include <cmath>

#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"

namespace {

double MassDensity(double Vcm)  // cm3/mol -> kg/m3
{
    return 1000.0 * CO2.Mole_Weight / Vcm;
}

// Density of the single phase at given temperature and pressure (Table 35).
TEST(Span, SinglePhaseTable)
{
    struct Row {
        double T, p, rho, tolerance;
    };
    const Row rows[] = {
        {300, 0.1, 1.7730, 5e-5},    {600, 1, 8.8449, 5e-5},     {220, 1, 1167.03, 5e-3},
        {300, 10, 801.62, 5e-3},     {350, 10, 228.80, 5e-3},    {500, 100, 771.37, 5e-3},
        {1000, 800, 1129.16, 6e-3},
    };
    for (const Row& r : rows) {
        // Gas-like states from the ideal-gas volume, dense ones from 40 cm3/mol.
        const double first = r.rho < 300.0 ? 8.31451 * r.T / r.p : 40.0;
        const double V = Volume_Span(first, r.T, r.p);
        ASSERT_GT(V, 0.0) << r.T << " " << r.p;
        EXPECT_NEAR(Pressure_Span(r.T, V), r.p, 1e-10 * r.p) << r.T;
        EXPECT_NEAR(MassDensity(V), r.rho, r.tolerance) << r.T << " " << r.p;
    }
}

TEST(Span, VolumeSearch)
{
    EXPECT_EQ(Volume_Span(100.0, 0.0, 5.0), 0.0);
    EXPECT_EQ(Volume_Span(100.0, -10.0, 5.0), 0.0);
    // A negative pressure is searched too: the stretched liquid.
    const double V = Volume_Span(40.0, 250.0, -1.0);
    ASSERT_GT(V, 10.0);
    EXPECT_NEAR(Pressure_Span(250.0, V), -1.0, 1e-9);
    // Below 10 cm3/mol the search residual is 0 without a root: a search that
    // ends there (here at once, on its lower start volume) finds nothing; with
    // both start volumes there it does not search.
    EXPECT_EQ(Volume_Span(10.2, 300.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Span(9.0, 300.0, 10.0), 0.0);
    // Gas and liquid roots at 260 K, 2.4188 MPa (on the saturation curve).
    EXPECT_NEAR(MassDensity(Volume_Span(8.31451 * 260.0 / 2.4188, 260.0, 2.4188)), 64.417, 0.01);
    EXPECT_NEAR(MassDensity(Volume_Span(40.0, 260.0, 2.4188)), 998.89, 0.01);
}

TEST(Span, TemperatureSearch)
{
    for (double V : {40.0, 94.0, 500.0, 20000.0}) {
        const double P = Pressure_Span(350.0, V);
        EXPECT_NEAR(Temperature_Span(1000.0, P, V), 350.0, 1e-8) << V;
    }
    EXPECT_EQ(Temperature_Span(1000.0, 5.0, 0.0), 0.0);
    EXPECT_EQ(Temperature_Span(1000.0, 5.0, -3.0), 0.0);
    // At or below 10 cm3/mol the pressure is not evaluated: no temperature.
    EXPECT_EQ(Temperature_Span(1000.0, 5.0, 10.0), 0.0);
    EXPECT_EQ(Temperature_Span(0.0, 5.0, 100.0), 0.0);
}

TEST(Span, Fugacity)
{
    // An invalid volume stores the coefficient 1 and the fugacity P.
    Fugacity_Span(1, 300.0, 5.0, 0.0);
    EXPECT_EQ(CO2.Coefficient[1], 1.0);
    EXPECT_EQ(CO2.Fugacity[1], 5.0);
    Fugacity_Span(2, 0.0, 7.0, 100.0);
    EXPECT_EQ(CO2.Coefficient[2], 1.0);
    EXPECT_EQ(CO2.Fugacity[2], 7.0);

    // At low pressure the coefficient tends to 1.
    const double V = Volume_Span(8.31451 * 300.0 / 1e-4, 300.0, 1e-4);
    Fugacity_Span(1, 300.0, 1e-4, V);
    EXPECT_NEAR(CO2.Coefficient[1], 1.0, 1e-4);
    EXPECT_NEAR(CO2.Fugacity[1], 1e-4 * CO2.Coefficient[1], 1e-18);

    // Where |ln phi| would reach 227 nothing is stored.
    CO2.Coefficient[1] = 0.25;
    CO2.Fugacity[1] = 0.5;
    Fugacity_Span(1, 100.0, 5.0, 40.0);
    EXPECT_EQ(CO2.Coefficient[1], 0.25);
    EXPECT_EQ(CO2.Fugacity[1], 0.5);

    // Slots outside the record are not written.
    Fugacity_Span(10, 300.0, 5.0, 1000.0);
    Fugacity_Span(-1, 300.0, 5.0, 1000.0);
}

}  // namespace
