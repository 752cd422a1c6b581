// Lee-Kesler (1975) corresponding-states equation of state for mixtures of the
// ten gases of gas codes 0 to 9. The compressibility factor of the mixture is
// interpolated by its acentric factor between a simple fluid (w = 0) and the
// reference fluid n-octane (w = 0.3978), each a generalised equation in the
// reduced temperature and volume; the mixture's pseudo-critical constants
// come from the Lee-Kesler mixing rules over the critical constants of
// Reid_Constants, with critical volumes from Zc = 0.2905 - 0.085 w.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are ten amount-of-substance fractions by gas code; every public
// function works on a copy divided by the sum of the fractions (unless that
// sum is exactly 0) and never writes the caller's array. Every call reloads
// the critical constants of all gas records through Reid_Constants. The
// volume is a secant search, the pressure a scan for the roots of one
// equation in the simple fluid's volume, each bisected to the last bit, and
// the temperature a secant search checked against the pressure (with a scan
// of the pressure along the isochore where it fails); a search that fails
// gives 0.0. The functions share module tables
// and are not reentrant. LEE_MODEL.h lists the model's sources.
#ifndef ROZIZI_EQUATION_OF_STATE_LEE_H
#define ROZIZI_EQUATION_OF_STATE_LEE_H

// Molar volume at TK and PMPa. The simple-fluid and reference-fluid volumes
// are each searched from the start volume `first`: above 150 cm3/mol the
// search starts on the vapour side (upwards from 1.1 first), otherwise on the
// liquid side (downwards from 0.9 first). 0.0 unless TK > 0, PMPa > 0 and both
// fluid volumes exceed 1 cm3/mol.
double Volume_Lee(double first, double* xgas, double TK, double PMPa);

// The simple fluid's volume with which Fugacity_Lee begins at a state: its
// search from a Redlich-Kwong root on the side of the phase, which depends on
// the slot `phase`, the fractions, TK and PMPa alone. Volume_Lee_Started searches
// it side by side with its own two volumes, and Fugacity_Lee then takes it
// for that same state instead of searching it again.
struct Lee_Fugacity_Start {
    bool known = false;
    int phase = 0;
    double TK = 0.0, PMPa = 0.0;
    double xgas[10] = {};   // the fractions divided by their sum
    double volume = 0.0;
};

// Volume_Lee(first, xgas, TK, PMPa), the same to the last bit, which also
// searches the simple fluid's volume of Fugacity_Lee at slot `phase` and the
// same state and keeps it in `start` (unknown when TK or PMPa is not
// positive, where no volume is searched).
double Volume_Lee_Started(double first, double* xgas, double TK, double PMPa, int phase, Lee_Fugacity_Start& start);

// Slope dP/dV (MPa per cm3/mol) of the isotherm at TK through the molar
// volume that Volume_Lee(first, xgas, TK, PMPa) finds: from the explicit
// slopes of the simple and the reference fluid at their own volumes there,
// dV/dP = (1 - w/wRef)/(dP/dV0) + (w/wRef)/(dP/dVr). Negative only at a
// mechanically stable state. 0.0 when no volume is found, when the slope is
// not finite (an isotherm with a vertical tangent there), and in place of a
// falling slope where the two fluids' volumes are no state of the mixture: a
// root of either fluid between its spinodals, or a vapour root of one with a
// liquid root of the other where each fluid has roots of both kinds at PMPa
// (the mixture's vapour takes both fluids' vapour roots, its liquid both
// their liquid roots).
double Slope_Lee(double first, double* xgas, double TK, double PMPa);

