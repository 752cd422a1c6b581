// Didad22: properties of pure N2 on the Jacobsen equation of state.

#include "Equation_of_state/JACOBSEN.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Jacobsen;
    model.Pressure = Pressure_Jacobsen;
    model.Temperature = Temperature_Jacobsen;
    model.Fugacity = Fugacity_Jacobsen;
    model.Helmholtz = Helmholtz_Jacobsen;
    model.Entropy = Entropy_Jacobsen;
    model.Energy = Energy_Jacobsen;
    model.Enthalpy = Enthalpy_Jacobsen;
    model.Gibbs = Gibbs_Jacobsen;
    model.Cv = Cv_Jacobsen;
    model.Cp = Cp_Jacobsen;
    model.Sound = Sound_Jacobsen;
    model.Joule_Thomson = Joule_Thomson_Jacobsen;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad22), model});
}
