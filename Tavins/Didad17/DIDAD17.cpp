// Didad17: properties of pure CO2 on the IUPAC equation of state of Angus,
// Armstrong and de Reuck (1976), with the linear model of Schofield (1969)
// in the critical region.

#include "Equation_of_state/ANGUS76.h"
#include "Tavins/Frames/PURE_ANGUS.h"

int main()
{
    const Pure::Model model = {.Volume = Volume_Angus76,
                               .Secant = &Angus76_Volume_Secant,
                               .Pressure = Pressure_Angus76,
                               .Temperature = Temperature_Angus76,
                               .Fugacity = Fugacity_Angus76,
                               .Entropy = Entropy_Angus76,
                               .Energy = Energy_Angus76,
                               .Enthalpy = Enthalpy_Angus76,
                               .Cv = Cv_Angus76,
                               .Cp = Cp_Angus76,
                               .Sound = Sound_Angus76,
                               .Radius = Radius_Vector,
                               .Angle = Vectorial_Angle,
                               .Properties = Pure::Angus_Properties};
    return Pure::Run({&Pure::Row_Of(Pure::Didad17), model});
}
