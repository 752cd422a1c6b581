#include "Equation_of_state/REID.h"

#include "Globals/NUMDEF.h"

namespace {

inline void Store(Gas& gas, double TcK, double PcMPa, double Vccm, double omega)
{
    gas.Tcrit = TcK;
    gas.Pcrit = PcMPa;
    gas.Vcrit = Vccm;
    gas.Acentric = omega;
}

}  // namespace

// Critical temperature (K), critical pressure (MPa), critical molar volume
// (cm3/mol) and acentric factor of every gas, in gas-code order. The
// corresponding-states models call this before each use of the fields, since
// other writers (saturation curves, pure-fluid models) store their own
// constants into the same fields.
void Reid_Constants()
{
    Store(H2O, 647.3, 22.05, 56.0, 0.344);
    Store(CO2, 304.2, 7.38, 94.0, 0.225);
    Store(CH4, 190.6, 4.6, 99.0, 0.008);
    Store(N2, 126.2, 3.37, 89.5, 0.04);
    Store(C2H6, 305.4, 4.88, 148.0, 0.098);
    Store(H2S, 373.2, 8.94, 98.5, 0.1);
    Store(NH3, 405.6, 11.28, 72.5, 0.25);
    Store(H2, 33.2, 1.3, 65.0, -0.22);
    Store(O2, 154.6, 5.05, 73.4, 0.021);
    Store(CO, 132.9, 3.5, 93.1, 0.049);
    Store(Ar, 150.8, 4.87, 74.9, -0.004);
    Store(He, 5.19, 0.227, 57.3, -0.387);

    Store(Propane, 369.8, 4.24, 203.0, 0.152);
    Store(Butane, 425.2, 3.8, 225.0, 0.193);
    Store(Pentane, 469.6, 3.37, 304.0, 0.251);
    Store(Hexane, 507.4, 2.97, 370.0, 0.296);
    Store(Heptane, 540.2, 2.74, 432.0, 0.351);
    Store(Octane, 568.8, 2.48, 492.0, 0.394);
    Store(Nonane, 594.6, 2.28, 548.0, 0.444);
    Store(Decane, 617.6, 2.08, 603.0, 0.49);
    Store(isoButane, 408.1, 3.65, 263.0, 0.176);
    Store(isoPentane, 460.4, 3.38, 306.0, 0.227);
    Store(neoPentane, 433.8, 3.2, 303.0, 0.197);
    Store(Ethene, 282.4, 5.04, 129.0, 0.085);
    Store(Propene, 365.0, 4.62, 181.0, 0.148);
    Store(Butene_1, 419.6, 4.02, 240.0, 0.187);
    Store(Pentene_1, 464.7, 4.0, 300.0, 0.245);
    Store(Hexene_1, 504.0, 3.13, 350.0, 0.285);
    Store(Heptene_1, 537.2, 2.8, 440.0, 0.358);
    Store(Octene_1, 566.6, 2.59, 464.0, 0.386);
    Store(Nonene_1, 592.0, 2.31, 580.0, 0.43);
    Store(Decene_1, 615.0, 2.18, 650.0, 0.491);
    Store(Ethyne, 308.3, 6.14, 113.0, 0.184);
    Store(Propyne, 402.4, 5.55, 164.0, 0.218);
    Store(Butyne_1, 463.7, 4.65, 220.0, 0.05);
    Store(Pentyne_1, 493.4, 4.0, 278.0, 0.164);
    Store(cycloPropane, 397.8, 5.49, 170.0, 0.264);
    Store(cycloButane, 459.9, 4.98, 210.0, 0.209);
    Store(cycloPentane, 511.6, 4.45, 260.0, 0.192);
    Store(cycloHexane, 553.4, 4.07, 308.0, 0.213);
    Store(cycloHeptane, 589.0, 3.67, 390.0, 0.336);
    Store(Benzene, 562.1, 4.89, 259.0, 0.212);
}
