// Didad22: properties of pure N2 on the Jacobsen equation of state.

#include "Equation_of_state/JACOBSEN.h"
#include "Tavins/Frames/PURE_CALORIC.h"

int main()
{
    return Pure::Run({&Pure::Row_Of(Pure::Didad22), Pure::Helmholtz_Model<Helmholtz::Jacobsen>()});
}
