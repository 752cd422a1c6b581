// Substance records and tables, and the per-phase setters.
#include "Globals/NUMDEF.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Atomic weights (g/mol) of the element table of this package.
constexpr double kH = 1.00794;
// Each weight is used in every molar-mass sum below, so a change here moves every expected mass
// that contains the element.
constexpr double kC = 12.011;
constexpr double kN = 14.00674;
constexpr double kO = 15.9994;
constexpr double kS = 32.066;
constexpr double kNa = 22.989768;
constexpr double kMg = 24.305;
constexpr double kCl = 35.4527;  // IUPAC standard atomic weight of chlorine
constexpr double kK = 39.09873;
constexpr double kCa = 40.078;
constexpr double kFe = 55.845;
constexpr double kLi = 6.941;

// One row per gas: the code passed to the gas setters and Gas_Of_Code, and the address of the
// global record that this code must reach.
struct GasCase {
    int code;
    Gas* record;
    const char* name;
    double mass;  // g/mol, summed in the formula's order
};

// Every gas with its code and the molar mass of its formula.
const std::vector<GasCase>& Gas_Cases()
{
    // Built once, on the first call. Restore and Matches pair position i with the snapshot's i-th
    // copy, and the GasCodes test reads Ten_Gases[code] against position code. So the order of
    // rows matters, and the first ten rows must be codes 0 to 9. Codes jump from 11 to 100, so 12
    // to 99 name no gas.
    static const std::vector<GasCase> cases = {
        {0, &H2O, "H2O", 2 * kH + kO},
        {1, &CO2, "CO2", 2 * kO + kC},
        {2, &CH4, "CH4", 4 * kH + kC},
        {3, &N2, "N2", 2 * kN},
        {4, &C2H6, "C2H6", 6 * kH + 2 * kC},
        {5, &H2S, "H2S", 2 * kH + kS},
        {6, &NH3, "NH3", 3 * kH + kN},
        {7, &H2, "H2", 2 * kH},
        {8, &O2, "O2", 2 * kO},
        {9, &CO, "CO", kC + kO},
        {10, &Ar, "Ar", 39.948},
        {11, &He, "He", 4.0020602},
        {100, &Propane, "Propane", 8 * kH + 3 * kC},
        {101, &Butane, "Butane", 10 * kH + 4 * kC},
        {102, &Pentane, "Pentane", 12 * kH + 5 * kC},
        {103, &Hexane, "Hexane", 14 * kH + 6 * kC},
        {104, &Heptane, "Heptane", 16 * kH + 7 * kC},
        {105, &Octane, "Octane", 18 * kH + 8 * kC},
        {106, &Nonane, "Nonane", 20 * kH + 9 * kC},
        {107, &Decane, "Decane", 22 * kH + 10 * kC},
        {108, &isoButane, "isoButane", 10 * kH + 4 * kC},
        {109, &isoPentane, "isoPentane", 12 * kH + 5 * kC},
        {110, &neoPentane, "neoPentane", 12 * kH + 5 * kC},
        {111, &Ethene, "Ethene", 4 * kH + 2 * kC},
        {112, &Propene, "Propene", 6 * kH + 3 * kC},
        {113, &Butene_1, "Butene_1", 8 * kH + 4 * kC},
        {114, &Pentene_1, "Pentene_1", 10 * kH + 5 * kC},
        {115, &Hexene_1, "Hexene_1", 12 * kH + 6 * kC},
        {116, &Heptene_1, "Heptene_1", 14 * kH + 7 * kC},
        {117, &Octene_1, "Octene_1", 16 * kH + 8 * kC},
        {118, &Nonene_1, "Nonene_1", 18 * kH + 9 * kC},
        {119, &Decene_1, "Decene_1", 20 * kH + 10 * kC},
        {120, &Ethyne, "Ethyne", 2 * kH + 2 * kC},
        {121, &Propyne, "Propyne", 4 * kH + 3 * kC},
        {122, &Butyne_1, "Butyne_1", 6 * kH + 4 * kC},
        {123, &Pentyne_1, "Pentyne_1", 8 * kH + 5 * kC},
        {124, &cycloPropane, "cycloPropane", 6 * kH + 3 * kC},
        {125, &cycloButane, "cycloButane", 8 * kH + 4 * kC},
        {126, &cycloPentane, "cycloPentane", 10 * kH + 5 * kC},
        {127, &cycloHexane, "cycloHexane", 12 * kH + 6 * kC},
        {128, &cycloHeptane, "cycloHeptane", 14 * kH + 7 * kC},
        {129, &Benzene, "Benzene", 6 * kH + 6 * kC},
    };
    // A reference to the function-local static, valid for the whole run, so record pointers taken
    // from it never dangle.
    return cases;
}

