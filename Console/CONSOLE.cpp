/*
 * Implements the terminal dialogue layer. All output goes through Item to one classic-locale
 * stream, and all input is split into blank-separated tokens from a single buffered line held in
 * the shared State. Token reads a new line only when that buffer is used up, echoes it when input
 * is not a terminal, and throws EndOfInput at end of stream; in the shown code only Run catches
 * it, returning status 1. The Ask functions pair Token with the Is checks, refuse a bad token
 * through RefuseToken and repeat the prompt.
 */
#include "Console/CONSOLE.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <locale>
#include <system_error>

namespace Console {
namespace {

struct State {
    std::string line;            // the input line being taken apart
    std::size_t pos = 0;         // next unread character of `line`
    // Echo starts on when standard input is not a terminal, so a file of answers shows in the
    // transcript; SetEcho overrides it.
    bool echo = !isatty(STDIN_FILENO);
    bool atLineStart = true;     // the cursor stands at the start of a line
    bool atInputStart = true;    // no line has been read yet
    bool imbued = false;
};

State& state()
{
    // A function-local static, so every call shares one State, built on first use.
    static State s;
    return s;
}

std::ostream& out()
{
    State& s = state();
    // The classic locale is imbued on the first output only, so numbers are written in the "C"
    // format whatever the global locale is.
    if (!s.imbued) {
        std::cout.imbue(std::locale::classic());
        s.imbued = true;
    }
    return std::cout;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

bool Outside(const Range& range, double TK, double PMPa)
{
    const double TC = TK - 273.15;
    // Written as a negated test so that a NaN temperature counts as outside, since every
    // comparison with NaN is false; 298.15 K gives 25 °C.
    if (!(TC >= range.Tmin && TC <= range.Tmax)) return true;
    if (!std::isfinite(PMPa)) return true;
    // A bound of zero or less means none is stated, so that side lets any pressure pass.
    if (range.Pmin > 0.0 && PMPa < range.Pmin) return true;
    return range.Pmax > 0.0 && PMPa > range.Pmax;
}

bool Range_Warning(int breaks, const Range& range, double TK, double PMPa)
{
    if (!Outside(range, TK, PMPa)) return false;
    std::ostream& o = Item(breaks);
    o << "Warning: outside the range of the equation (" << range.Tmin << " to " << range.Tmax << " \xB0" "C";
    // Both bounds are named only when both are positive; Pmin 0 and Pmax 100 give ", up to 100
    // MPa", and a positive Pmin without a positive Pmax gives no pressure part.
    if (range.Pmin > 0.0 && range.Pmax > 0.0)
        o << ", " << range.Pmin << " to " << range.Pmax << " MPa";
    else if (range.Pmax > 0.0)
        o << ", up to " << range.Pmax << " MPa";
    o << ")";
    return true;
}

std::ostream& Item(int breaks)
{
    std::ostream& o = out();
    for (int i = 0; i < breaks; ++i) o << '\n';
    // Text now follows on the current line, which tells RefuseToken it must break first.
    state().atLineStart = false;
    return o;
}

namespace {

// The next token; with `blankEnds`, a blank line read while looking for it ends the
// search and gives "" (an Enter without an answer).
std::string Token(bool blankEnds)
{
    State& s = state();
    for (;;) {
        while (s.pos < s.line.size() && isBlank(s.line[s.pos])) ++s.pos;
        if (s.pos < s.line.size()) {
            std::size_t start = s.pos;
            while (s.pos < s.line.size() && !isBlank(s.line[s.pos])) ++s.pos;
            return s.line.substr(start, s.pos - start);
        }
        // Flushed before the blocking read so that the prompt is visible while input is awaited.
        out().flush();
        if (!std::getline(std::cin, s.line)) {
            s.line.clear();
            s.pos = 0;
            // The buffer is emptied before throwing, so a reader used after Reset or a caught end
            // starts clean.
            throw EndOfInput{};
        }
        // Drops the carriage return of a CRLF line so it is neither echoed nor part of the last
        // token.
        if (!s.line.empty() && s.line.back() == '\r') s.line.pop_back();
        // A UTF-8 byte-order mark is no part of the first answer, nor of its echo.
        if (s.atInputStart && s.line.compare(0, 3, "\xEF\xBB\xBF") == 0) s.line.erase(0, 3);
        s.atInputStart = false;
        s.pos = 0;
        // The echoed line and its break stand in for the user's Enter.
        if (s.echo) out() << s.line << '\n';
        s.atLineStart = true;
        if (blankEnds) {
            while (s.pos < s.line.size() && isBlank(s.line[s.pos])) ++s.pos;
            // With blankEnds an all-blank line returns "", which AskNumber takes as its default;
            // without it, blank lines are skipped.
            if (s.pos == s.line.size()) return std::string();
        }
    }
}

// The value a prompt names as its default, "(default=0.5)" or "(default is 1e-12)";
// false when it names none.
bool NamedDefault(const std::string& prompt, double* value)
{
    // The marks are tried in order and the first one found decides; "(default=0.5)" yields the
    // text "0.5" and the value 0.5, while a non-numeric text gives false without trying the other
    // mark.
    for (const std::string mark : {"(default=", "(default is "}) {
        const std::size_t at = prompt.find(mark);
        if (at == std::string::npos) continue;
        const std::size_t first = at + mark.size();
        const std::size_t last = prompt.find(')', first);
        return last != std::string::npos && IsNumber(prompt.substr(first, last - first), value);
    }
    return false;
}

}  // namespace

std::string NextToken() { return Token(false); }

void SkipLine()
{
    State& s = state();
    // With the position at the end, the next Token reads a fresh line.
    s.pos = s.line.size();
}

bool IsNumber(const std::string& token, double* value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') {  // a leading plus, which the stream accepts too
        ++first;
        // from_chars takes no plus sign, so after stripping one, "+-5", "++5" or a lone "+" must
        // be refused here or "-5" would be accepted.
        if (first == last || *first == '-' || *first == '+') return false;
    }
    if (first == last) return false;
    // Only digits, a point, a sign and an exponent make a number here; this keeps out
    // "nan", "inf" and hexadecimal forms before the conversion sees them.
    for (const char* p = first; p != last; ++p) {
        char c = *p;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    }
    double v = 0.0;
    auto result = std::from_chars(first, last, v, std::chars_format::general);
    // ptr != last refuses trailing text such as "1e" or "1.2.3"; a magnitude out of range gives an
    // error code and is refused too.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool IsInteger(const std::string& token, int* value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first == '-' || *first == '+') return false;
    }
    if (first == last) return false;
    int v = 0;
    auto result = std::from_chars(first, last, v, 10);
    // Beyond the range of int from_chars reports result_out_of_range, so "3000000000" is refused,
    // as are "1.5" and "12a", which stop short of the end.
    if (result.ec != std::errc() || result.ptr != last) return false;
    *value = v;
    return true;
}

bool IsYesNo(const std::string& token, char* answer)
{
    if (token.size() != 1) return false;
    const char c = token[0];
    if (c != 'y' && c != 'Y' && c != 'n' && c != 'N') return false;
    *answer = c == 'y' || c == 'Y' ? 'y' : 'n';
    return true;
}

void RefuseToken(const std::string& token, const char* what)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : token) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Printable ASCII is kept; any other byte becomes \x and two uppercase hex digits, so a
        // tab shows as \x09.
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
        }
    }
    // The rest of the line is dropped so that tokens typed after a bad one are not taken as
    // answers to the repeated prompt.
    SkipLine();
    // Breaks only when the cursor stands mid-line, after a prompt with no echoed line or Enter.
    Item(state().atLineStart ? 0 : 1) << "ERROR: \"" << shown << "\" is not " << what;
}

