// Didad23's mixing models on the Belonoshko-Saxena equation of state for
// H2O-CO2-CH4-H2-O2-CO fluids:
//   models 1 and 2: the mixture is one fluid of the equation of state with its
//     mixing rules (the two numbers select the same computation);
//   model 3: the molar volume is the ideal mixture of the pure components plus
//     an excess volume, the pressure derivative of the van Laar excess Gibbs
//     energy of lattice theory (Thermodynamic_model/GEXCESS).
// Model numbers up to 2 (0 and negative ones included) select models 1 and 2,
// 3 selects model 3; numbers above 3 select no model.
//
// Units: temperature K, pressure MPa, molar volume cm3/mol. Compositions are
// ten fractions by gas code, used as typed. Nothing here prints.
#ifndef ROZIZI_TAVINS_DIDAD23_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD23_FUGACITY_H

namespace Didad23 {

// The molar volumes of the pure components by gas code at the conditions of
// the last Pure_Volumes call; 0 for absent gases, and all 0 after a failure.
extern double Vpure[10];

// Mechanically stable molar volume of the fluid at TK and PMPa, searched from
// the vapour side (phase 1, from 800 cm3/mol down in steps of 15) or the
// liquid side (phase 2, from 15 cm3/mol up in steps of 0.2), at most 54
// starts; never a volume that is no root, nor one between the spinodals of a
// loop of the isotherm. 0.0 when none is found, and unless PMPa > 0.
double Volume_Search(int phase, double* xgas, double TK, double PMPa);

// Fills Vpure with the stable volume of each gas present in `xgas`, the one
// the equation's search reaches from the mixture's volume `first` when that
// is a stable root, otherwise the stable volume of the liquid side (or the
// vapour side). When one of them has no volume, or `first` or TK is not
// positive, all ten entries are 0 (TK not positive: Vpure is left as it is).
void Pure_Volumes(double first, double* xgas, double TK, double PMPa);

// Excess molar volume of model 3: dG^E/dP of the van Laar function by a
// central difference over +-1e-4 PMPa, the pure volumes at either pressure
// searched from `pure`. 0.0, with *found false, unless TK and PMPa are
// positive and every present gas has a pure volume at both pressures.
double Excess_Volume(double* xgas, const double* pure, double TK, double PMPa, bool* found = nullptr);

// The molar volume of the fluid at TK and PMPa under a mixing model.
struct ModelVolume {
    double eos = 0.0;       // the equation of state's own volume (0.0: none found)
    double ideal = 0.0;     // sum of x_i Vpure_i (0.0: a pure volume is missing)
    double excess = 0.0;    // excess volume of model 3 (0.0 under models 1 and 2)
    bool excessFound = false;
    // The molar volume of the model: models 1 and 2 the equation's volume,
    // model 3 ideal + excess; 0.0 when it cannot be given (and for `mix`
    // above 3, which names no model).
    double model = 0.0;
};
// Also leaves the pure volumes at TK and PMPa in Vpure (for a fluid of one
// gas its own equation-of-state volume).
ModelVolume The_Volume(int mix, double* xgas, double TK, double PMPa);

// Temperature and pressure at which the model-3 volume of the fluid is Vcm:
// a walk from the start value (`first` + 1, or 501 K and 11 MPa when `first`
// is not positive) in steps of 1 K or 1 MPa, reversed and halved at each pass
// over the root until the step is below 1e-5. 0.0 when a state on the way has
// no ideal or no excess volume, or after 1000 steps.
double The_Temperature(double first, double* xgas, double PMPa, double Vcm);
double The_Pressure(double first, double* xgas, double TK, double Vcm);

}  // namespace Didad23

#endif
