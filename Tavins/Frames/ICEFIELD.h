// Dialogue of the ice-field salinity programs (Vaze3e, Riro4z, Vaze5e): salinity from
// the ice-melting temperature (procedure 1) and ice-melting temperature from the
// salinity (procedure 2), on one correlation per fluid system. A program is a Row of
// data over the pieces of the aqueous dialogue (Tavins/Frames/AQUEOUS), one aggregate
// with designated initializers that its driver hands to the frame:
//     const Ice_Field::Row Riro4z = {.name = "Riro4z", ...};
//     int main() { return Ice_Field::Run(Riro4z); }
//
// Dialogue: banner; the "Fluid system:" menu (or one fixed system line; a number outside
// the menu names no system and is asked again); the procedure menu; procedure 1: the
// limitation note, the system's limit line, the ice-melting temperature, the system's
// own further questions (the salt hydrate at the cotectic of a ternary system), "Result
// of calculations" and the salinity; procedure 2: the salinity unit (asked until 1 or
// 2), the salts of the system, "Result of calculations", the ice-melting
// temperature and the stability limits; the closing lines after a blank line.
#ifndef ROZIZI_TAVINS_FRAMES_ICEFIELD_H
#define ROZIZI_TAVINS_FRAMES_ICEFIELD_H

#include <vector>

#include "Tavins/Frames/AQUEOUS.h"

namespace Ice_Field {

// One salt asked in procedure 2, with its prompt for each unit.
struct Salt_Prompt {
    Salt* salt;
    const char* weightPrompt;
    const char* molalityPrompt;
};

struct System {
    const char* menuItem = nullptr;        // "\t(1)  H2O-KCl (partly)"
    const char* limit = nullptr;           // procedure 1: limit of the ice field, or null
    // Procedure 1, one salt: "\t" mass% `unit` molality " molality)" from the ice-melting
    // temperature (K).
    const char* unit = nullptr;            // " mass% KCl ("
    double (*Weight)(double TK) = nullptr;
    double (*Molality)(double TK) = nullptr;
    // Procedure 1, a system with questions and results of its own (null otherwise):
    // asked after the ice-melting temperature, and printed in place of the one-salt line.
    void (*Questions)(double TKice) = nullptr;
    void (*Results)(double TKice) = nullptr;
    // Procedure 2: the salts asked and the ice-melting temperature (K) of the salinities
    // they leave in the Salt records; the stability limits of the ice field.
    std::vector<Salt_Prompt> salts = {};
    double (*Melting)() = nullptr;
    const char* stability = nullptr;       // "-10.7 to 0 °C"
    // Both procedures: the temperatures of the ice field, as `limit` and `stability`
    // print them; a melting temperature outside them gives the error line instead of
    // a result.
    Aqueous::Span ice = {0.0, 0.0};
};

// A program: one aggregate with designated initializers.
struct Row {
    const char* name;
    const char* programLine;
    std::vector<Aqueous::Line> banner;     // after the package line, before the rule
    const char* fixedSystem = nullptr;     // the one system's line instead of a menu, or null
    std::vector<System> systems;           // menu item k + 1 (the fixed system: item 1)
    int saltBreaks;                        // line breaks before the first salinity prompt
};

// Runs the dialogue of the row; returns the exit status.
int Run(const Row& row);

}  // namespace Ice_Field

#endif