namespace {

// "ERROR: \"<number>\" is not one of the choices", which the menu's numbers follow.
std::string Opening(int number)
{
    std::string text = "ERROR: \"";
    text += std::to_string(number);
    text += "\" is not one of the choices";
    return text;
}

// "1 to 4".
std::string Span(int low, int high)
{
    std::string text = std::to_string(low);
    text += " to ";
    text += std::to_string(high);
    return text;
}

// The numbers of a menu as a refusal names them: "1", "0 or 1", "1 to 4" for a run of
// more than two, otherwise "1, 3 or 4".
std::string Named(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const std::size_t n = numbers.size();
    // After sorting and removing duplicates, more than two numbers form a run when last minus
    // first is n-1: {4,1,2,3} gives "1 to 4", but {1,3,4} gives "1, 3 or 4". The difference is
    // taken in long long so it cannot overflow.
    if (n > 2 && static_cast<long long>(numbers.back()) - numbers.front() == static_cast<long long>(n) - 1)
        return Span(numbers.front(), numbers.back());
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) text += i + 1 == n ? " or " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

}  // namespace

std::string NotAChoice(int number, int low, int high)
{
    std::string text = Opening(number);
    // A low of the least int means no lower bound is stated.
    if (low == std::numeric_limits<int>::min()) {
        text += ": at most ";
        text += std::to_string(high);
    } else {
        text += ' ';
        // More than one step between the bounds names a span; otherwise Named gives "0 or 1", or a
        // single number when low equals high. The long long keeps high - low from overflowing.
        text += static_cast<long long>(high) - low > 1 ? Span(low, high) : Named({low, high});
    }
    return text;
}

