// Dialogue frame of the pure-fluid programs: the rows of the nine programs, the
// main dialogue, the stable-root search, the root choice and the fugacity function
// that the liquid-vapour engines call back.

#include "Tavins/Frames/PURE.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "Console/CONSOLE.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Pure {
namespace {

const char* const kRule =
    "_______________________________________________________________________________";
const char* const kMenuPrompt = "\t\t\t\t\t\t\tchoose number: ";   // seven tabs
const char* const kChoicePrompt = "\t\t\t\t\t\tchoose number: ";   // six tabs

// ---------------------------------------------------------------- rows

// Property items of the Helmholtz programs; Didad18 and Didad29 print item 10
// without its closing parenthesis.
const std::vector<const char*> kHelmholtzItems = {
    "\t(7)  Helmholtz energy", "\t(8)  Entropy", "\t(9)  Internal Energy",
    "\t(10) Enthalpy", "\t(11) Gibbs Energy", "\t(12) Heat Capacity (at constant volume)",
    "\t(13) Heat Capacity (at constant pressure)", "\t(14) Speed of Sound",
    "\t(15) Joule-Thomson coefficient"};
std::vector<const char*> Items(std::vector<const char*> items, std::size_t count,
                               const char* item10, const char* extra = nullptr)
{
    items.resize(count);
    items[3] = item10;
    if (extra) items.push_back(extra);
    return items;
}
const char* const kOpenEnthalpy = "\t(10  Enthalpy";
const std::vector<const char*> kAngusItems = {
    "\t(7)  Entropy", "\t(8)  Internal Energy", "\t(9)  Enthalpy",
    "\t(10) Heat Capacity (at constant volume)", "\t(11) Heat Capacity (at constant pressure)",
    "\t(12) Speed of Sound"};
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
};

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
};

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
};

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
};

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
};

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
};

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
};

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
};

// The program the frame serves.
Program active{nullptr, Model{}};

// Forgets the roots remembered for the states last asked (see RootOnBranch).
void ForgetRoots();

// Whether the fluid's isotherm at TK has a loop (liquid and vapour branches).
bool LoopAt(double TK);

// Model calls that answer 0.0 where the program has no such function.
double ModelVolume(double first, double TK, double PMPa)
{
    return active.model.Volume ? active.model.Volume(first, TK, PMPa) : 0.0;
}
double ModelPressure(double TK, double Vcm)
{
    return active.model.Pressure ? active.model.Pressure(TK, Vcm) : 0.0;
}
double ModelTemperature(double first, double PMPa, double Vcm)
{
    return active.model.Temperature ? active.model.Temperature(first, PMPa, Vcm) : 0.0;
}
void ModelFugacity(int phase, double TK, double PMPa, double Vcm)
{
    if (active.model.Fugacity) active.model.Fugacity(phase, TK, PMPa, Vcm);
}

// ---------------------------------------------------------------- checked answers

bool Checked() { return active.row && active.row->checked; }

// Reads a number that `valid` accepts; a token that is no number, or a number
// that is no value of the quantity, is refused with an "ERROR: " line naming it
// and the prompt is repeated.
double AskAccepted(int breaks, const char* prompt, bool (*valid)(double), const char* what)
{
    Console::Item(breaks) << prompt;
    for (;;) {
        const std::string token = Console::NextToken();
        double value = 0.0;
        const bool number = Console::IsNumber(token, &value);
        if (number && valid(value)) return value;
        Console::RefuseToken(token, number ? what : "a number");
        Console::Item(1) << prompt;
    }
}

bool AboveAbsoluteZero(double celsius) { return celsius > -273.15; }
bool PositiveVolume(double Vcm) { return Vcm > 0.0; }
// Experimental values: a measured state of a fluid. Beyond these bounds (1e5 C,
// 1e5 MPa, 1e10 cc/mol) no fluid state is measured, and a deviation from them
// would be a number without meaning.
bool ExperimentalCelsius(double celsius) { return celsius > -273.15 && celsius <= 1e5; }
bool ExperimentalPressure(double PMPa) { return std::fabs(PMPa) <= 1e5; }
bool ExperimentalVolume(double Vcm) { return Vcm > 0.0 && Vcm <= 1e10; }

const char* const kTemperatureWhat = "a temperature above -273.15 \xB0" "C";
const char* const kVolumeWhat = "a molar volume above 0 cc/mol";

double AskVolume(int breaks, const char* prompt)
{
    if (!Checked()) return Console::AskNumber(breaks, prompt);
    return AskAccepted(breaks, prompt, PositiveVolume, kVolumeWhat);
}

// An experimental value, refused where it is no state of a fluid.
double AskExperimental(int breaks, const char* prompt, bool (*valid)(double), const char* what)
{
    if (!Checked()) return Console::AskNumber(breaks, prompt);
    return AskAccepted(breaks, prompt, valid, what);
}

// ---------------------------------------------------------------- warnings after results

bool HasRange(const Row& row) { return row.validity.Tmax > row.validity.Tmin; }

// After a result at TK and PMPa outside the equation's range, the range line: after
// the first number printed of that state, not repeated by its later results.
void RangeWarning(double TK, double PMPa)
{
    static bool warned = false;
    static double warnedTK = 0.0, warnedP = 0.0;
    if (warned && TK == warnedTK && PMPa == warnedP) return;
    if (active.row && HasRange(*active.row) && Console::Range_Warning(1, active.row->validity, TK, PMPa)) {
        warned = true;
        warnedTK = TK;
        warnedP = PMPa;
    }
}

// After a homogenisation or a liquid-vapour split below the triple point: the
// liquid-vapour equilibrium there is metastable. The triple point typed as the
// program prints it (0.01 C becomes 273.15999999999997 K) is no temperature below it.
void TripleWarning(double TK)
{
    const Row& row = *active.row;
    if (row.tripleKnown && TK > 0.0 && TK - 273.15 < row.tripleC - 1e-9)
        Console::Item(1) << "Warning: below the triple point (" << row.tripleC
                         << " \xB0" "C) the stable phases include the solid";
}