// Same shape as GasCase, for the salts; mass is summed from the element weights above.
struct SaltCase {
    int code;
    Salt* record;
    const char* name;
    double mass;
};

const std::vector<SaltCase>& Salt_Cases()
{
    // Salt codes run 0 to 28 without a gap, so each code equals its position in this vector. The
    // salt setter test relies on this when it indexes the snapshot by code, and 29 is the first
    // code past the end.
    static const std::vector<SaltCase> cases = {
        {0, &NaCl, "NaCl", kNa + kCl},
        {1, &KCl, "KCl", kK + kCl},
        {2, &CaCl2, "CaCl2", 2 * kCl + kCa},
        {3, &MgCl2, "MgCl2", 2 * kCl + kMg},
        {4, &FeCl2, "FeCl2", 2 * kCl + kFe},
        {5, &FeCl3, "FeCl3", 3 * kCl + kFe},
        {6, &LiCl, "LiCl", kLi + kCl},
        {7, &HCl, "HCl", kH + kCl},
        {8, &Na2SO4, "Na2SO4", 2 * kNa + kS + 4 * kO},
        {9, &K2SO4, "K2SO4", 2 * kK + kS + 4 * kO},
        {10, &CaSO4, "CaSO4", kCa + kS + 4 * kO},
        {11, &MgSO4, "MgSO4", kMg + kS + 4 * kO},
        {12, &FeSO4, "FeSO4", kFe + kS + 4 * kO},
        {13, &Li2SO4, "Li2SO4", 2 * kLi + kS + 4 * kO},
        {14, &H2SO4, "H2SO4", 2 * kH + kS + 4 * kO},
        {15, &NaOH, "NaOH", kNa + kO + kH},
        {16, &KOH, "KOH", kK + kO + kH},
        {17, &CaO2H2, "CaO2H2", 2 * kO + kCa + 2 * kH},
        {18, &MgO2H2, "MgO2H2", 2 * kO + kMg + 2 * kH},
        {19, &FeO2H2, "FeO2H2", 2 * kO + kFe + 2 * kH},
        {20, &LiOH, "LiOH", kLi + kO + kH},
        {21, &NaHCO3, "NaHCO3", kNa + kH + kC + 3 * kO},
        {22, &KHCO3, "KHCO3", kK + kH + kC + 3 * kO},
        {23, &Na2CO3, "Na2CO3", 2 * kNa + kC + 3 * kO},
        {24, &K2CO3, "K2CO3", 2 * kK + kC + 3 * kO},
        {25, &CaCO3, "CaCO3", kCa + kC + 3 * kO},
        {26, &MgCO3, "MgCO3", kMg + kC + 3 * kO},
        {27, &FeCO3, "FeCO3", kFe + kC + 3 * kO},
        {28, &Li2CO3, "Li2CO3", 2 * kLi + kC + 3 * kO},
    };
    return cases;
}

// Ions carry no code, since no setter here takes an ion. Only the expected charge is listed.
struct IonCase {
    Ion* record;
    const char* name;
    int charge;
};

const std::vector<IonCase>& Ion_Cases()
{
    // Thirteen ions: seven cations and six anions, each with the charge the record must hold.
    static const std::vector<IonCase> cases = {
        {&iNa, "iNa", 1},     {&iK, "iK", 1},       {&iCa, "iCa", 2},
        {&iMg, "iMg", 2},     {&iFe, "iFe", 2},     {&iLi, "iLi", 1},
        {&iH, "iH", 1},       {&iCl, "iCl", -1},    {&iHSO4, "iHSO4", -1},
        {&iSO4, "iSO4", -2},  {&iOH, "iOH", -1},    {&iHCO3, "iHCO3", -1},
        {&iCO3, "iCO3", -2},
    };
    return cases;
}

// A byte copy of every gas and salt record and of the global arrays, so that
// a test can tell exactly which bytes a setter changed, and can put the
// tables back afterwards.
struct Snapshot {
    // Copies in Gas_Cases order, so gases[i] always belongs to Gas_Cases()[i].record.
    std::vector<Gas> gases;
    std::vector<Salt> salts;
    // Each array is copied with sizeof of its own member, so these must keep the ten entries of
    // the globals they mirror.
    double molarVolume[10];
    double density[10];
    double emptyArr[10];
    double oneArr[10];

