// Dialogue of the aqueous salt-solution programs.
//
// Two layers:
//
// 1. Pieces that every aqueous program uses (Vaze1e, Vaze2e, Vaze3e, Riro4z, Vaze5e;
//    the rule and the closing also suit Vivor38 and Vivor32): banner, "Fluid system:"
//    and "Calculation procedure:" menus, the salinity-unit menu and the salinity
//    prompts, melting-temperature prompts, result heading, result lines, stability
//    limits, closing lines and Run(). The ice-field programs (Vaze3e, Riro4z, Vaze5e)
//    build their one dialogue from these pieces in Tavins/Frames/ICEFIELD.
//
// 2. The frame of the programs that turn the final melting of one or two solids into
//    salinities and back (Vaze1e, Vaze2e): one dialogue over a Row of data (banner,
//    fluid systems with their phase questions, salts and field menus, limit tables, the
//    ternary system, closing) plus the program's result procedures. A program of this
//    kind is its row, one aggregate with designated initializers, and
//        int main() { return Aqueous::Run(Vaze1e); }
//      - systems[k] is fluid system k + 1 of the menu; a number outside the list is
//        refused and the menu asked again;
//      - procedure 1: per system the notes before the rule (`notes`; `asksCotectic`
//        adds the row's cotectic menu), the heading, the phase questions (`asked`, or
//        `preset` for phases flagged without a question; `oneSalt` counts one flagged
//        phase as complete, otherwise two are needed, never ice with halite), the limit
//        lines (`limits`, printed for every row whose fluid and phases match), an
//        optional line after them, the melting temperatures of the flagged phases,
//        "Result of calculations", then the results: those of the row's `ternary` for a
//        `ternary` system (cotectic liquid and bulk composition, written once here for
//        every program), otherwise the row's Salinities(pass);
//      - procedure 2: the salinity unit, the salts of the system (`salts`), the field
//        menu (`fields`; a number that names none of its fields is refused and asked
//        again), "Result of calculations", then Melting(pass);
//      - any other procedure number goes straight to the closing lines.
//    The result procedures read the answers from the Pass and the typed salinities
//    from the Salt records (procedure 2 stores them there, with the other unit).
//
// Output follows the console layer: each text is written after its line breaks
// (Console::Item); prompts end without a break. Temperatures are typed in degrees
// Celsius and kept in K. The degree sign is the byte 0xB0.
#ifndef ROZIZI_TAVINS_FRAMES_AQUEOUS_H
#define ROZIZI_TAVINS_FRAMES_AQUEOUS_H

#include <string>
#include <vector>

struct Salt;