// Pressure at TK and Vcm: the pressure at which the simple fluid at V0 and the
// reference fluid at V0 + (Vcm - V0) wRef/w have one pressure, so that their
// interpolation gives Vcm. Where several pressures do, a state of the mixture
// (both fluids on their liquid or both on their vapour branches) is taken
// before the mixture's unstable loop (both between their spinodals), and
// among equals the one nearest the start pressure `first` (Didad7 passes the
// Redlich-Kwong pressure); pairs of a liquid with a vapour, or of a stable
// with an unstable root, count only where they are the single one. 0.0 unless
// TK > 0, Vcm > 1 and the pressure so chosen is positive.
double Pressure_Lee(double first, double* xgas, double TK, double Vcm);

// Where Pressure_Lee(first, xgas, TK, Vcm) lies: 1 at or above `first`, -1
// below it (and positive), 0 where the mixture has no positive pressure at Vcm
// (no pair of the two fluids' roots there is a state). The same answer, told
// without bisecting the root to the last bit where a narrower bracket of it
// already lies on one side of `first`.
int Pressure_Lee_Side(double first, double* xgas, double TK, double Vcm);

// What the temperature of Temperature_Lee is to the mixture. Where one is
// found: a state (both fluids' roots on their liquid or both on their vapour
// branches), the mixture's own unstable loop (both between their spinodals),
// or a pair of a liquid with a vapour (or of a stable with an unstable root)
// that the pressure takes as its single root; the last two no single phase
// of the fluid. Where none is found: whether the two fluids' volumes still
// interpolate to Vcm at PMPa at some temperature, but only as such a pair,
// which no pressure of the mixture takes (the liquid-vapour field), or not
// at all.
enum class Lee_Temperature { state, loop, mixed, none, noneButMixed };

// Temperature at which Didad7's pressure, Pressure_Lee started from the
// Redlich-Kwong pressure of the same state, is PMPa at Vcm. First the secant
// searches on the volume from the brackets (first (1 - 0.1 k), 100 K above)
// for k = 1 to 10: (900, 1000), (800, 900) ... (0, 100) K for first = 1000 K;
// their temperature stands where the pressure there gives PMPa back (to 1e-8
// of it) and is a state of the mixture. Otherwise the pressure itself is
// scanned along the isochore from 1 K to 1e5 K in steps of 1 % and each
// crossing of PMPa bisected to the last bit: a state is taken before a loop
// and a loop before a mixed pair (the secants' temperature, where the
// pressure gives it back, before the scan's of its kind), and among equals
// the one nearest `first`. 0.0 unless Vcm > 1, PMPa > 0 and the pressure
// gives PMPa back at a positive temperature. `kind`, where given, receives
// what the result is.
double Temperature_Lee(double first, double* xgas, double PMPa, double Vcm, Lee_Temperature* kind = nullptr);

// Fugacity coefficient and fugacity (MPa) of each gas of codes 0 to 9 at the
// state (TK, PMPa, Vcm), stored at slot `phase` of the Gas records. Vcm must
// be the mixture volume at TK and PMPa (from Volume_Lee). The coefficients are
// those of the simple and the reference fluid at their own volumes at TK and
// PMPa, interpolated by the mixture's acentric factor; with an acentric
// factor of exactly 0 the simple fluid's alone. The simple fluid's volume is
// searched from a Redlich-Kwong start (the largest root for slot 1, the
// smallest otherwise), and again from Vcm when that root does not belong to
// the mixture's branch; the reference fluid's volume follows from Vcm by the
// interpolation. Gases absent from the mixture get their coefficient and a
// fugacity of 0. An invalid state (TK or PMPa not positive, Vcm not above
// 1 cm3/mol) stores coefficient 1 and fugacity 0 for all ten gases; a
// coefficient beyond the range of doubles is stored as 1.
void Fugacity_Lee(int phase, double* xgas, double TK, double PMPa, double Vcm);

// The same, with the simple fluid's first volume taken from `start` where it
// holds that of this state (from Volume_Lee_Started); the same values to the last bit.
void Fugacity_Lee_Started(int phase, double* xgas, double TK, double PMPa, double Vcm, const Lee_Fugacity_Start& start);