    // Copies every gas and salt record and the four global arrays; ion records are not copied.
    void Take()
    {
        // Clearing first lets Take be called again without appending a second set of copies.
        gases.clear();
        salts.clear();
        for (const GasCase& c : Gas_Cases()) gases.push_back(*c.record);
        for (const SaltCase& c : Salt_Cases()) salts.push_back(*c.record);
        // Raw byte copies, so Matches can later compare byte for byte.
        std::memcpy(molarVolume, Molar_Volume, sizeof molarVolume);
        std::memcpy(density, Density, sizeof density);
        std::memcpy(emptyArr, empty, sizeof emptyArr);
        std::memcpy(oneArr, one, sizeof oneArr);
    }

    // Writes the copies back over the globals without changing the snapshot itself, so one
    // snapshot can undo any number of setter calls in turn.
    void Restore() const
    {
        for (std::size_t i = 0; i < gases.size(); ++i) *Gas_Cases()[i].record = gases[i];
        for (std::size_t i = 0; i < salts.size(); ++i) *Salt_Cases()[i].record = salts[i];
        std::memcpy(Molar_Volume, molarVolume, sizeof molarVolume);
        std::memcpy(Density, density, sizeof density);
        std::memcpy(empty, emptyArr, sizeof emptyArr);
        std::memcpy(one, oneArr, sizeof oneArr);
    }

    // True when the tables hold exactly the bytes of this snapshot.
    bool Matches() const
    {
        // Compares by bytes, not by ==. A stored -0.0 would differ from 0.0, and a NaN would match
        // itself.
        for (std::size_t i = 0; i < gases.size(); ++i)
            if (std::memcmp(Gas_Cases()[i].record, &gases[i], sizeof(Gas)) != 0) return false;
        for (std::size_t i = 0; i < salts.size(); ++i)
            if (std::memcmp(Salt_Cases()[i].record, &salts[i], sizeof(Salt)) != 0) return false;
        // The arrays are checked last, once every record has matched.
        return std::memcmp(Molar_Volume, molarVolume, sizeof molarVolume) == 0 &&
               std::memcmp(Density, density, sizeof density) == 0 &&
               std::memcmp(empty, emptyArr, sizeof emptyArr) == 0 &&
               std::memcmp(one, oneArr, sizeof oneArr) == 0;
    }
};

// ------------------------------------------------------------ start state

TEST(SubstanceTables, GasMolarMassesAreSummedFromTheElementWeights)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so a record summed in another order
    // than the table still passes.
    for (const GasCase& c : Gas_Cases())
        EXPECT_DOUBLE_EQ(c.record->Mole_Weight, c.mass) << c.name;

    // Hand-summed values of the common gases.
    EXPECT_NEAR(H2O.Mole_Weight, 18.01528, 1e-12);
    // 2 × 15.9994 + 12.011 = 44.0098.
    EXPECT_NEAR(CO2.Mole_Weight, 44.0098, 1e-12);
    EXPECT_NEAR(CH4.Mole_Weight, 16.04276, 1e-12);
    EXPECT_NEAR(N2.Mole_Weight, 28.01348, 1e-12);
    EXPECT_NEAR(C2H6.Mole_Weight, 30.06964, 1e-12);
    EXPECT_NEAR(H2S.Mole_Weight, 34.08188, 1e-12);
    EXPECT_NEAR(NH3.Mole_Weight, 17.03056, 1e-12);

    // Taken over unchanged from the element records.
    EXPECT_EQ(He.Mole_Weight, Helium.Atomic_Weight);
    EXPECT_EQ(He.Mole_Weight, 4.0020602);
    EXPECT_EQ(Ar.Mole_Weight, Argon.Atomic_Weight);
    EXPECT_EQ(Ar.Mole_Weight, 39.948);

    // Isomers share one molar mass.
    EXPECT_EQ(isoButane.Mole_Weight, Butane.Mole_Weight);
    // Exact equality: both formulas are C4H10 and C5H12 in turn, so the two records must carry the
    // same double.
    EXPECT_EQ(neoPentane.Mole_Weight, Pentane.Mole_Weight);
    // cycloPropane and Propene are both C3H6, and cycloHeptane and Heptene_1 are both C7H14.
    EXPECT_EQ(cycloPropane.Mole_Weight, Propene.Mole_Weight);
    EXPECT_EQ(cycloHeptane.Mole_Weight, Heptene_1.Mole_Weight);
}