// After a molar-volume search at TK and PMPa that found no root: why.
void NoVolumeWarning(double TK, double PMPa)
{
    const Row& row = *active.row;
    if (HasRange(row) && row.validity.Pmax > 0.0 && PMPa > row.validity.Pmax)
        Console::Item(1) << "Warning: no volume found, the pressure lies beyond the range of the equation";
    else if (!(PMPa > 0.0))
        Console::Item(1) << "Warning: no volume found, the fluid has no state (no stretched liquid) at this pressure";
    else
        Console::Item(1) << "Warning: no volume found, the equation has no state of the fluid at this temperature and pressure";
    RangeWarning(TK, PMPa);
}

// Whether the state at Va has the lower molar Gibbs energy than the one at Vb, both
// at TK and PMPa: the lower fugacity. A state whose fugacity the model cannot
// evaluate is never the one of lower Gibbs energy, so Va wins also where only
// it has a fugacity. False where the model gives no fugacity of Va. The
// fugacity slot 0 of the record is left as it was.
bool LowerGibbs(double TK, double PMPa, double Va, double Vb)
{
    Gas& g = Fluid();
    const double savedCoefficient = g.Coefficient[0], savedFugacity = g.Fugacity[0];
    auto fugacity = [&](double V) {
        g.Fugacity[0] = 0.0;
        ModelFugacity(0, TK, PMPa, V);
        return g.Fugacity[0];
    };
    const double fa = fugacity(Va), fb = fugacity(Vb);
    g.Coefficient[0] = savedCoefficient;
    g.Fugacity[0] = savedFugacity;
    const auto defined = [](double f) { return f > 0.0 && std::isfinite(f); };
    return defined(fa) && (!defined(fb) || fa < fb);
}

void Banner(const Row& row)
{
    Banner_Head(row);
    if (row.menuNote) Console::Item(2) << row.menuNote;
    Console::Item(2) << "\t(1)  Molar volume (density) at selected P-T conditions";
    Console::Item(1) << "\t(2)  Pressure at selected V-T conditions";
    Console::Item(1) << "\t(3)  Temperature at selected P-V conditions";
    Console::Item(1) << row.item4;
    Console::Item(1) << "\t(5)  Homogenisation conditions";
    Console::Item(1) << "\t(6)  Liquid-Vapour equilibrium";
    for (const char* item : row.propertyItems) Console::Item(1) << item;
    Console::Item(1) << row.exitItem;
}

// Polar coordinates of the state (TK, Vcm) relative to the critical point.
void Polar(int breaksBefore, double TK, double Vcm, bool breakAfter)
{
    const Model& m = active.model;
    const double radius = m.Radius ? m.Radius(TK, Vcm) : 0.0;
    const double angle = m.Angle ? m.Angle(radius, TK, Vcm) : 0.0;
    Console::Item(breaksBefore) << "Polar coordination, relative to critical point:\tradius = "
                                << radius;
    Console::Item(1) << "\t\t\t\t\t\t\t\t\t\t\t\tangle = " << angle;
    if (breakAfter) Console::Item(1);
}

void MolarVolumeProcedure(bool compare)
{
    const Row& row = *active.row;
    const double TK = Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Exp = 0.0;
    if (compare)
        Exp = AskExperimental(1, "Experimental molar volume (cc/mol) = ", ExperimentalVolume,
                              "a molar volume of a fluid (above 0, up to 1e10 cc/mol)");

    // The stable state first: of two roots, the one of lower Gibbs energy; the
    // other (a metastable liquid or vapour) follows as the second solution.
    double Vcm1 = Volume_Search(1, TK, PMPa);
    double Vcm2 = Volume_Search(2, TK, PMPa);
    if (Checked() && Vcm1 > 0.0 && Vcm2 > 0.0 && std::fabs(Vcm1 - Vcm2) > 1e-6 &&
        LowerGibbs(TK, PMPa, Vcm2, Vcm1))
        std::swap(Vcm1, Vcm2);
    const double Dens1 = Density_Of(Vcm1);
    const double Dens2 = Density_Of(Vcm2);
    const double dev = Vcm1 - Vcm2;

    Console::Item(1) << "Calculated Molar Volume = ";
    if (Vcm1 > 0.0) {
        Console::Item(0) << Vcm1 << " cc/mol (" << Dens1 << " g/cc)";
        if (compare) Deviation(Vcm1, Exp, true);
        if (row.polarCoordinates) Polar(2, TK, Vcm1, true);
    }
    if (Vcm2 > 0.0 && std::fabs(dev) > 1e-6) {
        if (Vcm1 > 0.0)
            Console::Item(1) << "A second mathematical solution = ";
        Console::Item(0) << Vcm2 << " cc/mol (" << Dens2 << " g/cc)";
        if (compare) Deviation(Vcm2, Exp, row.polarCoordinates);
        if (row.polarCoordinates) Polar(2, TK, Vcm2, false);
    }
    if (Vcm1 > 0.0 || Vcm2 > 0.0)
        RangeWarning(TK, PMPa);
    else if (Checked())
        NoVolumeWarning(TK, PMPa);
}

// Whether the isotherm is flat at (TK, Vcm) to rounding, as at the critical point
// itself: the limit of stability, a state of the fluid.
bool Marginal(double TK, double Vcm)
{
    constexpr double h = 1e-6;
    const double up = ModelPressure(TK, Vcm * (1.0 + h));
    const double down = ModelPressure(TK, Vcm * (1.0 - h));
    return std::fabs(up - down) <= 1e-9 * std::fabs(up + down);
}

// Below the critical temperature the equation draws loops between the two
// spinodals of the isotherm; a temperature and molar volume there is no state of
// a single phase (the fluid splits into liquid and vapour), and the pressure the
// equation gives there (it may be hugely positive or negative) is no pressure of
// the fluid. Elsewhere a state where the equation's pressure rises with the
// volume, or its heat capacity is negative, is mechanically or thermally
// unstable: the equation has left the fluid there (far beyond the densest
// liquid, or far outside its temperature range). Said after the pressure or
// temperature where the equation gave one.
bool UnstableStateWarning(double TK, double Vcm)
{
    if (!active.row->liquidVapourField) return false;
    if (Between_Spinodals(TK, Vcm)) {
        Console::Item(1) << "Warning: unstable state of the equation, no single phase of the fluid has this";
        Console::Item(1) << "molar volume at this temperature (liquid-vapour field, between the spinodals)";
    } else if (Branch_Of(TK, Vcm) == 0 && !Marginal(TK, Vcm)) {
        Console::Item(1) << "Warning: unstable state of the equation (pressure rising with the volume, or";
        Console::Item(1) << "a negative heat capacity), no state of the fluid";
    } else {
        return false;
    }
    return true;
}

