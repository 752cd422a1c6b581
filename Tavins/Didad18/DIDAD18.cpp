// Didad18: properties of pure CO2 on the Span-Wagner equation of state.

#include "Equation_of_state/SPAN.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Span;
    model.Pressure = Pressure_Span;
    model.Temperature = Temperature_Span;
    model.Fugacity = Fugacity_Span;
    model.Helmholtz = Helmholtz_Span;
    model.Entropy = Entropy_Span;
    model.Energy = Energy_Span;
    model.Enthalpy = Enthalpy_Span;
    model.Gibbs = Gibbs_Span;
    model.Cv = Cv_Span;
    model.Cp = Cp_Span;
    model.Sound = Sound_Span;
    model.Joule_Thomson = Joule_Thomson_Span;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad18), model});
}