// Same check for the salts, plus hand sums and looser checks against standard values.
TEST(SubstanceTables, SaltMolarMassesAreSummedFromTheElementWeights)
{
    for (const SaltCase& c : Salt_Cases())
        EXPECT_DOUBLE_EQ(c.record->Mole_Weight, c.mass) << c.name;

    // 22.989768 + 35.4527 = 58.442468.
    EXPECT_NEAR(NaCl.Mole_Weight, 58.442468, 1e-12);
    EXPECT_NEAR(KCl.Mole_Weight, 74.55143, 1e-12);
    // 2 × 35.4527 + 40.078 = 70.9054 + 40.078 = 110.9834.
    EXPECT_NEAR(CaCl2.Mole_Weight, 110.9834, 1e-12);
    // 70.9054 + 24.305 = 95.2104.
    EXPECT_NEAR(MgCl2.Mole_Weight, 95.2104, 1e-12);
    // 70.9054 + 55.845 = 126.7504.
    EXPECT_NEAR(FeCl2.Mole_Weight, 126.7504, 1e-12);
    // Standard molar masses (IUPAC atomic weights): NaCl 58.443, KCl 74.551, CaCl2 110.98.
    EXPECT_NEAR(NaCl.Mole_Weight, 58.443, 1e-3);
    EXPECT_NEAR(KCl.Mole_Weight, 74.551, 1e-3);
    EXPECT_NEAR(CaCl2.Mole_Weight, 110.98, 1e-2);
}

TEST(SubstanceTables, ElementRecords)
{
    EXPECT_EQ(Hydrogen.Atomic_Number, 1);
    EXPECT_EQ(Hydrogen.Atomic_Weight, 1.00794);
    EXPECT_EQ(Uun.Atomic_Number, 110);
    EXPECT_EQ(Une.Atomic_Number, 109);
    EXPECT_EQ(Une.Atomic_Weight, 366.0);
    EXPECT_EQ(Carbon.Oxidation_State1, 2);
    EXPECT_EQ(Carbon.Oxidation_State2, 4);
    EXPECT_EQ(Carbon.Oxidation_State3, -4);
    EXPECT_EQ(Sulphur.Oxidation_State3, 6);
    EXPECT_EQ(Oxygen.Oxidation_State1, -2);

    // The weights of this package that differ from the usual table values.
    EXPECT_EQ(Phosphorus.Atomic_Weight, 30.97362);
    EXPECT_EQ(Potasium.Atomic_Weight, 39.09873);
    EXPECT_EQ(Manganese.Atomic_Weight, 54.93085);
    // Both are 247.0, as the full table below also states.
    EXPECT_EQ(Curium.Atomic_Weight, Berkelium.Atomic_Weight);

    // Elements without oxidation states.
    for (const Element* e : {&Helium, &Argon, &Radon, &Astatine, &Unp, &Uun}) {
        // The atomic number is streamed so that a failure names the element.
        EXPECT_EQ(e->Oxidation_State1, 0) << e->Atomic_Number;
        EXPECT_EQ(e->Oxidation_State2, 0) << e->Atomic_Number;
        EXPECT_EQ(e->Oxidation_State3, 0) << e->Atomic_Number;
    }
}

