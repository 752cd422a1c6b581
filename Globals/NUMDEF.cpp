// Substance records and tables, built at compile time so that they are
// complete before any start-up code of any module runs (constant
// initialisation: no dependence on the order in which modules initialise).
// The element records come first; the molar masses of the gases and salts
// are summed from their weights, and the ion charges from their oxidation
// states, in the order the formulas list them.

#include "Globals/NUMDEF.h"

#include <stdexcept>
#include <string>

namespace {

// The number of per-phase slots in every Gas, Salt and Ion array (Molefraction, Fugacity,
// Coefficient, Activity). Valid_Slot bounds every setter's slot index by it, so it must change
// together with those array sizes.
constexpr int kSlots = 10;

// A gas record at its start state: molar mass set, fraction slots 0, 1 and 3
// at 1, every other field 0.
constexpr Gas Make_Gas(double moleWeight)
{
    // The empty braces zero every field and every array slot first. That is what gives the rest of
    // the record its start value of 0 before the slots below are set to 1.
    Gas g{};
    g.Mole_Weight = moleWeight;
    g.Molefraction[0] = 1.0;
    g.Molefraction[1] = 1.0;
    // Slot 2 already holds 0 from the braces, so this store leaves the record as it was. A gas
    // starts with 0 in its liquid slot, while salts and ions start with 1 in slots 0 to 2.
    g.Molefraction[2] = 0.0;
    g.Molefraction[3] = 1.0;
    return g;
}

// A salt record at its start state: molar mass set, fraction slots 0 to 2 at
// 1, every other field 0.
constexpr Salt Make_Salt(double moleWeight)
{
    // Molality and Weight stay at 0 from the braces, like every Fugacity and Coefficient slot,
    // until the models fill them.
    Salt s{};
    s.Mole_Weight = moleWeight;
    s.Molefraction[0] = 1.0;
    s.Molefraction[1] = 1.0;
    s.Molefraction[2] = 1.0;
    return s;
}

// An ion record at its start state. The sum of oxidation states may carry
// multiples formed in floating point; it is truncated toward zero.
constexpr Ion Make_Ion(double charge)
{
    Ion i{};
    // Every sum passed below is built from small integers and integer multiples, which a double
    // holds exactly, so the truncation yields the exact charge. For example, iSO4 passes 4.0 × -2
    // + 6 = -2.0 and stores -2.
    i.Charge = static_cast<int>(charge);
    i.Molefraction[0] = 1.0;
    i.Molefraction[1] = 1.0;
    i.Molefraction[2] = 1.0;
    return i;
}

} // namespace

