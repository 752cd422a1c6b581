// Test support for pure-fluid equations of state: integrals over the molar
// density from the ideal gas (rho = 0) to a state, the path along which the
// residual energy, entropy and fugacity follow from the pressure alone.
#ifndef ROZIZI_TESTS_SUPPORT_DENSITY_INTEGRAL_H
#define ROZIZI_TESTS_SUPPORT_DENSITY_INTEGRAL_H

#include "tests/support/mixture_models.h"

// Integral of g(rho) from rho = 0 to 1/V (mol/cm3): 8 panels of 16-point
// Gauss-Legendre quadrature.
template <class G>
double DensityIntegral(double V, G g)
{
    const double rho = 1.0 / V;
    const int panels = 8;
    const double h = rho / panels;
    double sum = 0.0;
    for (int p = 0; p < panels; ++p) {
        const double mid = (p + 0.5) * h;
        for (int k = 0; k < 16; ++k) {
            const double r = mid + 0.5 * h * MixtureTest::gauss.x[k];
            sum += 0.5 * h * MixtureTest::gauss.w[k] * g(r);
        }
    }
    return sum;
}

#endif
