// Shmonov-Shmulovich CO2 equation: the closed form against an independent
// evaluation, its bounds, the exact temperature inverse, the pressure search,
// agreement with the Span-Wagner reference equation where both hold, and that
// it touches no global record.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Equation_of_state/SHMONOV.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"

namespace {

// Volumes from the published closed form, evaluated separately in double
// precision (Python) with the coefficients of the publication.
TEST(Shmonov, ClosedFormValues)
{
    struct Row {
        double TK, PMPa, V;
    };
    const Row rows[] = {
        {373.15, 200.0, 38.90282509037297},
        {673.15, 500.0, 39.501857183161746},
        {1273.15, 1000.0, 36.71343039365374},
        {873.15, 144.71, 91.54126237212243},   // just above the bound, hot: large volume
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Volume_Shmonov(r.TK, r.PMPa), r.V, 1e-12 * r.V) << r.TK << " K " << r.PMPa;
}

TEST(Shmonov, VolumeBounds)
{
    // At and below 1447 bar, and at temperatures that are not positive: no volume.
    EXPECT_EQ(Volume_Shmonov(773.15, 144.7), 0.0);
    EXPECT_EQ(Volume_Shmonov(773.15, 100.0), 0.0);
    EXPECT_EQ(Volume_Shmonov(0.0, 500.0), 0.0);
    EXPECT_EQ(Volume_Shmonov(-10.0, 500.0), 0.0);
    // At 100 degrees C the closed form passes through 0 at 144.7102 MPa and is
    // negative below: no volume rather than a negative one.
    EXPECT_EQ(Volume_Shmonov(373.15, 144.7101), 0.0);
    EXPECT_EQ(Volume_Shmonov(373.15, 144.70001), 0.0);
    EXPECT_GT(Volume_Shmonov(373.15, 144.7104), 0.0);
}

TEST(Shmonov, TemperatureIsTheExactInverse)
{
    for (double TK : {300.0, 373.15, 573.15, 873.15, 1273.15, 1500.0})
        for (double PMPa : {144.8, 150.0, 200.0, 450.0, 700.0, 1000.0}) {
            const double V = Volume_Shmonov(TK, PMPa);
            if (!(V > 0.0)) continue;
            EXPECT_NEAR(Temperature_Shmonov(PMPa, V), TK, 1e-11 * TK) << TK << " K " << PMPa;
        }
}

TEST(Shmonov, TemperatureGuards)
{
    EXPECT_EQ(Temperature_Shmonov(144.7, 50.0), 0.0);
    EXPECT_EQ(Temperature_Shmonov(500.0, 0.0), 0.0);
    EXPECT_EQ(Temperature_Shmonov(500.0, -40.0), 0.0);
    // A volume far below the 0 K isochore at this pressure: a negative
    // temperature, given as none.
    EXPECT_EQ(Temperature_Shmonov(500.0, 1.0), 0.0);
}

TEST(Shmonov, PressureSearchRoundTrip)
{
    // Over the range of the equation the search from 180 and 400 MPa returns
    // the pressure to better than 1e-5 relative (it stops on its step size).
    for (double TC : {100.0, 300.0, 500.0, 700.0, 1000.0})
        for (double PMPa : {200.0, 350.0, 500.0, 750.0, 1000.0}) {
            const double TK = TC + 273.15;
            const double V = Volume_Shmonov(TK, PMPa);
            ASSERT_GT(V, 0.0);
            EXPECT_NEAR(Pressure_Shmonov(200.0, TK, V), PMPa, 1e-5 * PMPa) << TC << " C " << PMPa;
        }
    EXPECT_EQ(Pressure_Shmonov(200.0, 0.0, 40.0), 0.0);
    EXPECT_EQ(Pressure_Shmonov(200.0, 773.15, 0.0), 0.0);
    EXPECT_EQ(Pressure_Shmonov(200.0, -5.0, 40.0), 0.0);
}

// The pressure of a volume lies on the branch where the volume falls with the
// pressure and gives the volume back. At 100 C that branch begins at
// 172.005 MPa with its largest volume, 39.545 cm3/mol (dV/dP = 0 of the
// closed form, solved separately); a larger volume has no pressure, where the
// search used to stop at 140.775 MPa (60 cm3/mol), below the equation's
// bound. Above about 500 C the branch starts at the bound itself.
TEST(Shmonov, PressureGivesTheVolumeBack)
{
    struct Case {
        double TK, V, P;   // P 0: no pressure
    };
    const Case cases[] = {
        {373.15, 60.0, 0.0},
        {373.15, 45.0, 0.0},
        {373.15, 39.6, 0.0},
        {373.15, 39.0, 196.923209},    // bisection on the closed form
        {373.15, 20.0, 5947.95631},
        {773.15, 25.0, 1848.25002},
        {1173.15, 60.0, 343.692411},
    };
    for (const Case& c : cases) {
        const double P = Pressure_Shmonov(200.0, c.TK, c.V);
        if (c.P == 0.0) {
            EXPECT_EQ(P, 0.0) << c.TK << " K " << c.V;
            continue;
        }
        EXPECT_NEAR(P, c.P, 2e-5 * c.P) << c.TK << " K " << c.V;
        EXPECT_NEAR(Volume_Shmonov(c.TK, P), c.V, 1e-5 * c.V) << c.TK << " K " << c.V;
    }
}

// Span and Wagner (1996) hold to 800 MPa and 1100 K. Where both equations hold
// (100 to 800 degrees C, 200 to 800 MPa) they agree within 1.5 % up to 400 MPa
// and within 2.5 % above, the accuracy of the 1974 fit to the experiments of
// its day; the largest deviation, 2.1 %, lies at 800 MPa.
TEST(Shmonov, AgreesWithSpanWagner)
{
    for (double TC : {100.0, 200.0, 400.0, 600.0, 800.0})
        for (double PMPa : {200.0, 300.0, 400.0, 600.0, 800.0}) {
            const double TK = TC + 273.15;
            const double V = Volume_Shmonov(TK, PMPa);
            const double Vspan = Volume_Span(V, TK, PMPa);
            ASSERT_GT(Vspan, 0.0);
            ASSERT_NEAR(Pressure_Span(TK, Vspan), PMPa, 1e-8 * PMPa);
            const double tolerance = PMPa <= 400.0 ? 0.015 : 0.025;
            EXPECT_NEAR(V / Vspan, 1.0, tolerance) << TC << " C " << PMPa << " MPa";
        }
}

TEST(Shmonov, TouchesNoGlobalRecord)
{
    Gas before;
    std::memcpy(&before, &CO2, sizeof(Gas));
    double volumes[10];
    std::memcpy(volumes, Molar_Volume, sizeof volumes);
    Volume_Shmonov(773.15, 500.0);
    Temperature_Shmonov(500.0, 40.0);
    Pressure_Shmonov(200.0, 773.15, 40.0);
    EXPECT_EQ(std::memcmp(&before, &CO2, sizeof(Gas)), 0);
    EXPECT_EQ(std::memcmp(volumes, Molar_Volume, sizeof volumes), 0);
}

}  // namespace
