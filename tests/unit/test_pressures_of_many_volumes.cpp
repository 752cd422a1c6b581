// The models whose stable-root search evaluates several volumes of one
// isotherm at once (the secants run side by side, the scans of the isotherm
// read ahead): their pressures of many volumes at once are their pressures one
// at a time, to the last bit. The volumes span more than one block of the
// evaluation and every branch of each model (no pressure at a volume that is
// not positive or below the model's smallest volume, the exponential term left
// out at the densest states, no pressure at a temperature that is not
// positive), at each offset in a block.
#include <gtest/gtest.h>

#include <cmath>

#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/DUAN96.h"
#include "Equation_of_state/KERRICK.h"

namespace {

struct Model {
    const char* name;
    double (*pressure)(double* xgas, double TK, double Vcm);
    void (*pressures)(double* xgas, double TK, int n, const double* Vcm, double* PMPa);
};

const Model models[] = {
    {"Duan 1996", Pressure_Duan96, Pressures_Duan96},
    {"Duan 1992", Pressure_Duan92, Pressures_Duan92},
    {"Kerrick and Jacobs", Pressure_Kerrick, Pressures_Kerrick},
};

// cm3/mol: liquid-like, loop and gas volumes, beyond any loop (1e6, 1e12),
// in runs longer than a block; between them the densest states where the
// exponential term is left out (2e-3, 1.5), volumes below Duan 1992's
// 10 cm3/mol and below a quarter of Kerrick and Jacobs' co-volume (2, 5), and
// volumes that are not positive.
const double volumes[] = {16.0, 12.4, 30.0, 800.0, 1e6, 21.7, 55.5, 17.3, 40.0, 10.5, 1.5, 25.0,
                          2e-3, -3.0, 0.0, 5.0, 2.0, 10.0, 33.3, 18.1, 45.0, 1e12, 60.0, 14.2,
                          90.0, 120.0, 150.0, 19.9, 11.0, 75.0};
const int count = sizeof volumes / sizeof volumes[0];

}  // namespace

TEST(PressuresOfManyVolumes, AreThePressuresOneAtATime) {
    for (const Model& model : models) {
        for (double xH2O : {0.7, 0.9967, 0.0}) {
            double x[10] = {xH2O, 1.0 - xH2O, 0, 0, 0, 0, 0, 0, 0, 0};
            for (double TK : {250.0, 573.298, 1200.0, 0.0}) {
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
}
