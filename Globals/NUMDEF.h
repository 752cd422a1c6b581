#ifndef ROZIZI_GLOBALS_NUMDEF_H
#define ROZIZI_GLOBALS_NUMDEF_H

// Substance records and tables shared by every program: 110 chemical
// elements, 42 gases, 29 salts and 13 ions, each a named process-wide record,
// plus a few global arrays. The tables are complete before main() starts:
// molar masses of gases and salts are summed from the element weights and ion
// charges from the elements' oxidation states. Every other field starts at 0
// and is filled later by the critical-constant table, the saturation curves,
// the models and the equilibrium engines.
//
// Per-phase arrays are indexed by phase slot: 0 the reference (standard)
// state, 1 the vapour or low-density root, 2 the liquid or high-density root;
// slots 3 to 9 are not used.

// One chemical element. Only the start-up construction writes these records.
class Element {
public:
    int Atomic_Number;
    double Atomic_Weight;     // g/mol
    int Oxidation_State1;
    int Oxidation_State2;     // 0 when there is none
    int Oxidation_State3;     // 0 when there is none

    constexpr Element(int no, double wt, int os1, int os2, int os3)
        : Atomic_Number(no), Atomic_Weight(wt),
          Oxidation_State1(os1), Oxidation_State2(os2), Oxidation_State3(os3) {}
};

// One gas.
struct Gas {
    double Mole_Weight;       // g/mol
    double Tcrit;             // K
    double Pcrit;             // MPa
    double Vcrit;             // cm3/mol
    double Acentric;
    double Ttrip;             // K
    double Ptrip;
    double Vtrip_liq;
    double Vtrip_vap;
    double Vtrip_sol;
    double Molefraction[10];  // by phase slot
    double Fugacity[10];      // MPa, by phase slot
    double Coefficient[10];   // fugacity coefficient, by phase slot
    double Activity[10];      // by phase slot
};

// One salt.
struct Salt {
    double Mole_Weight;       // g/mol
    double Molality;          // mol salt / kg H2O
    double Weight;            // mass % of the salt in the aqueous solution
    double Molefraction[10];  // by phase slot
    double Fugacity[10];      // MPa, by phase slot
    double Coefficient[10];   // by phase slot
};

// One ion.
struct Ion {
    int Charge;               // elementary charges
    double Molality;
    double Weight;
    double Molefraction[10];  // by phase slot
    double Fugacity[10];      // by phase slot
    double Coefficient[10];   // by phase slot
};

// ---------------------------------------------------------------- elements
extern const Element Hydrogen, Helium, Lithium, Beryllium, Boron, Carbon,
    Nitrogen, Oxygen, Fluorine, Neon, Sodium, Magnesium, Aluminium, Silicon,
    Phosphorus, Sulphur, Chlorine, Argon, Potasium, Calcium, Scandium,
    Titanium, Vanadium, Chromium, Manganese, Iron, Cobalt, Nickel, Copper,
    Zinc, Gallium, Germanium, Arsenic, Selenium, Bromine, Krypton, Rubidium,
    Strontium, Yttrium, Zirconium, Niobium, Molybdenum, Technetium, Ruthenium,
    Rhodium, Palladium, Silver, Cadmium, Indium, Tin, Antimony, Tellurium,
    Iodine, Xenon, Cesium, Barium, Lanthanum, Cerium, Praseodymium, Neodymium,
    Promethium, Samarium, Europium, Gadolinium, Terbium, Dysprosium, Holmium,
    Erbium, Thulium, Ytterbium, Lutetium, Hafnium, Tantalum, Tungsten, Rhenium,
    Osmium, Iridium, Platinum, Gold, Mercury, Thallium, Lead, Bismuth,
    Polonium, Astatine, Radon, Francium, Radium, Actinium, Thorium,
    Protactinium, Uranium, Neptunium, Plutonium, Americium, Curium, Berkelium,
    Californium, Einsteinium, Fermium, Mendelevium, Nobelium, Lawrencium,
    Unq, Unp, Unh, Uns, Uno, Une, Uun;

// ---------------------------------------------------------------- gases
// Gas codes: 0 H2O, 1 CO2, 2 CH4, 3 N2, 4 C2H6, 5 H2S, 6 NH3, 7 H2, 8 O2,
// 9 CO, 10 Ar, 11 He, 100 to 129 Propane to Benzene (declaration order).
extern Gas H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO, Ar, He;
extern Gas Propane, Butane, Pentane, Hexane, Heptane, Octane, Nonane, Decane;
extern Gas isoButane, isoPentane, neoPentane;
extern Gas Ethene, Propene, Butene_1, Pentene_1, Hexene_1, Heptene_1,
    Octene_1, Nonene_1, Decene_1;
extern Gas Ethyne, Propyne, Butyne_1, Pentyne_1;
extern Gas cycloPropane, cycloButane, cycloPentane, cycloHexane, cycloHeptane;
extern Gas Benzene;

// The records of the ten gases of the mixture models (H2O to CO), by gas code
// 0 to 9: the order of the models' composition arrays.
extern Gas* const Ten_Gases[10];

// The record of gas code `code`. A code that names no gas is a fault of the
// caller: it throws std::out_of_range rather than give some other record.
Gas& Gas_Of_Code(int code);

// ---------------------------------------------------------------- salts
// Salt codes 0 to 28 in declaration order.
extern Salt NaCl, KCl, CaCl2, MgCl2, FeCl2, FeCl3, LiCl, HCl;
extern Salt Na2SO4, K2SO4, CaSO4, MgSO4, FeSO4, Li2SO4, H2SO4;
extern Salt NaOH, KOH, CaO2H2, MgO2H2, FeO2H2, LiOH;
extern Salt NaHCO3, KHCO3, Na2CO3, K2CO3, CaCO3, MgCO3, FeCO3, Li2CO3;

// ---------------------------------------------------------------- ions
extern Ion iNa, iK, iCa, iMg, iFe, iLi, iH, iCl, iHSO4, iSO4, iOH, iHCO3, iCO3;

// ---------------------------------------------------------------- arrays
extern double empty[10];         // ten zeros: salt-free composition, unused array arguments
extern double one[10];           // ten ones
extern double Exp[13];           // thirteen zeros
extern double Molar_Volume[10];  // cm3/mol, by phase slot (set by the equilibrium engines)
extern double Density[10];       // g/cm3, by phase slot (set by the equilibrium engines)
extern double nul;               // 0.0

// ---------------------------------------------------------------- setters
// Store `number` into slot `ph` of the record with code `what`. A code that
// selects no record, or a slot outside 0..9, stores nothing.
void Gas_Molefractions(int what, int ph, double number);
void Gas_Coefficients(int what, int ph, double number);
void Gas_Fugacities(int what, int ph, double number);
void Salt_Molefractions(int what, int ph, double number);

// ---------------------------------------------------------------- compositions
// Copies the ten fractions `xgas` into `ygas` divided by their sum, so that the
// models take any positive amounts as fractions; an all-zero composition is
// copied undivided.
void Normalise_Fractions(const double* xgas, double* ygas);

#endif
