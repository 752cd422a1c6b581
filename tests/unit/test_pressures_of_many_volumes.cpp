// The models whose stable-root search evaluates several volumes of one
// isotherm at once (the secants run side by side, the scans of the isotherm
// read ahead), mixtures and pure fluids: their pressures of many volumes at
// once are their pressures one at a time, to the last bit. The volumes span more than one block of the
// evaluation and every branch of each model (no pressure at a volume that is
// not positive or below the model's smallest volume, the exponential term left
// out at the densest states, no pressure at a temperature that is not
// positive), at each offset in a block.
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/DUAN96.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/KERRICK.h"

namespace {

// A pure fluid's pressures in the shape of a mixture model's (the composition
// is not read).
template <double (*pressure)(double TK, double Vcm)>
double Pure_Pressure(double*, double TK, double Vcm)
{
    return pressure(TK, Vcm);
}
template <void (*pressures)(double TK, int n, const double* Vcm, double* PMPa)>
void Pure_Pressures(double*, double TK, int n, const double* Vcm, double* PMPa)
{
    pressures(TK, n, Vcm, PMPa);
}

struct Model {
    const char* name;
    double (*pressure)(double* xgas, double TK, double Vcm);
    void (*pressures)(double* xgas, double TK, int n, const double* Vcm, double* PMPa);
    // K: across each model's range, and a temperature that is not positive.
    std::vector<double> temperatures = {250.0, 573.298, 1200.0, 0.0};
};

const Model models[] = {
    {"Duan 1996", Pressure_Duan96, Pressures_Duan96},
    {"Duan 1992", Pressure_Duan92, Pressures_Duan92},
    {"Kerrick and Jacobs", Pressure_Kerrick, Pressures_Kerrick},
    // Below 262 K, where the linear model describes no fluid; inside its
    // coexistence curve below Tc (300 K); at Tc itself (304.21 K); near the
    // critical point above it (306 K); far above it.
    {"Angus 1976 CO2", Pure_Pressure<Pressure_Angus76>, Pure_Pressures<Pressures_Angus76>,
     {220.0, 290.0, 300.0, 304.21, 306.0, 1100.0, 0.0, -5.0}},
    {"Angus 1978 CH4", Pure_Pressure<Pressure_Angus78>, Pure_Pressures<Angus78::Pressures>,
     {91.0, 150.0, 190.0, 190.555, 600.0, 0.0}},
    {"Angus 1979 N2", Pure_Pressure<Pressure_Angus79>, Pure_Pressures<Angus79::Pressures>,
     {64.0, 100.0, 126.0, 126.2, 1100.0, 0.0}},
    {"Haar-Gallagher 1978 NH3", Pure_Pressure<Pressure_Haar78>, Pure_Pressures<Pressures_Haar78>,
     {196.0, 300.0, 405.0, 405.4, 760.0, 0.0}},
};

// cm3/mol: liquid-like, loop and gas volumes, beyond any loop (1e6, 1e12),
// in runs longer than a block; between them the densest states where the
// exponential term is left out (2e-3, 1.5), volumes below Duan 1992's
// 10 cm3/mol and below a quarter of Kerrick and Jacobs' co-volume (2, 5), and
// volumes that are not positive. For the pure fluids: near their critical
// volumes (72.5 NH3, 89.2 N2, 94.1 CO2, 98.9 CH4), the dilute gas where
// Angus 1976's linear model fades out (376 to 941 cm3/mol: 400, 700), and
// Angus 1976's smallest volume (1, without a pressure).
const double volumes[] = {16.0, 12.4, 30.0, 800.0, 1e6, 21.7, 55.5, 17.3, 40.0, 10.5, 1.5, 25.0,
                          2e-3, -3.0, 0.0, 5.0, 2.0, 10.0, 33.3, 18.1, 45.0, 1e12, 60.0, 14.2,
                          90.0, 120.0, 150.0, 19.9, 11.0, 75.0, 94.1, 72.5, 400.0, 89.2, 98.9,
                          1.0, 700.0, 104.0, 85.0, 50.0};
const int count = sizeof volumes / sizeof volumes[0];

}  // namespace

TEST(PressuresOfManyVolumes, AreThePressuresOneAtATime) {
    for (const Model& model : models) {
        for (double xH2O : {0.7, 0.9967, 0.0}) {
            double x[10] = {xH2O, 1.0 - xH2O, 0, 0, 0, 0, 0, 0, 0, 0};
            for (double TK : model.temperatures) {
                for (int first = 0; first < count; first++) {
                    double P[count];
                    model.pressures(x, TK, count - first, volumes + first, P);
                    for (int i = first; i < count; i++) {
                        const double one = model.pressure(x, TK, volumes[i]);
                        EXPECT_TRUE(P[i - first] == one || (std::isnan(one) && std::isnan(P[i - first])))
                            << model.name << ", x(H2O) " << xH2O << ", " << TK << " K, " << volumes[i]
                            << " cm3/mol: " << P[i - first] << " and " << one;
                        EXPECT_EQ(std::signbit(P[i - first]), std::signbit(one)) << model.name << " " << volumes[i];
                    }
                }
            }
        }
    }
}

// The volumes span each model's branches: a pressure of 0 below the smallest
// volume, finite pressures on the isotherm.
TEST(PressuresOfManyVolumes, VolumesReachEveryBranch) {
    double x[10] = {0.7, 0.3, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Duan92(x, 573.298, 5.0), 0.0);
    EXPECT_GT(Pressure_Duan92(x, 573.298, 10.5), 0.0);
    EXPECT_EQ(Pressure_Kerrick(x, 573.298, 2.0), 0.0);
    EXPECT_GT(Pressure_Kerrick(x, 573.298, 16.0), 0.0);
    EXPECT_GT(Pressure_Duan96(x, 573.298, 2e-3), 1e10);
    // Angus 1976: the linear model's share near the critical point, in the
    // liquid and the gas below it, none deep inside its coexistence curve; no
    // pressure at 1 cm3/mol.
    EXPECT_GT(Radius_Vector(306.0, 94.1), 0.0);
    EXPECT_GT(Radius_Vector(300.0, 55.5), 0.0);
    EXPECT_GT(Radius_Vector(300.0, 400.0), 0.0);
    EXPECT_EQ(Radius_Vector(300.0, 94.1), 0.0);
    EXPECT_EQ(Pressure_Angus76(306.0, 1.0), 0.0);
    EXPECT_GT(Pressure_Angus76(306.0, 94.1), 7.0);
}
