#include "Equation_of_state/REID.h"

#include "Globals/NUMDEF.h"

namespace {

struct Constants {
    Gas* gas;
    double Tc, Pc, Vc, omega;   // K, MPa, cm3/mol, acentric factor
};

const Constants kConstants[] = {
    {&H2O, 647.3, 22.05, 56.0, 0.344},
    {&CO2, 304.2, 7.38, 94.0, 0.225},
    {&CH4, 190.6, 4.6, 99.0, 0.008},
    {&N2, 126.2, 3.37, 89.5, 0.04},
    {&C2H6, 305.4, 4.88, 148.0, 0.098},
    {&H2S, 373.2, 8.94, 98.5, 0.1},
    {&NH3, 405.6, 11.28, 72.5, 0.25},
    {&H2, 33.2, 1.3, 65.0, -0.22},
    {&O2, 154.6, 5.05, 73.4, 0.021},
    {&CO, 132.9, 3.5, 93.1, 0.049},
    {&Ar, 150.8, 4.87, 74.9, -0.004},
    {&He, 5.19, 0.227, 57.3, -0.387},
    {&Propane, 369.8, 4.24, 203.0, 0.152},
    {&Butane, 425.2, 3.8, 225.0, 0.193},
    {&Pentane, 469.6, 3.37, 304.0, 0.251},
    {&Hexane, 507.4, 2.97, 370.0, 0.296},
    {&Heptane, 540.2, 2.74, 432.0, 0.351},
    {&Octane, 568.8, 2.48, 492.0, 0.394},
    {&Nonane, 594.6, 2.28, 548.0, 0.444},
    {&Decane, 617.6, 2.08, 603.0, 0.49},
    {&isoButane, 408.1, 3.65, 263.0, 0.176},
    {&isoPentane, 460.4, 3.38, 306.0, 0.227},
    {&neoPentane, 433.8, 3.2, 303.0, 0.197},
    {&Ethene, 282.4, 5.04, 129.0, 0.085},
    {&Propene, 365.0, 4.62, 181.0, 0.148},
    {&Butene_1, 419.6, 4.02, 240.0, 0.187},
    {&Pentene_1, 464.7, 4.0, 300.0, 0.245},
    {&Hexene_1, 504.0, 3.13, 350.0, 0.285},
    {&Heptene_1, 537.2, 2.8, 440.0, 0.358},
    {&Octene_1, 566.6, 2.59, 464.0, 0.386},
    {&Nonene_1, 592.0, 2.31, 580.0, 0.43},
    {&Decene_1, 615.0, 2.18, 650.0, 0.491},
    {&Ethyne, 308.3, 6.14, 113.0, 0.184},
    {&Propyne, 402.4, 5.55, 164.0, 0.218},
    {&Butyne_1, 463.7, 4.65, 220.0, 0.05},
    {&Pentyne_1, 493.4, 4.0, 278.0, 0.164},
    {&cycloPropane, 397.8, 5.49, 170.0, 0.264},
    {&cycloButane, 459.9, 4.98, 210.0, 0.209},
    {&cycloPentane, 511.6, 4.45, 260.0, 0.192},
    {&cycloHexane, 553.4, 4.07, 308.0, 0.213},
    {&cycloHeptane, 589.0, 3.67, 390.0, 0.336},
    {&Benzene, 562.1, 4.89, 259.0, 0.212},
};

}  // namespace

// Critical temperature (K), critical pressure (MPa), critical molar volume
// (cm3/mol) and acentric factor of every gas, in gas-code order. The
// corresponding-states models call this before each use of the fields, since
// other writers (saturation curves, pure-fluid models) store their own
// constants into the same fields.
void Reid_Constants()
{
    for (const Constants& c : kConstants) {
        c.gas->Tcrit = c.Tc;
        c.gas->Pcrit = c.Pc;
        c.gas->Vcrit = c.Vc;
        c.gas->Acentric = c.omega;
    }
}

bool Reid_Critical(const Gas& gas, double* Tc, double* Vc)
{
    for (const Constants& c : kConstants)
        if (c.gas == &gas) {
            *Tc = c.Tc;
            *Vc = c.Vc;
            return true;
        }
    return false;
}
