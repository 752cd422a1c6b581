// Results that reach their caller through the shared substance records, or depend on
// them, are the same whatever another call wrote into the records before: each reader
// runs once on the records as they are and once after a writer, and must give the same
// numbers bit for bit. The writers are the calls of the programs that store into the same
// fields (the saturation curves and the Angus models into the critical constants, the
// fugacity functions into the per-phase slots, the salt correlations and their searches
// into the Salt records, the engine into its K-factors), and a writer that poisons every
// field that any call writes after start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Equation_of_state/ANDERKO.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/CHUEH.h"
#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/PENG.h"
#include "Equation_of_state/REDLICH.h"
#include "Equation_of_state/REID.h"
#include "Equation_of_state/SOAVE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/DUBOIS.h"
#include "H2O_salt/NADEN.h"
#include "H2O_salt/VIRGINIA.h"
#include "Tavins/Didad15/FUGACITY.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Thermodynamic_model/GEXCESS.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "Thermodynamic_model/SATURATI.h"

namespace {

using Numbers = std::vector<double>;
using Reader = std::function<Numbers()>;
using Writer = std::function<void()>;

Gas* const kGases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
Salt* const kSalts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

// ---------------------------------------------------------------- writers

// Every field that some call writes after start-up, set to a value no model stores.
void Poison()
{
    for (Gas* g : kGases) {
        g->Tcrit = g->Pcrit = g->Vcrit = g->Acentric = g->Ttrip = 3.75;
        for (int ph = 0; ph < 10; ++ph)
            g->Molefraction[ph] = g->Fugacity[ph] = g->Coefficient[ph] = g->Activity[ph] = 3.75;
    }
    for (Salt* s : kSalts) {
        s->Molality = s->Weight = 3.75;
        for (int ph = 0; ph < 10; ++ph) s->Molefraction[ph] = s->Fugacity[ph] = s->Coefficient[ph] = 3.75;
    }
    for (int ph = 0; ph < 10; ++ph) Molar_Volume[ph] = Density[ph] = 3.75;
}

// The ten saturation curves at one temperature, as the engine's Raoult start runs them.
void Saturation_Curves()
{
    for (double (*curve)(double) : {H2O_Psat, CO2_Psat, CH4_Psat, N2_Psat, C2H6_Psat, H2S_Psat, NH3_Psat,
                                    H2_Psat, O2_Psat, CO_Psat})
        curve(300.0);
}

// Peng-Robinson coefficients of a CO2-CH4-H2S fluid at both phase slots.
void Peng_Fugacities()
{
    double x[10] = {0.0, 0.5, 0.3, 0.0, 0.0, 0.2};
    for (int slot : {1, 2}) {
        const double V = Volume_Peng(slot == 1 ? 2 : 0, x, 280.0, 6.0);
        Fugacity_Peng(slot, x, 280.0, 6.0, V);
    }
}

// Activities of an H2O-CO2 mixture at slot 0.
void Laar_Activities()
{
    double x[10] = {0.3, 0.7}, V[10] = {18.0, 40.0};
    Excess_Laar(1, 0, x, V, 700.0);
}

// A bubble point of H2O-CO2 on Didad4's Peng-Robinson callback: leaves the engine's
// K-factors and the phase slots of another fluid.
void Other_Bubble_Point()
{
    const double bulk[10] = {0.9, 0.1}, salt[5] = {0.0};
    Lvequil::Solve_BubbleDew(Didad4::Volume_Fugacity, 1, 0, 2, 1, bulk, salt, 500.0, 0.0, 2);
}

// Didad15's fluid on the Anderko-Pitzer equation as the engine's callback: the stable
// volume of the phase and the fugacities of its gases and salts at the slot.
double Anderko_Callback(int /*EoS*/, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = Didad15::Volume_Search(phase, xgas, xsalt, TK, PMPa);
    Fugacity_Anderko(phase, xgas, xsalt, TK, PMPa, V);
    return V;
}

// A bubble point of a KCl-bearing fluid: leaves the engine's salt K-factors.
void Other_Salt_Bubble_Point()
{
    const double bulk[10] = {0.8, 0.15}, salt[5] = {0.0, 0.05};
    Lvequil::Solve_BubbleDew(Anderko_Callback, 1, 0, 2, 1, bulk, salt, 650.0, 0.0, 2);
}

// ---------------------------------------------------------------- readers

// The vapour pressure of a curve with the constants it stores into its record.
Reader Curve_With_Constants(double (*curve)(double), Gas& gas, double TK)
{
    return [=, &gas] { return Numbers{curve(TK), gas.Tcrit, gas.Pcrit, gas.Ttrip}; };
}

Numbers Peng_Pressure()
{
    double x[10] = {0.0, 0.6, 0.4};
    return {Pressure_Peng(x, 280.0, 150.0)};
}

Numbers Soave_Volumes()
{
    double x[10] = {0.4, 0.6};
    return {Volume_Soave(0, x, 500.0, 20.0), Volume_Soave(2, x, 500.0, 20.0)};
}

Numbers Redlich_Volume()
{
    double x[10] = {0.0, 0.0, 0.7, 0.3};
    return {Volume_Redlich(2, x, 200.0, 5.0)};
}

Numbers Chueh_Volume()
{
    double x[10] = {0.0, 1.0};
    return {Volume_Chueh(2, x, 320.0, 8.0)};
}

Numbers Lee_Volume()
{
    double x[10] = {0.0, 0.0, 0.5, 0.5};
    return {Volume_Lee(300.0, x, 200.0, 5.0)};
}

// The engine's Wilson start (from the critical constants) and its Raoult start (from
// the saturation curves), through a bubble point of CO2-CH4 and its phases.
Numbers Bubble_Point()
{
    const double bulk[10] = {0.0, 0.8, 0.2}, salt[5] = {0.0};
    const Lvequil::Result r = Lvequil::Solve_BubbleDew(Didad4::Volume_Fugacity, 1, 0, 2, 1, bulk, salt, 260.0, 0.0, 2);
    return {static_cast<double>(r.status), r.PMPa, r.liquid.volume, r.vapour.volume, r.vapour.gas[1]};
}

// A bubble point of H2O-CO2-NaCl on the Anderko-Pitzer equation, with its salt split.
Numbers Salt_Bubble_Point()
{
    const double bulk[10] = {0.85, 0.1}, salt[5] = {0.05};
    const Lvequil::Result r = Lvequil::Solve_BubbleDew(Anderko_Callback, 1, 0, 2, 1, bulk, salt, 700.0, 0.0, 2);
    return {static_cast<double>(r.status), r.PMPa, r.liquid.volume, r.vapour.volume, r.vapour.salt[0]};
}

// Salting-out of H2S in the aqueous liquid: the factor multiplies the coefficient the
// same call stored.
Numbers Duan_Salting_Out()
{
    double x[10] = {0.95, 0.0, 0.0, 0.0, 0.0, 0.05};
    const double V = Volume_Duan92(20.0, x, 400.0, 20.0);
    Fugacity_Duan92(2, x, 2.0, 400.0, 20.0, V);
    return {V, H2S.Coefficient[2], H2S.Fugacity[2], H2O.Coefficient[2]};
}

// The activities gamma x at slot 0 of the present gases; in H2O-NH3 at 400 K ln gamma of
// both lies beyond the model's limit.
Reader Laar(double xH2O, int other, double Vother, double TK)
{
    return [=] {
        double x[10] = {xH2O}, V[10] = {18.0};
        x[other] = 1.0 - xH2O;
        V[other] = Vother;
        const double G = Excess_Laar(1, 0, x, V, TK);
        return Numbers{G, H2O.Activity[0], kGases[other]->Activity[0]};
    };
}

// The NaCl fraction of a cotectic liquid with the total the programs read from the
// records after it.
Reader Cotectic_Virginia(double line, double TK)
{
    return [=] { return Numbers{Ratio_Cotectic_Exact(line, TK), NaCl.Weight + KCl.Weight}; };
}

Reader Cotectic_Naden(double line, double TK)
{
    return [=] { return Numbers{Ratio_Cotectic_Exact_Naden(line, TK), NaCl.Weight + CaCl2.Weight}; };
}

Numbers Hall_Molalities()
{
    const double m = Molality_Hall87(263.15, 0.7);
    return {Weight_Hall87(265.0, 0.4), m, NaCl.Weight, KCl.Weight, NaCl.Molality, KCl.Molality};
}

Reader Oakes_Melting(double Wt_NaCl, double Wt_CaCl2)
{
    return [=] { return Numbers{FPD_Oakes90(Wt_NaCl, Wt_CaCl2), NaCl.Weight, CaCl2.Weight}; };
}

Reader Oakes_Density(double TK)
{
    return [=] { return Numbers{Density_Oakes90(TK, 1.0), NaCl.Weight, CaCl2.Weight}; };
}

Reader Sterner_Melting(int field, double Wt_NaCl, double Wt_KCl)
{
    return [=] { return Numbers{FPD_Sterner88(field, Wt_NaCl, Wt_KCl), NaCl.Weight, KCl.Weight}; };
}

Reader Naden_Melting(int field, double Wt_NaCl, double Wt_CaCl2)
{
    return [=] { return Numbers{FPD_Naden(field, Wt_NaCl, Wt_CaCl2), NaCl.Weight, CaCl2.Weight}; };
}

Reader Lever_Rule(double Wtc, double Wts)
{
    return [=] {
        return Numbers{Final_Ratio_Bodnar89(3, 300.0, 0.8, Wtc, 1.0, Wts), NaCl.Weight, KCl.Weight};
    };
}

Reader Dubois_Total(double TK)
{
    return [=] { return Numbers{Weight_Dubois(TK, 1.0), NaCl.Weight, MgCl2.Weight}; };
}

// ---------------------------------------------------------------- the table

struct Case {
    const char* writer_name;
    Writer writer;
    const char* reader_name;
    Reader reader;
};

std::vector<Case> Cases()
{
    return {
        // Critical constants: each reader loads or stores its own before it reads them.
        {"CO2_Psat", [] { CO2_Psat(250.0); }, "Pressure_Peng", Peng_Pressure},
        {"H2O_Psat", [] { H2O_Psat(400.0); }, "Volume_Soave", Soave_Volumes},
        {"CH4_Psat", [] { CH4_Psat(150.0); }, "Volume_Redlich", Redlich_Volume},
        {"Pressure_Angus76", [] { Pressure_Angus76(320.0, 100.0); }, "Volume_Chueh", Chueh_Volume},
        {"N2_Psat", [] { N2_Psat(100.0); }, "Volume_Lee", Lee_Volume},
        {"Reid_Constants", Reid_Constants, "CO2_Psat", Curve_With_Constants(CO2_Psat, CO2, 250.0)},
        {"Pressure_Angus76", [] { Pressure_Angus76(320.0, 100.0); }, "CO2_Psat",
         Curve_With_Constants(CO2_Psat, CO2, 250.0)},
        {"Pressure_Angus78", [] { Pressure_Angus78(200.0, 100.0); }, "CH4_Psat",
         Curve_With_Constants(CH4_Psat, CH4, 150.0)},
        {"Pressure_Angus79", [] { Pressure_Angus79(150.0, 100.0); }, "N2_Psat",
         Curve_With_Constants(N2_Psat, N2, 100.0)},
        {"Reid_Constants", Reid_Constants, "H2_Psat and CO_Psat",
         [] { return Numbers{H2_Psat(20.0), CO_Psat(100.0), H2.Ttrip, CO.Tcrit, CO.Ttrip}; }},
        {"CO2_Psat", [] { CO2_Psat(250.0); }, "Pressure_Angus76",
         [] { return Numbers{Pressure_Angus76(320.0, 100.0), CO2.Tcrit}; }},
        {"Reid_Constants", Reid_Constants, "Pressure_Angus78",
         [] { return Numbers{Pressure_Angus78(200.0, 100.0), CH4.Tcrit}; }},
        {"N2_Psat", [] { N2_Psat(100.0); }, "Pressure_Angus79",
         [] { return Numbers{Pressure_Angus79(150.0, 100.0), N2.Tcrit}; }},
        // The engine: K-factors kept between calls, critical constants, phase slots.
        {"the ten saturation curves", Saturation_Curves, "Solve_BubbleDew", Bubble_Point},
        {"another bubble point", Other_Bubble_Point, "Solve_BubbleDew", Bubble_Point},
        // Per-phase slots.
        {"Fugacity_Peng", Peng_Fugacities, "Fugacity_Duan92", Duan_Salting_Out},
        {"Excess_Laar", Laar_Activities, "Excess_Laar H2O-CH4", Laar(0.4, 2, 45.0, 600.0)},
        {"Excess_Laar", Laar_Activities, "Excess_Laar H2O-NH3", Laar(0.5, 6, 30.0, 400.0)},
        // Salt records.
        {"FPD_Oakes90", [] { FPD_Oakes90(20.0, 5.0); }, "Weight_Hall87 and Molality_Hall87", Hall_Molalities},
        {"FPD_Oakes90", [] { FPD_Oakes90(20.0, 5.0); }, "Ratio_Cotectic_Exact line 1",
         Cotectic_Virginia(1.0, 273.15 - 21.5)},
        {"Weight_Sterner88", [] { Weight_Sterner88(3, 300.0, 0.8); }, "Ratio_Cotectic_Exact line 4",
         Cotectic_Virginia(4.0, 273.15 + 0.5)},
        {"Weight_Sterner88", [] { Weight_Sterner88(3, 300.0, 0.8); }, "Ratio_Cotectic_Exact of no line",
         Cotectic_Virginia(7.0, 260.0)},
        {"Weight_Sterner88", [] { Weight_Sterner88(3, 300.0, 0.8); }, "Ratio_Cotectic_Exact at 0 K",
         Cotectic_Virginia(2.0, 0.0)},
        {"Weight_Naden", [] { Weight_Naden(2, 250.0, 0.9); }, "Ratio_Cotectic_Exact_Naden line 1",
         Cotectic_Naden(1.0, 273.15 - 25.0)},
        {"Weight_Naden", [] { Weight_Naden(2, 250.0, 0.9); }, "Ratio_Cotectic_Exact_Naden of no line",
         Cotectic_Naden(2.0, 250.0)},
        {"Ratio_Cotectic_Exact", [] { Ratio_Cotectic_Exact(4.0, 272.0); }, "FPD_Oakes90 of no salt",
         Oakes_Melting(0.0, 0.0)},
        {"Weight_Sterner88", [] { Weight_Sterner88(3, 300.0, 0.8); }, "FPD_Oakes90 10 + 5 mass%",
         Oakes_Melting(10.0, 5.0)},
        {"Weight_Sterner88", [] { Weight_Sterner88(3, 300.0, 0.8); }, "FPD_Oakes90 beyond its liquidus",
         Oakes_Melting(40.0, 0.0)},
        {"FPD_Oakes90", [] { FPD_Oakes90(20.0, 5.0); }, "Density_Oakes90 at 0 K", Oakes_Density(0.0)},
        {"FPD_Oakes90", [] { FPD_Oakes90(20.0, 5.0); }, "FPD_Sterner88 of no salt", Sterner_Melting(2, 0.0, 0.0)},
        {"FPD_Oakes90", [] { FPD_Oakes90(20.0, 5.0); }, "FPD_Sterner88 halite", Sterner_Melting(3, 30.0, 2.0)},
        {"Molality_Dubois", [] { Molality_Dubois(260.0, 0.5); }, "FPD_Naden of no surface",
         Naden_Melting(5, 10.0, 5.0)},
        {"Ratio_Cotectic_Exact", [] { Ratio_Cotectic_Exact(4.0, 272.0); }, "Final_Ratio_Bodnar89 of no salt",
         Lever_Rule(0.0, 0.0)},
        {"Ratio_Cotectic_Exact", [] { Ratio_Cotectic_Exact(4.0, 272.0); }, "Final_Ratio_Bodnar89 halite",
         Lever_Rule(30.0, 100.0)},
        {"Weight_Naden", [] { Weight_Naden(2, 250.0, 0.9); }, "Weight_Dubois above the ice point",
         Dubois_Total(280.0)},
        {"Weight_Naden", [] { Weight_Naden(2, 250.0, 0.9); }, "Weight_Dubois", Dubois_Total(260.0)},
    };
}

// Keeps every record and array that a case writes as it was before the case.
class Records : public ::testing::Test {
protected:
    void SetUp() override { Save(); }
    void TearDown() override { Restore(); }