// ---------------------------------------------------------------- elements
// Atomic number, atomic weight (g/mol), oxidation states.
constexpr Element Hydrogen(1, 1.00794, 1, -1, 0);
// The noble gases carry 0 in all three positions. Since 0 also marks an empty position, a record
// cannot tell a real state of 0 from "none".
constexpr Element Helium(2, 4.0020602, 0, 0, 0);
constexpr Element Lithium(3, 6.941, 1, 0, 0);
constexpr Element Beryllium(4, 9.012182, 2, 0, 0);
constexpr Element Boron(5, 10.811, 3, 0, 0);
// Carbon's second position, 4, is the state that the iHCO3 and iCO3 charges read, so reordering
// these three states changes those charges.
constexpr Element Carbon(6, 12.011, 2, 4, -4);
constexpr Element Nitrogen(7, 14.00674, 1, 2, 3);
// Oxygen's single state, -2 in the first position, enters every oxyanion charge below, multiplied
// by the number of oxygens.
constexpr Element Oxygen(8, 15.9994, -2, 0, 0);
constexpr Element Fluorine(9, 18.9984032, -1, 0, 0);
constexpr Element Neon(10, 20.1797, 0, 0, 0);
constexpr Element Sodium(11, 22.989768, 1, 0, 0);
constexpr Element Magnesium(12, 24.305, 2, 0, 0);
constexpr Element Aluminium(13, 26.981539, 3, 0, 0);
constexpr Element Silicon(14, 28.0855, -4, 2, 4);
constexpr Element Phosphorus(15, 30.97362, -3, 3, 5);
// Sulphur's third position, 6, is the state that the iHSO4 and iSO4 charges read.
constexpr Element Sulphur(16, 32.066, -2, 4, 6);
constexpr Element Chlorine(17, 35.4527, -1, 1, 5);
constexpr Element Argon(18, 39.948, 0, 0, 0);
constexpr Element Potasium(19, 39.09873, 1, 0, 0);
constexpr Element Calcium(20, 40.078, 2, 0, 0);
constexpr Element Scandium(21, 44.95591, 3, 0, 0);
constexpr Element Titanium(22, 47.867, 2, 3, 4);
constexpr Element Vanadium(23, 50.9415, 2, 3, 4);
constexpr Element Chromium(24, 51.9961, 2, 3, 6);
constexpr Element Manganese(25, 54.93085, 2, 3, 4);
constexpr Element Iron(26, 55.845, 2, 3, 0);
constexpr Element Cobalt(27, 58.9332, 2, 3, 0);
constexpr Element Nickel(28, 58.6934, 2, 3, 0);
constexpr Element Copper(29, 63.546, 1, 2, 0);
constexpr Element Zinc(30, 65.39, 2, 0, 0);
constexpr Element Gallium(31, 69.723, 3, 0, 0);
constexpr Element Germanium(32, 72.61, 2, 4, 0);
constexpr Element Arsenic(33, 74.92159, -3, 3, 5);
constexpr Element Selenium(34, 78.96, -2, 4, 6);
constexpr Element Bromine(35, 79.904, -1, 1, 5);
constexpr Element Krypton(36, 83.8, 0, 0, 0);
constexpr Element Rubidium(37, 85.4678, 1, 0, 0);
constexpr Element Strontium(38, 87.62, 2, 0, 0);
constexpr Element Yttrium(39, 88.90585, 3, 0, 0);
constexpr Element Zirconium(40, 91.224, 4, 0, 0);
constexpr Element Niobium(41, 92.90638, 3, 5, 0);
constexpr Element Molybdenum(42, 95.94, 6, 0, 0);
constexpr Element Technetium(43, 98.0, 4, 6, 7);
constexpr Element Ruthenium(44, 101.07, 3, 0, 0);
constexpr Element Rhodium(45, 102.9055, 3, 0, 0);
constexpr Element Palladium(46, 106.42, 2, 4, 0);
constexpr Element Silver(47, 107.8682, 1, 0, 0);
constexpr Element Cadmium(48, 112.411, 2, 0, 0);
constexpr Element Indium(49, 114.818, 3, 0, 0);
constexpr Element Tin(50, 118.71, 2, 4, 0);
constexpr Element Antimony(51, 121.76, -3, 3, 5);
constexpr Element Tellurium(52, 127.6, -2, 4, 6);
constexpr Element Iodine(53, 126.90447, -1, 1, 5);
constexpr Element Xenon(54, 131.29, 0, 0, 0);
constexpr Element Cesium(55, 132.90543, 1, 0, 0);
constexpr Element Barium(56, 137.327, 2, 0, 0);
constexpr Element Lanthanum(57, 138.9055, 3, 0, 0);
constexpr Element Cerium(58, 140.115, 3, 4, 0);
constexpr Element Praseodymium(59, 140.90765, 3, 0, 0);
constexpr Element Neodymium(60, 144.24, 3, 0, 0);
constexpr Element Promethium(61, 145.0, 3, 0, 0);
constexpr Element Samarium(62, 150.36, 2, 3, 0);
constexpr Element Europium(63, 151.965, 2, 3, 0);
constexpr Element Gadolinium(64, 157.25, 3, 0, 0);
constexpr Element Terbium(65, 158.92534, 3, 0, 0);
constexpr Element Dysprosium(66, 162.5, 3, 0, 0);
constexpr Element Holmium(67, 164.93032, 3, 0, 0);
constexpr Element Erbium(68, 167.26, 3, 0, 0);
constexpr Element Thulium(69, 168.93421, 3, 0, 0);
constexpr Element Ytterbium(70, 173.04, 2, 3, 0);
constexpr Element Lutetium(71, 174.967, 3, 0, 0);
constexpr Element Hafnium(72, 178.49, 4, 0, 0);
constexpr Element Tantalum(73, 180.9479, 5, 0, 0);
constexpr Element Tungsten(74, 183.84, 6, 0, 0);
constexpr Element Rhenium(75, 186.207, 4, 6, 7);
constexpr Element Osmium(76, 190.23, 3, 4, 0);
constexpr Element Iridium(77, 192.217, 3, 4, 0);
constexpr Element Platinum(78, 195.08, 2, 4, 0);
constexpr Element Gold(79, 196.96654, 1, 3, 0);
constexpr Element Mercury(80, 200.59, 1, 2, 0);
constexpr Element Thallium(81, 204.3833, 1, 3, 0);
constexpr Element Lead(82, 207.2, 2, 4, 0);
constexpr Element Bismuth(83, 208.98037, 3, 5, 0);
constexpr Element Polonium(84, 209.0, 2, 4, 0);
constexpr Element Astatine(85, 210.0, 0, 0, 0);
constexpr Element Radon(86, 222.0, 0, 0, 0);
constexpr Element Francium(87, 223.0, 1, 0, 0);
constexpr Element Radium(88, 226.025, 2, 0, 0);
constexpr Element Actinium(89, 227.028, 3, 0, 0);
constexpr Element Thorium(90, 232.0381, 4, 0, 0);
constexpr Element Protactinium(91, 231.03588, 5, 4, 0);
constexpr Element Uranium(92, 238.0289, 3, 4, 5);
constexpr Element Neptunium(93, 237.048, 3, 4, 5);
constexpr Element Plutonium(94, 244.0, 3, 4, 5);
constexpr Element Americium(95, 243.0, 3, 4, 5);
constexpr Element Curium(96, 247.0, 3, 0, 0);
constexpr Element Berkelium(97, 247.0, 3, 4, 0);
constexpr Element Californium(98, 251.0, 3, 0, 0);
constexpr Element Einsteinium(99, 252.0, 3, 0, 0);
constexpr Element Fermium(100, 257.0, 3, 0, 0);
constexpr Element Mendelevium(101, 258.0, 2, 3, 0);
constexpr Element Nobelium(102, 259.0, 2, 3, 0);
constexpr Element Lawrencium(103, 260.0, 3, 0, 0);
constexpr Element Unq(104, 261.0, 4, 0, 0);
constexpr Element Unp(105, 262.0, 0, 0, 0);
constexpr Element Unh(106, 263.0, 0, 0, 0);
constexpr Element Uns(107, 262.0, 0, 0, 0);
constexpr Element Uno(108, 265.0, 0, 0, 0);
constexpr Element Une(109, 366.0, 0, 0, 0);
constexpr Element Uun(110, 269.0, 0, 0, 0);