// Every element record: atomic number, the package's atomic weight (six of
// them differ from the usual table: He, P, Cl, K, Mn and Une) and the three
// oxidation states, in atomic-number order.
TEST(SubstanceTables, EveryElementRecord)
{
    // One expected element record: pointer, name for the trace, number, weight and the three
    // oxidation states.
    struct Row {
        const Element* record;
        const char* name;
        int number;
        double weight;
        int os1, os2, os3;
    };
    const Row rows[] = {
        {&Hydrogen, "Hydrogen", 1, 1.00794, 1, -1, 0},
        {&Helium, "Helium", 2, 4.0020602, 0, 0, 0},
        {&Lithium, "Lithium", 3, 6.941, 1, 0, 0},
        {&Beryllium, "Beryllium", 4, 9.012182, 2, 0, 0},
        {&Boron, "Boron", 5, 10.811, 3, 0, 0},
        {&Carbon, "Carbon", 6, 12.011, 2, 4, -4},
        {&Nitrogen, "Nitrogen", 7, 14.00674, 1, 2, 3},
        {&Oxygen, "Oxygen", 8, 15.9994, -2, 0, 0},
        {&Fluorine, "Fluorine", 9, 18.9984032, -1, 0, 0},
        {&Neon, "Neon", 10, 20.1797, 0, 0, 0},
        {&Sodium, "Sodium", 11, 22.989768, 1, 0, 0},
        {&Magnesium, "Magnesium", 12, 24.305, 2, 0, 0},
        {&Aluminium, "Aluminium", 13, 26.981539, 3, 0, 0},
        {&Silicon, "Silicon", 14, 28.0855, -4, 2, 4},
        {&Phosphorus, "Phosphorus", 15, 30.97362, -3, 3, 5},
        {&Sulphur, "Sulphur", 16, 32.066, -2, 4, 6},
        {&Chlorine, "Chlorine", 17, 35.4527, -1, 1, 5},
        {&Argon, "Argon", 18, 39.948, 0, 0, 0},
        {&Potasium, "Potasium", 19, 39.09873, 1, 0, 0},
        {&Calcium, "Calcium", 20, 40.078, 2, 0, 0},
        {&Scandium, "Scandium", 21, 44.95591, 3, 0, 0},
        {&Titanium, "Titanium", 22, 47.867, 2, 3, 4},
        {&Vanadium, "Vanadium", 23, 50.9415, 2, 3, 4},
        {&Chromium, "Chromium", 24, 51.9961, 2, 3, 6},
        {&Manganese, "Manganese", 25, 54.93085, 2, 3, 4},
        {&Iron, "Iron", 26, 55.845, 2, 3, 0},
        {&Cobalt, "Cobalt", 27, 58.9332, 2, 3, 0},
        {&Nickel, "Nickel", 28, 58.6934, 2, 3, 0},
        {&Copper, "Copper", 29, 63.546, 1, 2, 0},
        {&Zinc, "Zinc", 30, 65.39, 2, 0, 0},
        {&Gallium, "Gallium", 31, 69.723, 3, 0, 0},
        {&Germanium, "Germanium", 32, 72.61, 2, 4, 0},
        {&Arsenic, "Arsenic", 33, 74.92159, -3, 3, 5},
        {&Selenium, "Selenium", 34, 78.96, -2, 4, 6},
        {&Bromine, "Bromine", 35, 79.904, -1, 1, 5},
        {&Krypton, "Krypton", 36, 83.8, 0, 0, 0},
        {&Rubidium, "Rubidium", 37, 85.4678, 1, 0, 0},
        {&Strontium, "Strontium", 38, 87.62, 2, 0, 0},
        {&Yttrium, "Yttrium", 39, 88.90585, 3, 0, 0},
        {&Zirconium, "Zirconium", 40, 91.224, 4, 0, 0},
        {&Niobium, "Niobium", 41, 92.90638, 3, 5, 0},
        {&Molybdenum, "Molybdenum", 42, 95.94, 6, 0, 0},
        {&Technetium, "Technetium", 43, 98.0, 4, 6, 7},
        {&Ruthenium, "Ruthenium", 44, 101.07, 3, 0, 0},
        {&Rhodium, "Rhodium", 45, 102.9055, 3, 0, 0},
        {&Palladium, "Palladium", 46, 106.42, 2, 4, 0},
        {&Silver, "Silver", 47, 107.8682, 1, 0, 0},
        {&Cadmium, "Cadmium", 48, 112.411, 2, 0, 0},
        {&Indium, "Indium", 49, 114.818, 3, 0, 0},
        {&Tin, "Tin", 50, 118.71, 2, 4, 0},
        {&Antimony, "Antimony", 51, 121.76, -3, 3, 5},
        {&Tellurium, "Tellurium", 52, 127.6, -2, 4, 6},
        {&Iodine, "Iodine", 53, 126.90447, -1, 1, 5},
        {&Xenon, "Xenon", 54, 131.29, 0, 0, 0},
        {&Cesium, "Cesium", 55, 132.90543, 1, 0, 0},
        {&Barium, "Barium", 56, 137.327, 2, 0, 0},
        {&Lanthanum, "Lanthanum", 57, 138.9055, 3, 0, 0},
        {&Cerium, "Cerium", 58, 140.115, 3, 4, 0},
        {&Praseodymium, "Praseodymium", 59, 140.90765, 3, 0, 0},
        {&Neodymium, "Neodymium", 60, 144.24, 3, 0, 0},
        {&Promethium, "Promethium", 61, 145.0, 3, 0, 0},
        {&Samarium, "Samarium", 62, 150.36, 2, 3, 0},
        {&Europium, "Europium", 63, 151.965, 2, 3, 0},
        {&Gadolinium, "Gadolinium", 64, 157.25, 3, 0, 0},
        {&Terbium, "Terbium", 65, 158.92534, 3, 0, 0},
        {&Dysprosium, "Dysprosium", 66, 162.5, 3, 0, 0},
        {&Holmium, "Holmium", 67, 164.93032, 3, 0, 0},
        {&Erbium, "Erbium", 68, 167.26, 3, 0, 0},
        {&Thulium, "Thulium", 69, 168.93421, 3, 0, 0},
        {&Ytterbium, "Ytterbium", 70, 173.04, 2, 3, 0},
        {&Lutetium, "Lutetium", 71, 174.967, 3, 0, 0},
        {&Hafnium, "Hafnium", 72, 178.49, 4, 0, 0},
        {&Tantalum, "Tantalum", 73, 180.9479, 5, 0, 0},
        {&Tungsten, "Tungsten", 74, 183.84, 6, 0, 0},
        {&Rhenium, "Rhenium", 75, 186.207, 4, 6, 7},
        {&Osmium, "Osmium", 76, 190.23, 3, 4, 0},
        {&Iridium, "Iridium", 77, 192.217, 3, 4, 0},
        {&Platinum, "Platinum", 78, 195.08, 2, 4, 0},
        {&Gold, "Gold", 79, 196.96654, 1, 3, 0},
        {&Mercury, "Mercury", 80, 200.59, 1, 2, 0},
        {&Thallium, "Thallium", 81, 204.3833, 1, 3, 0},
        {&Lead, "Lead", 82, 207.2, 2, 4, 0},
        {&Bismuth, "Bismuth", 83, 208.98037, 3, 5, 0},
        {&Polonium, "Polonium", 84, 209.0, 2, 4, 0},
        {&Astatine, "Astatine", 85, 210.0, 0, 0, 0},
        {&Radon, "Radon", 86, 222.0, 0, 0, 0},
        {&Francium, "Francium", 87, 223.0, 1, 0, 0},
        {&Radium, "Radium", 88, 226.025, 2, 0, 0},
        {&Actinium, "Actinium", 89, 227.028, 3, 0, 0},
        {&Thorium, "Thorium", 90, 232.0381, 4, 0, 0},
        {&Protactinium, "Protactinium", 91, 231.03588, 5, 4, 0},
        {&Uranium, "Uranium", 92, 238.0289, 3, 4, 5},
        {&Neptunium, "Neptunium", 93, 237.048, 3, 4, 5},
        {&Plutonium, "Plutonium", 94, 244.0, 3, 4, 5},
        {&Americium, "Americium", 95, 243.0, 3, 4, 5},
        {&Curium, "Curium", 96, 247.0, 3, 0, 0},
        {&Berkelium, "Berkelium", 97, 247.0, 3, 4, 0},
        {&Californium, "Californium", 98, 251.0, 3, 0, 0},
        {&Einsteinium, "Einsteinium", 99, 252.0, 3, 0, 0},
        {&Fermium, "Fermium", 100, 257.0, 3, 0, 0},
        {&Mendelevium, "Mendelevium", 101, 258.0, 2, 3, 0},
        {&Nobelium, "Nobelium", 102, 259.0, 2, 3, 0},
        {&Lawrencium, "Lawrencium", 103, 260.0, 3, 0, 0},
        {&Unq, "Unq", 104, 261.0, 4, 0, 0},
        {&Unp, "Unp", 105, 262.0, 0, 0, 0},
        {&Unh, "Unh", 106, 263.0, 0, 0, 0},
        {&Uns, "Uns", 107, 262.0, 0, 0, 0},
        {&Uno, "Uno", 108, 265.0, 0, 0, 0},
        {&Une, "Une", 109, 366.0, 0, 0, 0},
        {&Uun, "Uun", 110, 269.0, 0, 0, 0},
    };
    // The table itself must run 1, 2, 3… without a gap or repeat; a row out of place fails here
    // even when its record matches it.
    int expectedNumber = 1;
    for (const Row& r : rows) {
        // Labels every failure below with the element's name.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.number, expectedNumber++);
        EXPECT_EQ(r.record->Atomic_Number, r.number);
        EXPECT_EQ(r.record->Atomic_Weight, r.weight);
        EXPECT_EQ(r.record->Oxidation_State1, r.os1);
        EXPECT_EQ(r.record->Oxidation_State2, r.os2);
        EXPECT_EQ(r.record->Oxidation_State3, r.os3);
    }
    // After the last row the counter stands at 111, which proves the table holds exactly 110 rows.
    EXPECT_EQ(expectedNumber, 111);
}

