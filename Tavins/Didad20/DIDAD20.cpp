// Didad20: properties of pure C2H6 on the Friend-Ingham-Ely equation of state, with its viscosity.

#include "Equation_of_state/FRIEND.h"
#include "Tavins/Frames/PURE_CALORIC.h"

int main()
{
    return Pure::Run({&Pure::Row_Of(Pure::Didad20), Pure::Helmholtz_Model<Helmholtz::Friend>()});
}