// Above it a pressure or fugacity (MPa) is no value of a state of a fluid: the
// equation has left the fluid.
constexpr double kLargestValue = 1e100;

// After a pressure that the equation gives at a typed temperature and molar
// volume (not 0, the value of a failed search): the unstable state of
// UnstableStateWarning; else, below 0 MPa, a liquid under tension, which the
// equation draws on its liquid branch but which is no stable state of the
// fluid; beyond 1e100 MPa no state at all.
void PressureStateWarning(double TK, double Vcm, double PMPa)
{
    if (UnstableStateWarning(TK, Vcm)) return;
    if (PMPa < 0.0)
        Console::Item(1) << "Warning: negative pressure, a liquid under tension (metastable), no stable state of the fluid";
    else if (PMPa > kLargestValue)
        Console::Item(1) << "Warning: pressure above 1e100 MPa, no state of the fluid at this temperature and molar volume";
}

// Whether the molar volume at TK is no state of a single phase (the cases that
// UnstableStateWarning names).
bool NoPhase(double TK, double Vcm)
{
    if (!active.row->liquidVapourField) return false;
    return Between_Spinodals(TK, Vcm) || (Branch_Of(TK, Vcm) == 0 && !Marginal(TK, Vcm));
}

void PressureProcedure(bool compare)
{
    const Row& row = *active.row;
    const double TK = Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Exp = 0.0;
    if (compare)
        Exp = AskExperimental(1, "Experimental Pressure (MPa) = ", ExperimentalPressure,
                              "a pressure of a fluid (-1e5 to 1e5 MPa)");

    const double PMPa = ModelPressure(TK, Vcm1);
    Console::Item(1) << "Calculated Pressure = " << PMPa << " MPa (" << 10.0 * PMPa << " bar)";
    if (PMPa != 0.0) {
        PressureStateWarning(TK, Vcm1, PMPa);
        RangeWarning(TK, PMPa);
    } else if (Checked()) {
        Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
    }
    if (compare && PMPa > 0.0) Deviation(PMPa, Exp, row.polarCoordinates);
    if (row.polarCoordinates) Polar(1, TK, Vcm1, false);
}

void TemperatureProcedure(bool compare)
{
    const Row& row = *active.row;
    const double PMPa = Console::AskNumber(1, "Pressure (MPa) = ");
    const double Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
    double Exp = 0.0;
    if (compare)
        Exp = AskExperimental(1, "Experimental Temperature (\xB0" "Celsius) = ",
                              ExperimentalCelsius,
                              "a temperature of a fluid (above -273.15, up to 1e5 \xB0" "C)") +
              273.15;

    const double TK = ModelTemperature(row.firstT, PMPa, Vcm1);
    Console::Item(1) << "Calculated Temperature = " << TK << " K";
    if (TK > 0.0) {
        Console::Item(0) << " (" << TK - 273.15 << " \xB0" "C)";
        UnstableStateWarning(TK, Vcm1);
        RangeWarning(TK, PMPa);
    } else if (Checked()) {
        Console::Item(1) << "Warning: no temperature found, the equation has no state of the fluid at this pressure and molar volume";
    }
    if (compare && TK > 0.0) Deviation(TK, Exp, row.polarCoordinates);
    if (row.polarCoordinates) Polar(1, TK, Vcm1, false);
}

// Whether the fluid's isotherm at TK has no loop while the one at its triple
// point has: TK lies above the critical temperature of the equation. (Within a
// few tenths of a kelvin below it the loop is too narrow for the scan of the
// isotherm; there the engine decides.)
bool AboveCritical(double TK)
{
    const Row& row = *active.row;
    if (!row.liquidVapourField || !row.tripleKnown || !(TK > 0.0) || !active.model.Pressure) return false;
    return !LoopAt(TK) && LoopAt(row.tripleC + 273.15);
}

void PointLines(const Row& row)
{
    if (!row.pointLines[0]) return;
    Console::Item(2) << row.pointLines[0];
    Console::Item(1) << row.pointLines[1];
}

void HomogenisationProcedure(double* bulk)
{
    const Row& row = *active.row;
    // Values that no branch below sets are printed as 0.
    double Th = 0.0, Ph = 0.0, Vh = 0.0, Dh = 0.0;

    const int TP = Ask_Homogenisation_Choice();
    if (TP == 0) {
        Th = Ask_Celsius(1, "\tHomogenisation temperature (\xB0" "Celsius) = ");
    } else if (TP == 1) {
        Ph = Console::AskNumber(1, "\tHomogenisation pressure (MPa) = ");
        Th = Ask_Celsius(1, "\tFirst Temperature approach (\xB0" "C) = ");
    }
    const int typed = Ask_Homogenisation_Mode();

    int mode;
    if (row.homogenisation == HomogenisationMode::BubbleOnLiquid)
        mode = typed == 1 ? 2 : 1;   // liquid: bubble point; vapour or critical: dew point
    else
        mode = typed == 2 ? 0 : typed;

    // Above the critical temperature of the model the fluid has one phase: no
    // homogenisation is searched, and the line says why.
    if (TP == 0 && AboveCritical(Th)) {
        Console::Item(1) << "Homogenisation conditions:";
        Console::Item(2) << "No solution: the temperature lies above the critical temperature of the model,"
                            " the fluid has one phase only";
        return;
    }

    // Only a homogenisation choice of 0 or 1 runs the engine; otherwise every value
    // printed below stays 0.
    bool solved = true;
    if (TP == 0 || TP == 1) {
        const Lvequil::Result r =
            Equilibrium::Homogenisation(Volume_Fugacity, TP == 0 ? 1 : 0, row.EoS, 2, 1, bulk, empty, Th, Ph, mode);
        (TP == 0 ? Ph : Th) = r.iterate;
        solved = r.Solved();
        if (row.homogenisation == HomogenisationMode::BubbleOnLiquid) {
            const Lvequil::Phase* p = Equilibrium::PhaseAt(r, mode, 2, 1);
            Vh = p ? p->volume : 0.0;
            Dh = p ? p->density : 0.0;
        } else {
            // The phase named in the menu: (0) vapour, slot 1; (1) liquid, slot 2. A
            // mode other than these two leaves 0.
            if (mode == 0) Vh = r.vapour.volume;
            if (mode == 1) Vh = r.liquid.volume;
            Dh = Density_Of(Vh);
        }
    }

    Homogenisation_Lines(Th, Ph, Vh, Dh, solved);
    if (!solved) return;   // the engine's line says the values are no result
    if (!(Th > 0.0) || !(Vh > 0.0)) {
        Console::Item(1) << "Warning: no homogenisation point found";
        return;
    }
    TripleWarning(Th);
    RangeWarning(Th, Ph);
}

