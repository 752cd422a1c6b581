// The geofluid programs: H2O-bearing fluids of the crust (H2O with CO2, CH4,
// H2S, N2, salts) on empirical equations of state (Duan et al., Kerrick and
// Jacobs, Bowers and Helgeson, Anderko and Pitzer, ...).
//
// Their console dialogue is the one of the mixture programs
// (Tavins/Frames/MIXTURE): banner, composition, the eight-item menu, molar
// volume with excess molar volume, pressure, temperature, fugacities,
// activities, homogenisation and the liquid-vapour split. What sets them apart
// is the molar volume: their equations are no cubics in the volume, and the
// model's secant search finds whichever root lies near its start value. This
// frame supplies the search that turns such a model into the two roots the
// dialogue reports, the vapour-side and the liquid-side mechanically stable
// volume, and the fugacity function that the equilibrium engines call back.
//
// A geofluid program is
//   - its model: Pressure_X(xgas, TK, Vcm), Volume_X(first, xgas, TK, PMPa)
//     (the model's secant search from a start volume), Temperature_X and
//     Fugacity_X, in Equation_of_state/;
//   - Tavins/<Program>/FUGACITY.h, in the program's namespace: its Model row
//     (the start volumes and steps of its stable-root search, the model's
//     functions and the threshold of its callback) and the names of the
//     functions the frame makes of it,
//       inline constexpr Geofluid::Model model{...};
//       inline constexpr Geofluid::SearchFunction Volume_Search = Geofluid::Searched_Volume<model>;
//       inline constexpr Fugacity_Function Volume_Fugacity = Geofluid::Searched_Fugacity<model>;
//     (a model with an extra argument, such as Didad9's NaCl molality, names
//     a fugacity function of the common shape that adds it);
//   - a Mixture::Program row in Tavins/<Program>/<PROGRAM>.cpp: its own
//     texts (the others are the row's defaults), the gas codes of its
//     composition, `model` = {Mixture::Root_Volume<Volume_Search>, its
//     pressure, temperature and fugacity functions}, `engine` =
//     {Volume_Fugacity, its EoS number}; hooks for its own questions
//     (Didad9's NaCl molality).
//
// What the other geofluid programs take from the mixture dialogue's row
// (Tavins/Frames/MIXTURE.h) besides their texts:
//   - Didad6 and Didad10: like Didad9, with their own Model rows (Didad6 no
//     callback threshold: everyVolume stores after every search, a failed
//     one included); Didad10 sets referenceOnRootSide.
//   - Didad8 (roots from its cubic, no search here): hooks.composition for its
//     salinity dialogue (Tavins/Frames/SALINE), menuBreaks, saltModel for its
//     NaCl-bearing model, volumeLabel, offerNonPositiveSecondRoot,
//     hooks.noExcessVolume and hooks.noEquilibrium for fluids with NaCl.
//   - Didad15: packageLine, ruleBreaks, procedures (four calculations),
//     hooks.composition for its two-salt salinity dialogue
//     (Tavins/Frames/SALINE), menuBreaks, saltModel with a search by
//     Searched_Salt_Volume over its salt-bearing model (54 attempts),
//     breakAfterFirstDeviation, excessWithPureSalts, saltFugacityLines.
//   - Didad23: packageLine, ruleBreaks, breakAfterSumError, menuBreaks,
//     procedures (five), hooks.afterMenu for its mixing-model menu,
//     hooks.procedure for its own molar volume, fugacities and activities;
//     its Search row also finds the pure gases' volumes near the fluid's
//     volume.
//   - Didad12 (volumes in closed form and by the water equation, no search
//     here): notes, procedures (three), comparisonBelow (every number
//     below Exit asks), hooks.procedure for its molar volume and
//     hooks.afterResult for a missing pressure or temperature.
//
// Units: temperature K, pressure MPa, molar volume cm3/mol.
#ifndef ROZIZI_TAVINS_FRAMES_GEOFLUID_H
#define ROZIZI_TAVINS_FRAMES_GEOFLUID_H

#include <functional>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Geofluid {

// Start volumes and steps of the stable-root search (cm3/mol).
struct Search {
    double vapourStart = 800.0;   // first start from the vapour side
    double vapourStep = 15.0;     // after an unusable root: vapourStart - vapourStep k
    double liquidStart = 12.0;    // first start from the liquid side
    double liquidStep = 1.0;      // after an unusable root: liquidStart + liquidStep k
    // For an aqueous fluid (H2O fraction above 0) below coldAqueousTK (K) the
    // liquid side walks up by coldAqueousStep instead: the liquid of water is
    // then dense and its isotherm steep.
    double coldAqueousStep = 1.0;
    double coldAqueousTK = 358.15;
    int attempts = 50;            // starts tried before the search gives up
};