// ---------------------------------------------------------------- gases
// In gas-code order; Ar and He take their element's weight unchanged.
Gas H2O = Make_Gas(2 * Hydrogen.Atomic_Weight + Oxygen.Atomic_Weight);
// Each molar mass is the plain sum of atomic weights times atom counts, formed once before
// start-up. H2O above comes to 2 × 1.00794 + 15.9994 = 18.01528 g/mol, the value
// Weight_From_Fractions divides by.
Gas CO2 = Make_Gas(2 * Oxygen.Atomic_Weight + Carbon.Atomic_Weight);
Gas CH4 = Make_Gas(4 * Hydrogen.Atomic_Weight + Carbon.Atomic_Weight);
Gas N2 = Make_Gas(2 * Nitrogen.Atomic_Weight);
Gas C2H6 = Make_Gas(6 * Hydrogen.Atomic_Weight + 2 * Carbon.Atomic_Weight);
Gas H2S = Make_Gas(2 * Hydrogen.Atomic_Weight + Sulphur.Atomic_Weight);
Gas NH3 = Make_Gas(3 * Hydrogen.Atomic_Weight + Nitrogen.Atomic_Weight);
Gas H2 = Make_Gas(2 * Hydrogen.Atomic_Weight);
Gas O2 = Make_Gas(2 * Oxygen.Atomic_Weight);
Gas CO = Make_Gas(Carbon.Atomic_Weight + Oxygen.Atomic_Weight);
Gas Ar = Make_Gas(Argon.Atomic_Weight);
Gas He = Make_Gas(Helium.Atomic_Weight);
Gas Propane = Make_Gas(8 * Hydrogen.Atomic_Weight + 3 * Carbon.Atomic_Weight);
Gas Butane = Make_Gas(10 * Hydrogen.Atomic_Weight + 4 * Carbon.Atomic_Weight);
Gas Pentane = Make_Gas(12 * Hydrogen.Atomic_Weight + 5 * Carbon.Atomic_Weight);
Gas Hexane = Make_Gas(14 * Hydrogen.Atomic_Weight + 6 * Carbon.Atomic_Weight);
Gas Heptane = Make_Gas(16 * Hydrogen.Atomic_Weight + 7 * Carbon.Atomic_Weight);
Gas Octane = Make_Gas(18 * Hydrogen.Atomic_Weight + 8 * Carbon.Atomic_Weight);
Gas Nonane = Make_Gas(20 * Hydrogen.Atomic_Weight + 9 * Carbon.Atomic_Weight);
Gas Decane = Make_Gas(22 * Hydrogen.Atomic_Weight + 10 * Carbon.Atomic_Weight);
// Only atom counts enter, so isomers get identical molar masses: isoButane equals Butane, and
// isoPentane and neoPentane equal Pentane.
Gas isoButane = Make_Gas(10 * Hydrogen.Atomic_Weight + 4 * Carbon.Atomic_Weight);
Gas isoPentane = Make_Gas(12 * Hydrogen.Atomic_Weight + 5 * Carbon.Atomic_Weight);
Gas neoPentane = Make_Gas(12 * Hydrogen.Atomic_Weight + 5 * Carbon.Atomic_Weight);
Gas Ethene = Make_Gas(4 * Hydrogen.Atomic_Weight + 2 * Carbon.Atomic_Weight);
Gas Propene = Make_Gas(6 * Hydrogen.Atomic_Weight + 3 * Carbon.Atomic_Weight);
Gas Butene_1 = Make_Gas(8 * Hydrogen.Atomic_Weight + 4 * Carbon.Atomic_Weight);
Gas Pentene_1 = Make_Gas(10 * Hydrogen.Atomic_Weight + 5 * Carbon.Atomic_Weight);
Gas Hexene_1 = Make_Gas(12 * Hydrogen.Atomic_Weight + 6 * Carbon.Atomic_Weight);
Gas Heptene_1 = Make_Gas(14 * Hydrogen.Atomic_Weight + 7 * Carbon.Atomic_Weight);
Gas Octene_1 = Make_Gas(16 * Hydrogen.Atomic_Weight + 8 * Carbon.Atomic_Weight);
Gas Nonene_1 = Make_Gas(18 * Hydrogen.Atomic_Weight + 9 * Carbon.Atomic_Weight);
Gas Decene_1 = Make_Gas(20 * Hydrogen.Atomic_Weight + 10 * Carbon.Atomic_Weight);
Gas Ethyne = Make_Gas(2 * Hydrogen.Atomic_Weight + 2 * Carbon.Atomic_Weight);
Gas Propyne = Make_Gas(4 * Hydrogen.Atomic_Weight + 3 * Carbon.Atomic_Weight);
Gas Butyne_1 = Make_Gas(6 * Hydrogen.Atomic_Weight + 4 * Carbon.Atomic_Weight);
Gas Pentyne_1 = Make_Gas(8 * Hydrogen.Atomic_Weight + 5 * Carbon.Atomic_Weight);
// Ring compounds share their mass with the alkene of the same carbon count; for example,
// cycloPropane equals Propene at 6 H and 3 C.
Gas cycloPropane = Make_Gas(6 * Hydrogen.Atomic_Weight + 3 * Carbon.Atomic_Weight);
Gas cycloButane = Make_Gas(8 * Hydrogen.Atomic_Weight + 4 * Carbon.Atomic_Weight);
Gas cycloPentane = Make_Gas(10 * Hydrogen.Atomic_Weight + 5 * Carbon.Atomic_Weight);
Gas cycloHexane = Make_Gas(12 * Hydrogen.Atomic_Weight + 6 * Carbon.Atomic_Weight);
Gas cycloHeptane = Make_Gas(14 * Hydrogen.Atomic_Weight + 7 * Carbon.Atomic_Weight);
Gas Benzene = Make_Gas(6 * Hydrogen.Atomic_Weight + 6 * Carbon.Atomic_Weight);

