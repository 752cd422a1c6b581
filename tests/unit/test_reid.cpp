/*
 * Checks that Reid_Constants stores a fixed table of critical constants into the shared Gas
 * records. The records start at zero, and one call sets each row's Tc, Pc, Vc and acentric factor
 * to the exact table value. The call leaves the other fields of a record alone. Whichever of
 * Reid_Constants or a saturation curve ran last decides which constants are in force. The tests
 * share the global records and never zero the critical constants again, so the zero check holds
 * only if it runs before any writer in the process.
 */
#include "Equation_of_state/REID.h"

#include <gtest/gtest.h>

#include "Globals/NUMDEF.h"
#include "Thermodynamic_model/SATURATI.h"

namespace {

// One expected row: the record it names and the four values that must be stored there, compared
// with exact equality.
struct Row {
    const char* name;
    Gas* gas;
    double Tc, Pc, Vc, omega;
};

// Critical constants from Reid, Prausnitz and Sherwood (1977), appendix A:
// every row of the table, in gas-code order.
const Row kRows[] = {
    {"H2O", &H2O, 647.3, 22.05, 56.0, 0.344},
    {"CO2", &CO2, 304.2, 7.38, 94.0, 0.225},
    {"CH4", &CH4, 190.6, 4.6, 99.0, 0.008},
    {"N2", &N2, 126.2, 3.37, 89.5, 0.04},
    {"C2H6", &C2H6, 305.4, 4.88, 148.0, 0.098},
    {"H2S", &H2S, 373.2, 8.94, 98.5, 0.1},
    {"NH3", &NH3, 405.6, 11.28, 72.5, 0.25},
    {"H2", &H2, 33.2, 1.3, 65.0, -0.22},
    {"O2", &O2, 154.6, 5.05, 73.4, 0.021},
    {"CO", &CO, 132.9, 3.5, 93.1, 0.049},
    {"Ar", &Ar, 150.8, 4.87, 74.9, -0.004},
    {"He", &He, 5.19, 0.227, 57.3, -0.387},
    {"Propane", &Propane, 369.8, 4.24, 203.0, 0.152},
    {"Butane", &Butane, 425.2, 3.8, 225.0, 0.193},
    {"Pentane", &Pentane, 469.6, 3.37, 304.0, 0.251},
    {"Hexane", &Hexane, 507.4, 2.97, 370.0, 0.296},
    {"Heptane", &Heptane, 540.2, 2.74, 432.0, 0.351},
    {"Octane", &Octane, 568.8, 2.48, 492.0, 0.394},
    {"Nonane", &Nonane, 594.6, 2.28, 548.0, 0.444},
    {"Decane", &Decane, 617.6, 2.08, 603.0, 0.49},
    {"isoButane", &isoButane, 408.1, 3.65, 263.0, 0.176},
    {"isoPentane", &isoPentane, 460.4, 3.38, 306.0, 0.227},
    {"neoPentane", &neoPentane, 433.8, 3.2, 303.0, 0.197},
    {"Ethene", &Ethene, 282.4, 5.04, 129.0, 0.085},
    {"Propene", &Propene, 365.0, 4.62, 181.0, 0.148},
    {"Butene_1", &Butene_1, 419.6, 4.02, 240.0, 0.187},
    {"Pentene_1", &Pentene_1, 464.7, 4.0, 300.0, 0.245},
    {"Hexene_1", &Hexene_1, 504.0, 3.13, 350.0, 0.285},
    {"Heptene_1", &Heptene_1, 537.2, 2.8, 440.0, 0.358},
    {"Octene_1", &Octene_1, 566.6, 2.59, 464.0, 0.386},
    {"Nonene_1", &Nonene_1, 592.0, 2.31, 580.0, 0.43},
    {"Decene_1", &Decene_1, 615.0, 2.18, 650.0, 0.491},
    {"Ethyne", &Ethyne, 308.3, 6.14, 113.0, 0.184},
    {"Propyne", &Propyne, 402.4, 5.55, 164.0, 0.218},
    {"Butyne_1", &Butyne_1, 463.7, 4.65, 220.0, 0.05},
    {"Pentyne_1", &Pentyne_1, 493.4, 4.0, 278.0, 0.164},
    {"cycloPropane", &cycloPropane, 397.8, 5.49, 170.0, 0.264},
    {"cycloButane", &cycloButane, 459.9, 4.98, 210.0, 0.209},
    {"cycloPentane", &cycloPentane, 511.6, 4.45, 260.0, 0.192},
    {"cycloHexane", &cycloHexane, 553.4, 4.07, 308.0, 0.213},
    {"cycloHeptane", &cycloHeptane, 589.0, 3.67, 390.0, 0.336},
    {"Benzene", &Benzene, 562.1, 4.89, 259.0, 0.212},
};

// The same records as kRows, in the same order, walked without expected values by the zero check
// and the range check.
Gas* const kAllGases[] = {
    &H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO, &Ar, &He,
    &Propane, &Butane, &Pentane, &Hexane, &Heptane, &Octane, &Nonane, &Decane,
    &isoButane, &isoPentane, &neoPentane,
    &Ethene, &Propene, &Butene_1, &Pentene_1, &Hexene_1, &Heptene_1,
    &Octene_1, &Nonene_1, &Decene_1,
    &Ethyne, &Propyne, &Butyne_1, &Pentyne_1,
    &cycloPropane, &cycloButane, &cycloPentane, &cycloHexane, &cycloHeptane,
    &Benzene,
};

// The records hold zero critical constants until a writer runs. Defined
// first, so that it also holds when the whole program runs in one process.
TEST(ReidConstantsStart, RecordsHoldZerosBeforeTheFirstCall)
{
    // Exact zeros rather than near zeros, since any earlier writer in this process would leave
    // nonzero values here.
    for (Gas* g : kAllGases) {
        EXPECT_EQ(g->Tcrit, 0.0);
        EXPECT_EQ(g->Pcrit, 0.0);
        EXPECT_EQ(g->Vcrit, 0.0);
        EXPECT_EQ(g->Acentric, 0.0);
    }
}

TEST(ReidConstants, StoresTheTableIntoTheRecords)
{
    Reid_Constants();
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.gas->Tcrit, r.Tc);
        EXPECT_EQ(r.gas->Pcrit, r.Pc);
        EXPECT_EQ(r.gas->Vcrit, r.Vc);
        EXPECT_EQ(r.gas->Acentric, r.omega);
    }
}

