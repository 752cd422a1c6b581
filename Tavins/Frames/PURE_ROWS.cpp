// The rows of the nine pure-fluid programs: texts, menu, root-search
// constants, flags and range, one aggregate per program.

#include "Tavins/Frames/PURE.h"

#include <cstddef>
#include <vector>

#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"

namespace Pure {
namespace {


// Property items of the Helmholtz programs; Didad18 and Didad29 print item 10
// without its closing parenthesis.
const std::vector<const char*> kHelmholtzItems = {
    "\t(7)  Helmholtz energy", "\t(8)  Entropy", "\t(9)  Internal Energy",
    "\t(10) Enthalpy", "\t(11) Gibbs Energy", "\t(12) Heat Capacity (at constant volume)",
    "\t(13) Heat Capacity (at constant pressure)", "\t(14) Speed of Sound",
    "\t(15) Joule-Thomson coefficient"};
// Builds a property menu from a base list taken by value, so the shared list is left unchanged. It
// keeps the first `count` entries, sets entry 3 and appends `extra` when one is given. `count`
// must exceed 3, or items[3] lies outside the vector; a count above the list's size pads it with
// null pointers. Example: Didad20 passes the nine Helmholtz items, count 9, the list's own entry 3
// and a viscosity line, giving ten entries numbered 7 to 16, which its lastProperty 16 and exit
// item 17 follow.
std::vector<const char*> Items(std::vector<const char*> items, std::size_t count,
                               const char* item10, const char* extra = nullptr)
{
    items.resize(count);
    // Index 3 is the item numbered 10 because each list here begins at item 7. Passing
    // kHelmholtzItems[3] keeps the ordinary text unchanged.
    items[3] = item10;
    // The extra item is appended after the truncation, so it follows the last kept entry. Its
    // printed number is part of its text and must agree with the row's lastProperty and exitItem.
    if (extra) items.push_back(extra);
    return items;
}
const char* const kOpenEnthalpy = "\t(10  Enthalpy";
// Six items numbered 7 to 12, used unchanged by the three Angus rows. Each of those rows sets
// firstProperty 7, lastProperty 12 and exit item 13 to match.
const std::vector<const char*> kAngusItems = {
    "\t(7)  Entropy", "\t(8)  Internal Energy", "\t(9)  Enthalpy",
    "\t(10) Heat Capacity (at constant volume)", "\t(11) Heat Capacity (at constant pressure)",
    "\t(12) Speed of Sound"};
// Shared menu line that only the Didad22 and Didad25 rows set as item4.
const char* const kFugacityPT = "\t(4)  Fugacity (+ coefficients) at selected P-T conditions";

// Stable-root searches whose starts scale with the critical volume `limit`:
// from gasStart[0] limit (gas) and 0.5 limit (liquid), restarting after an
// out-of-range root gasOutStep k lower and k higher.
const Row kDidad18 = {
    .name = "Didad18", .gasCode = 1, .EoS = 56,
    .programLine = "Program DIDAD18, version 06/02",
    .reference = "\tSpan R, Wagner W (1996) J.Phys.Chem.Ref.Data, 25:1509-1596.",
    .range = {"\tTemperature: -56.6 to 827 \xB0" "C", "\tMaximum pressure: 800 MPa"},
    .fluid = "Calculation of properties of pure CO2",
    .propertyItems = Items(kHelmholtzItems, 9, kOpenEnthalpy),
    .exitItem = "\t(16) Exit", .firstProperty = 7, .lastProperty = 15,
    .standardStateItems = kEnergyItems,
    .fugacityLabel = "f(CO2) = ",
    .search = {.limitValue = 0.00213857998289136, .limitScalesWithMass = true, .gasStart = {2.0, 0.0},
                .liquidStart = {0.5, 0.0}, .gasOutStep = 6.0, .liquidOutStep = 1.0, .attempts = 30},
    .caloric = &Caloric_Didad18,
    .validity = {-56.6, 827.0, 800.0}, .tripleKnown = true, .tripleC = -56.6, .checked = true,
    .branches = {.criticalT = 304.1282, .criticalV = 94.119, .tripleT = 216.592, .tripleLiquid = 37.343, .loopless = true},
};

// Designated fields must appear in the order Row declares them, and a field left out takes its
// default. This row uses the nine Helmholtz items unchanged, numbered 7 to 15, and is the only row
// here that sets .retry and .fractionPrompt. Its gas search starts at 10 times the scaled limit
// rather than Didad18's 2, with 31 attempts.
const Row kDidad19 = {
    .name = "Didad19", .gasCode = 2, .EoS = 53,
    .programLine = "Program DIDAD19, version 06/02", .blankAfterProgramLine = true,
    .reference = "\tSetzmann U, Wagner W (1991) J.Phys.Chem.Ref.Data, 20:1061-1155.",
    .range = {"\tTemperature: -182.5 to 351.9 \xB0" "C", "\tMaximum pressure: 1000 MPa"},
    .fluid = "Calculation of properties of pure CH4",
    .propertyItems = kHelmholtzItems,
    .exitItem = "\t(16) Exit", .firstProperty = 7, .lastProperty = 15,
    .retry = "Please answer with 'y' or 'n'",
    .fractionPrompt = "First volume fraction estimation of vapour (default=0.5) : ",
    .standardStateItems = kEnergyItems,
    .fugacityLabel = "f(CH4) = ",
    .search = {.limitValue = 1.0 / 162.66, .limitScalesWithMass = true, .gasStart = {10.0, 0.0},
                .liquidStart = {0.5, 0.0}, .gasOutStep = 10.0, .liquidOutStep = 1.0, .attempts = 31},
    .caloric = &Caloric_Didad19,
    .validity = {-182.5, 351.9, 1000.0}, .tripleKnown = true, .tripleC = -182.5, .checked = true,
    .branches = {.criticalT = 190.564, .criticalV = 98.629, .tripleT = 90.6941, .tripleLiquid = 35.559, .loopless = true},
};

// Its limitValue is the critical volume given in .branches (145.56), written to more digits, and
// it does not scale with mass. The added viscosity item moves the exit to 17.
const Row kDidad20 = {
    .name = "Didad20", .gasCode = 4, .EoS = 22,
    .programLine = "Program DIDAD20, version 06/02", .blankAfterProgramLine = true,
    .reference = "\tFriend DG, Ingham H, Ely JF (1991) J.Phys.Chem.Ref.Data, 20:275-347.",
    .range = {"\tTemperature: -183.5 to 351.9 \xB0" "C", "\tMaximum pressure: 70 MPa"},
    .fluid = "Calculation of properties of pure C2H6",
    .propertyItems = Items(kHelmholtzItems, 9, kHelmholtzItems[3], "\t(16) Viscosity"),
    .exitItem = "\t(17) Exit", .firstProperty = 7, .lastProperty = 16,
    .standardStateItems = kEnergyItems,
    .fugacityLabel = "f(C2H6) = ",
    .search = {.limitValue = 145.5604075691412, .gasStart = {10.0, 0.0}, .liquidStart = {0.5, 0.0},
                .gasOutStep = 10.0, .liquidOutStep = 1.0, .attempts = 31},
    .caloric = &Caloric_Didad20,
    .validity = {-183.5, 351.9, 70.0}, .tripleKnown = true, .tripleC = -182.8, .checked = true,
    .branches = {.criticalT = 305.33, .criticalV = 145.56, .tripleT = 90.352, .tripleLiquid = 46.13, .loopless = true},
};

// standardStateItems adds bit 8 to the kEnergyItems mask. This row alone also sets a
// standardStatePrompt and a lastWarning. Its limitValue rounds to the criticalV of 89.47.
const Row kDidad22 = {
    .name = "Didad22", .gasCode = 3, .EoS = 33,
    .programLine = "Program DIDAD22, version 06/02", .blankAfterProgramLine = true,
    .reference = "\tJacobsen RT, Steward RB, Jahangiri M (1986) J.Phys.Chem.Ref.Data,15:735",
    .range = {"\tTemperature: -210.0 to 1726.9 \xB0" "C", "\tMaximum pressure: 1000 MPa"},
    .fluid = "Calculation of properties of pure N2",
    .item4 = kFugacityPT,
    .propertyItems = kHelmholtzItems,
    .exitItem = "\t(16) Exit", .firstProperty = 7, .lastProperty = 15,
    .lastWarning = "and pressures lie within the limits of the immiscibility field.",
    .standardStateItems = kEnergyItems | (1u << 8),
    .standardStatePrompt = "Standard state conditions:\tT0 (\xB0" "C) = ",
    .fugacityLabel = "f(N2) = ",
    .search = {.limitValue = 89.46944618412812, .gasStart = {10.0, 0.0}, .liquidStart = {0.5, 0.0},
                .gasOutStep = 10.0, .liquidOutStep = 1.0, .attempts = 31},
    .caloric = &Caloric_Didad22,
    .validity = {-210.0, 1726.9, 1000.0}, .tripleKnown = true, .tripleC = -210.0, .checked = true,
    .branches = {.criticalT = 126.193, .criticalV = 89.47, .tripleT = 63.151, .tripleLiquid = 32.30, .loopless = true},
};

// The Angus programs and the water program ask for no standard state.
const Row kDidad21 = {
    .name = "Didad21", .gasCode = 2, .EoS = 3,
    .programLine = "Program DIDAD21, version 06/02", .blankAfterProgramLine = true,
    .reference = "\tAngus S, Armstrong B, de Reuck KM (1978) IUPAC, 5. CH4",
    .range = {"\tTemperature: -182.5 to 346.9 \xB0" "C", "\tMaximum pressure: 1000 MPa"},
    .fluid = "Calculation of properties of pure CH4",
    .propertyItems = kAngusItems,
    .exitItem = "\t(13) Exit", .firstProperty = 7, .lastProperty = 12,
    .homogenisation = HomogenisationMode::AsTyped,
    .fugacityLabel = "f(CH4) = ",
    .search = {.limitValue = 98.91686037885157, .gasStart = {2.0, 0.0}, .liquidStart = {0.5, 0.0},
                .gasOutStep = 6.0, .liquidOutStep = 1.0, .midAtLimit = true, .attempts = 30},
    .angus = &Angus_Didad21,
    .validity = {-182.5, 346.9, 1000.0}, .tripleKnown = true, .tripleC = -182.5, .checked = true,
    .branches = {.criticalT = 190.555, .criticalV = 98.92, .tripleT = 90.68, .tripleLiquid = 35.56, .loopless = true},
};

// Same Angus menu and counts as Didad21, plus the P-T fugacity item. additiveUnstable is set in
// this row only, and its root search stops after 20 attempts instead of 30.
const Row kDidad25 = {
    .name = "Didad25", .gasCode = 3, .EoS = 4,
    .programLine = "Program DIDAD25, version 05/02", .blankAfterProgramLine = true,
    .reference = "\tAngus S, de Reuck KM, Armstrong B (1979) IUPAC, 6. N2",
    .range = {"\tTemperature: -210.0 to 826.9 \xB0" "C", "\tMaximum pressure: 1000 MPa"},
    .fluid = "Program 25 calculates properties of pure N2",
    .item4 = kFugacityPT,
    .propertyItems = kAngusItems,
    .exitItem = "\t(13) Exit", .firstProperty = 7, .lastProperty = 12,
    .homogenisation = HomogenisationMode::AsTyped,
    .fugacityLabel = "f(N2) = ",
    .search = {.limitValue = 89.20606601248885, .gasStart = {2.0, 0.0}, .liquidStart = {0.5, 0.0},
                .gasOutStep = 6.0, .liquidOutStep = 1.0, .additiveUnstable = true, .attempts = 20},
    .angus = &Angus_Didad25,
    .validity = {-210.0, 826.9, 1000.0}, .tripleKnown = true, .tripleC = -210.0, .checked = true,
    .branches = {.criticalT = 126.2, .criticalV = 89.21, .tripleT = 63.15, .tripleLiquid = 32.30, .loopless = true},
};

// The only row with a three-line range, a menuNote and polarCoordinates set. Its .branches leaves
// loopless out, unlike every other row here, so it takes Row's default. As in Dazaz14,
// ruleBeforeHeading is false.
const Row kDidad17 = {
    .name = "Didad17", .gasCode = 1, .EoS = 2,
    .programLine = "Program DIDAD17, version 06/02",
    .reference = "\tAngus S, Armstrong B. de Reuck KM (1976) IUPAC, 3. CO2",
    .range = {"\t  Temperature: -56.6 to +827 \xB0" "C", "\t  Maximum pressure: 100 MPa",
              "\t  The equation of Schofield (1969) is used for the critical region"},
    .fluid = "Calculation of properties of pure CO2",
    .menuNote = "(numbers 7 to 12 do not included a near critical correction)",
    .propertyItems = kAngusItems,
    .exitItem = "\t(13) Exit", .firstProperty = 7, .lastProperty = 12,
    .polarCoordinates = true,
    .ruleBeforeHeading = false,
    .fugacityLabel = "f(CO2) = ",
    .search = {.limitValue = 94.42870633, .gasStart = {2.0, 0.0}, .liquidStart = {0.5, 0.0},
                .gasOutStep = 6.0, .liquidOutStep = 1.0, .attempts = 30},
    .angus = &Angus_Didad17,
    .validity = {-56.6, 827.0, 100.0}, .tripleKnown = true, .tripleC = -56.6, .checked = true,
    .branches = {.criticalT = 304.21, .criticalV = 94.43, .tripleT = 216.59, .tripleLiquid = 37.34},
};

// Leaves limitValue unset and gives zero as the first element of gasStart and liquidStart, relying
// on the fixed volumes in the second element instead. It sets neither .caloric nor .angus. Its
// menu lists items 7 to 20, while firstProperty 8 and lastProperty 19 bound a narrower span; exit
// is item 21.
const Row kDazaz14 = {
    .name = "Dazaz14", .gasCode = 0, .EoS = 26,
    .programLine = "Program DAZAZ14, version 06/02",
    .reference = "\tHaar L, Gallagher JS, Kell GS (1984) NBS/NRC Steam Tables.",
    .range = {"\t  Temperature: 0 - 1000 \xB0" "C (extended to 260 - 2500 K)",
              "\t  Maximum pressure: 1500 MPa (extended to 3000 MPa)"},
    .fluid = "Calculations of properties of pure H2O",
    .propertyItems = {"\t(7)  Coefficient of thermal expansion", "\t(8)  Helmholtz energy",
                      "\t(9)  Entropy", "\t(10) Internal Energy", "\t(11) Enthalpy",
                      "\t(12) Gibbs Energy", "\t(13) VdP at selected temperature",
                      "\t(14) Heat Capacity (at constant volume)",
                      "\t(15) Heat Capacity (at constant pressure)", "\t(16) Speed of Sound",
                      "\t(17) Joule-Thomson coefficient", "\t(18) Viscosity",
                      "\t(19) Static relative Dielectric constant", "\t(20) Surface Tension"},
    .exitItem = "\t(21) Exit", .firstProperty = 8, .lastProperty = 19,
    .ruleBeforeHeading = false,
    .fugacityLabel = "f(H2O) = ",
    // Starts at fixed volumes: 800 cm3/mol (gas) and 14 cm3/mol (liquid),
    // restarts 15 k lower and 0.2 k higher.
    .search = {.gasStart = {0.0, 800.0}, .liquidStart = {0.0, 14.0}, .gasOutStep = 15.0,
               .liquidOutStep = 0.2, .attempts = 55},
    .validity = {0.0, 1000.0, 1500.0}, .tripleKnown = true, .tripleC = 0.01, .checked = true,
    .branches = {.criticalT = 647.128, .criticalV = 55.95, .tripleT = 273.16, .tripleLiquid = 18.02, .loopless = true},
};

// Keeps seven Helmholtz items, numbered 7 to 13, with the kOpenEnthalpy text for item 10, matching
// lastProperty 13 and exit item 14. Its limitValue equals its criticalV of 72.5. It alone sets
// firstT, pointLines and firstFloor, and like Dazaz14 it sets neither .caloric nor .angus.
const Row kDidad29 = {
    .name = "Didad29", .gasCode = 6, .EoS = 25,
    .programLine = "Program DIDAD29, version 11/02",
    .reference = "\tHaar L, Gallaher JS (1978) J.Phys.Chem.Ref.Data, 7:635-792.",
    .range = {"\tTemperature: -77 to 487 \xB0" "C", "\tMaximum pressure: 500 MPa"},
    .fluid = "Calculation of properties of pure NH3",
    .propertyItems = Items(kHelmholtzItems, 7, kOpenEnthalpy),
    .exitItem = "\t(14) Exit", .firstProperty = 7, .lastProperty = 13,
    .firstT = 500.0,
    .pointLines = {"\tCritical point NH3 = 132.45 \xB0" "C, 11.28 MPa.",
                   "\tTriple point NH3 = -77.75 \xB0" "C, 0.00612 MPa."},
    .standardStateItems = kEnergyItems,
    .fugacityLabel = "f(NH3) = ",
    .search = {.limitValue = 72.5, .gasStart = {2.0, 0.0}, .liquidStart = {0.5, 0.0}, .gasOutStep = 6.0,
                .liquidOutStep = 1.0, .attempts = 30, .firstFloor = 15.0},
    .validity = {-77.0, 487.0, 500.0}, .tripleKnown = true, .tripleC = -77.75, .checked = true,
    .branches = {.criticalT = 406.805, .criticalV = 72.5, .tripleT = 195.49, .tripleLiquid = 23.22, .loopless = true},
};

}  // namespace

// Maps each of the nine Ids to the row of the same name. The rows are namespace-scope objects with
// static storage, so the returned reference stays valid for the whole run.
const Row& Row_Of(Id id)
{
    switch (id) {
    case Didad18: return kDidad18;
    case Didad19: return kDidad19;
    case Didad20: return kDidad20;
    case Didad22: return kDidad22;
    case Didad21: return kDidad21;
    case Didad25: return kDidad25;
    case Didad17: return kDidad17;
    case Dazaz14: return kDazaz14;
    case Didad29: return kDidad29;
    }
    // Reached only for a value outside the nine listed enumerators, such as an integer cast to Id.
    // It then returns the Didad18 row rather than leaving the function without a value.
    return kDidad18;
}

}  // namespace Pure
