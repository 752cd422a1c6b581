#include "Globals/EQUATION.h"

void Cubic_eq(double, double, double, double* re1, double* re2, double* re3,
              double* im1, double* im2, double* im3)
{
    *re1 = *re2 = *re3 = 0.0;
    *im1 = *im2 = *im3 = 1.0;
}

double RealChoice3(int, double, double, double, double, double, double)
{
    return 0.0;
}

void Quadratic_eq(double, double, double, double* re1, double* re2,
                  double* im1, double* im2)
{
    *re1 = *re2 = *im1 = *im2 = 0.0;
}

double RootSectant(ResidualFunction, double, double, double*, double*,
                   double, double, double, int)
{
    return 0.0;
}
