// Empirical equation of Shmonov and Shmulovich (1974, Dokl. Acad. Sci. USSR
// 217, 206-209) for the molar volume of carbon dioxide at high pressure, 100
// to 1000 degrees C and 200 to 1000 MPa. The volume is a closed form in the
// temperature and the logarithm of the pressure in bar:
//   V = 17.771 + 0.1479286 T - 25.28856 log10(P - 1233)
//       + (27.40306 - 0.0354434 T) log10(P - 1447),
// linear in T, so that the temperature has a closed form too; the pressure is
// searched. The lower pressure bound of the equation is 1447 bar.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol. The
// functions read and write no global data and print nothing; a state they
// cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_SHMONOV_H
#define ROZIZI_EQUATION_OF_STATE_SHMONOV_H

// Molar volume of CO2 at TK and PMPa. 0.0 unless the pressure exceeds 144.7
// MPa and TK > 0, and 0.0 where the closed form gives no positive volume
// (just above 144.7 MPa below about 500 degrees C, where its second logarithm
// runs to minus infinity).
double Volume_Shmonov(double TK, double PMPa);

// The exact inverse of Volume_Shmonov: temperature at PMPa and Vcm. 0.0 at or
// below 144.7 MPa, for a volume that is not positive, where the volume does
// not depend on the temperature, and where the solved temperature is negative.
double Temperature_Shmonov(double PMPa, double Vcm);

// Pressure at TK and Vcm by a secant search of Volume_Shmonov from 0.9 and
// 2.0 times `first` (MPa). 0.0 unless TK > 0 and Vcm > 0, or when the search
// fails.
double Pressure_Shmonov(double first, double TK, double Vcm);

#endif
