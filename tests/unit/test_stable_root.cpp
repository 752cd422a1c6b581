// Which of two roots of a geofluid equation of state is the stable one. The
// mixture dialogue prints first the root with the lower molar Gibbs energy,
// judged from the model's fugacities: G(vapour) - G(liquid) = R T ln(f_v / f_l)
// for a pure fluid. Here the same difference comes from the pressure alone,
// G(vapour) - G(liquid) = integral from V_l to V_v of (P - P_eos(V)) dV, so a
// fugacity function that disagrees with its own pressure (a wrong sign or
// term) would put the wrong root first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/BOWERS.h"
#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/DUAN96.h"
#include "Equation_of_state/KERRICK.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Didad9/FUGACITY.h"

namespace {

const double R = 8.31451;

struct Model {
    const char* name;
    double (*volume)(int phase, double* xgas, double TK, double PMPa);   // 1 vapour side, 2 liquid side
    double (*pressure)(double* xgas, double TK, double Vcm);
    void (*fugacity)(int phase, double* xgas, double TK, double PMPa, double Vcm);
};

double Bowers_Volume(int phase, double* xgas, double TK, double PMPa)
{
    return Volume_Bowers(phase == 1 ? 2 : 0, xgas, empty, TK, PMPa);
}
double Bowers_Pressure(double* xgas, double TK, double Vcm) { return Pressure_Bowers(xgas, empty, TK, Vcm); }
void Bowers_Fugacity(int phase, double* xgas, double TK, double PMPa, double Vcm)
{
    Fugacity_Bowers(phase, xgas, empty, TK, PMPa, Vcm);
}
void Duan92_Fugacity(int phase, double* xgas, double TK, double PMPa, double Vcm)
{
    Fugacity_Duan92(phase, xgas, 0.0, TK, PMPa, Vcm);
}

// (P - P_eos) integrated over ln V from V_l to V_v (Simpson, 4000 panels).
double Gibbs_Difference(const Model& m, double* x, double TK, double PMPa, double Vl, double Vv)
{
    const int n = 4000;
    const double a = std::log(Vl), h = (std::log(Vv) - a) / n;
    double sum = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double V = std::exp(a + i * h);
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        sum += w * (PMPa - m.pressure(x, TK, V)) * V;
    }
    return sum * h / 3.0;
}

// Pure water on either side of each model's vapour pressure near 300 C
// (8.59 MPa for real water) and 200 C (1.55 MPa). (At 25 C and 0.1 MPa the
// Duan 1996 liquid root lies at 5.3 cc/mol, where its ln phi passes the
// model's limit of 227 and the coefficient it stores is 1: no fugacity to
// compare with.)
TEST(StableRoot, FugacitiesAgreeWithThePressureIntegral)
{
    const Model models[] = {
        {"Kerrick-Jacobs", Didad6::Volume_Search, Pressure_Kerrick, Fugacity_Kerrick},
        {"Duan 1996", Didad10::Volume_Search, Pressure_Duan96, Fugacity_Duan96},
        {"Duan 1992", Didad9::Volume_Search, Pressure_Duan92, Duan92_Fugacity},
        {"Bowers-Helgeson", Bowers_Volume, Bowers_Pressure, Bowers_Fugacity},
    };
    const double states[][2] = {{573.15, 5.0}, {573.15, 12.0}, {473.15, 1.0}, {473.15, 3.0}};
    for (const Model& m : models) {
        int compared = 0;
        for (const auto& s : states) {
            double x[10] = {1.0};
            const double TK = s[0], PMPa = s[1];
            const double Vv = m.volume(1, x, TK, PMPa), Vl = m.volume(2, x, TK, PMPa);
            if (!(Vv > 0.0 && Vl > 0.0 && Vv > 1.01 * Vl)) continue;
            m.fugacity(1, x, TK, PMPa, Vv);
            m.fugacity(2, x, TK, PMPa, Vl);
            const double byFugacity = std::log(H2O.Fugacity[1] / H2O.Fugacity[2]);
            const double byPressure = Gibbs_Difference(m, x, TK, PMPa, Vl, Vv) / (R * TK);
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(TK) + " K, " + std::to_string(PMPa) + " MPa");
            EXPECT_NEAR(byFugacity, byPressure, 1e-4 + 1e-3 * std::fabs(byPressure));
            ++compared;
        }
        EXPECT_GT(compared, 0) << m.name << ": no state with two roots";
    }
}

}  // namespace

namespace {

// Over a grid of H2O and H2O-CO2 0.5/0.5 (0 to 400 C, 1 to 500 MPa), every
// pair of roots the geofluid searches report has the fugacities of both
// defined (no root past a loop into the model's artefacts, as the 5.3 cc/mol
// of Duan 1996 water at 25 C on its former coefficient set, whose ln phi
// passed the model's limit), and the lower fugacity ranks them as the
// integral of the pressure does. A root without fugacities would never be
// ranked the stable one; the fugacities rank the others.
TEST(StableRoot, RootPairsOverTheGridHaveFugacitiesThatRankThemAsThePressure)
{
    const Model models[] = {
        {"Kerrick-Jacobs", Didad6::Volume_Search, Pressure_Kerrick, Fugacity_Kerrick},
        {"Duan 1996", Didad10::Volume_Search, Pressure_Duan96, Fugacity_Duan96},
        {"Duan 1992", Didad9::Volume_Search, Pressure_Duan92, Duan92_Fugacity},
    };
    Gas* const gas[2] = {&H2O, &CO2};
    for (const Model& m : models) {
        int pairs = 0;
        for (double xCO2 : {0.0, 0.5})
            for (double t = 0.0; t <= 400.0; t += 50.0)
                for (double PMPa : {1.0, 10.0, 50.0, 100.0, 200.0, 500.0}) {
                    double x[10] = {1.0 - xCO2, xCO2};
                    const double TK = t + 273.15;
                    const double Vv = m.volume(1, x, TK, PMPa), Vl = m.volume(2, x, TK, PMPa);
                    if (!(Vv > 0.0 && Vl > 0.0 && Vv > 1.001 * Vl)) continue;
                    SCOPED_TRACE(std::string(m.name) + " x(CO2) " + std::to_string(xCO2) + " at " + std::to_string(t) +
                                 " C, " + std::to_string(PMPa) + " MPa");
                    m.fugacity(1, x, TK, PMPa, Vv);
                    m.fugacity(2, x, TK, PMPa, Vl);
                    double dG = 0.0;   // (G(liquid) - G(vapour)) / RT
                    for (int i = 0; i < 2; ++i) {
                        if (!(x[i] > 0.0)) continue;
                        ASSERT_GT(gas[i]->Fugacity[1], 0.0);
                        ASSERT_GT(gas[i]->Fugacity[2], 0.0);
                        dG += x[i] * std::log(gas[i]->Fugacity[2] / gas[i]->Fugacity[1]);
                    }
                    const double byPressure = -Gibbs_Difference(m, x, TK, PMPa, Vl, Vv) / (R * TK);
                    if (std::fabs(byPressure) > 1e-3) {
                        EXPECT_EQ(dG < 0.0, byPressure < 0.0) << dG << " " << byPressure;
                    }
                    ++pairs;
                }
        EXPECT_GT(pairs, 0) << m.name;
    }
}

}  // namespace
