// Salinity units of aqueous salt solutions.

#include "H2O_salt/SALINITY.h"

#include "Globals/NUMDEF.h"

double Molality_From_Weight(double Wt, double Mole_Weight)
{
    // A salinity of 100 mass% would divide by zero water, and a non-positive or NaN mass or molar
    // mass gives 0 rather than a negative or undefined molality.
    if (!(Wt > 0.0 && Wt < 100.0) || !(Mole_Weight > 0.0)) return 0.0;
    return 1000.0 * Wt / ((100.0 - Wt) * Mole_Weight);
}

double Weight_From_Molality(double molal, double Mole_Weight)
{
    if (!(molal > 0.0) || !(Mole_Weight > 0.0)) return 0.0;
    return 100.0 * molal * Mole_Weight / (1000.0 + molal * Mole_Weight);
}

double Split_Salinity(double total, double Wt_ratio, Salt& first, Salt& second)
{
    first.Weight = total * Wt_ratio;
    first.Molality = Molality_From_Weight(first.Weight, first.Mole_Weight);
    // The two weights always add up to total; at Wt_ratio 1 the second is 0, so its molality is 0
    // and adds nothing to the sum.
    second.Weight = (1.0 - Wt_ratio) * total;
    second.Molality = Molality_From_Weight(second.Weight, second.Mole_Weight);
    return first.Molality + second.Molality;
}
