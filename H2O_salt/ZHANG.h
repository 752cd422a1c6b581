// Isochores and liquid density of Zhang and Frantz (1987) for H2O-NaCl, H2O-KCl
// and H2O-CaCl2 from synthetic fluid inclusions, extended to their mixtures by
// weighting the salt rows of the coefficient tables with the relative amounts
// of the salts. Each isochore is a straight line in temperature whose intercept
// and slope depend on the homogenisation temperature Th (into the liquid) and
// the salinity; the liquid density at Th is a polynomial in Th and the
// molalities.
//
// `molal` holds the molalities (mol/kg H2O) of NaCl, KCl and CaCl2; all 0 is
// pure water. Temperatures in K, pressures in MPa, density in g/cm3, molar
// volume in cm3 per mole of water molecules plus salt formula units. A value
// that cannot be computed is 0.0. Nothing is written or printed.
#ifndef ROZIZI_H2O_SALT_ZHANG_H
#define ROZIZI_H2O_SALT_ZHANG_H

// Pressure at TK on the isochore through the homogenisation temperature Thom;
// 0.0 unless TK > 0. At TK = Thom it is the homogenisation pressure.
double Pressure_Zhang(double* molal, double TK, double Thom);

// Temperature on that isochore at PMPa; 0.0 unless PMPa > 0, and 0.0 where
// the isochore has no slope (pure water near Th = 473 C).
double Temperature_Zhang(double* molal, double PMPa, double Thom);

// Molar volume of the homogeneous liquid at Th; 0.0 unless Thom > 0 and the
// density polynomial is positive.
double Volume_Zhang(double* molal, double Thom);

// Homogenisation temperature of the liquid of density Dens: the smallest real
// root of the density cubic in Th above absolute zero at which the density
// falls with Th; 0.0 unless Dens > 0, where no such root exists, and where the
// cubic has no Th^3 term.
double Th_Zhang(double* molal, double Dens);

#endif
