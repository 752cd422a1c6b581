// Dialogue of the aqueous salt-solution programs: the shared pieces and the frame of
// the programs that turn final-melting temperatures into salinities and back.

#include "Tavins/Frames/AQUEOUS.h"

#include <cmath>
#include <ostream>
#include <string>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/SALINITY.h"

namespace Aqueous {

const char* const Rule =
    "_______________________________________________________________________________";
const char* const Menu_Prompt = "\t\t\t\t\t\t\tchoose number: ";

namespace {

// Ends the current line: the next text starts one line lower.
void Break() { Console::Item(1); }

}  // namespace

// ---------------------------------------------------------------- pieces

void Print(const std::vector<Line>& lines)
{
    for (const Line& line : lines) Console::Item(line.breaks) << line.text;
}

void Banner(const char* programLine, const std::vector<Line>& lines)
{
    Console::Item(0) << Rule;
    Console::Item(1) << programLine;
    Console::Item(1) << "ROZIZI: package of computer programs for fluid inclusion studies";
    Print(lines);
    Console::Item(1) << Rule;
}

int Fluid_System(int breaks, const std::vector<const char*>& systems)
{
    Console::Item(breaks) << "Fluid system:";
    for (std::size_t i = 0; i < systems.size(); ++i) Console::Item(i == 0 ? 2 : 1) << systems[i];
    const int count = static_cast<int>(systems.size());
    return Console::AskChoice(2, Menu_Prompt, 1, count);
}

int Procedure(int breaks)
{
    Console::Item(breaks) << "Calculation procedure:";
    Console::Item(2) << "\t(1) salinities from melting temperatures";
    Console::Item(1) << "\t(2) melting temperatures from salinities";
    return Console::AskInteger(2, Menu_Prompt);
}

int Salinity_Unit()
{
    Console::Item(1) << "Salinities are introduced as: ";
    Console::Item(2) << "\t(1) Mass percentages";
    Console::Item(1) << "\t(2) Molality (mol salt / kg H2O)";
    return Console::AskChoice(2, Menu_Prompt, Mass_Percent, Molality);
}

void Ask_Salinity(int unit, Salt& salt, const char* prompt)
{
    Ask_Salinity(unit, salt, prompt, prompt);
}

void Ask_Salinity(int unit, Salt& salt, const char* weightPrompt, const char* molalityPrompt)
{
    if (unit != Mass_Percent && unit != Molality) return;
    const char* prompt = unit == Mass_Percent ? weightPrompt : molalityPrompt;
    double value = Console::AskNumber(0, prompt);
    for (;;) {
        if (value < 0.0)
            Console::Item(1) << "\tERROR: a salinity cannot be negative";
        else if (unit == Mass_Percent && value >= 100.0)
            Console::Item(1) << "\tERROR: a salt makes less than 100 mass% of a solution";
        else
            break;
        value = Console::AskNumber(1, prompt);
    }
    if (unit == Mass_Percent) {
        salt.Weight = value;
        salt.Molality = Molality_From_Weight(value, salt.Mole_Weight);
    } else {
        salt.Molality = value;
        salt.Weight = Weight_From_Molality(value, salt.Mole_Weight);
    }
}

const char* Phase_Name(int field)
{
    static const char* const names[Fields] = {"", "(ice)", "(hydrohalite)", "(halite)",
                                              "(sylvite)", "(antarcticite)"};
    return field >= 1 && field < Fields ? names[field] : "";
}

double Ask_Melting_Temperature(int field)
{
    const std::string prompt = std::string("\tTm") + Phase_Name(field) + " in \xB0" "C = ";
    return Console::AskNumber(0, prompt) + 273.15;
}

void Result_Heading()
{
    Console::Item(2) << Rule;
    Console::Item(1) << "Result of calculations";
    Break();
}

void Salinity_Line(int breaks, const char* label, double weight, double molality)
{
    Console::Item(breaks) << label << weight << " mass% (" << molality << " molality)";
}

void Temperature_Line(int breaks, const char* label, double TK)
{
    Console::Item(breaks) << label << TK - 273.15 << " \xB0" "C (" << TK << " K)";
}

bool Fits(const Span& span, double TK)
{
    // A typed temperature comes back from kelvin with an error of a few 1e-14 K.
    const double tolerance = 1e-9;
    const double TC = TK - 273.15;
    return TK > 0.0 && TC >= span.low - tolerance && TC <= span.high + tolerance;
}

void Salinity_Result(int breaks, const char* source, const char* salt, double weight,
                     const char* unit, double molality, bool fits)
{
    std::ostream& out = Console::Item(breaks) << source;
    if (!fits || !(weight >= 0.0 && weight <= 100.0) || !(molality >= 0.0))
        out << "Error Calculation, temperature does not fit in chosen field";
    else if (weight == 100.0)   // the molten salt at its melting point: no water
        out << salt << weight << unit << "molten salt, no water)";
    else
        out << salt << weight << unit << molality << " molality)";
}

void Temperature_Result(int breaks, const char* source, const char* label, double TK, bool fits)
{
    std::ostream& out = Console::Item(breaks) << source;
    if (fits && TK > 0.0)
        out << label << TK - 273.15 << " \xB0" "C (" << TK << " K)";
    else
        out << "Error Calculation, salinity does not fit in chosen field";
}

const Limit_Text* Find_Limit(const std::vector<Limit_Text>& texts, int fluid, int field)
{
    for (const Limit_Text& t : texts)
        if (t.fluid == fluid && (t.field == 0 || t.field == field)) return &t;
    return nullptr;
}

void Stability_Limits(const char* label, const std::vector<Limit_Text>& texts, int fluid, int field)
{
    std::ostream& out = Console::Item(2) << label;
    if (const Limit_Text* t = Find_Limit(texts, fluid, field)) out << t->text;
}

bool Fits(const std::vector<Limit_Text>& texts, int fluid, int field, double TK)
{
    const Limit_Text* t = Find_Limit(texts, fluid, field);
    return t && Fits(t->span, TK);
}

void Closing(const Ending& ending)
{
    Console::Item(ending.breaks) << Rule;
    Console::Item(1) << "End of program";
    if (ending.breakAfter) Break();
}

int Run(const char* name, const Ending& ending, void (*body)())
{
    return Console::Run(name, body, [ending] { Closing(ending); });
}

// ---------------------------------------------------------------- isochore programs

int Salinity_Entry(const std::vector<const char*>& items, int low)
{
    const int high = low + static_cast<int>(items.size()) - 1;
    Console::Item(1) << "Salinity aqueous solution";
    Break();
    for (;;) {
        for (const char* item : items) Console::Item(1) << item;
        const int choice = Console::AskInteger(2, Menu_Prompt);
        if (choice >= low && choice <= high) return choice;
        Console::Item(1) << "\t" << Console::NotAChoice(choice, low, high);
        Break();
    }
}

double Ask_Checked(int breaks, const char* prompt, bool (*valid)(double), const char* error)
{
    double value = Console::AskNumber(breaks, prompt);
    while (!valid(value)) {
        Console::Item(1) << error;
        value = Console::AskNumber(1, prompt);
    }
    return value;
}

double Ask_Temperature(int breaks, const char* prompt)
{
    const auto above_absolute_zero = [](double TC) { return TC > -273.15; };
    return Ask_Checked(breaks, prompt, above_absolute_zero,
                       "\tERROR: the temperature must lie above absolute zero (-273.15 \xB0" "C)") +
           273.15;
}

double Ask_Isochore_Temperature(int breaks, const char* prompt, double Th)
{
    double TK = Console::AskNumber(breaks, prompt) + 273.15;
    while (TK < Th) {
        Console::Item(1) << "\tERROR: Temperature must be higher than total homogenisation";
        TK = Console::AskNumber(2, prompt) + 273.15;
    }
    return TK;
}

void Fluid_Mixture(double xH2O, const std::vector<Fraction>& salts)
{
    Console::Item(1) << "Fluid mixture:";
    Break();
    Console::Item(1) << "\tx(H2O) = " << xH2O;
    for (const Fraction& salt : salts)
        if (salt.x > 0.0) Console::Item(1) << salt.label << salt.x;
}

int Procedure(const std::vector<const char*>& items)
{
    Console::Item(1) << Rule;
    Console::Item(1) << "Calculation procedure:";
    for (std::size_t i = 0; i < items.size(); ++i) Console::Item(i == 0 ? 2 : 1) << items[i];
    return Console::AskInteger(2, Menu_Prompt);
}

bool Comparison()
{
    return Console::AskYesNo(2, "Comparison to experimental data?  (y/n) : ", 1,
                             "Please answer wih 'y' or 'n'") == 'y';
}

void Deviation(const char* label, double calculated, double experimental)
{
    if (!(calculated > 0.0)) return;
    const double deviation = (calculated - experimental) * 100.0 / calculated;
    if (std::isfinite(deviation)) Console::Item(2) << label << deviation << " %";
}

void No_Solution(int breaks, const char* label)
{
    Console::Item(breaks) << label << "No solution!";
}

namespace {

const Ending Isochore_Ending = {2, false};

const Isochore_Row* isochore = nullptr;

void Isochore_Dialogue()
{
    const Isochore_Row& row = *isochore;
    Banner(row.programLine, row.banner);
    row.Salinity();
    const int methode = Procedure(row.procedures);
    const bool listed = methode >= 1 && methode <= static_cast<int>(row.experiments.size());
    const Experiment experiment = listed ? row.experiments[methode - 1] : Experiment{};
    bool compare = false;
    double experimental = 0.0;
    if (experiment.prompt) {
        compare = Comparison();
        if (compare) {
            experimental = Console::AskNumber(1, experiment.prompt);
            if (experiment.celsius) experimental += 273.15;
        }
    }
    Console::Item(2) << Rule;
    const double result = row.Calculate(methode);
    if (compare) Deviation(row.deviationLabel, result, experimental);
    Closing(Isochore_Ending);
}

}  // namespace

int Run(const Isochore_Row& row)
{
    isochore = &row;
    return Run(row.name, Isochore_Ending, Isochore_Dialogue);
}

// ---------------------------------------------------------------- melting frame

const char* const One_Phase_Heading = "Final melting temperature available for (only 1 phase):";
const Salt_Prompt NaCl_Prompt = {&NaCl, "\tNaCl = "};
const Salt_Prompt KCl_Prompt = {&KCl, "\tKCl = "};
const Salt_Prompt CaCl2_Prompt = {&CaCl2, "\tCaCl2 = "};
const Field_Item Ice_Item = {Ice, "\t(1) Ice"};
const Field_Item Hydrohalite_Item = {Hydrohalite, "\t(2) Hydrohalite"};
const Field_Item Halite_Item = {Halite, "\t(3) Halite"};
const Field_Item Sylvite_Item = {Sylvite, "\t(4) Sylvite"};

namespace {

const Row* active = nullptr;

// Phase questions until the flagged set is complete: one phase in a one-salt system
// (the binary's own liquid counts as the other), two in a ternary system, never ice
// with halite (no stable cotectic joins them).
void Ask_Phases(const System& system, Pass& pass)
{
    for (int field : system.preset) pass.melt[field] = 1;
    if (system.asked.empty()) return;
    for (;;) {
        bool first = true;
        for (int field : system.asked) {
            static const char* const questions[Fields] = {
                "", "\tice           (y/n) : ", "\thydrohalite   (y/n) : ",
                "\thalite        (y/n) : ", "\tsylvite       (y/n) : ", "\tAntarcticite  (y/n) : "};
            Console::Item(first ? 1 : 0) << questions[field];
            first = false;
            // Only y, Y, n or N answers the question; anything else is refused and the
            // question asked again.
            char answer = '\0';
            for (std::string token = Console::NextToken(); !Console::IsYesNo(token, &answer);
                 token = Console::NextToken()) {
                Console::RefuseToken(token, "y or n");
                Console::Item(1) << questions[field];
            }
            pass.melt[field] = answer == 'y' ? 1 : 0;
        }
        int sum = system.oneSalt ? 1 : 0;
        for (int field = 1; field < Fields; ++field) sum += pass.melt[field];
        if (sum != 2) {
            Console::Item(1) << "\tERROR: wrong amount of phases";
            Break();
        } else if (pass.melt[Ice] && pass.melt[Halite]) {
            Console::Item(1) << "\tERROR: metastable, either ice-hydrohalite or hydrohalite-halite";
            Break();
        } else {
            return;
        }
    }
}

void Limits(const Row& row, const Pass& pass)
{
    for (const Limit_Group& group : row.limits) {
        if (group.fluid != pass.fluid) continue;
        bool all = true;
        for (int field : group.phases) all = all && pass.melt[field];
        if (!all) continue;
        for (const char* line : group.lines) Console::Item(1) << line;
    }
    Break();
}

// The cotectic line of the phase pair i < j; 0 for a pair that shares none.
int Cotectic_Line(int i, int j)
{
    if (i == Ice && j == Hydrohalite) return 1;
    if (i == Ice && j == Sylvite) return 2;
    if (i == Hydrohalite && j == Sylvite) return 3;
    if (i == Hydrohalite && j == Halite) return 4;
    if (i == Halite && j == Sylvite) return 5;
    return 0;
}

// Whether hydrohalite is one of the two solids of the line.
bool Hydrohalite_Line(int line) { return line == 1 || line == 3 || line == 4; }

// Whether TK lies on the listed temperatures of the line; false for a line not listed.
bool On_Line(const std::vector<Line_Span>& lines, int line, double TK)
{
    for (const Line_Span& l : lines)
        if (l.line == line) return Fits(l.span, TK);
    return false;
}

// The two flagged phases among the fields 1..`highest` (i < j), their cotectic line, and
// the one that melts last: the one with the higher melting temperature (on equal
// temperatures the one with the higher field code). Tlow is the cotectic temperature,
// Thigh the final-melting temperature (K).
struct Melting_Pair {
    int i = 0, j = 0;
    int line = 0;
    int field = 0;
    double Tlow = 0.0, Thigh = 0.0;
};

Melting_Pair Flagged_Pair(const Pass& pass, int highest)
{
    Melting_Pair pair;
    for (int a = Ice; a <= highest && !pair.j; ++a)
        for (int b = a + 1; b <= highest && !pair.j; ++b)
            if (pass.melt[a] && pass.melt[b]) { pair.i = a; pair.j = b; }
    pair.line = Cotectic_Line(pair.i, pair.j);
    if (pass.Tm[pair.i] > pass.Tm[pair.j]) {
        pair.field = pair.i; pair.Thigh = pass.Tm[pair.i]; pair.Tlow = pass.Tm[pair.j];
    } else {
        pair.field = pair.j; pair.Thigh = pass.Tm[pair.j]; pair.Tlow = pass.Tm[pair.i];
    }
    return pair;
}

// Procedure 1 of a ternary system: the cotectic liquid at the lower melting temperature
// and the bulk composition at the final melting of the other solid.
void Ternary_Salinities(const Row& row, const Pass& pass)
{
    const Ternary& t = row.ternary;
    for (int field = t.highest + 1; field < Fields; ++field)
        if (t.beyond && pass.melt[field]) {
            Console::Item(1) << t.beyond;
            return;
        }
    const Melting_Pair pair = Flagged_Pair(pass, t.highest);
    const int line = pair.line, field = pair.field;
    const double Tlow = pair.Tlow, Thigh = pair.Thigh;
    // The cotectic temperature must lie on its line and the final melting within the
    // field of the phase that melts last (neither exists at or below absolute zero).
    if (!On_Line(t.lines, line, Tlow) || !row.stability || !Fits(*row.stability, pass.fluid, field, Thigh)) {
        Console::Item(1) << "Error Calculation, temperature does not fit in chosen field";
        return;
    }

    const Cotectic_Liquid cotectic = t.Cotectic(pass.cotec, line, field, Tlow);
    const double Rc = cotectic.ratio, Wtc = cotectic.total;
    // No salt in the cotectic liquid, a negative amount of either salt, or a liquid in
    // equilibrium with hydrohalite without NaCl: the two liquidus surfaces do not meet
    // at Tlow, so there is no cotectic composition.
    if (!(Wtc > 0.0) || !(Rc >= 0.0 && Rc <= 1.0) || (Hydrohalite_Line(line) && !(Rc > 0.0))) {
        Console::Item(1) << "No solution!";
        return;
    }
    Console::Item(1) << "Cotectic melting at " << Tlow - 273.15 << " \xB0" "C:";
    Break();
    Console::Item(1) << "\tNaCl: " << Wtc * Rc << " mass%";
    Console::Item(1) << t.otherLabel << (1.0 - Rc) * Wtc << " mass%";
    Console::Item(1) << "\tMass ratio (fraction NaCl) = " << Rc;

    double Ratio = Rc;   // ice melting last: the liquid keeps the cotectic ratio
    if (field != Ice) {
        double Rs, Wts;
        if (field == Hydrohalite) {
            // Salt content of NaCl.2H2O.
            Rs = 1.0;
            Wts = 100.0 * NaCl.Mole_Weight / (2.0 * H2O.Mole_Weight + NaCl.Mole_Weight);
        } else {
            Wts = 100.0;
            Rs = t.Solid_Ratio(line, field, Tlow);
            Console::Item(1) << "\tanhydrous solvus ratio (fraction NaCl) = " << Rs;
        }
        Ratio = t.Final_Ratio(field, Thigh, Rc, Wtc, Rs, Wts);
        // The lever-rule search returns 0 only when it failed (or for a liquid and a
        // solid without NaCl).
        if (Ratio == 0.0 && !(Rc == 0.0 && Rs == 0.0)) {
            Console::Item(2) << "No solution!";
            return;
        }
    }
    t.Weight(field, Thigh, Ratio);
    t.Molality(field, Thigh, Ratio);
    // A bulk composition with a negative amount of a salt is no solution.
    if (!(Ratio >= 0.0 && Ratio <= 1.0) || !(NaCl.Weight >= 0.0) || !(t.other->Weight >= 0.0)) {
        Console::Item(2) << "No solution!";
        return;
    }
    Console::Item(2) << "Final melting at " << Thigh - 273.15 << " \xB0" "C:";
    Break();
    if (t.iceSource) Console::Item(1) << (Thigh == pass.Tm[Ice] ? t.iceSource : t.saltSource);
    Salinity_Line(1, "\tNaCl: ", NaCl.Weight, NaCl.Molality);
    if (t.otherAtFinal) Salinity_Line(1, t.otherLabel, t.other->Weight, t.other->Molality);
    Console::Item(1) << "\tMass ratio (fraction NaCl) = " << Ratio;
}

void Salinities_From_Melting(const Row& row, const System& system, Pass& pass)
{
    Print(system.notes);
    if (system.asksCotectic) {
        Print(row.cotecticMenu);
        pass.cotec = Console::AskChoice(2, Menu_Prompt, Exact, Best_Fit);
    }
    Console::Item(2) << Rule;
    if (system.heading) {
        Console::Item(1) << system.heading;
        Break();
    }
    Ask_Phases(system, pass);
    Limits(row, pass);
    if (system.afterLimits) {
        Console::Item(1) << system.afterLimits;
        Break();
    }
    Break();
    for (int field = 1; field < Fields; ++field)
        if (pass.melt[field]) pass.Tm[field] = Ask_Melting_Temperature(field);
    Result_Heading();
    if (system.ternary)
        Ternary_Salinities(row, pass);
    else if (row.Salinities)
        row.Salinities(pass);
}

void Melting_From_Salinities(const Row& row, const System& system, Pass& pass)
{
    pass.unit = Salinity_Unit();
    for (const Salt_Prompt& s : system.salts) Ask_Salinity(pass.unit, *s.salt, s.prompt);
    Console::Item(1) << "Which field (last phase to melt) :";
    Break();
    // Only a field of the list has a melting temperature of this system.
    std::vector<int> listed;
    for (const Field_Item& item : system.fields) {
        Console::Item(1) << item.text;
        if (item.field != 0) listed.push_back(item.field);
    }
    pass.field = Console::AskChoice(2, Menu_Prompt, listed);
    Result_Heading();
    if (row.Melting) row.Melting(pass);
}

void Dialogue()
{
    const Row& row = *active;
    Pass pass;
    Banner(row.programLine, row.banner);
    std::vector<const char*> items;
    for (const System& system : row.systems) items.push_back(system.menuItem);
    pass.fluid = Fluid_System(1, items);
    const System& system = row.systems[pass.fluid - 1];
    pass.methode = Procedure(1);
    if (pass.methode == 1)
        Salinities_From_Melting(row, system, pass);
    else if (pass.methode == 2)
        Melting_From_Salinities(row, system, pass);
    Closing(row.ending);
}

}  // namespace

int Run(const Row& row)
{
    active = &row;
    return Run(row.name, row.ending, Dialogue);
}

}  // namespace Aqueous
