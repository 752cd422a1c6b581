// The stretches of an isotherm where the Duan models and Kerrick-Jacobs show
// their pressure to fall strictly (Falling_Duan92, Falling_Duan96,
// Falling_Kerrick), at which the stable-root searches of Didad9, Didad10 and
// Didad6 end their scans for a loop: checked against a
// fine scan of the pressure that shares no code with the bounds, and the
// searches with and without them compared root for root. And the rule that
// whatever a search or its model keeps between calls belongs to the exact
// inputs it was formed from: searches that differ only in the last bit of the
// temperature or of one fraction give, in any order, the roots each gives
// alone; a known volume of water is still met.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/DUAN96.h"
#include "Equation_of_state/KERRICK.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Frames/GEOFLUID.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

struct ModelCase {
    const char* name;
    Geofluid::PressureFunction pressure;
    Geofluid::FallingFunction falling;
    double smallest;   // no smaller volume has a pressure of the model (cm3/mol)
};
const ModelCase models[] = {
    {"Duan92", Pressure_Duan92, Falling_Duan92, 10.0},
    {"Duan96", Pressure_Duan96, Falling_Duan96, 1.0},
    {"Kerrick", Pressure_Kerrick, Falling_Kerrick, 7.25},   // a quarter of the co-volume, from H2O's
};

const Composition fluids[] = {
    Mix({{0, 1.0}}),
    Mix({{1, 1.0}}),
    Mix({{2, 1.0}}),
    Mix({{0, 0.9}, {1, 0.1}}),
    Mix({{0, 0.7}, {1, 0.3}}),
    Mix({{0, 0.8}, {2, 0.2}}),
    Mix({{1, 0.6}, {2, 0.4}}),   // a negative ternary constant of CO2-CH4 below 498 K
    Mix({{0, 0.5}, {1, 0.3}, {2, 0.1}, {5, 0.1}}),
};

// On every isotherm, from 200 K (below the critical points of CO2 and CH4,
// whose loops then lie at large volumes) to 1300 K, the pressure on a grid
// 0.2 % apart falls at every step from `above` to 1e8 cm3/mol, and from
// `below` down to the model's smallest volume. A bound that left out a term of
// the equation would put `above` below the top of a loop: the scan meets the
// rise there. And the bound is of use: `above` lies within 200 times the
// volume of an ideal gas at 10 MPa, where the scans end anyway.
TEST(GeofluidFalling, PressureFallsWhereTheBoundsSaySo)
{
    for (const ModelCase& m : models) {
        for (const Composition& fluid : fluids) {
            for (double TK = 200.0; TK <= 1300.0; TK += 27.5) {
                Composition x = fluid;
                double above = 0.0, below = 0.0;
                m.falling(x.data(), TK, &above, &below);
                SCOPED_TRACE(std::string(m.name) + " x(H2O)=" + std::to_string(x[0]) + " T=" + std::to_string(TK));
                ASSERT_LT(above, 200.0 * R * TK / 10.0);
                ASSERT_GE(above, m.smallest);
                double previous = m.pressure(x.data(), TK, above);
                for (double V = above * 1.002; V < 1e8; V *= 1.002) {
                    const double P = m.pressure(x.data(), TK, V);
                    ASSERT_LT(P, previous) << "a rise at " << V << " cc/mol, above " << above;
                    previous = P;
                }
                if (!(below > 0.0)) continue;
                ASSERT_LT(below, above);
                previous = m.pressure(x.data(), TK, below);
                for (double V = below / 1.002; V > m.smallest; V /= 1.002) {
                    const double P = m.pressure(x.data(), TK, V);
                    if (P == 0.0) break;   // below the fluid's own smallest volume
                    ASSERT_GT(P, previous) << "a fall at " << V << " cc/mol, below " << below;
                    previous = P;
                }
            }
        }
    }
}

// A model row without its bounds: the searches then scan each isotherm to its
// ends.
template <const Geofluid::Model& model>
constexpr Geofluid::Model Without_Bounds()
{
    Geofluid::Model row = model;
    row.falling = nullptr;
    return row;
}
constexpr Geofluid::Model plain9 = Without_Bounds<Didad9::model>();
constexpr Geofluid::Model plain10 = Without_Bounds<Didad10::model>();
constexpr Geofluid::Model plain6 = Without_Bounds<Didad6::model>();

