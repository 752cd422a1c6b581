#include "Console/CONSOLE.h"

#include <unistd.h>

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
    bool echo = !isatty(STDIN_FILENO);
    bool atLineStart = true;     // the cursor stands at the start of a line
    bool imbued = false;
};

State& state()
{
    static State s;
    return s;
}

std::ostream& out()
{
    State& s = state();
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
    if (!(TC >= range.Tmin && TC <= range.Tmax)) return true;
    if (!std::isfinite(PMPa)) return true;
    if (range.Pmin > 0.0 && PMPa < range.Pmin) return true;
    return range.Pmax > 0.0 && PMPa > range.Pmax;
}

bool Range_Warning(int breaks, const Range& range, double TK, double PMPa)
{
    if (!Outside(range, TK, PMPa)) return false;
    std::ostream& o = Item(breaks);
    o << "Warning: outside the range of the equation (" << range.Tmin << " to " << range.Tmax << " \xB0" "C";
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
        out().flush();
        if (!std::getline(std::cin, s.line)) {
            s.line.clear();
            s.pos = 0;
            throw EndOfInput{};
        }
        if (!s.line.empty() && s.line.back() == '\r') s.line.pop_back();
        s.pos = 0;
        if (s.echo) out() << s.line << '\n';
        s.atLineStart = true;
        if (blankEnds) {
            while (s.pos < s.line.size() && isBlank(s.line[s.pos])) ++s.pos;
            if (s.pos == s.line.size()) return std::string();
        }
    }
}

// The value a prompt names as its default, "(default=0.5)" or "(default is 1e-12)";
// false when it names none.
bool NamedDefault(const std::string& prompt, double* value)
{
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
    s.pos = s.line.size();
}

bool IsNumber(const std::string& token, double* value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') {  // a leading plus, which the stream accepts too
        ++first;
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
    SkipLine();
    Item(state().atLineStart ? 0 : 1) << "ERROR: \"" << token << "\" is not " << what;
}

double AskNumber(int breaks, const std::string& prompt)
{
    double fallback = 0.0;
    const bool hasDefault = NamedDefault(prompt, &fallback);
    Item(breaks) << prompt;
    for (;;) {
        std::string token = Token(hasDefault);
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

char AskYesNo(int breaks, const std::string& prompt, int retryBreaks, const std::string& retry)
{
    for (;;) {
        Item(breaks) << prompt;
        char answer = '\0';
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
        closing();
        out().flush();
        std::cerr << '\n' << program << ": input ended before the dialogue was complete\n";
        return 1;
    }
}

void SetEcho(bool on) { state().echo = on; }

void Reset()
{
    State& s = state();
    s.line.clear();
    s.pos = 0;
    s.atLineStart = true;
}

}  // namespace Console