void LiquidVapourProcedure(double* bulk)
{
    const Row& row = *active.row;
    const double Vbulk = Ask_Bulk_Volume();
    const double Tlv = Ask_Celsius(1, "Temperature (\xB0" "C) = ");
    double Plv = Console::AskNumber(1, "First pressure estimation (MPa) = ");
    double Frac = Console::AskNumber(1, row.fractionPrompt);
    const Lvequil::Result r = Equilibrium::LiquidVapour(Volume_Fugacity, row.EoS, 2, 1, bulk, empty, Vbulk, Tlv,
                                                        Plv, Frac);
    if (!r.Solved()) return;
    Plv = r.iterate;
    TripleWarning(Tlv);
    RangeWarning(Tlv, Plv);
}

bool AsksStandardState(const Row& row, int methode)
{
    return methode >= 0 && methode < 32 && ((row.standardStateItems >> methode) & 1u) != 0;
}

void PropertyBranch(int methode)
{
    const Row& row = *active.row;
    State s;

    Console::Item(1) << "Select a pair of fixed parameters: ";
    Console::Item(1);
    int pair = 0;
    while (pair < 1 || pair > 2) {
        Console::Item(1) << "\t(1) Temperature and Pressure";
        Console::Item(1) << "\t(2) Temperature and Molar Volume";
        pair = Console::AskInteger(2, kChoicePrompt);
        if (pair < 1 || pair > 2) {
            Console::Item(1) << "ERROR: choose a number between 1 and 2";
            Console::Item(1);
        }
    }
    s.TK = Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    if (pair == 1) {
        s.PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
        s.Vcm1 = Volume_Choice(s.TK, s.PMPa);
    } else {
        s.Vcm1 = AskVolume(0, "Molar Volume (cc/mol) = ");
        s.PMPa = ModelPressure(s.TK, s.Vcm1);
        Console::Item(1) << "Calculated Pressure = " << s.PMPa << " MPa (" << 10.0 * s.PMPa
                         << " bar)";
        if (s.PMPa != 0.0) {
            RangeWarning(s.TK, s.PMPa);
            PressureStateWarning(s.TK, s.Vcm1, s.PMPa);
        } else if (Checked()) {
            Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
        }
    }
    if (pair == 1 && !(s.Vcm1 > 0.0)) NoVolumeWarning(s.TK, s.PMPa);
    // A typed volume between the spinodals, or where the equation is unstable,
    // is no state of a single phase: the equation's values there are none of
    // the fluid.
    bool state = s.Vcm1 > 0.0 && s.PMPa != 0.0 && !(Checked() && pair == 2 && NoPhase(s.TK, s.Vcm1));
    if (AsksStandardState(row, methode)) {
        s.T0 = Ask_Celsius(2, row.standardStatePrompt);
        s.P0 = Console::AskNumber(0, "\t\t\t\t\t\t\tP0 (MPa) = ");
        s.V0 = Volume_Choice(s.T0, s.P0);
        if (!(s.V0 > 0.0)) {
            NoVolumeWarning(s.T0, s.P0);
            state = false;
        }
    }

    if (row.ruleBeforeHeading) {
        Console::Item(2) << kRule;
        Console::Item(1) << "Result of calculations:";
    } else {
        Console::Item(2) << "Result of calculations:";
    }
    Console::Item(1);

    // Without a state (no volume at the typed temperature and pressure, or no
    // pressure of the typed volume) there is no property to print.
    if (!state && Checked()) {
        Console::Item(1) << "Warning: no state of the fluid found, no property calculated";
        return;
    }
    if (methode == 4) {
        Gas& fluid = Fluid();
        fluid.Fugacity[0] = 0.0;
        ModelFugacity(0, s.TK, s.PMPa, s.Vcm1);
        // A fugacity is positive, also of a stretched liquid; a model that gives
        // none at this state leaves the slot at 0 or at the pressure itself.
        if (fluid.Fugacity[0] > 0.0 && std::isfinite(fluid.Fugacity[0])) {
            Console::Item(1) << row.fugacityLabel << fluid.Fugacity[0] << " MPa  (coef = "
                             << fluid.Coefficient[0] << ")";
            if (fluid.Fugacity[0] > kLargestValue)
                Console::Item(1) << "Warning: fugacity above 1e100 MPa, the equation has left the fluid there";
        } else {
            Console::Item(1) << row.fugacityLabel;
            Console::Item(1) << "Warning: no fugacity found, the equation gives none at this state";
        }
    } else if (active.model.Properties) {
        active.model.Properties(methode, s, active);
    }
    RangeWarning(s.TK, s.PMPa);
}

void Dialogue()
{
    const Row& row = *active.row;
    double bulk[10] = {0.0};
    if (row.gasCode >= 0 && row.gasCode < 10) bulk[row.gasCode] = 1.0;

    Banner(row);
    const int methode = Console::AskInteger(2, kMenuPrompt);
    const bool compare = methode > 0 && methode < 4 && Ask_Comparison();
    Rule();

    Volumetric_Procedure(methode, compare);
    if (methode == 5) HomogenisationProcedure(bulk);
    if (methode == 6) LiquidVapourProcedure(bulk);
    if (active.model.Before_Branch) active.model.Before_Branch(methode, active);
    if (methode == 4 || (methode >= row.firstProperty && methode <= row.lastProperty))
        PropertyBranch(methode);
    if (active.model.After_Branch) active.model.After_Branch(methode, active);
    Closing();
}

}  // namespace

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
    return kDidad18;
}

void Select(const Program& program)
{
    active = program;
    ForgetRoots();
}