// Both sides of H2O-CO2 and H2O-CH4 on 100 to 400 C isotherms at 1 to 200 MPa
// (gas, liquid, supercritical, and sides without a root of their own): the
// searches that end their scans at the bounds give the roots of the searches
// that scan to the ends of the isotherm, bit for bit.
TEST(GeofluidFalling, SearchesGiveTheRootsOfTheFullScans)
{
    struct Program { const Geofluid::Model& model; const Geofluid::Model& plain; };
    const Program programs[] = {{Didad9::model, plain9}, {Didad10::model, plain10}, {Didad6::model, plain6}};
    const Composition mixtures[] = {Mix({{0, 0.9}, {1, 0.1}}), Mix({{0, 0.7}, {1, 0.3}}), Mix({{0, 0.95}, {2, 0.05}})};
    const double pressures[] = {1.0, 10.0, 50.0, 200.0};
    int found = 0;
    for (const Program& p : programs) {
        for (const Composition& fluid : mixtures) {
            for (double TK = 373.15; TK <= 673.15; TK += 50.0) {
                for (double PMPa : pressures) {
                    for (int side : {1, 2}) {
                        Composition x = fluid;
                        const double bounded = Geofluid::Volume_Search(p.model, side, x.data(), TK, PMPa);
                        const double full = Geofluid::Volume_Search(p.plain, side, x.data(), TK, PMPa);
                        EXPECT_EQ(bounded, full) << "x(H2O)=" << x[0] << " T=" << TK << " P=" << PMPa << " side "
                                                 << side;
                        if (full > 0.0) ++found;
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 300);   // most of the 504 searches find a root
}

// Searches whose inputs differ only in the last bit of the temperature or of
// one fraction, or only in the sum of the fractions (the same fluid): each
// gives, after any other, the root it gives first. A kept isotherm, bound or
// root handed to a neighbour would give the neighbour's.
TEST(GeofluidFalling, EachSearchItsOwnInputs)
{
    struct Input { Composition x; double TK; };
    const double TK = 523.15;
    std::vector<Input> inputs = {
        {Mix({{0, 0.9}, {1, 0.1}}), TK},
        {Mix({{0, 0.9}, {1, 0.1}}), std::nextafter(TK, 1e9)},
        {Mix({{0, 0.9}, {1, std::nextafter(0.1, 1.0)}}), TK},
        {Mix({{0, std::nextafter(0.9, 0.0)}, {1, 0.1}}), TK},
        {Mix({{0, 1.8}, {1, 0.2}}), TK},
        {Mix({{0, 0.7}, {1, 0.3}}), TK},
    };
    const Geofluid::SearchFunction searches[] = {Didad9::Volume_Search, Didad10::Volume_Search,
                                                 Didad6::Volume_Search};
    const double pressures[] = {5.0, 60.0};
    int found = 0;
    for (Geofluid::SearchFunction search : searches) {
        for (double PMPa : pressures) {
            for (int side : {1, 2}) {
                std::vector<double> first;
                for (const Input& in : inputs) {
                    Composition x = in.x;
                    first.push_back(search(side, x.data(), in.TK, PMPa));
                }
                if (first[0] > 0.0) ++found;
                for (int round = 0; round < 2; ++round) {
                    for (std::size_t i = 0; i < inputs.size(); ++i) {
                        const std::size_t k = round == 0 ? inputs.size() - 1 - i : (i * 5) % inputs.size();
                        Composition x = inputs[k].x;
                        EXPECT_EQ(search(side, x.data(), inputs[k].TK, PMPa), first[k])
                            << "input " << k << " at " << PMPa << " MPa, side " << side;
                    }
                }
                // Another composition, another root.
                if (first[0] > 0.0) {
                    EXPECT_NE(first[5], first[0]);
                }
            }
        }
    }
    EXPECT_GE(found, 9);   // of the 12 sides and pressures, all but the vapour at 60 MPa
}

// Known volumes through the searches: liquid water at 25 C and 0.1 MPa,
// 0.99705 g/cc (18.0687 cc/mol), on Duan 1992 (within 0.1 %), and Duan,
// Moller and Weare's (1996) methane at 300 K, 100 cc/mol and 20.573 MPa, on
// their equation (to the last digit of the pressure).
TEST(GeofluidFalling, KnownVolumes)
{
    const double water = 18.01528 / 0.99705;
    Composition x = Mix({{0, 1.0}});
    EXPECT_NEAR(Didad9::Volume_Search(2, x.data(), 298.15, 0.1), water, 0.001 * water);
    Composition methane = Mix({{2, 1.0}});
    for (int side : {1, 2}) EXPECT_NEAR(Didad10::Volume_Search(side, methane.data(), 300.0, 20.573), 100.0, 0.003);
}

}  // namespace
