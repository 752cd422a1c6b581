// Didad21: properties of pure CH4 on the IUPAC equation of state of Angus,
// Armstrong and de Reuck (1978).

#include "Tavins/Frames/PURE_ANGUS.h"

int main()
{
    return Pure::Run({&Pure::Row_Of(Pure::Didad21), Pure::Angus_Model<Angus::Methane>()});
}
