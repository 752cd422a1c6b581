// Didad25: properties of pure N2 on the IUPAC equation of state of Angus, de
// Reuck and Armstrong (1979).

#include "Tavins/Frames/PURE_ANGUS.h"

int main()
{
    return Pure::Run({&Pure::Row_Of(Pure::Didad25), Pure::Angus_Model<Angus::Nitrogen>()});
}
