// Methane on the IUPAC equation of state (Angus, Armstrong and de Reuck
// 1978): coefficients and constants; the series, the properties and the
// searches are those of ANGUS.

#include "Equation_of_state/ANGUS78.h"

#include "Equation_of_state/ANGUS.h"
#include "Globals/NUMDEF.h"

namespace {

// Coefficients N_1 to N_32 of the compressibility series. N_32 is positive:
// with the opposite sign the equation's compressed liquid has negative
// pressures (-7.9 MPa at 150 K and 43.75 cm3/mol) instead of the measured
// 5 MPa.
constexpr double N[33] = {
    0.0,
    -0.133485595546,  2.57395483665,     -4.21259560708,    1.21838193459,
    -0.567664713645,  0.14135782061,     0.218272994555,    -1.67854271263,
    11.9046702802,    -0.055049624997,   0.222991427494,    0.989983917221,
    0.0895580146022,  -0.40886564015,    -1.35937683339,    0.147116126108,
    -0.0135078041807, 0.214314159875,    -0.0359787643676,  -9.19269130423,
    -1.36468925696,   -11.669982483,     0.485346197864,    -3.3840871158,
    0.16922194059,    -1.51553322986,    -0.0806250313879,  -0.0369326536783,
    0.0528555059265,  -0.0478198692008,  -0.00692834320138, 0.00057222052999,
};

// Ideal-gas heat capacity Cp0 / R = 4 [sum_i f_i T^(i/3), i = 1 to 6,
// + f_7 T^3 + f_8 T^4 + f_9 u^2 e^u / (e^u - 1)^2], u = 2000 K / T.
constexpr double f[11] = {
    0.0,
    2.69386063023,      -2.13367335398,  0.799266772081,   -0.160476700181,
    0.0170796753887,    -0.000785578368269, 8.55930945735e-08, -1.45716821e-11,
    0.918971501008,     2000.0,
};
constexpr Angus::HeatCapacityTerm cp0[] = {
    {4.0 * f[1], 1.0 / 3.0}, {4.0 * f[2], 2.0 / 3.0}, {4.0 * f[3], 1.0},
    {4.0 * f[4], 4.0 / 3.0}, {4.0 * f[5], 5.0 / 3.0}, {4.0 * f[6], 2.0},
    {4.0 * f[7], 3.0},       {4.0 * f[8], 4.0},
};

const Angus::Fluid kMethane = {
    8.3143,               // J/(mol K)
    190.555,              // K
    1000.0 / 10.1095,     // cm3/mol
    -0.98113911,
    N,
    cp0, 8, 4.0 * f[9], f[10],
    &CH4, 2,
};

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    return Angus::VolumeResidual(kMethane, Vcm, nix1, nix2, TK, PMPa);
}

double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    return Angus::TemperatureResidual(kMethane, TK, nix1, nix2, PMPa, Vcm);
}

}  // namespace

double Entropy_Angus78(double TK, double Vcm) { return Angus::Entropy(kMethane, TK, Vcm); }
double Energy_Angus78(double TK, double Vcm) { return Angus::Energy(kMethane, TK, Vcm); }
double Enthalpy_Angus78(double TK, double PMPa, double Vcm) { return Angus::Enthalpy(kMethane, TK, PMPa, Vcm); }
double Cv_Angus78(double TK, double Vcm) { return Angus::Cv(kMethane, TK, Vcm); }
double Cp_Angus78(double TK, double Vcm) { return Angus::Cp(kMethane, TK, Vcm); }
double Sound_Angus78(double TK, double Vcm) { return Angus::Sound(kMethane, TK, Vcm); }
double Pressure_Angus78(double TK, double Vcm) { return Angus::Pressure(kMethane, TK, Vcm); }

double Volume_Angus78(double first, double TK, double PMPa) { return Angus::Volume(kMethane, FV, first, TK, PMPa); }
double Temperature_Angus78(double first, double PMPa, double Vcm) { return Angus::Temperature(kMethane, FT, first, PMPa, Vcm); }
void Fugacity_Angus78(int phase, double TK, double PMPa, double Vcm) { Angus::StoreFugacity(kMethane, phase, TK, PMPa, Vcm); }
