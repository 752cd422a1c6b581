// The equations of state of the pure-fluid programs keep the factors that depend on
// the temperature alone for the last isotherm they evaluated. A property of a state
// must not depend on which isotherm was asked before it: a kept factor of another
// temperature would shift every value on the isotherm, and with it the roots and
// fugacities that the equilibrium engine compares to the last bit. Each state is
// evaluated on its own isotherm block and again right after a state of another
// temperature, far or a part in 1e12 away (the kept factors then belong to that
// other isotherm); the two must be the same double. The fugacity callback of the frame is checked the same way, with
// the roots it remembers forgotten before each call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"

namespace {

struct Equation {
    const char* name;
    Pure::Id id;
    Pure::Model model;
    Gas* record;
    std::vector<double> T;   // isotherms: below, near and above the critical point, K
    std::vector<double> V;   // liquid, near-critical and vapour volumes, cm3/mol
};

std::ostream& operator<<(std::ostream& os, const Equation& e) { return os << e.name; }

const std::vector<Equation>& Equations()
{
    static const std::vector<Equation> equations = {
        {"Dazaz14_Haar84", Pure::Dazaz14,
         {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84, .Fugacity = Fugacity_Haar84, .Cv = Cv_Haar84},
         &H2O, {300.0, 373.15, 640.0, 647.0, 700.0}, {18.1, 25.0, 56.0, 400.0, 30000.0}},
        {"Didad29_Haar78", Pure::Didad29,
         {.Volume = Volume_Haar78, .Pressure = Pressure_Haar78, .Fugacity = Fugacity_Haar78, .Cv = Cv_Haar78},
         &NH3, {220.0, 273.15, 400.0, 450.0}, {24.0, 30.0, 72.0, 500.0, 50000.0}},
        {"Didad17_Angus76", Pure::Didad17,
         {.Volume = Volume_Angus76, .Pressure = Pressure_Angus76, .Fugacity = Fugacity_Angus76, .Cv = Cv_Angus76},
         &CO2, {223.0, 260.0, 290.0, 303.5, 310.0}, {38.0, 50.0, 94.0, 300.0, 5000.0}},
        {"Didad25_AngusN2", Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>(), &N2,
         {70.0, 100.0, 125.0, 150.0}, {35.0, 45.0, 90.0, 300.0, 5000.0}},
        {"Didad20_Friend", Pure::Didad20, Pure::Helmholtz_Model<Helmholtz::Friend>(), &C2H6,
         {120.0, 250.0, 305.0, 350.0}, {50.0, 70.0, 145.0, 500.0, 50000.0}},
    };
    return equations;
}

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Pressure, isochoric heat capacity and fugacity coefficient at (T, V): the values
// the volume searches, the branch test and the engine read.
std::vector<double> Values(const Equation& e, double T, double V)
{
    const double P = e.model.Pressure(T, V);
    e.record->Coefficient[0] = 0.0;
    e.model.Fugacity(0, T, P > 0.0 ? P : 0.1, V);
    return {P, e.model.Cv(T, V), e.record->Coefficient[0]};
}

class IsothermFactors : public ::testing::TestWithParam<Equation> {};

TEST_P(IsothermFactors, StateValuesDoNotDependOnTheIsothermAskedBefore)
{
    const Equation& e = GetParam();
    // Isotherm by isotherm.
    std::vector<std::vector<double>> blocked;
    for (double T : e.T)
        for (double V : e.V) blocked.push_back(Values(e, T, V));
    // Each state right after a state of the next isotherm, or of one a part in
    // 1e12 away (a kept factor taken for its neighbour's shifts the last bits).
    std::size_t k = 0;
    for (std::size_t i = 0; i < e.T.size(); ++i) {
        for (double V : e.V) {
            const double before = k % 2 == 0 ? e.T[(i + 1) % e.T.size()] : e.T[i] * (1.0 + 1e-12);
            Values(e, before, 2.0 * V);
            const std::vector<double> v = Values(e, e.T[i], V);
            for (std::size_t q = 0; q < v.size(); ++q)
                EXPECT_TRUE(Same(v[q], blocked[k][q]))
                    << "quantity " << q << " at " << e.T[i] << " K, " << V << " cc/mol: " << v[q]
                    << " after another isotherm, " << blocked[k][q] << " on its own";
            ++k;
        }
    }
}

// The callback of the equilibrium engines: the volume and fugacity of each phase at
// a state, fresh and right after the other phase at another temperature.
TEST_P(IsothermFactors, FugacityCallbackDoesNotDependOnTheStateAskedBefore)
{
    const Equation& e = GetParam();
    const Pure::Program program{&Pure::Row_Of(e.id), e.model};
    const double Tc = e.T[e.T.size() - 2];
    for (double T : {0.8 * Tc, 0.95 * Tc}) {
        for (double P : {0.01, 1.0}) {
            for (int phase : {1, 2}) {
                Pure::Select(program);
                const double V = Pure::Volume_Fugacity(0, phase, nullptr, nullptr, T, P);
                const double f = e.record->Fugacity[phase];
                Pure::Select(program);
                Pure::Volume_Fugacity(0, 3 - phase, nullptr, nullptr, 0.9 * T, 2.0 * P);
                const double again = Pure::Volume_Fugacity(0, phase, nullptr, nullptr, T, P);
                EXPECT_TRUE(Same(again, V)) << T << " K, " << P << " MPa, phase " << phase;
                EXPECT_TRUE(Same(e.record->Fugacity[phase], f)) << T << " K, " << P << " MPa, phase " << phase;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PureEquations, IsothermFactors, ::testing::ValuesIn(Equations()),
                         [](const ::testing::TestParamInfo<Equation>& info) { return info.param.name; });

}  // namespace
