// Didad20: properties of pure C2H6 on the Friend-Ingham-Ely equation of state.

#include "Equation_of_state/FRIEND.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Friend;
    model.Pressure = Pressure_Friend;
    model.Temperature = Temperature_Friend;
    model.Fugacity = Fugacity_Friend;
    model.Helmholtz = Helmholtz_Friend;
    model.Entropy = Entropy_Friend;
    model.Energy = Energy_Friend;
    model.Enthalpy = Enthalpy_Friend;
    model.Gibbs = Gibbs_Friend;
    model.Cv = Cv_Friend;
    model.Cp = Cp_Friend;
    model.Sound = Sound_Friend;
    model.Joule_Thomson = Joule_Thomson_Friend;
    model.Viscosity = Viscosity_Friend;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad20), model});
}
