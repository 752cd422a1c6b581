// Vaze5e: salinity of H2O-NaCl solutions from the ice-melting temperature and back, on
// the fits of Potter, Clynne and Brown (1978).

#include "Globals/NUMDEF.h"
#include "H2O_salt/POTTER.h"
#include "Tavins/Frames/ICEFIELD.h"

namespace {

// Joined to the limit texts below by literal concatenation.
#define DEG "\xB0" "C"

// Reads the molality held in the shared NaCl record, so it gives the ice-melting temperature of
// whatever salinity was last stored there.
double Melting() { return FPD_Potter(NaCl.Molality); }

const Ice_Field::Row Vaze5e = {
    .name = "Vaze5e",
    .programLine = "Program Vaze5e, version 03/02",
    .banner = {
        {2, "Program 5e for NaCl bearing aqueous solutions at low temperatures"},
        {1, "and low salinities (below eutectic point)"},
        {2, "\tPotter et al. (1978) Econimic Geology, 73, 284-285."},
        {2, "Calculations are based on purely empirical best-fits"},
        {1, "No fundamental thermodynamic modelling involved"},
    },
    .fixedSystem = "Fluid system: H2O-NaCl",
    .systems = {
        {.limit = "\tTemperature limit of ice melting: 0 to -21.2 " DEG,
         .unit = " mass% NaCl (",
         .Weight = Weight_Potter,
         .Molality = Molality_Potter,
         .salts = {{&NaCl, "\tmass% NaCl (max. 23.18) = ", "\tmolality NaCl (max. 5.2) = "}},
         .Melting = Melting,
         .stability = "-21.2 to 0 " DEG,
         .ice = {-21.2, 0.0}},
    },
    .saltBreaks = 1,
};

}  // namespace

int main()
{
    // The frame's result becomes the program's exit status.
    return Ice_Field::Run(Vaze5e);
}
