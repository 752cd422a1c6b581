// The composition dialogue of the geofluid programs whose fluids carry
// dissolved salts (Didad8: H2O-NaCl with nine further gases; Didad15:
// H2O-NaCl-KCl with CO2). The fluid is the aqueous solution plus the gases;
// the user first says how the salinity of the aqueous solution is given:
//   (1) no salt: the fractions of the gases and of H2O;
//   (2) mass% or (3) molality of each salt: the gases are typed, and what
//       they leave of the fluid is shared between water and salts in the
//       proportions of the aqueous solution;
//   (4) amount-of-substance fractions of the whole fluid, salts included.
// The programs differ in their salts and gases, not in this shape: a program
// brings a System row and runs Composition() as the composition hook of the
// mixture dialogue (Tavins/Frames/MIXTURE.h).
//
// Salinity units: each salt is converted as if it were alone with the water
// (H2O_salt/SALINITY.h): its mass% W is 100 times its mass over that of
// itself and the water, its molality m = 1000 W / ((100 - W) M). The amount
// fractions of the aqueous solution follow from the molalities with
// n_w = 1000 / M_H2O moles of water per kilogram:
//   x_H2O = n_w / (n_w + sum m),  x_salt = m_salt / (n_w + sum m).
// A negative salinity and a mass% of 100 or more describe no solution (the
// latter would leave no water to dissolve the salt in): they are refused with
// an error line and asked again.
#ifndef ROZIZI_TAVINS_FRAMES_SALINE_H
#define ROZIZI_TAVINS_FRAMES_SALINE_H

#include <string>
#include <vector>

struct Salt;

namespace Saline {

// One salt of the aqueous solution.
struct SaltEntry {
    Salt* record;                 // its record: Weight and Molality are kept there
    int code;                     // salt code: its place in the salt fractions
    const char* weightPrompt;     // "\tMass% NaCl = "
    const char* molalityPrompt;   // "\tMolality (mole NaCl / kgH2O) = "
    const char* fractionPrompt;   // "\tx(NaCl) = "
};

// What a program's salinity dialogue holds of its own.
struct System {
    // Menu entries (2) and (3).
    std::string weightEntry{};                // "\t(2) Mass% (H2O-NaCl)"
    std::string molalityEntry{};              // "\t(3) Molality (H2O-NaCl)"
    // Advice written before the salinities are asked, one line each.
    std::vector<std::string> weightWarning{};
    std::vector<std::string> molalityWarning{};
    std::vector<SaltEntry> salts{};
    // Gas codes of the gases other than H2O, in the order asked.
    std::vector<int> gasCodes{};
    // The shares of water and salts that follow a salinity (2) or (3): whether
    // a salt without a share is listed too, and whether a line break closes
    // the list.
    bool listAbsentSalts = true;
    bool breakAfterShares = true;
};

// The answers of one run's salinity dialogue.
struct Salinity {
    int choice = 0;               // 1 no salt, 2 mass%, 3 molality, 4 fractions
    double xH2O = 0.0;            // amount fraction of H2O in the aqueous solution (2, 3)
    // By salt code: the amount fraction of each salt in the aqueous solution
    // (2, 3), or the typed fraction of the whole fluid (4); 0 for (1).
    double xsalt[10] = {};

    // Whether the user gave any salt (a fraction above 0).
    bool Salty() const;
};

// The dialogue from "Salinity aqueous solution" to the accepted composition:
// writes the gas fractions into `xgas` (by gas code) and the salt fractions of
// the whole fluid into `xsalt` (by salt code), asking the fractions again
// until they sum to 1 within 1e-6 and none is below 0 (the salinity is not
// asked again; in (2) and (3) gases above 1 in sum would leave negative
// shares of water and salt); the answers stay in `salinity`. The salinities
// of (2) and (3) are kept in the salts' records.
void Composition(const System& system, Salinity& salinity, double* xgas, double* xsalt);

}  // namespace Saline

#endif
