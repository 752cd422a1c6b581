// Didad18: properties of pure CO2 on the Span-Wagner equation of state.

#include "Equation_of_state/SPAN.h"
#include "Tavins/Frames/PURE_CALORIC.h"

int main()
{
    return Pure::Run({&Pure::Row_Of(Pure::Didad18), Pure::Helmholtz_Model<Helmholtz::Span>()});
}
