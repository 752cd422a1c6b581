// Didad25: properties of pure N2 on the IUPAC equation of state of Angus, de
// Reuck and Armstrong (1979).

#include "Equation_of_state/ANGUS79.h"
#include "Tavins/Frames/PURE.h"

int main()
{
    Pure::Model model;
    model.Volume = Volume_Angus79;
    model.Pressure = Pressure_Angus79;
    model.Temperature = Temperature_Angus79;
    model.Fugacity = Fugacity_Angus79;
    model.Entropy = Entropy_Angus79;
    model.Energy = Energy_Angus79;
    // H = U + P V at the equation's own pressure of the state.
    model.Enthalpy = [](double TK, double Vcm) {
        return Enthalpy_Angus79(TK, Pressure_Angus79(TK, Vcm), Vcm);
    };
    model.Cv = Cv_Angus79;
    model.Cp = Cp_Angus79;
    model.Sound = Sound_Angus79;
    return Pure::Run(Pure::Program{&Pure::Row_Of(Pure::Didad25), model});
}