// The model's secant search for a molar volume from the start volume `first`
// (0.0 when it finds none), and its pressure at a molar volume, both at the
// temperature and composition of the search.
using VolumeFrom = std::function<double(double first)>;
using PressureAt = std::function<double(double Vcm)>;

// Mechanically stable molar volume at TK (K) and PMPa (MPa), searched from the
// vapour side (phase 1) or the liquid side (phase 2); `aqueous` says whether
// the fluid holds H2O. Each attempt runs the model's search from a start
// volume; a root is accepted only where
//   - it is finite and above 1 cm3/mol (and not above 1e10, or 4 R T / P
//     where that is larger: the vapour at a tiny pressure),
//   - the model's pressure there is PMPa (a secant that crept to where the
//     residual is constant, as below a model's lowest volume, found nothing),
//   - the pressure falls as the volume grows (mechanical stability),
//   - it lies on the vapour or the liquid branch of its isotherm, not on a
//     stretch of falling pressure between the two spinodals of a loop,
//   - and on the side searched of an unstable root met before.
// Where the model's search lands on a root with a loop of the isotherm on the
// side searched (an unstable root, a root inside the loop, or the other
// side's branch), the isotherm is scanned across that loop and its root
// there, bisected, is the result when it passes the same tests: the liquid
// below a loop, the vapour above it. Other rejected roots move the next
// start: unusable ones step the start along its side, unstable ones (and loop roots) send the vapour side to larger and the
// liquid side to smaller volumes. When the attempts run out or a start falls
// to 0 or below, the root is taken from the side's branch of the isotherm
// where that branch reaches PMPa: followed down from a dilute gas to the
// vapour spinodal, or up from the model's smallest volumes to the liquid
// spinodal (the model's secant can miss such a root from every start), and
// accepted unless it lies inside a loop or beyond that largest volume. The
// vapour side below half the pressure of an ideal gas at 1e10 cm3/mol is
// that ideal gas: its root is solved between half and twice R T / P without
// the model's search (none where 2 R T / P is no double). 0.0
// when TK is not positive or no root is found. Prints nothing.
double Stable_Volume(const Search& search, int phase, bool aqueous, double TK, double PMPa,
                     const VolumeFrom& volume, const PressureAt& pressure);

// Model functions of the common shape (compositions: ten fractions by gas code).
using VolumeFunction = double (*)(double first, double* xgas, double TK, double PMPa);
using PressureFunction = double (*)(double* xgas, double TK, double Vcm);
using FugacityFunction = void (*)(int phase, double* xgas, double TK, double PMPa, double Vcm);

// Stable_Volume for the composition `xgas` on a model of the common shape.
double Volume_Search(const Search& search, VolumeFunction volume, PressureFunction pressure,
                     int phase, double* xgas, double TK, double PMPa);

// Whether a root lies between the spinodals of a loop of its isotherm (and is
// no phase): the pressure of the isotherm at TK, the root Vcm. Scans the
// isotherm towards large volumes for a rise of the pressure (the loop); if
// there is one, the root is on the liquid branch only if, towards small
// volumes, the pressure climbs without a fall to the model's densest states.
bool Inside_Loop(const PressureAt& pressure, double TK, double Vcm);

// The fugacity function of a geofluid program for the equilibrium engines:
// the molar volume of the phase at slot `phase` (1 searched from the vapour
// side, 2 from the liquid side) by `search`, and the fugacity coefficients and
// fugacities of that phase stored at the slot by `fugacity`, only for volumes
// above `threshold` (cm3/mol); below it the slot keeps what it held. With
// `everyVolume` the fugacities are stored for every volume the search returns,
// a failed search (0) included: the model then stores its values for a state
// it cannot evaluate. 0.0, storing nothing, when TK or PMPa is not positive.
constexpr double everyVolume = -1.0;
double Volume_Fugacity(double (*search)(int phase, double* xgas, double TK, double PMPa),
                       FugacityFunction fugacity, double threshold, int phase, double* xgas,
                       double TK, double PMPa);

// The model's pressures at n molar volumes Vcm of one isotherm (the
// composition xgas at TK), into PMPa[0..n): each the value PressureFunction
// gives.
using PressuresFunction = void (*)(double* xgas, double TK, int n, const double* Vcm, double* PMPa);

// The volumes of one isotherm (the composition xgas at TK) beyond which its
// pressure falls strictly as the volume grows, shown by bounds on the terms
// of the model's equation: at every volume from *above up (+infinity where
// none is known) and at every volume from *below down to the model's smallest
// (0 where none is known). No loop lies there, so a scan of the isotherm for
// one ends where it enters such a stretch, with the outcome it would have
// reached by going on.
using FallingFunction = void (*)(double* xgas, double TK, double* above, double* below);