// The critical temperature (K) of the fluid of one gas `xgas` (or of the
// pseudo-critical fluid of a mixture), where its liquid and vapour merge: the
// reduced critical temperature of the fluid (simple or reference) whose own
// transition its coexistence becomes next to the critical point (their loops
// end at Tr 0.99999972 and 0.99999992), times its critical temperature: the
// reference fluid's for an acentric factor above 0.19287 (H2O, CO2, NH3), the
// simple fluid's below it. 0.0 for a fluid without any gas.
double Critical_Temperature_Lee(double* xgas);

// Whether the fluid of one gas `xgas` lies below its critical temperature at
// TK, by more than a billionth of it (closer, it is the critical point: one
// phase).
bool Two_Phases_Lee(double* xgas, double TK);

// The liquid and the vapour of the fluid of one gas in equilibrium at TK:
// the vapour pressure (MPa), the molar volumes (cm3/mol) of the liquid (the
// simple and the reference fluid each on its denser root at that pressure)
// and of the vapour (each on its lighter root), and their fugacities (MPa);
// with the number of Newton steps taken.
struct Lee_Saturation {
    double TK = 0.0, PMPa = 0.0;
    double liquid = 0.0, vapour = 0.0;
    double fLiquid = 0.0, fVapour = 0.0;
    int iterations = 0;
};

// What a saturation search gave: `found`, a pair checked for both phases at
// its pressure, equal fugacities (to 1e-9) and distinct volumes; `above`, at
// or above the critical temperature (Saturation_Lee) or at or above every
// vapour pressure up to it (Saturation_Temperature_Lee); `noEquilibrium`,
// below it but no pair of equal fugacities: the Lee_Saturation then holds the
// nearest pair (where a fluid's root vanishes and the liquid-vapour difference
// of their fugacities jumps across 0), whose fugacities differ; `overCurve`
// (Saturation_Temperature_Lee), below it, but the vapour-pressure curve jumps
// over PMPa where the pair of both fluids ends and the transition of one goes
// on (N2 from 2.94064 to 2.95444 MPa at -149.7013 C): no temperature has that
// vapour pressure, and the Lee_Saturation holds the coexistence at the jump
// nearer to it; `unresolved`, nothing found.
enum class Lee_Saturation_Kind { found, above, noEquilibrium, overCurve, unresolved };

// The saturation at TK: on each stretch of pressure between the ends of the
// two fluids' loops, Newton's method on the difference of ln phi of the
// liquid and the vapour (its slope (V liquid - V vapour)/(R T)). Well below
// the critical point one pair holds, both fluids changing phase across it.
// Close to it, where the two fluids' loops come apart in pressure, each
// fluid also has its own transition outside the other's loop, with the
// other fluid on its single root; the pair of both fluids ends at a spinodal
// of one fluid, and the coexistence goes on as the other fluid's transition,
// which Saturation_Lee gives (CO2 at 30 C: 7.16779 MPa, 100.755 / 132.985
// cc/mol, the reference fluid's; CH4 at -83.59 C: 4.45076 MPa, 76.4798 /
// 136.029 cc/mol, the simple fluid's). A bubble and a dew point of the fluid
// of one gas are this one pair.
Lee_Saturation_Kind Saturation_Lee(double* xgas, double TK, Lee_Saturation* out);

// The temperature at which that vapour pressure is PMPa, between Tlow (the
// triple point) and the critical temperature, by regula falsi on
// ln(P(T)/PMPa), with the saturation there (its pressure within 1e-9 of
// PMPa); where the coexistence jumps from one kind of pair to another, each
// followed on its own, and taken where it is the coexistence; `overCurve`
// where neither is. `above` where PMPa lies at or above the vapour
// pressure at the critical point; `unresolved` where it lies below the one
// at Tlow.
Lee_Saturation_Kind Saturation_Temperature_Lee(double* xgas, double PMPa, double Tlow, Lee_Saturation* out);

#endif
