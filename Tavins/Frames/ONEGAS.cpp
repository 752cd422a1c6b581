#include "Tavins/Frames/ONEGAS.h"

#include <utility>

#include "Equation_of_state/REID.h"
#include "Globals/NUMDEF.h"
#include "Thermodynamic_model/SATURATI.h"

namespace OneGas {

namespace {

// The model's critical point of a gas may lie far from the gas's own (Duan
// et al. 1996: H2 at 1.3 times its critical temperature): the search about
// the gas's critical temperature starts within 3 % and may widen by 3 % at a
// time, to 0.3 and 3.3 times it, at volumes up to 4 times its critical
// volume.
constexpr double kWindow = 0.03, kReach = 4.0;
constexpr int kWidenings = 40;

// The model functions of the fluid served now: the frame calls them back
// through plain functions.
const Fluid::Pressure* servedPressure = nullptr;
const Fluid::Fugacity* servedFugacity = nullptr;

double ServedPressure(double TK, double Vcm) { return (*servedPressure)(TK, Vcm); }
void ServedFugacity(int phase, double TK, double PMPa, double Vcm) { (*servedFugacity)(phase, TK, PMPa, Vcm); }

}  // namespace

// The frame's row of the fluid: the gas's critical and triple point, liquid
// and vapour below the critical point, whose densest volume is the fluid's.
Fluid::Fluid(int gas, Pressure pressure, Fugacity fugacity, double densest)
    : gas_(gas), pressure_(std::move(pressure)), fugacity_(std::move(fugacity))
{
    if (gas_ < 0 || gas_ >= 10 || !(densest > 0.0)) {
        gas_ = -1;
        return;
    }
    const ::Gas& g = Gas_Of_Code(gas_);
    double Tc = 0.0, Vc = 0.0;
    Reid_Critical(g, &Tc, &Vc);
    const double Tt = Triple_Temperature(g);
    row_.gasCode = gas_;
    row_.liquidVapourField = true;
    row_.tripleKnown = Tt > 0.0;
    row_.tripleC = Tt - 273.15;
    // The frame follows the liquid branch out from a fifth of the limit.
    row_.search.limitValue = 5.0 * densest;
    row_.branches.criticalT = Tc;
    row_.branches.criticalV = Vc;
    row_.branches.window = kWindow;
    row_.branches.reach = kReach;
    row_.branches.widenings = kWidenings;
}

void Fluid::Serve() const
{
    servedPressure = &pressure_;
    servedFugacity = &fugacity_;
    Pure::Program program{&row_, {}};
    program.model.Pressure = ServedPressure;
    program.model.Fugacity = ServedFugacity;
    Pure::Select(program, &solved_);
}

double Critical_Temperature(const Fluid& fluid)
{
    if (fluid.Gas_Code() < 0) return 0.0;
    fluid.Serve();
    Pure::Frame::Critical c;
    return Pure::Frame::Critical_Point(&c) ? c.TK : 0.0;
}

bool Two_Phases(const Fluid& fluid, double TK)
{
    return Critical_Temperature(fluid) > 0.0 && Pure::Frame::Two_Phases(TK);
}

bool Saturation_Found(const Fluid& fluid, double TK, int mode, Lvequil::Result* r)
{
    if (!(Critical_Temperature(fluid) > 0.0)) return false;
    return Pure::Frame::Saturation_Found(TK, mode, r);
}

Pure::Frame::SaturationRoot Saturation_Temperature_Found(const Fluid& fluid, double PMPa, int mode,
                                                         Lvequil::Result* r)
{
    if (!(Critical_Temperature(fluid) > 0.0)) return Pure::Frame::SaturationRoot::Unresolved;
    return Pure::Frame::Saturation_Temperature_Found(PMPa, mode, r);
}

}  // namespace OneGas
