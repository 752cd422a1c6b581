// The pure-fluid volume search spares the scan of the isotherm between the
// triple and the critical temperature and above it: secant steps from the
// dilute side give the vapour's root, steps from beyond the saturated liquid's
// density the liquid's. It must return the root that the search on the scanned
// branches returns, on the same branch, over grids of temperatures (below the
// triple point to three times the critical temperature) and pressures (dilute
// gas to compressed liquid), from both sides, for all nine equations; and the
// roots it finds must be the known states: liquid water at 25 C and 0.1 MPa
// (0.99705 g/cm3) and the ideal gas at vanishing pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"
#include "Tavins/Frames/PURE_FRAME.h"

namespace {

struct Equation {
    const char* name;
    Pure::Id id;
    Pure::Model model;
};
std::ostream& operator<<(std::ostream& os, const Equation& e) { return os << e.name; }

const std::vector<Equation>& Equations()
{
    static const std::vector<Equation> equations = {
        {"Dazaz14_Haar84", Pure::Dazaz14,
         {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84, .Fugacity = Fugacity_Haar84, .Cv = Cv_Haar84}},
        {"Didad29_Haar78", Pure::Didad29,
         {.Volume = Volume_Haar78, .Pressure = Pressure_Haar78, .Fugacity = Fugacity_Haar78, .Cv = Cv_Haar78}},
        {"Didad17_Angus76", Pure::Didad17,
         {.Volume = Volume_Angus76, .Pressure = Pressure_Angus76, .Fugacity = Fugacity_Angus76, .Cv = Cv_Angus76}},
        {"Didad25_AngusN2", Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>()},
        {"Didad21_AngusCH4", Pure::Didad21, Pure::Angus_Model<Angus::Methane>()},
        {"Didad20_Friend", Pure::Didad20, Pure::Helmholtz_Model<Helmholtz::Friend>()},
        {"Didad18_Span", Pure::Didad18, Pure::Helmholtz_Model<Helmholtz::Span>()},
        {"Didad19_Setzmann", Pure::Didad19, Pure::Helmholtz_Model<Helmholtz::Setzmann>()},
        {"Didad22_Jacobsen", Pure::Didad22, Pure::Helmholtz_Model<Helmholtz::Jacobsen>()},
    };
    return equations;
}

// The volume of a search at a new temperature: the roots and isotherm of the
// last states forgotten.
double Search(const Equation& e, bool scanOnly, int phase, double TK, double PMPa)
{
    Pure::Frame::Scan_Only(scanOnly);
    Pure::Select({&Pure::Row_Of(e.id), e.model});
    const double V = Pure::Volume_Search(phase, TK, PMPa);
    Pure::Frame::Scan_Only(false);
    return V;
}

class BranchSearch : public testing::TestWithParam<Equation> {};

TEST_P(BranchSearch, SameRootAsTheSearchOnTheScannedIsotherm)
{
    const Equation& e = GetParam();
    const Pure::Row::Branches& b = Pure::Row_Of(e.id).branches;
    ASSERT_GT(b.criticalT, 0.0);
    // Temperatures from 0.8 times the triple point to 3 times the critical
    // one, each a part in 1e4 off the grid so that none is a round number.
    for (double r = 0.0; r <= 1.0; r += 1.0 / 24.0) {
        const double TK = 0.8 * b.tripleT * std::pow(3.0 * b.criticalT / (0.8 * b.tripleT), r) * 1.0001;
        for (double PMPa = 1e-4; PMPa < 3000.0; PMPa *= 3.7) {
            for (int phase : {1, 2}) {
                const double expected = Search(e, true, phase, TK, PMPa);
                const double V = Search(e, false, phase, TK, PMPa);
                EXPECT_NEAR(V, expected, 1e-12 * expected)
                    << e.name << " at " << TK << " K, " << PMPa << " MPa, side " << phase;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PureEquations, BranchSearch, testing::ValuesIn(Equations()),
                         [](const testing::TestParamInfo<Equation>& i) { return std::string(i.param.name); });

TEST(BranchSearch, KnownStates)
{
    const Equation& water = Equations()[0];
    // Liquid water at 25 C and 0.1 MPa from the liquid side, found without the scan.
    Pure::Select({&Pure::Row_Of(water.id), water.model});
    EXPECT_NEAR(Pure::Density_Of(Pure::Volume_Search(2, 298.15, 0.1)), 0.99705, 5e-5);
    // At vanishing pressure every equation's gas is ideal, from either side.
    for (const Equation& e : Equations()) {
        const double TK = 1.3 * Pure::Row_Of(e.id).branches.criticalT;
        for (int phase : {1, 2}) {
            const double V = Search(e, false, phase, TK, 1e-4);
            EXPECT_NEAR(1e-4 * V / (8.314462618 * TK), 1.0, 1e-4) << e.name << " side " << phase;
        }
    }
}

}  // namespace
