// Riro4z: salinity of H2O-KCl and H2O-CaCl2 solutions from the ice-melting temperature
// and back, on the Zodezu (1996) fits.

#include "Globals/NUMDEF.h"
#include "H2O_salt/ZODEZU96.h"
#include "Tavins/Frames/ICEFIELD.h"

namespace {

// Joined with "C" by literal concatenation, then appended after the numbers in the limit and
// stability texts below.
#define DEG "\xB0" "C"

// These numbers are passed as the first argument of the Zodezu functions, so each must match the
// salt code those fits expect.
enum Salt_Number { Potassium_Chloride = 1, Calcium_Chloride = 2 };

// Ice-melting temperature of the KCl (1) or CaCl2 (2) solution and its inverse.
template <int what>
double Weight(double TK) { return Weight_Zodezu(what, TK); }
// Each instantiation is a plain function with the salt fixed at compile time, which is what lets
// it fill the Weight and Molality fields of a system row.
template <int what>
double Molality(double TK) { return Molality_Zodezu(what, TK); }
// Reads the molality from the shared KCl record, so that record must hold a value before this is
// called.
double Melting_KCl() { return FPD_Zodezu(Potassium_Chloride, KCl.Molality); }
double Melting_CaCl2() { return FPD_Zodezu(Calcium_Chloride, CaCl2.Molality); }

// The two systems pair with the salt numbers above: KCl row first, CaCl2 second.
const Ice_Field::Row Riro4z = {
    .name = "Riro4z",
    .programLine = "Program Riro4z, version 03/02",
    .banner = {
        {2, "Program 4e for KCl or CaCl2 bearing aqueous solutions at low temperatures"},
        {1, "and low salinities (below eutectic point)"},
        {2, "Calculations are based on purely empirical best-fits"},
        {1, "No fundamental thermodynamic modelling involved"},
    },
    .systems = {
        {.menuItem = "\t(1)  H2O-KCl (partly)",
         .limit = "\tTemperature limit of ice melting: 0 to -10.7 " DEG,
         .unit = " mass% KCl (",
         .Weight = Weight<Potassium_Chloride>,
         .Molality = Molality<Potassium_Chloride>,
         .salts = {{&KCl, "\tmass% KCl = ", "\tm(KCl) = "}},
         .Melting = Melting_KCl,
         .stability = "-10.7 to 0 " DEG,
         .ice = {-10.7, 0.0}},
        {.menuItem = "\t(2)  H2O-CaCl2 (partly)",
         .limit = "\tTemperature limit of ice melting: 0 to -50.4 " DEG,
         .unit = " mass% CaCl2 (",
         .Weight = Weight<Calcium_Chloride>,
         .Molality = Molality<Calcium_Chloride>,
         .salts = {{&CaCl2, "\tmass% CaCl2 = ", "\tm(CaCl2) = "}},
         .Melting = Melting_CaCl2,
         .stability = "-50.4 to 0 " DEG,
         .ice = {-50.4, 0.0}},
    },
    .saltBreaks = 1,
};

}  // namespace

int main()
{
    // The result of Run becomes the process exit status.
    return Ice_Field::Run(Riro4z);
}