std::string NotAChoice(int number, const std::vector<int>& numbers)
{
    std::string text = Opening(number);
    text += numbers.size() == 1 ? ": only " : " ";
    text += Named(numbers);
    return text;
}

double AskNumber(int breaks, const std::string& prompt)
{
    double fallback = 0.0;
    const bool hasDefault = NamedDefault(prompt, &fallback);
    Item(breaks) << prompt;
    for (;;) {
        std::string token = Token(hasDefault);
        // Only with a default can the token be empty, since Token(false) returns no empty token.
        if (token.empty()) return fallback;
        double value = 0.0;
        if (IsNumber(token, &value)) return value;
        RefuseToken(token, "a number");
        Item(1) << prompt;
    }
}

int AskInteger(int breaks, const std::string& prompt)
{
    Item(breaks) << prompt;
    for (;;) {
        std::string token = NextToken();
        int value = 0;
        if (IsInteger(token, &value)) return value;
        RefuseToken(token, "a whole number");
        Item(1) << prompt;
    }
}

namespace {

// Asks a menu number until `listed` accepts it; `refusal` gives the line for one it does not.
template <class Listed, class Refusal_Of>
int AskListed(int breaks, const std::string& prompt, const char* indent, Listed listed, Refusal_Of refusal)
{
    int number = AskInteger(breaks, prompt);
    // AskInteger already refuses what is not an int; this loop refuses numbers off the menu,
    // without discarding the rest of the line, and asks again after a blank line.
    while (!listed(number)) {
        Item(1) << indent << refusal(number);
        number = AskInteger(2, prompt);
    }
    return number;
}

}  // namespace

int AskChoice(int breaks, const std::string& prompt, int low, int high, const char* indent)
{
    return AskListed(
        breaks, prompt, indent, [=](int number) { return number >= low && number <= high; },
        [=](int number) { return NotAChoice(number, low, high); });
}

int AskChoice(int breaks, const std::string& prompt, const std::vector<int>& numbers, const char* indent)
{
    return AskListed(
        breaks, prompt, indent,
        [&](int number) { return std::find(numbers.begin(), numbers.end(), number) != numbers.end(); },
        [&](int number) { return NotAChoice(number, numbers); });
}

char AskYesNo(int breaks, const std::string& prompt, int retryBreaks, const std::string& retry)
{
    for (;;) {
        Item(breaks) << prompt;
        char answer = '\0';
        // Any other token drops the rest of its line and writes the retry text with no ERROR line.
        if (IsYesNo(NextToken(), &answer)) return answer;
        SkipLine();
        Item(retryBreaks) << retry;
    }
}

int Run(const char* program, const std::function<void()>& body, const std::function<void()>& closing)
{
    try {
        body();
        out().flush();
        return 0;
    } catch (const EndOfInput&) {
        // The closing lines go to standard output before the report on standard error.
        closing();
        out().flush();
        std::cerr << '\n' << program << ": input ended before the dialogue was complete\n";
        return 1;
    }
}

void SetEcho(bool on) { state().echo = on; }

// Echo and the imbued locale are kept; atInputStart is set again so a byte-order mark is dropped
// from the next first line.
void Reset()
{
    State& s = state();
    s.line.clear();
    s.pos = 0;
    s.atLineStart = true;
    s.atInputStart = true;
}

}  // namespace Console
