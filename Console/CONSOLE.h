// Console layer: the programs' only access to the terminal.
//
// Output is written as items: a number of line breaks, then a text, with no break after
// it; the next item's breaks (or the user's Enter) end the line. Numbers go through the
// ordinary stream in its default format (six significant digits, "C" locale).
//
// Input is read as whitespace-separated tokens from standard input. A UTF-8 byte-order
// mark at the start of input, which editors put before a file of answers, is dropped.
// When standard input is not a terminal, every line read is echoed followed by a line
// break, so a file of answers gives the same transcript a user sees at the console. At
// end of input every reader throws EndOfInput; Run() catches it, prints the program's
// closing lines and makes the program end with status 1, so no question is ever asked
// again.
#ifndef ROZIZI_CONSOLE_H
#define ROZIZI_CONSOLE_H

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Console {

// Thrown by every reader when input has ended; only Run() catches it.
struct EndOfInput {};

// Writes `breaks` line breaks and returns the output stream for the item's text.
std::ostream& Item(int breaks);

// Writes the prompt as an item and reads one number. A token that is not wholly a finite
// decimal number is refused with an "ERROR: " line naming it, and the prompt is repeated.
// A prompt that names its default, "(default=0.5)" or "(default is 1e-12)", takes that
// value from an empty line (Enter without an answer).
double AskNumber(int breaks, const std::string& prompt);

// The same for a whole number (an int).
int AskInteger(int breaks, const std::string& prompt);

// Writes the question as an item and reads one token until it is "y", "Y", "n" or "N";
// after any other token writes `retry` as an item with `retryBreaks` breaks and asks again.
// Returns 'y' or 'n'.
char AskYesNo(int breaks, const std::string& prompt, int retryBreaks, const std::string& retry);

// True when `token` is a yes/no answer, "y", "Y", "n" or "N"; stores 'y' or 'n' in *answer.
bool IsYesNo(const std::string& token, char* answer);

// The next whitespace-separated token, for dialogues with checks of their own.
std::string NextToken();

// Discards what is left of the current input line.
void SkipLine();

// True when `token` is wholly a finite number in "." notation; stores it in *value.
bool IsNumber(const std::string& token, double* value);

// True when `token` is wholly a whole number within the range of an int.
bool IsInteger(const std::string& token, int* value);

// Writes the "ERROR: " line that refuses a token, on a line of its own. A byte of the
// token that does not print (a control byte, or any byte outside ASCII, such as the
// halves of a no-break space) is shown as \xNN, so the refusal shows what was typed.
void RefuseToken(const std::string& token, const char* what);

// The text that refuses a menu number outside low..high, naming it:
// "ERROR: \"5\" is not one of the choices 0 or 1" for two numbers, "... the choices 1 to 4"
// for more, and "... the choices: at most 3" for a menu whose every number up to `high`
// means something (`low` the least int).
std::string NotAChoice(int number, int low, int high);
// The same for a menu of the numbers `numbers`, in any order: "... the choices 1 or 4",
// "... the choices 1, 3 or 4" (a run of more than two numbers named as a range), and
// "... the choices: only 1" for a menu of one number.
std::string NotAChoice(int number, const std::vector<int>& numbers);

// Writes the prompt as an item after `breaks` line breaks and reads a whole number until
// it lies in low..high; a number outside is refused on a line of its own with `indent`
// and NotAChoice, and the prompt is repeated after a blank line.
int AskChoice(int breaks, const std::string& prompt, int low, int high, const char* indent = "");
// The same for a menu whose items carry the numbers `numbers`, in any order.
int AskChoice(int breaks, const std::string& prompt, const std::vector<int>& numbers, const char* indent = "");

// The range of temperature (degrees Celsius) and pressure (MPa) over which a model was
// fitted or declared valid. Pmax of 0 or less means no stated upper pressure; Pmin, the
// lowest pressure of a model fitted at high pressures only, 0 where none is stated.
struct Range {
    double Tmin;
    double Tmax;
    double Pmax;
    double Pmin = 0.0;
};

// True when the state at TK (kelvin) and PMPa lies outside the range (a bound is
// inclusive; a value that is not finite is outside).
bool Outside(const Range& range, double TK, double PMPa);

// After a result at TK and PMPa outside the range, writes the item (with `breaks` line
// breaks) "Warning: outside the range of the equation (Tmin to Tmax \xB0C, up to Pmax
// MPa)", with "Pmin to Pmax MPa" where the range has a lowest pressure and without the
// pressure part when Pmax is not positive. Returns whether it wrote.
bool Range_Warning(int breaks, const Range& range, double TK, double PMPa);

// Runs a program's dialogue. Returns 0 when `body` completes; at end of input calls
// `closing`, reports on standard error that input ended, and returns 1.
int Run(const char* program, const std::function<void()>& body, const std::function<void()>& closing);

// For tests that drive a dialogue from a string stream: echo on or off (by default on
// exactly when standard input is not a terminal), and forgetting any buffered input.
void SetEcho(bool on);
void Reset();

}  // namespace Console

#endif
