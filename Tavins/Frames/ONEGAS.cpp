#include "Tavins/Frames/ONEGAS.h"

#include <memory>
#include <vector>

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

// The pure-fluid frame's row of each model's gas. The frame keeps what it
// found per row: a row forgotten (Forget) is never freed, so that no later
// row takes its place in memory and with it the points found for another.
struct Served {
    const void* model;
    int gas;
    Pure::Row row;
};
std::vector<std::unique_ptr<Served>> rows;
std::size_t firstLive = 0;

// The fluid served now: the frame's model functions call it back.
Fluid served;

double ServedPressure(double TK, double Vcm) { return served.pressure(TK, Vcm); }
void ServedFugacity(int phase, double TK, double PMPa, double Vcm) { served.fugacity(phase, TK, PMPa, Vcm); }

// Hands the fluid to the pure-fluid frame: a row of the gas's critical and
// triple point, liquid and vapour below the critical point, whose densest
// volume is the fluid's.
void Serve(const Fluid& fluid)
{
    Pure::Row* row = nullptr;
    for (std::size_t i = firstLive; i < rows.size(); ++i)
        if (rows[i]->model == fluid.model && rows[i]->gas == fluid.gas) row = &rows[i]->row;
    if (!row) {
        const Gas& g = Gas_Of_Code(fluid.gas);
        double Tc = 0.0, Vc = 0.0;
        Reid_Critical(g, &Tc, &Vc);
        const double Tt = Triple_Temperature(g);
        rows.push_back(std::make_unique<Served>(Served{fluid.model, fluid.gas, {}}));
        row = &rows.back()->row;
        row->gasCode = fluid.gas;
        row->liquidVapourField = true;
        row->tripleKnown = Tt > 0.0;
        row->tripleC = Tt - 273.15;
        // The frame follows the liquid branch out from a fifth of the limit.
        row->search.limitValue = 5.0 * fluid.densest;
        row->branches.criticalT = Tc;
        row->branches.criticalV = Vc;
        row->branches.window = kWindow;
        row->branches.reach = kReach;
        row->branches.widenings = kWidenings;
    }
    served = fluid;
    Pure::Program program{row, {}};
    program.model.Pressure = ServedPressure;
    program.model.Fugacity = ServedFugacity;
    Pure::Select(program);
}

}  // namespace

void Forget() { firstLive = rows.size(); }

double Critical_Temperature(const Fluid& fluid)
{
    if (fluid.gas < 0 || fluid.gas >= 10 || !(fluid.densest > 0.0)) return 0.0;
    Serve(fluid);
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
