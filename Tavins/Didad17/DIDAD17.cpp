// Didad17: properties of pure CO2 on the IUPAC equation of state of Angus,
// Armstrong and de Reuck (1976), with the linear model of Schofield (1969)
// in the critical region.

#include "Equation_of_state/ANGUS76.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Angus76;
    model.Pressure = Pressure_Angus76;
    model.Temperature = Temperature_Angus76;
    model.Fugacity = Fugacity_Angus76;
    model.Entropy = Entropy_Angus76;
    model.Energy = Energy_Angus76;
    model.Enthalpy = Enthalpy_Angus76;
    model.Cv = Cv_Angus76;
    model.Cp = Cp_Angus76;
    model.Sound = Sound_Angus76;
    model.Radius = Radius_Vector;
    model.Angle = Vectorial_Angle;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad17), model});
}
