// Didad9: molar volumes, excess molar volumes, pressures, temperatures,
// fugacities, activities, homogenisation conditions and liquid-vapour
// equilibria of H2O-CO2-CH4-H2S fluids on the equation of state of Duan,
// Moller and Weare (1992, 1996), with the salting-out of H2S by a low NaCl
// content of the aqueous liquid.
#include "Console/CONSOLE.h"
#include "Equation_of_state/DUAN92.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

// The NaCl molality of an H2O-H2S fluid, kept in the NaCl record where the
// fugacities of the liquid read it.
void Molality(double* xgas, double* /*xsalt*/)
{
    if (xgas[0] > 0.0 && xgas[5] > 0.0)
        NaCl.Molality = Console::AskNumber(1, "\tMolality NaCl (mol salt / kg H2O): ");
}

// The pure gases carry no salt: a fluid with NaCl has no excess molar volume
// against them.
bool Salty(double* /*xgas*/, double* /*xsalt*/) { return NaCl.Molality > 0.0; }

const Mixture::Program didad9{
    .programLine = "Program DIDAD9, version 06/02",
    .references = {"\t1. Duan Z, Moller N, Weare JH (1992) Geochim Cosmo Acta, 56:2605-2617.",
                   "\t2. Duan Z, Moller N, Weare JH (1992) Geochim Cosmo Acta, 56:2619-2631.",
                   "\t3. Duan Z, Moller N, Weare JH (1996) Chemical Geology, 130:15-20."},
    .fluidSystem = {"\tH2O-CO2-CH4-H2S", "\tadditional: low salinity NaCl for H2O-H2S solutions"},
    .systemNotes = {"\tNo mixing parameters for CO2-CH4-H2S"},
    .gasCodes = {0, 1, 2, 5},
    .model = {Mixture::Root_Volume<Didad9::Volume_Search>, Pressure_Duan92, Temperature_Duan92,
              Didad9::Fugacity},
    .engine = {Didad9::Volume_Fugacity, 17},
    .hooks = {.afterComposition = Molality, .noExcessVolume = Salty},
    // Duan, Moller and Weare fitted the pure fluids from 0 to 1000 C and up to 8000 bar.
    .ranged = true,
    .range = {0.0, 1000.0, 800.0},
};

}  // namespace

int main() { return Mixture::Run("Didad9", didad9); }
