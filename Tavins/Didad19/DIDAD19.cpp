// Didad19: properties of pure CH4 on the Setzmann-Wagner equation of state.

#include "Equation_of_state/SETZMANN.h"
#include "Tavins/Frames/PURE_CALORIC.h"

int main()
{
    return Pure::Run({&Pure::Row_Of(Pure::Didad19), Pure::Helmholtz_Model<Helmholtz::Setzmann>()});
}
