// What the pieces of the pure-fluid frame share (internal to the frame's
// sources): the program the frame serves, the model calls that answer 0.0
// where the program has no such function, and the isotherm's loop test and
// remembered roots, which the dialogue consults.
#ifndef ROZIZI_TAVINS_FRAMES_PURE_FRAME_H
#define ROZIZI_TAVINS_FRAMES_PURE_FRAME_H

#include "Tavins/Frames/PURE.h"

namespace Pure::Frame {

// The program the frame serves (Select).
extern Program active;

// Whether the served row refuses answers that are no state (Row::checked).
inline bool Checked() { return active.row && active.row->checked; }

inline double ModelVolume(double first, double TK, double PMPa)
{
    return active.model.Volume ? active.model.Volume(first, TK, PMPa) : 0.0;
}
inline double ModelPressure(double TK, double Vcm)
{
    return active.model.Pressure ? active.model.Pressure(TK, Vcm) : 0.0;
}
inline void ModelFugacity(int phase, double TK, double PMPa, double Vcm)
{
    if (active.model.Fugacity) active.model.Fugacity(phase, TK, PMPa, Vcm);
}

// Forgets the roots remembered for the states last asked (PURE_ISOTHERM.cpp).
void ForgetRoots();

// Whether the fluid's isotherm at TK has a loop (liquid and vapour branches).
bool LoopAt(double TK);

}  // namespace Pure::Frame

#endif