namespace Aqueous {

// Phase field codes: the solid that melts last. Arrays over phases are indexed by code.
enum Field { Ice = 1, Hydrohalite = 2, Halite = 3, Sylvite = 4, Antarcticite = 5 };
constexpr int Fields = 6;

// Cotectic-method answers of the ternary systems.
enum Cotectic { Exact = 1, Best_Fit = 2 };

// A text with the number of line breaks written before it.
struct Line {
    int breaks;
    const char* text;
};

// Closing lines: `breaks` line breaks, the rule, "End of program", and one more line
// break when `breakAfter`.
struct Ending {
    int breaks;
    bool breakAfter;
};

extern const char* const Rule;          // 79 underscores
extern const char* const Menu_Prompt;   // seven tabs, "choose number: "

// ---------------------------------------------------------------- pieces

// Writes the lines in order.
void Print(const std::vector<Line>& lines);

// The rule as the very first output, the program line, the package line, the
// program's own lines, and the rule after one line break.
void Banner(const char* programLine, const std::vector<Line>& lines);

// "Fluid system:" after `breaks` line breaks, the items after a blank line, the prompt
// after a blank line. A number outside 1 to the number of items names no system: it is
// refused with "ERROR: "<number>" is not one of the choices 1 to <n>" and the prompt is
// repeated.
// Returns the number.
int Fluid_System(int breaks, const std::vector<const char*>& systems);

// "Calculation procedure:" with (1) salinities from melting temperatures and (2)
// melting temperatures from salinities; returns the number as typed.
int Procedure(int breaks);

// "Salinities are introduced as: " with (1) mass% and (2) molality, asked until 1 or 2
// is typed (another is refused, naming it); returns the number.
int Salinity_Unit();

// Units of Salinity_Unit().
enum Unit { Mass_Percent = 1, Molality = 2 };

// Asks one salt's salinity directly after the previous answer: for unit 1 the mass%
// into salt.Weight (and its Molality), for unit 2 the molality into salt.Molality (and
// its Weight); any other unit asks nothing. A negative salinity, or a mass% of 100 or
// more, is refused and asked again.
void Ask_Salinity(int unit, Salt& salt, const char* prompt);
// The same with a prompt of its own for each unit.
void Ask_Salinity(int unit, Salt& salt, const char* weightPrompt, const char* molalityPrompt);

// Name of a phase in parentheses, "(ice)" to "(antarcticite)"; "" for another code.
const char* Phase_Name(int field);

// Directly after the previous answer: "\tTm(<phase>) in °C = "; returns K.
double Ask_Melting_Temperature(int field);

// A blank line, the rule, "Result of calculations", and a line break after it.
void Result_Heading();

// label, mass%, " mass% (", molality, " molality)"
void Salinity_Line(int breaks, const char* label, double weight, double molality);
// label, TK - 273.15, " °C (", TK, " K)"
void Temperature_Line(int breaks, const char* label, double TK);

// The temperatures (degrees Celsius) between which a phase is the last to melt in a
// fluid system, as the program prints them; an unknown end is -273.15 or +infinity.
struct Span {
    double low;
    double high;
};
// Whether a melting temperature TK (K) lies in the span (the ends included, to within
// the rounding of the typed value) and above absolute zero.
bool Fits(const Span& span, double TK);

// A one-salt result: `source` (the correlation's name and a tab, or a tab alone), then
// `salt`, the mass%, `unit` (" mass% (" or " mass% NaCl (") and the molality with
// " molality)"; at 100 mass% (the molten salt) "molten salt, no water)" in place of the
// molality. A melting temperature outside the field (`fits` false), a mass% outside 0
// to 100 or a negative molality gives, after `source`, "Error Calculation, temperature
// does not fit in chosen field" instead.
void Salinity_Result(int breaks, const char* source, const char* salt, double weight,
                     const char* unit, double molality, bool fits = true);
// A melting temperature: `source`, `label`, then as Temperature_Line; a temperature
// that is not above 0 K (no salinity, or no solution of the correlation) or that lies
// outside the field (`fits` false) gives, after `source`, "Error Calculation, salinity
// does not fit in chosen field" instead.
void Temperature_Result(int breaks, const char* source, const char* label, double TK,
                        bool fits = true);

// One stability-limit text for a fluid system and a phase field (0: any field), and
// the span it names.
struct Limit_Text {
    int fluid;
    int field;
    const char* text;
    Span span;
};
// The first entry for (fluid, field), or null.
const Limit_Text* Find_Limit(const std::vector<Limit_Text>& texts, int fluid, int field);
// After a blank line `label`, then the text of the first entry for (fluid, field);
// the label alone when there is none.
void Stability_Limits(const char* label, const std::vector<Limit_Text>& texts, int fluid, int field);
// Whether TK lies in the span of the first entry for (fluid, field); false when there
// is none.
bool Fits(const std::vector<Limit_Text>& texts, int fluid, int field, double TK);

// The closing lines.
void Closing(const Ending& ending);

// Runs `body` in the console layer; at end of input writes the closing lines and
// returns 1, otherwise returns 0 (the body writes its closing lines itself).
int Run(const char* name, const Ending& ending, void (*body)());

// ---------------------------------------------------------------- isochore programs
// The programs that take an inclusion's salinity and homogenisation temperature to its
// isochore (Vivor38, Vivor32): one dialogue over an Isochore_Row (below) and these
// pieces of it.

// "Salinity aqueous solution" and a line break, then the entry menu (one item a line,
// the prompt after a blank line) until a number from `low` to `low` + items - 1 is
// typed; a number outside gives a tab and its refusal (Console::NotAChoice) and a line
// break, and the menu again.
int Salinity_Entry(const std::vector<const char*>& items, int low);

// Asks a number directly after `breaks` line breaks until `valid` accepts it; a
// refused number gives `error` on a line of its own and the prompt again.
double Ask_Checked(int breaks, const char* prompt, bool (*valid)(double), const char* error);

// A temperature typed in degrees Celsius directly after `breaks` line breaks, returned
// in K. One at or below absolute zero, where no fluid and no isochore exists, is refused
// with "\tERROR: the temperature must lie above absolute zero (-273.15 °C)" and asked
// again.
double Ask_Temperature(int breaks, const char* prompt);

// A temperature of a point on the isochore that starts at the total homogenisation
// temperature `Th` (K), typed in degrees Celsius directly after `breaks` line breaks and
// returned in K. Below Th the inclusion holds two phases, off its isochore: such a
// temperature is refused with "\tERROR: Temperature must be higher than total
// homogenisation" and asked again after a blank line (Th itself is accepted).
double Ask_Isochore_Temperature(int breaks, const char* prompt, double Th);

// An amount fraction of the composition block and its label ("\tx(NaCl) = ").
struct Fraction {
    const char* label;
    double x;
};
// "Fluid mixture:" and a line break, then "\tx(H2O) = " with `xH2O`, and each salt
// whose fraction is above 0.
void Fluid_Mixture(double xH2O, const std::vector<Fraction>& salts);

// The rule, "Calculation procedure:", the items after a blank line and the prompt
// after a blank line; returns the number as typed.
int Procedure(const std::vector<const char*>& items);

// "Comparison to experimental data?  (y/n) : " after a blank line until "y" or "n";
// true for "y".
bool Comparison();

// After a blank line `label`, (calculated - experimental) * 100 / calculated and " %";
// nothing unless the calculated value is above 0 (or when the quotient overflows).
void Deviation(const char* label, double calculated, double experimental);

// `label` and "No solution!" after `breaks` line breaks: in place of a result that a
// correlation could not give.
void No_Solution(int breaks, const char* label);

// The experimental value of one procedure: its prompt, or null where the procedure
// asks no comparison; a value typed in degrees Celsius is compared in K.
struct Experiment {
    const char* prompt = nullptr;
    bool celsius = false;
};

// An isochore program: one aggregate with designated initializers, run as
//     int main() { return Aqueous::Run(Vivor38); }
// Dialogue: the banner, the program's salinity dialogue, the procedure menu, the
// comparison question for a procedure with an experimental value (and that value), the
// rule after a blank line, the procedure, the deviation of its result from the
// experimental value, and the closing lines after a blank line.
struct Isochore_Row {
    const char* name;
    const char* programLine;
    std::vector<Line> banner;              // after the package line, before the rule
    void (*Salinity)();                    // asks the salinity, prints the composition
    std::vector<const char*> procedures;   // the items of the procedure menu
    std::vector<Experiment> experiments;   // procedure k + 1: its experimental value
    const char* deviationLabel;            // "Deviation = "
    // Runs the procedure of the number typed (any number; one that names no
    // calculation does nothing) and returns the result compared with the experimental
    // value, 0 where there is none.
    double (*Calculate)(int methode);
};

// Runs the dialogue of the row; returns the exit status.
int Run(const Isochore_Row& row);

// ---------------------------------------------------------------- melting frame

// Answers of one run, as the result procedures see them.
struct Pass {
    int fluid = 0;
    int methode = 0;
    int cotec = 0;              // cotectic method (ternary systems of procedure 1)
    int melt[Fields] = {};      // 1 for each phase whose final melting was observed
    double Tm[Fields] = {};     // procedure 1: melting temperature (K) of each flagged phase
    int unit = 0;               // procedure 2: salinity unit
    int field = 0;              // procedure 2: the last phase to melt
};

// A salt asked in procedure 2 and its prompt.
struct Salt_Prompt {
    Salt* salt;
    const char* prompt;
};

// Limit lines of procedure 1: printed when the system is `fluid` and every phase of
// `phases` is flagged.
struct Limit_Group {
    int fluid;
    std::vector<int> phases;
    std::vector<const char*> lines;
};

// An item of procedure 2's field menu: the phase field code it names (0: an item that
// names no number to choose) and its text.
struct Field_Item {
    int field;
    const char* text;
};

// Texts that the melting programs' rows share: the heading of a one-salt system, the
// salt prompts of procedure 2 and the items of its field menu (ice to sylvite; the
// antarcticite item is each program's own).
extern const char* const One_Phase_Heading;
extern const Salt_Prompt NaCl_Prompt, KCl_Prompt, CaCl2_Prompt;
extern const Field_Item Ice_Item;
extern const Field_Item Hydrohalite_Item;
extern const Field_Item Halite_Item;
extern const Field_Item Sylvite_Item;

struct System {
    const char* menuItem = "";            // "\t(1)  H2O-NaCl"
    bool oneSalt = false;                 // one flagged phase completes the set
    // Procedure 1
    std::vector<Line> notes = {};         // before the rule
    bool asksCotectic = false;            // the row's cotectic menu after the notes
    const char* heading = nullptr;        // "Final melting temperature available for ...", or null
    std::vector<int> asked = {};          // phases asked (y/n), in order
    std::vector<int> preset = {};         // phases flagged without a question
    const char* afterLimits = nullptr;    // line after the limit lines, or null
    bool ternary = false;                 // results from the row's ternary (else its Salinities)
    // Procedure 2
    std::vector<Salt_Prompt> salts = {};
    std::vector<Field_Item> fields = {};  // items of the field menu
};

// The cotectic liquid of a ternary system: the NaCl mass fraction of its salts and its
// total salinity (mass%).
struct Cotectic_Liquid {
    double ratio;
    double total;
};

// The temperatures (degrees Celsius) of one cotectic line. Line codes: 1 ice +
// hydrohalite, 2 ice + sylvite, 3 hydrohalite + sylvite, 4 hydrohalite + halite, 5 halite
// + sylvite.
struct Line_Span {
    int line;
    Span span;
};

// The ternary system NaCl + another salt of a melting program: two flagged phases, the
// lower melting temperature on their cotectic line and the higher one the final melting
// of the phase that melts last. Its correlations give the cotectic liquid, then the bulk
// composition by the lever rule between that liquid and the last solid.
struct Ternary {
    int highest = 0;                      // phases 1..highest pair on the cotectic lines
    const char* beyond = nullptr;         // printed alone when a phase above them is flagged
    std::vector<Line_Span> lines = {};    // the lines on which a cotectic melting can lie
    // The cotectic liquid at Tlow (K) on `line`, by the method chosen (Exact, Best_Fit),
    // `field` melting last.
    Cotectic_Liquid (*Cotectic)(int method, int line, int field, double Tlow) = nullptr;
    // NaCl mass fraction of the anhydrous solid (halite, sylvite or their solid solution)
    // that melts last after a cotectic melting at Tlow (K) on `line`.
    double (*Solid_Ratio)(int line, int field, double Tlow) = nullptr;
    // The bulk NaCl fraction from the cotectic liquid (Rc, Wtc) and the last solid (Rs,
    // Wts) at the final melting TK; 0 when the search fails.
    double (*Final_Ratio)(int field, double TK, double Rc, double Wtc, double Rs, double Wts) = nullptr;
    // The bulk salinities on the liquidus of `field` at TK: they leave mass% and molality of
    // both salts in the Salt records.
    double (*Weight)(int field, double TK, double ratio) = nullptr;
    double (*Molality)(int field, double TK, double ratio) = nullptr;
    Salt* other = nullptr;                // the salt beside NaCl
    const char* otherLabel = "";          // "\tKCl: "
    bool otherAtFinal = false;            // its salinity line also at the final melting
    // The correlation named at the final melting (ice, or a salt melting last), or null.
    const char* iceSource = nullptr;
    const char* saltSource = nullptr;
};

struct Row {
    const char* name;
    const char* programLine;
    std::vector<Line> banner;             // after the package line, before the rule
    std::vector<System> systems;
    std::vector<Line> cotecticMenu = {};  // header and items, before the prompt
    std::vector<Limit_Group> limits = {};
    // The temperatures at which each phase can melt last, per fluid system.
    const std::vector<Limit_Text>* stability = nullptr;
    Ternary ternary = {};
    Ending ending = {3, true};
    void (*Salinities)(const Pass& pass) = nullptr;   // procedure 1 results
    void (*Melting)(const Pass& pass) = nullptr;      // procedure 2 results
};

// Runs the dialogue of the row; returns the exit status.
int Run(const Row& row);

}  // namespace Aqueous

#endif
