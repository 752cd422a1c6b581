// Didad10: molar volumes, excess molar volumes, pressures, temperatures,
// fugacities, activities, homogenisation conditions and liquid-vapour
// equilibria of fluids of H2O, CO2, CH4, N2, H2S, H2, O2 and CO on the
// general equation of state of Duan, Moller and Weare (1992, 1995, 1996).
#include "Equation_of_state/DUAN96.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"

namespace {

const Mixture::Program didad10{
    .programLine = "Program DIDAD10, version 06/02",
    .references = {"\t1. Duan Z, Moller N, Weare JH (1992) Geochim Cosmo Acta, 56:3839-3845.",
                   "\t2. Duan Z, Moller N, Weare JH (1995) Geochim Cosmo Acta, 59:1533-1538.",
                   "\t3. Duan Z, Moller N, Weare JH (1996) Geochim Cosmo Acta, 60:1209-1216."},
    .fluidSystem = {"\tH2O-CO2-CH4-N2-H2S-H2-O2-CO"},
    .fractionsHeader = "\tamount-of-substance fractions:",
    .gasCodes = {0, 1, 2, 3, 5, 7, 8, 9},
    .homogenisationEntry = "\t(6) Homogenisation condition",
    // The pure gases at the reference pressure are taken on the side of the
    // reported root, as at the fluid's own pressure.
    .referenceOnRootSide = true,
    .model = {Mixture::Root_Volume<Didad10::Volume_Search>, Pressure_Duan96, Temperature_Duan96,
              Fugacity_Duan96},
    .engine = {Didad10::Volume_Fugacity, 18},
    // Duan, Moller and Weare fitted the general equation up to 2000 K and 20000 bar.
    .ranged = true,
    .range = {0.0, 1726.85, 2000.0},
};

}  // namespace

int main() { return Mixture::Run("Didad10", didad10); }