// A program's stable-root search: molar volume of the fluid `xgas` at TK (K)
// and PMPa (MPa) from the side of `phase` (1 vapour, 2 liquid).
using SearchFunction = double (*)(int phase, double* xgas, double TK, double PMPa);

// A geofluid program's model as its searches and its callback take it: the
// start volumes and steps of its stable-root search, the model's secant
// search, pressure and fugacity function, and the volume above which its
// callback stores fugacities (everyVolume: after every search).
struct Model {
    Search search{};
    VolumeFunction volume = nullptr;
    PressureFunction pressure = nullptr;
    FugacityFunction fugacity = nullptr;
    double threshold = everyVolume;
    // Where the model's search `volume` is RootSectant over its pressure minus
    // PMPa (`secant` names the call) and the model gives the pressures of
    // several volumes of an isotherm at once: from its second attempt on the
    // stable-root search runs the model's secant itself, with those of the
    // attempts that would follow a start without a usable root beside it (from
    // the starts the search would take), so that several evaluations are in
    // flight at once. The same secants, the same roots to the last bit.
    // Without `pressures` each attempt calls `volume`.
    Secant_Starts secant{};
    PressuresFunction pressures = nullptr;
    // Where the model passes its secant's result through a check of its own
    // (the result, or 0.0 where the check fails): that check.
    double (*root)(double V, double* xgas, double TK, double PMPa) = nullptr;
    // Where given, the first attempt (the model's own search from the side's
    // first start, which decides most searches) runs this instead of `volume`:
    // the same search finished in fewer steps, its root the same to the last
    // few of its sixteen digits. The later attempts run `volume`.
    VolumeFunction finished = nullptr;
    // Where given, the volumes beyond which the model's isotherm has no loop
    // (see FallingFunction): the scans of the isotherm for a loop end there.
    FallingFunction falling = nullptr;
};

// The number of the model's pressures that the searches on model rows have
// evaluated so far (each volume of `pressures` counts; not those of the
// model's own search `volume` or `finished`), for benchmarks that count a
// search's evaluations.
long Evaluations();

// Stable_Volume for the composition `xgas` on a model row (see Model), except
// that where the model's first start finds no root of its side, the root of
// the side's branch is taken at once in place of the later starts; and on the
// vapour side, where the vapour branch stops rising below PMPa, the root of
// the liquid's branch, the fluid's one state there (the later starts reach it
// from some states and not from others).
double Volume_Search(const Model& model, int phase, double* xgas, double TK, double PMPa);

// The program's stable-root search and its fugacity function for the
// equilibrium engines (Fugacity_Function; `EoS` and the salt fractions are
// not read), made from its Model row.
template <const Model& model>
double Searched_Volume(int phase, double* xgas, double TK, double PMPa)
{
    return Volume_Search(model, phase, xgas, TK, PMPa);
}
// The engines ask the same phase at the same state again while they stand
// still (a step that no longer moves the temperature or pressure): the last
// two searches are kept by their exact side, temperature, pressure and
// fractions, whose root the search gives again to the last bit.
template <const Model& model>
double Repeated_Volume(int phase, double* xgas, double TK, double PMPa)
{
    static Kept<double, 13, 2> kept;
    double key[13] = {static_cast<double>(phase), TK, PMPa};
    for (int i = 0; i < 10; ++i) key[i + 3] = xgas[i];
    return kept.Get(key, [&](double& V) { V = Searched_Volume<model>(phase, xgas, TK, PMPa); });
}
template <const Model& model>
double Searched_Fugacity(int /*EoS*/, int phase, double* xgas, double* /*nix*/, double TK, double PMPa)
{
    return Volume_Fugacity(Repeated_Volume<model>, model.fugacity, model.threshold, phase, xgas, TK, PMPa);
}

// The same search on a model of fluids with salts: beside the gas fractions
// `xgas` the salt fractions `xsalt` of the whole fluid (Didad15's
// Anderko-Pitzer model); `aqueous` as for Stable_Volume from xgas[0] > 0.
struct SaltModel {
    Search search{};
    double (*volume)(double first, double* xgas, double* xsalt, double TK, double PMPa) = nullptr;
    double (*pressure)(double* xgas, double* xsalt, double TK, double Vcm) = nullptr;
};
double Volume_Search(const SaltModel& model, int phase, double* xgas, double* xsalt, double TK, double PMPa);
template <const SaltModel& model>
double Searched_Salt_Volume(int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    return Volume_Search(model, phase, xgas, xsalt, TK, PMPa);
}

}  // namespace Geofluid

#endif
