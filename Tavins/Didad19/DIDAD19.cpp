// Didad19: properties of pure CH4 on the Setzmann-Wagner equation of state.

#include "Equation_of_state/SETZMANN.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Setzmann;
    model.Pressure = Pressure_Setzmann;
    model.Temperature = Temperature_Setzmann;
    model.Fugacity = Fugacity_Setzmann;
    model.Helmholtz = Helmholtz_Setzmann;
    model.Entropy = Entropy_Setzmann;
    model.Energy = Energy_Setzmann;
    model.Enthalpy = Enthalpy_Setzmann;
    model.Gibbs = Gibbs_Setzmann;
    model.Cv = Cv_Setzmann;
    model.Cp = Cp_Setzmann;
    model.Sound = Sound_Setzmann;
    model.Joule_Thomson = Joule_Thomson_Setzmann;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad19), model});
}