    void Save()
    {
        for (int i = 0; i < 10; ++i) gases_[i] = *kGases[i];
        for (int j = 0; j < 5; ++j) salts_[j] = *kSalts[j];
        std::memcpy(volume_, Molar_Volume, sizeof volume_);
        std::memcpy(density_, Density, sizeof density_);
    }
    void Restore()
    {
        for (int i = 0; i < 10; ++i) *kGases[i] = gases_[i];
        for (int j = 0; j < 5; ++j) *kSalts[j] = salts_[j];
        std::memcpy(Molar_Volume, volume_, sizeof volume_);
        std::memcpy(Density, density_, sizeof density_);
    }

    // The reader's numbers on the records as they are, and after the writer.
    void Expect_Same(const Writer& writer, const Reader& reader)
    {
        Restore();
        const Numbers alone = reader();
        Restore();
        writer();
        const Numbers after = reader();
        ASSERT_EQ(alone.size(), after.size());
        for (std::size_t n = 0; n < alone.size(); ++n) {
            SCOPED_TRACE("number " + std::to_string(n));
            EXPECT_TRUE(std::isfinite(alone[n]));
            EXPECT_EQ(std::memcmp(&alone[n], &after[n], sizeof(double)), 0)
                << alone[n] << " alone, " << after[n] << " after the writer";
        }
    }

private:
    Gas gases_[10];
    Salt salts_[5];
    double volume_[10];
    double density_[10];
};

TEST_F(Records, EachReaderIgnoresWhatItsWriterLeft)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.writer_name) + " then " + c.reader_name);
        Expect_Same(c.writer, c.reader);
    }
}

TEST_F(Records, EachReaderIgnoresPoisonedRecords)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.reader_name);
        Expect_Same(Poison, c.reader);
    }
}

// Every engine search starts its salt K-factors afresh, as its gas K-factors: kept from
// the search before, they moved a bubble point of a salt-bearing fluid (its liquid
// volume by 2e-6 relative, the salt fraction of its vapour by 2e-5).
TEST_F(Records, EngineStartsEverySaltSearchAfresh)
{
    Expect_Same(Other_Salt_Bubble_Point, Salt_Bubble_Point);
    Expect_Same(Poison, Salt_Bubble_Point);
}

// Beyond the limit of 227 on |ln phi| (here a liquid volume of CH4 at 1e-110 MPa) the
// Angus fugacity functions store "no fugacity", not an earlier state's numbers.
TEST_F(Records, AngusFugacityBeyondItsLimitKeepsNoEarlierState)
{
    const Writer earlier = [] { Fugacity_Angus78(0, 150.0, 1.0, 1200.0); };
    const Reader beyond = [] {
        Fugacity_Angus78(0, 100.0, 1e-110, 35.0);
        return Numbers{CH4.Coefficient[0], CH4.Fugacity[0]};
    };
    Expect_Same(earlier, beyond);
}

}  // namespace
