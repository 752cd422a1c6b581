// The mixture frame's warning lines and its checked readers: what every mixture
// program prints after a result that is no state of the fluid, or outside its
// model's range, and the readers that refuse a number no state can have.
#include "Tavins/Frames/MIXTURE.h"

#include <charconv>
#include <ostream>
#include <string>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"

namespace Mixture {

void Sum_Error(double sum)
{
    // Ten digits, so that a sum just outside 1 +- 1e-6 does not read 1.
    std::ostream& o = Console::Item(1);
    const std::streamsize digits = o.precision(10);
    o << "ERROR: sum of fractions is not equal to 1 (the fractions typed sum to " << sum << ")";
    o.precision(digits);
}

bool Beyond_States(double value) { return value > largestValue; }

bool Pressure_State_Warning(double PMPa)
{
    if (PMPa < 0.0)
        Console::Item(1) << "Warning: negative pressure, no stable state of the fluid (at best a liquid under tension)"
                            " at this temperature and molar volume";
    else if (Beyond_States(PMPa))
        Console::Item(1) << "Warning: pressure above 1e100 MPa, no state of the fluid at this temperature and molar volume";
    else
        return false;
    return true;
}

void Typed_Pressure_State_Warning(double PMPa)
{
    if (PMPa == 0.0)
        Console::Item(1) << "Warning: pressure of 0 MPa, no stable state of the fluid (at best a liquid below its"
                            " bubble pressure) at this temperature and molar volume";
    else if (PMPa < 0.0)
        Pressure_State_Warning(PMPa);
}

void Fugacity_Warnings(bool missing, bool huge)
{
    if (missing)
        Console::Item(1) << "Warning: no fugacity found where it reads 0: the equation gives no state of the fluid there";
    if (huge)
        Console::Item(1) << "Warning: no fugacity of a state of the fluid where it reads above 1e100 MPa:"
                            " the equation has left the fluid there";
}

void Activity_Warnings(bool missing, bool huge, bool vanished)
{
    if (missing)
        Console::Item(1) << "Warning: no activity found where it reads 0: no fugacity of the fluid"
                            " or of the standard state";
    if (huge || vanished)
        Console::Item(1) << "Warning: no activity of a state of the fluid where it reads "
                         << (huge ? (vanished ? "0 or above 1e100" : "above 1e100") : "0")
                         << ": the fluid or its standard state lies beyond the equation";
}

bool Range_Warning(const Program& program, int breaks, double TK, double PMPa)
{
    // The warning follows the first number printed of a state outside the range; the
    // later results of the same state do not repeat it.
    static bool warned = false;
    static double warnedTK = 0.0, warnedP = 0.0;
    if (warned && TK == warnedTK && PMPa == warnedP) return false;
    if (!(program.ranged && Console::Range_Warning(breaks, program.range, TK, PMPa))) return false;
    warned = true;
    warnedTK = TK;
    warnedP = PMPa;
    return true;
}

bool Temperature_Range_Warning(const Program& program, int breaks, double TK)
{
    // The range's lowest pressure is within it.
    return Range_Warning(program, breaks, TK, program.range.Pmin);
}

bool Pressure_Range_Warning(const Program& program, int breaks, double PMPa)
{
    return Range_Warning(program, breaks, program.range.Tmin + celsiusZero, PMPa);
}

double AskAccepted(int breaks, const std::string& prompt, const char* what, bool (*accept)(double))
{
    // A prompt that names its default takes it from an empty line, as
    // Console::AskNumber reads it; a refused number is then named in its
    // shortest form, the token itself being gone.
    if (prompt.find("(default") != std::string::npos) {
        for (double value = Console::AskNumber(breaks, prompt);; value = Console::AskNumber(1, prompt)) {
            if (accept(value)) return value;
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, value).ptr;
            Console::RefuseToken(std::string(text, end), what);
        }
    }
    Console::Item(breaks) << prompt;
    for (;;) {
        const std::string token = Console::NextToken();
        double value = 0.0;
        if (!Console::IsNumber(token, &value))
            Console::RefuseToken(token, "a number");
        else if (accept(value))
            return value;
        else
            Console::RefuseToken(token, what);
        Console::Item(1) << prompt;
    }
}

double AskTemperature(int breaks, const std::string& prompt)
{
    return AskAccepted(breaks, prompt, "a temperature above -273.15 \xB0" "C",
                       [](double v) { return v > -celsiusZero; }) +
           celsiusZero;
}

double AskVolume(int breaks, const std::string& prompt)
{
    return AskAccepted(breaks, prompt, "a molar volume above 0 cc/mol", [](double v) { return v > 0.0; });
}

void No_Temperature_Warning(double PMPa)
{
    if (!(PMPa > 0.0))
        Console::Item(1) << "Warning: no temperature found, a pressure at or below 0 MPa has no stable state of the fluid";
    else
        Console::Item(1) << "Warning: no temperature found, none gives this molar volume at this pressure";
}

void No_Volume_Warning(double PMPa)
{
    if (!(PMPa > 0.0))
        Console::Item(1) << "Warning: no molar volume, the equation has no state of the fluid at or below 0 MPa";
    else
        Console::Item(1) << "Warning: no molar volume, the equation has no volume of the fluid"
                            " at this temperature and pressure";
}

}  // namespace Mixture
