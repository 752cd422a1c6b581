// The secants that the stable-root searches run side by side (Secant_Lanes)
// are the models' own. For the pure-fluid models whose volume search is
// written out as a Volume_Secant, over grids of temperatures and pressures
// across each model's range and of starts as the searches take them, the
// lanes' result passed through the model's test is the model's Volume from
// that start, to the last bit: for starts that were run ahead and for starts
// that drop the runs ahead, with and without the patience of the stable-root
// searches. And the pure-fluid frame's stable roots are the same with the
// lanes as with the model's search alone.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/HAAR78.h"
#include "Globals/EQUATION.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"

namespace {

struct Model {
    const char* name;
    double (*volume)(double first, double TK, double PMPa);
    const Volume_Secant& secant;
    std::vector<double> temperatures;   // K: triple point to far above the critical point
    std::vector<double> pressures;      // MPa: dilute gas to compressed liquid; none
    double critical;                    // cm3/mol, the scale of the starts
};

const Model models[] = {
    {"Angus 1976 CO2", Volume_Angus76, Angus76_Volume_Secant,
     {217.0, 250.0, 275.0, 290.0, 300.0, 304.21, 306.0, 400.0},
     {0.5, 3.0, 5.0, 6.0, 7.38, 7.5, 20.0, 100.0, 0.0, -1.0}, 94.4},
    {"Angus 1978 CH4", Volume_Angus78, Angus78::volumeSecant,
     {91.0, 120.0, 150.0, 185.0, 190.555, 250.0},
     {0.05, 1.0, 2.5, 4.6, 5.0, 20.0, 300.0, 0.0, -1.0}, 98.9},
    {"Angus 1979 N2", Volume_Angus79, Angus79::volumeSecant,
     {64.0, 80.0, 100.0, 120.0, 126.2, 200.0},
     {0.02, 0.5, 1.5, 3.4, 5.0, 50.0, 500.0, 0.0, -1.0}, 89.2},
    {"Haar-Gallagher 1978 NH3", Volume_Haar78, Haar78_Volume_Secant,
     {200.0, 260.0, 330.0, 390.0, 405.4, 500.0},
     {0.005, 0.2, 2.0, 6.0, 11.3, 20.0, 200.0, 0.0, -1.0}, 72.5},
};

// The starts of a side's attempts: from twice the critical volume down by 6
// (the vapour side, on to starts below the NH3 model's 10 cm3/mol), from half
// of it up by 1 (the liquid side).
constexpr int kAttempts = 20;
std::vector<double> Starts(double critical, bool vapour)
{
    std::vector<double> starts;
    for (int k = 0; k < kAttempts; ++k)
        starts.push_back(vapour ? 2.0 * critical - 6.0 * 1.6 * k : 0.5 * critical + k);
    return starts;
}

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(SecantLanes, GiveTheModelsOwnVolumes)
{
    for (const Model& model : models) {
        // Both kinds of starts are compared: those that find a root, and those
        // that find none.
        int roots = 0, none = 0;
        for (int patience : {0, 200}) {
            std::optional<Secant_Patience> patient;
            if (patience > 0) patient.emplace(patience);
            for (double TK : model.temperatures) {
                for (double PMPa : model.pressures) {
                    const std::vector<double> vapour = Starts(model.critical, true);
                    const std::vector<double> liquid = Starts(model.critical, false);
                    const auto residuals = [&](int n, const double* V, double* F) {
                        model.secant.residuals(TK, PMPa, n, V, F);
                    };
                    // The runs ahead follow the vapour side; the attempts ask its
                    // starts in turn, or (mixed) every other attempt a liquid
                    // start, which drops the runs ahead.
                    const auto next = [&](int k) { return k < kAttempts ? vapour[k] : 0.0; };
                    for (bool mixed : {false, true}) {
                        Secant_Lanes lanes(model.secant.secant, residuals, kAttempts, next);
                        for (int k = 1; k <= kAttempts; ++k) {
                            const double first = mixed && k % 2 == 0 ? liquid[k - 1] : vapour[k - 1];
                            const double own = model.volume(first, TK, PMPa);
                            const double laned = model.secant.searches(first, TK, PMPa)
                                                     ? model.secant.root(lanes.Root(k, first), TK, PMPa)
                                                     : 0.0;
                            EXPECT_TRUE(Same(own, laned))
                                << model.name << ", " << TK << " K, " << PMPa << " MPa, from " << first
                                << (mixed ? " (mixed)" : "") << ", patience " << patience << ": " << own
                                << " and " << laned;
                            ++(own > 0.0 ? roots : none);
                        }
                    }
                }
            }
        }
        EXPECT_GT(roots, 500) << model.name;
        EXPECT_GT(none, 500) << model.name;
    }
}

namespace {

struct Program {
    Pure::Id id;
    Pure::Model model;
    std::vector<double> temperatures, pressures;
};

}  // namespace

// The stable-root search of the pure-fluid frame from both sides, with the
// lanes and with each attempt the model's own search.
TEST(SecantLanes, LeaveTheStableRootsAsTheyWere)
{
    const Program programs[] = {
        {Pure::Didad17,
         {.Volume = Volume_Angus76, .Secant = &Angus76_Volume_Secant, .Pressure = Pressure_Angus76,
          .Cv = Cv_Angus76},
         {223.15, 260.0, 287.0, 300.0, 310.0}, {0.5, 3.0, 5.0, 7.0, 30.0}},
        {Pure::Didad21, Pure::Angus_Model<Angus::Methane>(), {95.0, 150.0, 185.0, 200.0}, {0.1, 2.0, 4.0, 10.0}},
        {Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>(), {70.0, 100.0, 120.0, 150.0}, {0.1, 1.0, 3.0, 10.0}},
        {Pure::Didad29,
         {.Volume = Volume_Haar78, .Secant = &Haar78_Volume_Secant, .Pressure = Pressure_Haar78, .Cv = Cv_Haar78},
         {200.0, 300.0, 390.0, 420.0}, {0.01, 1.0, 5.0, 10.0, 50.0}},
    };
    for (const Program& program : programs) {
        ASSERT_NE(program.model.Secant, nullptr);
        Pure::Model alone = program.model;
        alone.Secant = nullptr;
        for (double TK : program.temperatures) {
            for (double PMPa : program.pressures) {
                for (int phase : {1, 2}) {
                    Pure::Select({&Pure::Row_Of(program.id), alone});
                    const double own = Pure::Volume_Search(phase, TK, PMPa);
                    Pure::Select({&Pure::Row_Of(program.id), program.model});
                    const double laned = Pure::Volume_Search(phase, TK, PMPa);
                    EXPECT_TRUE(Same(own, laned)) << Pure::Row_Of(program.id).name << ", phase " << phase << ", "
                                                  << TK << " K, " << PMPa << " MPa: " << own << " and " << laned;
                    EXPECT_GT(own, 0.0) << Pure::Row_Of(program.id).name << ", " << TK << " K, " << PMPa << " MPa";
                }
            }
        }
    }
}