// Each ion's charge must equal the value listed in Ion_Cases.
TEST(SubstanceTables, IonChargesFollowTheOxidationStates)
{
    for (const IonCase& c : Ion_Cases())
        EXPECT_EQ(c.record->Charge, c.charge) << c.name;
}

// Checks the tables before any test changes them. It holds in any test order only because the
// Setters fixture restores every byte after each test.
TEST(SubstanceTables, StartState)
{
    // Gas mole-fraction slots 0, 1 and 3 start at 1; every other slot starts at 0.
    const double gasFractions[10] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    // Salt and ion mole fractions start at 1 in slots 0 to 2 and at 0 in slots 3 to 9.
    const double saltFractions[10] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

    for (const GasCase& c : Gas_Cases()) {
        const Gas& g = *c.record;
        EXPECT_EQ(g.Tcrit, 0.0) << c.name;
        EXPECT_EQ(g.Pcrit, 0.0) << c.name;
        EXPECT_EQ(g.Vcrit, 0.0) << c.name;
        EXPECT_EQ(g.Acentric, 0.0) << c.name;
        EXPECT_EQ(g.Ttrip, 0.0) << c.name;
        EXPECT_EQ(g.Ptrip, 0.0) << c.name;
        // The three triple-point volumes are checked as one sum.
        EXPECT_EQ(g.Vtrip_liq + g.Vtrip_vap + g.Vtrip_sol, 0.0) << c.name;
        for (int ph = 0; ph < 10; ++ph) {
            EXPECT_EQ(g.Molefraction[ph], gasFractions[ph]) << c.name << " slot " << ph;
            EXPECT_EQ(g.Fugacity[ph], 0.0) << c.name << " slot " << ph;
            EXPECT_EQ(g.Coefficient[ph], 0.0) << c.name << " slot " << ph;
            EXPECT_EQ(g.Activity[ph], 0.0) << c.name << " slot " << ph;
        }
    }
    for (const SaltCase& c : Salt_Cases()) {
        const Salt& s = *c.record;
        EXPECT_EQ(s.Molality, 0.0) << c.name;
        EXPECT_EQ(s.Weight, 0.0) << c.name;
        for (int ph = 0; ph < 10; ++ph) {
            EXPECT_EQ(s.Molefraction[ph], saltFractions[ph]) << c.name << " slot " << ph;
            EXPECT_EQ(s.Fugacity[ph], 0.0) << c.name << " slot " << ph;
            EXPECT_EQ(s.Coefficient[ph], 0.0) << c.name << " slot " << ph;
        }
    }
    for (const IonCase& c : Ion_Cases()) {
        const Ion& i = *c.record;
        EXPECT_EQ(i.Molality, 0.0) << c.name;
        EXPECT_EQ(i.Weight, 0.0) << c.name;
        for (int ph = 0; ph < 10; ++ph) {
            // Ions share the salt start pattern of mole fractions.
            EXPECT_EQ(i.Molefraction[ph], saltFractions[ph]) << c.name << " slot " << ph;
            EXPECT_EQ(i.Fugacity[ph], 0.0) << c.name << " slot " << ph;
            EXPECT_EQ(i.Coefficient[ph], 0.0) << c.name << " slot " << ph;
        }
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(empty[k], 0.0);
        EXPECT_EQ(one[k], 1.0);
        EXPECT_EQ(Molar_Volume[k], 0.0);
        EXPECT_EQ(Density[k], 0.0);
    }
    // Exp has thirteen entries, one more than the other global arrays checked here.
    for (int k = 0; k < 13; ++k) EXPECT_EQ(Exp[k], 0.0);
    EXPECT_EQ(nul, 0.0);
}

