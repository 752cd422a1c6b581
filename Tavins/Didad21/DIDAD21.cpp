// Didad21: properties of pure CH4 on the IUPAC equation of state of Angus,
// Armstrong and de Reuck (1978).

#include "Equation_of_state/ANGUS78.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Angus78;
    model.Pressure = Pressure_Angus78;
    model.Temperature = Temperature_Angus78;
    model.Fugacity = Fugacity_Angus78;
    model.Entropy = Entropy_Angus78;
    model.Energy = Energy_Angus78;
    // H = U + P V at the equation's own pressure of the state.
    model.Enthalpy = [](double TK, double Vcm) {
        return Enthalpy_Angus78(TK, Pressure_Angus78(TK, Vcm), Vcm);
    };
    model.Cv = Cv_Angus78;
    model.Cp = Cp_Angus78;
    model.Sound = Sound_Angus78;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad21), model});
}
