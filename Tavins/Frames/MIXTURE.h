// The dialogue shared by the corresponding-states mixture programs: banner,
// composition of the fluid, the "Calculation procedure:" menu, the question
// whether a result is to be compared with an experimental value, the chosen
// calculation and the closing lines. One run performs at most one calculation.
//
// The dialogue is one function over a table row per program: the texts in
// which the programs differ, the model functions behind the calculations and
// the model's constants. A program's driver is its row and a main() of the form
//
//     int main() { return Console::Run("Didad4", body, Mixture::Closing); }
//
// where the body calls Mixture::Dialogue(row).
#ifndef ROZIZI_TAVINS_FRAMES_MIXTURE_H
#define ROZIZI_TAVINS_FRAMES_MIXTURE_H

#include <string>
#include <vector>

namespace Mixture {

// Molar volume (cm3/mol) of the fluid `xgas` (ten fractions by gas code) at TK
// (K) and PMPa (MPa): `what` 2 the largest root (vapour side), 0 the smallest
// (liquid side). 0.0 when the model has no usable root.
using VolumeFunction = double (*)(int what, double* xgas, double TK, double PMPa);

// Pressure (MPa) at TK (K) and Vcm (cm3/mol); 0.0 for a state the model rejects.
using PressureFunction = double (*)(double* xgas, double TK, double Vcm);

// Temperature (K) at PMPa and Vcm, searched from the start value `first` (K);
// 0.0 when the search fails.
using TemperatureFunction = double (*)(double first, double* xgas, double PMPa, double Vcm);

// What one mixture program brings to the shared dialogue.
struct Program {
    // Banner. The program line follows the rule; the first reference line and
    // the first note line stand after a blank line, the others of each group
    // on a new line; the title after a blank line; the first fluid-system line
    // after a blank line, the next on a new line.
    std::string programLine;                  // "Program DIDAD4, version 06/02"
    std::vector<std::string> references;      // literature of the model
    std::vector<std::string> notes;           // remarks on the model (may be none)
    std::string title;                        // "Calculations of PVTX properties of fluid mixtures:"
    std::vector<std::string> fluidSystem;     // components covered

    // Composition: the header over the fractions and the number of
    // components asked, gas codes 0 to components - 1 (at most 10).
    std::string fractionsHeader;
    int components;

    // Menu entry (6), which the programs word differently.
    std::string homogenisationEntry;

    // Molar volume: the words before a second root of the equation of state.
    std::string secondSolution;               // "A second mathematical solution = "

    // Temperature: the unit closing the Celsius part of a calculated temperature.
    std::string celsiusClose;                 // " \xB0" "C)"

    // The model.
    VolumeFunction volume;
    PressureFunction pressure;
    TemperatureFunction temperature;
};

// The whole dialogue of one run, from the banner to the closing lines.
void Dialogue(const Program& program);

// The closing lines: a blank line, the rule, "End of program" (no line break
// after it). Also what a program prints when its input ends early.
void Closing();

}  // namespace Mixture

#endif