TEST(ReidConstants, FillsEveryRecordWithPlausibleValues)
{
    // Bounds wide enough for every row: Tc runs from He's 5.19 to H2O's 647.3, Pc from 0.227 to
    // 22.05, Vc from 56.0 to Decene_1's 650.0, and omega from -0.387 to 0.491.
    Reid_Constants();
    for (Gas* g : kAllGases) {
        EXPECT_GT(g->Tcrit, 5.0);
        EXPECT_LT(g->Tcrit, 650.0);
        EXPECT_GT(g->Pcrit, 0.2);
        EXPECT_LT(g->Pcrit, 23.0);
        EXPECT_GT(g->Vcrit, 50.0);
        EXPECT_LT(g->Vcrit, 700.0);
        EXPECT_GT(g->Acentric, -0.4);
        EXPECT_LT(g->Acentric, 0.5);
    }
}

TEST(ReidConstants, TouchesNoOtherField)
{
    // Each field gets a value the table never holds, so an overwrite would show; Ptrip is never
    // set here and is expected to stay 0.
    const double mw = CO2.Mole_Weight;
    CO2.Ttrip = 216.0;
    CO2.Coefficient[1] = 0.75;
    CO2.Fugacity[2] = 3.5;
    CO2.Molefraction[4] = 0.25;
    Reid_Constants();
    EXPECT_EQ(CO2.Mole_Weight, mw);
    EXPECT_EQ(CO2.Ttrip, 216.0);
    EXPECT_EQ(CO2.Ptrip, 0.0);
    EXPECT_EQ(CO2.Coefficient[1], 0.75);
    EXPECT_EQ(CO2.Fugacity[2], 3.5);
    EXPECT_EQ(CO2.Molefraction[4], 0.25);
    // Puts the set fields back to zero so that later tests on the shared CO2 record do not see
    // them.
    CO2.Ttrip = 0.0;
    CO2.Coefficient[1] = 0.0;
    CO2.Fugacity[2] = 0.0;
    CO2.Molefraction[4] = 0.0;
}

// The last writer decides which constants are in force.
TEST(ReidConstants, AlternatesWithTheSaturationCurvesConstants)
{
    // H2O_Psat stores its own Tcrit and Pcrit of 647.096 and 22.064; Reid_Constants run after it
    // brings back the table's 647.3 and 22.05.
    H2O_Psat(373.15);
    Reid_Constants();
    EXPECT_EQ(H2O.Tcrit, 647.3);
    EXPECT_EQ(H2O.Pcrit, 22.05);

    Reid_Constants();
    // In the reverse order the curve wins for Tcrit and Pcrit, while Vcrit and Acentric keep the
    // table's 56.0 and 0.344.
    H2O_Psat(373.15);
    EXPECT_EQ(H2O.Tcrit, 647.096);
    EXPECT_EQ(H2O.Pcrit, 22.064);
    EXPECT_EQ(H2O.Vcrit, 56.0);
    EXPECT_EQ(H2O.Acentric, 0.344);

    Reid_Constants();
    // CO_Psat replaces the table's Tcrit of 132.9 with 132.85, but its Pcrit equals the table's
    // 3.5.
    CO_Psat(100.0);
    EXPECT_EQ(CO.Tcrit, 132.85);
    EXPECT_EQ(CO.Pcrit, 3.5);

    Reid_Constants();
    // After H2_Psat, H2 still holds the table's Tcrit and Pcrit values.
    H2_Psat(20.0);
    EXPECT_EQ(H2.Tcrit, 33.2);
    EXPECT_EQ(H2.Pcrit, 1.3);
}

}  // namespace