void Banner_Head(const Row& row)
{
    Console::Item(0) << kRule;
    Console::Item(1) << row.programLine;
    Console::Item(row.blankAfterProgramLine ? 2 : 1)
        << (row.packageLine ? row.packageLine
                            : "ROZIZI: package of computer programs for fluid inclusion studies");
    Console::Item(2) << "Program for individual equation of state:";
    Console::Item(2) << row.reference;
    for (std::size_t i = 0; i < row.range.size(); ++i)
        Console::Item(i == 0 && !row.rangeAfterReference ? 2 : 1) << row.range[i];
    Console::Item(2) << row.fluid;
    Console::Item(2) << kRule;
    Console::Item(1) << "Calculation procedure:";
}

bool Ask_Comparison()
{
    const char* retry = active.row ? active.row->retry : "Please answer wih 'y' or 'n'";
    return Console::AskYesNo(2, "Comparison to experimental data?  (y/n) : ", 1, retry) == 'y';
}

void Rule() { Console::Item(2) << kRule; }

void Closing()
{
    Rule();
    Console::Item(1) << "End of program";
}

void Volumetric_Procedure(int methode, bool compare)
{
    switch (methode) {
    case 1: MolarVolumeProcedure(compare); break;
    case 2: PressureProcedure(compare); break;
    case 3: TemperatureProcedure(compare); break;
    default: break;
    }
}

double Ask_Celsius(int breaks, const char* prompt)
{
    if (!Checked()) return Console::AskNumber(breaks, prompt) + 273.15;
    return AskAccepted(breaks, prompt, AboveAbsoluteZero, kTemperatureWhat) + 273.15;
}

double Density_Of(double Vcm) { return Vcm > 0.0 ? Fluid().Mole_Weight / Vcm : 0.0; }

void Deviation(double calculated, double experimental, bool breakAfter)
{
    Console::Item(2) << "Deviation = " << (calculated - experimental) * 100.0 / calculated << " %";
    if (breakAfter) Console::Item(1);
}

void Property_Line(const char* label, double value, const char* unit)
{
    Console::Item(1) << label << value << unit;
    if (value == 0.0) No_Value_Warning();
}

void No_Value_Warning()
{
    Console::Item(1) << "Warning: no value found, the equation gives none at this state";
}

int Ask_Homogenisation_Choice()
{
    Console::Item(1) << "The chosen bulk fluid composition puts restrictions on the maximum";
    Console::Item(1) << "homogenisation temperature and pressure of the system. Be sure that";
    Console::Item(1) << "temperatures and pressures lie within the limits of the immiscibility field.";
    if (active.row) PointLines(*active.row);
    Console::Item(2) << "Select homogenisation:";
    Console::Item(2) << "\t(0) Temperature";
    Console::Item(1) << "\t(1) Pressure";
    return Console::AskInteger(2, kChoicePrompt);
}

int Ask_Homogenisation_Mode()
{
    Console::Item(1) << "What is the mode of homogenisation:";
    Console::Item(2) << "\t(0) vapour";
    Console::Item(1) << "\t(1) liquid";
    Console::Item(1) << "\t(2) critical";
    return Console::AskInteger(2, kChoicePrompt);
}

void Homogenisation_Lines(double Th, double Ph, double Vh, double Dh, bool solved)
{
    Console::Item(1) << "Homogenisation conditions:";
    if (!solved) Console::Item(2) << Lvequil::kNoSolutionLine;
    Console::Item(solved ? 2 : 1) << "\tTh = " << Th << " K (" << Th - 273.15 << " \xB0" "C)";
    Console::Item(1) << "\tPh = " << Ph << " MPa (" << 10.0 * Ph << " bar)";
    Console::Item(1) << "\tVh = " << Vh << " cc/mol";
    Console::Item(1) << "\tDh = " << Dh << " g/cc";
}

double Ask_Bulk_Volume()
{
    Console::Item(1) << "The chosen bulk fluid composition puts restrictions on the maximum";
    Console::Item(1) << "temperature and pressure of the system. Be sure that temperatures";
    Console::Item(1) << (active.row ? active.row->lastWarning
                                    : "and pressures lie within the limits of the immiscibility field");
    if (active.row) PointLines(*active.row);
    return AskVolume(2, "Bulk molar volume (cc/mol) = ");
}

Gas& Fluid() { return Gas_Of_Code(active.row ? active.row->gasCode : 1); }

int Run(const Program& program)
{
    Select(program);
    return Console::Run(program.row->name, Dialogue, Closing);
}