// ------------------------------------------------------------ setters

class Setters : public ::testing::Test {
protected:
    // Taken before each test, so before holds the start state checked by StartState.
    void SetUp() override { before.Take(); }
    // Puts every byte back, so no later test sees a setter's write.
    void TearDown() override { before.Restore(); }
    Snapshot before;
};

TEST_F(Setters, EveryGasCodeReachesItsOwnRecordAndNothingElse)
{
    using Setter = void (*)(int, int, double);
    // Pairs a setter with a function that returns the address of the slot it should write, so the
    // expected snapshot can be edited in the same place.
    struct Field {
        Setter set;
        double* (*slot)(Gas&, int);
        const char* name;
    };
    // The three gas setters share one signature: (code, slot, value).
    const Field fields[] = {
        {Gas_Molefractions, [](Gas& g, int ph) { return &g.Molefraction[ph]; }, "Molefraction"},
        {Gas_Coefficients, [](Gas& g, int ph) { return &g.Coefficient[ph]; }, "Coefficient"},
        {Gas_Fugacities, [](Gas& g, int ph) { return &g.Fugacity[ph]; }, "Fugacity"},
    };
    for (const Field& f : fields) {
        for (std::size_t i = 0; i < Gas_Cases().size(); ++i) {
            const GasCase& c = Gas_Cases()[i];
            // The first, a middle and the last of the ten phase slots.
            for (int ph : {0, 2, 9}) {
                // Copy the start state, edit one slot in the copy, run the setter, then compare
                // all tables. A write to any other record, slot or array makes Matches fail. The
                // value 0.25 + code differs per code and from the start values 0 and 1; code 3,
                // for example, writes 3.25.
                Snapshot expected = before;
                *f.slot(expected.gases[i], ph) = 0.25 + c.code;
                f.set(c.code, ph, 0.25 + c.code);
                EXPECT_TRUE(expected.Matches()) << f.name << " code " << c.code << " slot " << ph;
                // Undo the write, so each iteration starts from the start state. before itself
                // never changes, since Restore is const.
                before.Restore();
            }
        }
    }
}

