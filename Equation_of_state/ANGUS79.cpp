// Nitrogen on the IUPAC equation of state (Angus, de Reuck and Armstrong
// 1979): coefficients and constants; the series, the properties and the
// searches are those of ANGUS.

#include "Equation_of_state/ANGUS79.h"

#include "Equation_of_state/ANGUS.h"
#include "Globals/NUMDEF.h"

namespace {

// Coefficients N_1 to N_32 of the compressibility series.
constexpr double N[33] = {
    0.0,
    0.185927462121,   1.30155934655,     -2.64054394027,    0.292709245322,
    -0.287482987766,  0.161225592835,    -0.135129830972,   1.37262707287e-05,
    13.6860808703,    0.0012897330086,   0.315240491447,    -0.548670430729,
    0.0744966916902,  -0.151712926147,   -0.728119881405,   0.112790673192,
    -0.0187922799332, 0.0460360632178,   -0.00251321896106, -12.5428246147,
    -0.722843603762,  -9.07779852949,    0.333590008958,    -2.10175282124,
    -0.24475274962,   -0.611651799016,   -0.0244254052253,  -0.0230295508018,
    0.0157620487302,  -0.0126428070667,  -0.00146576723582, 9.15063203408e-05,
};

// Ideal-gas heat capacity Cp0 / R = sum_i f_i T^(i-4), i = 1 to 7,
// + f_8 u^2 e^u / (e^u - 1)^2, u = f_9 / T.
constexpr double f[10] = {
    0.0,
    -837.079888737,    37.9147114487,    -0.601737844275,  3.50418363823,
    -8.74955653028e-06, 1.48968607239e-08, -2.56370354277e-12,
    1.00773735767,     3353.4061,
};
constexpr Angus::HeatCapacityTerm cp0[] = {
    {f[1], -3.0}, {f[2], -2.0}, {f[3], -1.0}, {f[4], 0.0},
    {f[5], 1.0},  {f[6], 2.0},  {f[7], 3.0},
};

const Angus::Fluid kNitrogen = {
    8.31434,              // J/(mol K)
    126.2,                // K
    1.0 / 0.01121,        // cm3/mol
    -0.70371896,
    N,
    cp0, 7, f[8], f[9],
    &::N2, 3,
};

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    return Angus::VolumeResidual(kNitrogen, Vcm, nix1, nix2, TK, PMPa);
}

double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    return Angus::TemperatureResidual(kNitrogen, TK, nix1, nix2, PMPa, Vcm);
}

}  // namespace

double Entropy_Angus79(double TK, double Vcm) { return Angus::Entropy(kNitrogen, TK, Vcm); }
double Energy_Angus79(double TK, double Vcm) { return Angus::Energy(kNitrogen, TK, Vcm); }
double Enthalpy_Angus79(double TK, double PMPa, double Vcm) { return Angus::Enthalpy(kNitrogen, TK, PMPa, Vcm); }
double Cv_Angus79(double TK, double Vcm) { return Angus::Cv(kNitrogen, TK, Vcm); }
double Cp_Angus79(double TK, double Vcm) { return Angus::Cp(kNitrogen, TK, Vcm); }
double Sound_Angus79(double TK, double Vcm) { return Angus::Sound(kNitrogen, TK, Vcm); }
double Pressure_Angus79(double TK, double Vcm) { return Angus::Pressure(kNitrogen, TK, Vcm); }

double Volume_Angus79(double first, double TK, double PMPa) { return Angus::Volume(kNitrogen, FV, first, TK, PMPa); }
double Temperature_Angus79(double first, double PMPa, double Vcm) { return Angus::Temperature(kNitrogen, FT, first, PMPa, Vcm); }
void Fugacity_Angus79(int phase, double TK, double PMPa, double Vcm) { Angus::StoreFugacity(kNitrogen, phase, TK, PMPa, Vcm); }