namespace {

// ---------------------------------------------------------------- branches of an isotherm
//
// Below the critical temperature a reference equation's isotherm has a vapour
// branch, on which the pressure rises from 0 at infinite volume to a maximum at
// the vapour spinodal, and a liquid branch, on which it falls from the highest
// compressions to a minimum at the liquid spinodal. Between the two spinodals
// the multiparameter equations draw loops with short stretches of falling
// pressure: those stretches satisfy P(V) = P and dP/dV < 0 but are no state of
// the fluid. The branches are found by following the isotherm in from infinite
// volume and out from the densest liquid until the pressure first stops falling.

constexpr double kLargestVolume = 1e10;   // cm3/mol: beyond it a root is out of range
constexpr double kSmallestVolume = 1.0;   // cm3/mol: at or below it likewise
// No liquid reaches five times the critical density: the liquid branch is
// followed out from this fraction of the critical volume.
constexpr double kDensestFraction = 0.2;
// Volume ratio of the steps along the isotherm: the unstable stretch next to a
// branch spans a ratio of 1.25 and more wherever the isotherm has a spurious
// stretch beside it; a loop narrower than a step lies so close to the critical
// point that its only inner root is an unstable one, which the slope test of
// the root itself refuses.
constexpr double kStep = 1.1;
// Where the pressure falls nearly as 1/V the gas is nearly ideal and the steps
// grow: ratio 1 + 0.05 / |-(V/P) dP/dV - 1|, up to a doubling.
constexpr double kIdealStep = 2.0;
constexpr double kIdeality = 0.05;
// Spinodals are located to this relative width.
constexpr double kSpinodalWidth = 1e-6;

// The mechanically stable branches of one isotherm. With a loop (split), the
// liquid branch runs from liquidFrom (0: from the densest volume scanned and
// beyond) to liquidTo (0: no liquid branch) and the vapour branch from
// vapourFrom to infinite volume (vapourFrom infinite: no vapour branch).
// Without a loop one branch runs from liquidFrom to infinite volume.
struct Isotherm {
    bool split = false;
    double liquidFrom = 0.0;
    double liquidTo = 0.0;
    double vapourFrom = 0.0;
};

// Pressure difference across Vcm (1 +- 1e-6): negative where the pressure falls
// as the volume grows, that is where the fluid is mechanically stable.
struct Slope {
    double rise;       // P(V (1 + h)) - P(V (1 - h))
    double pressure;   // their mean
};
Slope SlopeAt(double TK, double Vcm)
{
    constexpr double h = 1e-6;
    const double up = ModelPressure(TK, Vcm * (1.0 + h));
    const double down = ModelPressure(TK, Vcm * (1.0 - h));
    return {up - down, 0.5 * (up + down)};
}
bool Falling(double TK, double Vcm) { return SlopeAt(TK, Vcm).rise < 0.0; }

// The stability limit between a stable and an unstable volume, to kSpinodalWidth;
// returns the unstable end, so that the branch keeps every stable volume.
double Spinodal(double TK, double stable, double unstable)
{
    for (int i = 0; i < 200; ++i) {
        const double ratio = stable > unstable ? stable / unstable : unstable / stable;
        if (ratio - 1.0 <= kSpinodalWidth) break;
        const double mid = std::sqrt(stable * unstable);
        (Falling(TK, mid) ? stable : unstable) = mid;
    }
    return unstable;
}

double DensestVolume()
{
    const RootSearch& c = active.row->search;
    const double limit =
        c.limitScalesWithMass ? 1000.0 * Fluid().Mole_Weight * c.limitValue : c.limitValue;
    return std::max(kSmallestVolume, kDensestFraction * limit);
}

Isotherm Branches(double TK)
{
    Isotherm iso;
    const double densest = DensestVolume();

    // In from infinite volume to the first volume where the pressure stops falling.
    // Volumes where the equation gives no pressure (0.0 on both sides: beyond the
    // range of an equation built on its saturation curve) hold no root and are
    // passed over.
    double stable = 0.0, unstable = 0.0;
    for (double V = kLargestVolume;;) {
        const Slope s = SlopeAt(TK, V);
        if (stable == 0.0 && s.rise == 0.0 && s.pressure == 0.0 && V > densest) {
            V = std::max(V / kIdealStep, densest);
            continue;
        }
        if (!(s.rise < 0.0)) {
            unstable = V;
            break;
        }
        stable = V;
        if (V <= densest) break;
        // -(V/P) dP/dV is 1 for an ideal gas.
        const double deviation = std::fabs(-s.rise / (2e-6 * s.pressure) - 1.0);
        const double step = deviation > 0.0 ? 1.0 + kIdeality / deviation : kIdealStep;
        V = std::max(V / std::min(kIdealStep, std::max(kStep, step)), densest);
    }
    if (unstable == 0.0) {
        iso.liquidFrom = 0.0;   // no loop: one branch
        return iso;
    }
    iso.split = true;
    iso.vapourFrom = stable > 0.0 ? Spinodal(TK, stable, unstable) : HUGE_VAL;

    // Out from the densest liquid: past a stretch of rising pressure at extreme
    // compression (where the equation has one), then to the liquid spinodal.
    double V = densest;
    double last = 0.0;   // last unstable volume before the branch
    while (V < unstable && !Falling(TK, V)) {
        last = V;
        V *= kStep;
    }
    if (!(V < unstable)) return iso;   // no liquid branch
    iso.liquidFrom = last > 0.0 ? Spinodal(TK, V, last) : 0.0;
    for (;;) {
        const double next = std::min(V * kStep, unstable);
        if (next >= unstable || !Falling(TK, next)) {
            iso.liquidTo = Spinodal(TK, V, next);
            return iso;
        }
        V = next;
    }
}

// The branches at TK for the active program, kept for the last temperature asked:
// the equilibrium engines ask for both phases at one temperature many times.
const Isotherm& BranchesAt(double TK)
{
    struct Key {
        const Row* row;
        double (*pressure)(double, double);
        double densest, TK;
        bool operator==(const Key& o) const
        {
            return row == o.row && pressure == o.pressure && densest == o.densest && TK == o.TK;
        }
    };
    static Isotherm cached;
    static Key last{nullptr, nullptr, 0.0, 0.0};
    const Key key{active.row, active.model.Pressure, DensestVolume(), TK};
    if (!(key == last)) {
        cached = Branches(TK);
        last = key;
    }
    return cached;
}

bool LoopAt(double TK) { return BranchesAt(TK).split; }

// Branch that the volume lies on by position alone (see Branch_Of).
int BranchByPosition(const Isotherm& iso, double Vcm)
{
    if (!iso.split) return Vcm >= iso.liquidFrom ? 3 : 0;
    if (Vcm >= iso.vapourFrom) return 1;
    if (iso.liquidTo > 0.0 && Vcm >= iso.liquidFrom && Vcm <= iso.liquidTo) return 2;
    return 0;
}

// The root of P(V) = PMPa on [low, high], where the pressure falls with the
// volume, by regula falsi with the Illinois modification; 0.0 when the pressure
// at the two ends does not enclose PMPa.
double RootBetween(double TK, double PMPa, double low, double high)
{
    auto residual = [&](double Vcm) { return ModelPressure(TK, Vcm) - PMPa; };
    const double flow = residual(low), fhigh = residual(high);
    if (flow < 0.0 && fhigh > 0.0) return 0.0;   // a pressure that rises with the volume
    return Illinois_Root(residual, low, high, flow, fhigh, {.steps = 300, .relativeWidth = 1e-15, .smallerEnd = true});
}

// The root of a branch (1 vapour, 2 liquid, 3 the one branch) at PMPa, 0.0 when
// the branch does not reach PMPa within the range of volumes.
double BranchRoot(const Isotherm& iso, int branch, double TK, double PMPa)
{
    double low = 0.0, high = 0.0;
    if (branch == 1) {
        if (!iso.split || iso.vapourFrom == HUGE_VAL || !(PMPa > 0.0)) return 0.0;
        low = iso.vapourFrom;
        high = kLargestVolume;
    } else if (branch == 2) {
        if (!iso.split || iso.liquidTo == 0.0) return 0.0;
        low = iso.liquidFrom;
        high = iso.liquidTo;
    } else {
        if (iso.split) return 0.0;
        low = iso.liquidFrom;
        high = kLargestVolume;
    }
    // A branch that starts beyond the densest volume scanned is followed to
    // smaller volumes while it stays stable.
    if (low == 0.0) {
        low = DensestVolume();
        while (low > kSmallestVolume && ModelPressure(TK, low) <= PMPa && Falling(TK, low))
            low = std::max(kSmallestVolume, 0.5 * low);
    }
    // Narrow the bracket from the dense end in steps of 4, then solve.
    for (double V = low; V < high; V *= 4.0) {
        const double next = std::min(4.0 * V, high);
        if (ModelPressure(TK, next) <= PMPa) return RootBetween(TK, PMPa, V, next);
    }
    return 0.0;
}

}  // namespace