// Every gas code names its own record, the ten gases of the mixture models are
// codes 0 to 9 in order, and a code that names no gas is an error, never some
// other record.
TEST(GasCodes, EveryCodeNamesItsOwnRecordAndNoOtherCodeNamesAny)
{
    // Comparing addresses checks that the reference is the global record itself, not a copy.
    for (const GasCase& c : Gas_Cases()) EXPECT_EQ(&Gas_Of_Code(c.code), c.record) << c.name;
    // Ten_Gases is indexed by code, so entry k must point at the record of code k.
    for (int code = 0; code < 10; ++code) EXPECT_EQ(Ten_Gases[code], Gas_Cases()[code].record) << code;
    // Negative codes, codes in the gap 12 to 99, codes past 129 and both int extremes must all
    // throw out_of_range.
    for (int code : {-1, 12, 50, 99, 130, INT_MIN, INT_MAX}) EXPECT_THROW(Gas_Of_Code(code), std::out_of_range) << code;
}

// Same byte-exact check for Salt_Molefractions, the only salt setter here.
TEST_F(Setters, EverySaltCodeReachesItsOwnRecordAndNothingElse)
{
    for (const SaltCase& c : Salt_Cases()) {
        for (int ph : {0, 2, 9}) {
            Snapshot expected = before;
            // Indexing by code is valid because salt codes equal their positions in Salt_Cases.
            expected.salts[c.code].Molefraction[ph] = 0.5 + c.code;
            Salt_Molefractions(c.code, ph, 0.5 + c.code);
            EXPECT_TRUE(expected.Matches()) << c.name << " slot " << ph;
            before.Restore();
        }
    }
}

TEST_F(Setters, NamedCases)
{
    // Code 2 is CH4 in the gas table.
    Gas_Fugacities(2, 1, 5.0);
    EXPECT_EQ(CH4.Fugacity[1], 5.0);
    Gas_Coefficients(11, 2, 0.9);
    EXPECT_EQ(He.Coefficient[2], 0.9);
    Gas_Molefractions(129, 0, 0.3);
    EXPECT_EQ(Benzene.Molefraction[0], 0.3);
    Salt_Molefractions(28, 2, 0.1);
    EXPECT_EQ(Li2CO3.Molefraction[2], 0.1);

    // The second of two stores to one slot stays; slot 0 loses its start value 1.
    Gas_Molefractions(0, 0, 0.4);
    // The second store replaces the first.
    Gas_Molefractions(0, 0, 0.6);
    EXPECT_EQ(H2O.Molefraction[0], 0.6);
}

// Unknown codes and slots outside 0 to 9 must neither write anywhere nor throw. An exception
// escaping a call here would fail the test.
TEST_F(Setters, CodesAndSlotsThatSelectNothingStoreNothing)
{
    // The same out-of-range codes that make Gas_Of_Code throw.
    for (int code : {-1, 12, 50, 99, 130, INT_MIN, INT_MAX}) {
        Gas_Molefractions(code, 1, 7.0);
        Gas_Coefficients(code, 1, 7.0);
        Gas_Fugacities(code, 1, 7.0);
    }
    // 29 is the first salt code past the table.
    for (int code : {-1, 29, INT_MIN, INT_MAX}) Salt_Molefractions(code, 1, 7.0);
    // Slots on both sides of 0 to 9, up to the int extremes.
    for (int ph : {-1, 10, 13, 1000, INT_MIN, INT_MAX}) {
        Gas_Molefractions(0, ph, 7.0);
        Gas_Coefficients(9, ph, 7.0);
        Gas_Fugacities(129, ph, 7.0);
        Salt_Molefractions(0, ph, 7.0);
        Salt_Molefractions(28, ph, 7.0);
    }
    // One byte comparison covers every call above, so any stray write fails the test here.
    EXPECT_TRUE(before.Matches());
}

}  // namespace
