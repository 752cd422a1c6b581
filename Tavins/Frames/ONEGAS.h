// A fluid of one gas in a program of mixtures is a pure fluid of the
// program's model: its liquid and vapour coexist below the model's own
// critical temperature, which may lie well away from the gas's (Duan et al.
// 1996 draw the loop of CO2 up to 44.65 C, the real fluid's ends at
// 30.98 C), and nowhere above it. This piece answers for such a fluid as the
// pure-fluid frame answers for its equations, with the same code: the
// critical point of the model solved once (Newton's method on the critical
// isotherm's inflection, checked; the largest rise of its isotherms where
// that fails); the vapour pressure by Newton's method on equal fugacities of
// the roots of the two stable branches (on equal areas of the loop next to
// the critical point); the temperature of a vapour pressure.
// Prints nothing.
#ifndef ROZIZI_TAVINS_FRAMES_ONEGAS_H
#define ROZIZI_TAVINS_FRAMES_ONEGAS_H

#include <functional>

#include "Tavins/Frames/PURE_FRAME.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace OneGas {

// The pure gas of a model, built once for a dialogue's fluid and handed to
// every path that asks of it: its pressure (MPa) at TK (K) and Vcm (cm3/mol),
// a single-valued P(V) along each isotherm; its fugacity coefficient and
// fugacity at the state (TK, PMPa, Vcm), stored at slot `phase` of the gas's
// record; the densest liquid (cm3/mol) its isotherms are followed from; and
// what is solved of it once (its critical point), kept with it. A Fluid
// without a gas (the default) is no pure fluid: the questions below answer
// none of it.
class Fluid {
public:
    using Pressure = std::function<double(double TK, double Vcm)>;
    using Fugacity = std::function<void(int phase, double TK, double PMPa, double Vcm)>;

    Fluid() = default;
    Fluid(int gas, Pressure pressure, Fugacity fugacity, double densest);

    // The gas's code, -1 for no pure fluid.
    int Gas_Code() const { return gas_; }

    // Makes the fluid the one the pure-fluid frame serves (internal to the
    // questions below).
    void Serve() const;

private:
    int gas_ = -1;
    Pressure pressure_;
    Fugacity fugacity_;
    Pure::Row row_;
    mutable Pure::Solved solved_;
};

// The critical temperature (K) of the model for the gas, 0.0 where the model
// has no loop near the gas's critical temperature.
double Critical_Temperature(const Fluid& fluid);

// Whether the model's pure gas has liquid and vapour at TK: below its critical
// temperature less the one margin of the pure-fluid frame (Pure::Frame::
// Two_Phases); false where the model has no critical point for the gas.
bool Two_Phases(const Fluid& fluid, double TK);

// The vapour pressure at TK as the engine's value (a bubble point, a dew
// point for mode 1: liquid at slot 2, vapour at slot 1); false where no two
// distinct phases are resolved.
bool Saturation_Found(const Fluid& fluid, double TK, int mode, Lvequil::Result* r);

// The temperature at which the vapour pressure is PMPa, likewise (AboveCurve
// where no liquid and vapour of the model coexist at PMPa).
Pure::Frame::SaturationRoot Saturation_Temperature_Found(const Fluid& fluid, double PMPa, int mode,
                                                         Lvequil::Result* r);

}  // namespace OneGas

#endif