int Branch_Of(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0) || !active.row || !active.model.Pressure) return 0;
    if (!Falling(TK, Vcm)) return 0;
    // A state with a negative heat capacity is thermally unstable.
    if (active.model.Cv && active.model.Cv(TK, Vcm) < 0.0) return 0;
    return BranchByPosition(BranchesAt(TK), Vcm);
}

bool Between_Spinodals(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0) || !active.row || !active.model.Pressure) return false;
    const Isotherm& iso = BranchesAt(TK);
    return iso.split && iso.liquidTo > 0.0 && Vcm > iso.liquidTo && Vcm < iso.vapourFrom;
}

namespace {

// The slope test of a root: the pressure just above it lies below PMPa.
bool FallsThrough(double TK, double PMPa, double V)
{
    return (ModelPressure(TK, V + 1e-5) - PMPa) * 1e5 < 0.0;
}

// The search of the root from one side, with its starts, restarts and attempt
// count; 0.0 when it ends without a root, or on a root with falling pressure
// that is no state of the fluid.
double SideSearch(bool gas, double TK, double PMPa)
{
    // Of its many starts and restarts most find no root where the isotherm
    // has none on this side: such a start gives up once it no longer comes
    // closer; a start that finds its root runs as before.
    const Secant_Patience patience(200);
    const RootSearch& c = active.row->search;
    const double limit =
        c.limitScalesWithMass ? 1000.0 * Fluid().Mole_Weight * c.limitValue : c.limitValue;
    const double gasStart = c.gasStart[0] * limit + c.gasStart[1];
    const double liquidStart = c.liquidStart[0] * limit + c.liquidStart[1];
    // The start after attempt k where it found an out-of-range root: the side's
    // start moved by the attempt.
    const auto stepped = [&](int k) { return gas ? gasStart - c.gasOutStep * k : liquidStart + c.liquidOutStep * k; };
    // A start as an attempt takes it: raised to the floor where it lies below.
    const auto floored = [&](double first) { return c.firstFloor > 0.0 && first <= c.firstFloor ? c.firstFloor : first; };

    // The model's secant searches of the attempts from the second on, with
    // those of the attempts that would follow out-of-range roots beside them
    // (see Secant_Lanes): the starts the loop below takes after such roots,
    // while they are above 0 and the model searches from them.
    const Volume_Secant* const lanes = active.model.Secant;
    const auto residuals = [&](int n, const double* V, double* F) { lanes->residuals(TK, PMPa, n, V, F); };
    const auto next = [&](int k) {
        const double start = stepped(k);
        return start > 0.0 && lanes->searches(floored(start), TK, PMPa) ? floored(start) : 0.0;
    };
    Secant_Lanes runs(lanes != nullptr ? lanes->secant : Secant_Starts{}, residuals, c.attempts, next);

    double first = gas ? gasStart : liquidStart;
    double mid = c.midAtLimit ? limit : 0.0;
    for (int k = 1;; ++k) {
        first = floored(first);
        // The first attempt is the model's own search: it finds its root more
        // often than not, and then nothing would have been gained by running
        // the next attempts beside it.
        double result;
        if (lanes == nullptr || k == 1)
            result = ModelVolume(first, TK, PMPa);
        else
            result = lanes->searches(first, TK, PMPa) ? lanes->root(runs.Root(k, first), TK, PMPa) : 0.0;
        bool accepted = false;
        if (!(result > 1.0) || result > 1e10) {
            // Out of range: start again from the side's start, moved by the attempt.
            first = stepped(k);
        } else if (!FallsThrough(TK, PMPa, result)) {
            // The slope of the isotherm decides mechanical stability: the pressure
            // must fall as the volume grows. Start again beyond the unstable root.
            mid = result;
            if (c.additiveUnstable)
                first = gas ? mid + 10.0 * k : mid - k;
            else
                first = gas ? 2.0 * mid * (1.0 + 0.5 * k) : 0.5 * mid * (1.0 - 0.05 * k);
        } else if (active.model.Pressure && Branch_Of(TK, result) == 0) {
            // Falling pressure between the spinodals, or a negative heat capacity:
            // no state. Restarts cannot tell such stretches from the branches; the
            // caller finds the branch's root on the branch itself.
            return 0.0;
        } else if (gas && mid > 0.0 && result <= mid) {
            first = mid + 10.0 * k;   // a liquid-like root beyond the unstable one
        } else if (!gas && mid > 0.0 && result >= mid) {
            first = mid - k;          // a gas-like root beyond the unstable one
        } else {
            accepted = true;
        }
        if (k >= c.attempts || first <= 0.0) return 0.0;
        if (accepted) return result;
    }
}

// The highest pressure of a branch (at its densest volume) and its lowest (at its
// far end): it has a root at PMPa only in between.
bool Reaches(const Isotherm& iso, int branch, double TK, double PMPa)
{
    if (branch == 1) {
        if (!iso.split || iso.vapourFrom == HUGE_VAL) return false;
        return PMPa < ModelPressure(TK, iso.vapourFrom) && PMPa > ModelPressure(TK, kLargestVolume);
    }
    if (branch == 2) {
        if (!iso.split || iso.liquidTo == 0.0) return false;
        if (!(PMPa > ModelPressure(TK, iso.liquidTo))) return false;
        return iso.liquidFrom == 0.0 || PMPa < ModelPressure(TK, iso.liquidFrom);
    }
    return !iso.split;
}

// Fraction of the triple-point temperature below which the side's own search is
// not run.
constexpr double kFarBelowTriple = 0.75;

// The root on one branch, searched from the gas side (gas) or the liquid side.
// The pressure falls monotonically along a branch, so the branch holds at most
// one root; it is first solved inside the bracket that the scan of the isotherm
// gives (a few tens of pressure evaluations). Where there is none, the search
// ends there (the side's own search would run through all its restarts, several
// thousand evaluations); where there is one, the side's own search gives it to
// the last digit as it always has, and the bracketed root stands in where that
// search ends elsewhere. 0.0 where the branch has no root that is a state.
double SearchOnBranch(const Isotherm& iso, int branch, bool gas, double TK, double PMPa)
{
    if (!Reaches(iso, branch, TK, PMPa)) return 0.0;
    const double root = BranchRoot(iso, branch, TK, PMPa);
    if (!(root > kSmallestVolume) || root > kLargestVolume) return 0.0;
    // A root, not the edge of a range where the equation gives no pressure: the
    // pressure there is PMPa to the rounding of the equation's sums, which grows with
    // the pressure scale R T / V of the state (in liquid water at 0 C, 126 MPa, the
    // pressures of neighbouring doubles of the volume scatter by some 2e-9 MPa).
    constexpr double kGasConstant = 8.314462618;   // J/(mol K) = MPa cm3/(mol K)
    const double scale = std::fabs(PMPa) + 1.0 + kGasConstant * TK / root;
    if (!(std::fabs(ModelPressure(TK, root) - PMPa) <= 1e-9 * scale)) return 0.0;
    if (!(FallsThrough(TK, PMPa, root) && Branch_Of(TK, root) == branch)) return 0.0;
    // Far below the triple point (where the engines follow a metastable liquid
    // down to half its temperature) the side's starts lie among the equation's
    // artefacts at extreme compression: its search runs through all its restarts
    // and ends without the root, at a hundred times the cost of the bracket.
    const Row& row = *active.row;
    if (row.tripleKnown && TK < kFarBelowTriple * (row.tripleC + 273.15)) return root;
    const double found = SideSearch(gas, TK, PMPa);
    if (found > 0.0 && BranchByPosition(iso, found) == branch) return found;
    return root;
}

// SearchOnBranch, remembered for the last few states asked. Where the fluid has a
// single phase the engines ask for the liquid and the vapour at the same
// temperature and pressure, and both get the one root, searched the same way; a
// search repeated at the same state gives the same volume, to the last bit.
struct RememberedRoot {
    const Row* row = nullptr;
    Model model;
    int branch = 0;
    bool gas = false;
    double TK = 0.0, PMPa = 0.0, volume = 0.0;
    bool Is(const Row* r, const Model& m, int b, bool g, double T, double P) const
    {
        return row == r && model.Volume == m.Volume && model.Pressure == m.Pressure &&
               model.Cv == m.Cv && branch == b && gas == g && TK == T && PMPa == P;
    }
};
RememberedRoot remembered[8];
int nextRemembered = 0;

void ForgetRoots()
{
    for (RememberedRoot& r : remembered) r = RememberedRoot{};
    nextRemembered = 0;
}

double RootOnBranch(const Isotherm& iso, int branch, bool gas, double TK, double PMPa)
{
    for (const RememberedRoot& r : remembered)
        if (r.Is(active.row, active.model, branch, gas, TK, PMPa)) return r.volume;
    const double volume = SearchOnBranch(iso, branch, gas, TK, PMPa);
    remembered[nextRemembered] = {active.row, active.model, branch, gas, TK, PMPa, volume};
    nextRemembered = (nextRemembered + 1) % 8;
    return volume;
}

}  // namespace