// ---------------------------------------------------------------- salts
// In salt-code order.
Salt NaCl = Make_Salt(Sodium.Atomic_Weight + Chlorine.Atomic_Weight);
// Salt masses sum one formula unit; KCl comes to 39.09873 + 35.4527 = 74.55143 g/mol.
Salt KCl = Make_Salt(Potasium.Atomic_Weight + Chlorine.Atomic_Weight);
Salt CaCl2 = Make_Salt(2 * Chlorine.Atomic_Weight + Calcium.Atomic_Weight);
Salt MgCl2 = Make_Salt(2 * Chlorine.Atomic_Weight + Magnesium.Atomic_Weight);
Salt FeCl2 = Make_Salt(2 * Chlorine.Atomic_Weight + Iron.Atomic_Weight);
Salt FeCl3 = Make_Salt(3 * Chlorine.Atomic_Weight + Iron.Atomic_Weight);
Salt LiCl = Make_Salt(Lithium.Atomic_Weight + Chlorine.Atomic_Weight);
Salt HCl = Make_Salt(Hydrogen.Atomic_Weight + Chlorine.Atomic_Weight);
Salt Na2SO4 = Make_Salt(2 * Sodium.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt K2SO4 = Make_Salt(2 * Potasium.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt CaSO4 = Make_Salt(Calcium.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt MgSO4 = Make_Salt(Magnesium.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt FeSO4 = Make_Salt(Iron.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt Li2SO4 = Make_Salt(2 * Lithium.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt H2SO4 = Make_Salt(2 * Hydrogen.Atomic_Weight + Sulphur.Atomic_Weight + 4 * Oxygen.Atomic_Weight);
Salt NaOH = Make_Salt(Sodium.Atomic_Weight + Oxygen.Atomic_Weight + Hydrogen.Atomic_Weight);
Salt KOH = Make_Salt(Potasium.Atomic_Weight + Oxygen.Atomic_Weight + Hydrogen.Atomic_Weight);
// The hydroxides are written by their atoms, for example Ca(OH)2 as 2 O, Ca and 2 H, which gives
// the same sum.
Salt CaO2H2 = Make_Salt(2 * Oxygen.Atomic_Weight + Calcium.Atomic_Weight + 2 * Hydrogen.Atomic_Weight);
Salt MgO2H2 = Make_Salt(2 * Oxygen.Atomic_Weight + Magnesium.Atomic_Weight + 2 * Hydrogen.Atomic_Weight);
Salt FeO2H2 = Make_Salt(2 * Oxygen.Atomic_Weight + Iron.Atomic_Weight + 2 * Hydrogen.Atomic_Weight);
Salt LiOH = Make_Salt(Lithium.Atomic_Weight + Oxygen.Atomic_Weight + Hydrogen.Atomic_Weight);
Salt NaHCO3 = Make_Salt(Sodium.Atomic_Weight + Hydrogen.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt KHCO3 = Make_Salt(Potasium.Atomic_Weight + Hydrogen.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt Na2CO3 = Make_Salt(2 * Sodium.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt K2CO3 = Make_Salt(2 * Potasium.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt CaCO3 = Make_Salt(Calcium.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt MgCO3 = Make_Salt(Magnesium.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt FeCO3 = Make_Salt(Iron.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);
Salt Li2CO3 = Make_Salt(2 * Lithium.Atomic_Weight + Carbon.Atomic_Weight + 3 * Oxygen.Atomic_Weight);

// ---------------------------------------------------------------- ions
Ion iNa = Make_Ion(Sodium.Oxidation_State1);
// Each cation's charge is its element's first oxidation state, so iFe is +2 from Iron's first
// position, iH is +1 and iCl is -1.
Ion iK = Make_Ion(Potasium.Oxidation_State1);
Ion iCa = Make_Ion(Calcium.Oxidation_State1);
Ion iMg = Make_Ion(Magnesium.Oxidation_State1);
Ion iFe = Make_Ion(Iron.Oxidation_State1);
Ion iLi = Make_Ion(Lithium.Oxidation_State1);
Ion iH = Make_Ion(Hydrogen.Oxidation_State1);
Ion iCl = Make_Ion(Chlorine.Oxidation_State1);
// HSO4 sums 1 + 6 + 4 × -2 = -1. The 4.0 makes the whole sum a double, which Make_Ion truncates
// back to an int.
Ion iHSO4 = Make_Ion(Hydrogen.Oxidation_State1 + Sulphur.Oxidation_State3 + 4.0 * Oxygen.Oxidation_State1);
Ion iSO4 = Make_Ion(4.0 * Oxygen.Oxidation_State1 + Sulphur.Oxidation_State3);
// OH sums -2 + 1 = -1, with Oxygen's first state read before Hydrogen's.
Ion iOH = Make_Ion(Oxygen.Oxidation_State1 + Hydrogen.Oxidation_State1);
// HCO3 sums 1 + 4 + 3 × -2 = -1, and CO3 on the next line sums 3 × -2 + 4 = -2; both use Carbon's
// second state.
Ion iHCO3 = Make_Ion(Hydrogen.Oxidation_State1 + Carbon.Oxidation_State2 + 3.0 * Oxygen.Oxidation_State1);
Ion iCO3 = Make_Ion(3.0 * Oxygen.Oxidation_State1 + Carbon.Oxidation_State2);

// ---------------------------------------------------------------- arrays
double empty[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
// These arrays are writable process-wide globals. A module that writes into one, empty or nul
// changes what every later reader receives, so code passing them as constant arguments depends on
// nothing storing into them.
double one[10] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
double Exp[13] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double Molar_Volume[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double Density[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double nul = 0.0;

// ---------------------------------------------------------------- gas codes
Gas* const Ten_Gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

namespace {

// Gas records by gas code: 0 to 9 the ten gases, 10 and 11 Ar and He, 100 to
// 129 at code - 100.
Gas* const kHydrocarbons[30] = {
    &Propane, &Butane, &Pentane, &Hexane, &Heptane, &Octane, &Nonane, &Decane,
    &isoButane, &isoPentane, &neoPentane,
    &Ethene, &Propene, &Butene_1, &Pentene_1, &Hexene_1, &Heptene_1, &Octene_1, &Nonene_1, &Decene_1,
    &Ethyne, &Propyne, &Butyne_1, &Pentyne_1,
    &cycloPropane, &cycloButane, &cycloPentane, &cycloHexane, &cycloHeptane,
    &Benzene};

// Salt records by salt code.
Salt* const kSalts[29] = {
    &NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2, &FeCl3, &LiCl, &HCl,
    &Na2SO4, &K2SO4, &CaSO4, &MgSO4, &FeSO4, &Li2SO4, &H2SO4,
    &NaOH, &KOH, &CaO2H2, &MgO2H2, &FeO2H2, &LiOH,
    &NaHCO3, &KHCO3, &Na2CO3, &K2CO3, &CaCO3, &MgCO3, &FeCO3, &Li2CO3};

// The gas with code `what`, or nullptr when the code selects none.
Gas* Gas_Record(int what)
{
    // Codes 0 to 9 go through Ten_Gases, so a gas code and the models' composition index stay the
    // same number. Negatives, 12 to 99 and anything from 130 up fall through to nullptr.
    if (what >= 0 && what < 10)
        return Ten_Gases[what];
    if (what == 10)
        return &Ar;
    if (what == 11)
        return &He;
    // For example, code 104 reads kHydrocarbons[4], which is Heptane, and code 129 reads index 29,
    // which is Benzene, the last of the thirty entries.
    if (what >= 100 && what < 130)
        return kHydrocarbons[what - 100];
    return nullptr;
}

// True for 0 to 9 only. Every setter checks it, so a slot outside the ten-element arrays is
// ignored rather than written past their end.
bool Valid_Slot(int ph)
{
    return ph >= 0 && ph < kSlots;
}

} // namespace

// The setters ignore an unknown code, but this lookup throws instead, because it must return a
// reference and has no record to give. The message carries the code, for example "no gas has the
// code 50".
Gas& Gas_Of_Code(int code)
{
    Gas* g = Gas_Record(code);
    if (g == nullptr)
        throw std::out_of_range("no gas has the code " + std::to_string(code));
    return *g;
}

// ---------------------------------------------------------------- setters
void Gas_Molefractions(int what, int ph, double number)
{
    // The code and the slot are both checked before the write. When either check fails nothing
    // happens: the caller sees no error and the record keeps its old value.
    Gas* g = Gas_Record(what);
    if (g != nullptr && Valid_Slot(ph))
        g->Molefraction[ph] = number;
}

// Same code and slot checks as Gas_Molefractions; the value goes into the fugacity-coefficient
// array instead.
void Gas_Coefficients(int what, int ph, double number)
{
    Gas* g = Gas_Record(what);
    if (g != nullptr && Valid_Slot(ph))
        g->Coefficient[ph] = number;
}

// Same checks again; the value lands in the Fugacity array, which the header gives in MPa.
void Gas_Fugacities(int what, int ph, double number)
{
    Gas* g = Gas_Record(what);
    if (g != nullptr && Valid_Slot(ph))
        g->Fugacity[ph] = number;
}

// Salt codes index kSalts directly, so the bound 29 must match that table's length; for example,
// code 8 writes Na2SO4.
void Salt_Molefractions(int what, int ph, double number)
{
    if (what >= 0 && what < 29 && Valid_Slot(ph))
        kSalts[what]->Molefraction[ph] = number;
}

// Both pointers must reach ten doubles. The copy and the sum are taken in one pass and the
// division in a second, so {2, 1, 1, 0, ...} sums to 4 and gives {0.5, 0.25, 0.25, 0, ...}.
void Normalise_Fractions(const double* xgas, double* ygas)
{
    double sum = 0.0;
    for (int i = 0; i < 10; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    // An exact zero sum skips the division, which would give NaN (0/0) in every entry. Entries
    // that cancel to zero, such as 1 and -1, are also left undivided.
    if (sum != 0.0)
        for (int i = 0; i < 10; i++) ygas[i] = ygas[i] / sum;
}