double Volume_Search(int phase, double TK, double PMPa)
{
    // At or below 0 MPa no state of the fluid is offered, no liquid under
    // tension either: it is metastable at best.
    if (!(TK > 0.0) || !active.row || (Checked() && !(PMPa > 0.0))) return 0.0;
    const bool gas = phase != 2;
    if (!active.model.Pressure) return SideSearch(gas, TK, PMPa);

    // The side's own branch comes first: the vapour for the gas side, the liquid
    // for the liquid side; where that branch has no root, the state at TK and
    // PMPa is the other branch's root, searched as from the other side.
    const Isotherm iso = BranchesAt(TK);
    if (!iso.split) return RootOnBranch(iso, 3, gas, TK, PMPa);
    const double own = RootOnBranch(iso, gas ? 1 : 2, gas, TK, PMPa);
    return own > 0.0 ? own : RootOnBranch(iso, gas ? 2 : 1, !gas, TK, PMPa);
}

double Volume_Choice(double TK, double PMPa)
{
    double G = Volume_Search(1, TK, PMPa);
    double L = Volume_Search(2, TK, PMPa);
    if (G > 0.0 && L > 0.0 && std::fabs(G - L) > 1e-6) {
        // The stable root (the lower Gibbs energy) first, as procedure (1)
        // prints it; 1 takes the first listed, every other number the second.
        if (Checked() && LowerGibbs(TK, PMPa, L, G)) std::swap(G, L);
        Console::Item(1) << "A least two mathematical solution for molar volume:";
        Console::Item(2) << "\t1. " << G << " cc/mol (" << Density_Of(G) << " g/cc)";
        Console::Item(1) << "\t2. " << L << " cc/mol (" << Density_Of(L) << " g/cc)";
        const int fase = Console::AskInteger(2, kChoicePrompt);
        return fase == 1 ? G : L;
    }
    const double V = G > 0.0 ? G : L;
    if (V > 0.0)
        Console::Item(1) << "Calculated Molar Volume: " << V << " cc/mol (" << Density_Of(V)
                         << " g/cc)";
    return V > 0.0 ? V : 0.0;
}

double Volume_Fugacity(int /*EoS*/, int phase, double* /*nix1*/, double* /*nix2*/, double TK,
                       double PMPa)
{
    // Only the phase slots of the records can take a result.
    if (!(TK > 0.0) || !(PMPa > 0.0) || phase < 0 || phase > 9) return 0.0;
    const double V = Volume_Search(phase, TK, PMPa);
    ModelFugacity(phase, TK, PMPa, V);
    return V;
}

}  // namespace Pure
