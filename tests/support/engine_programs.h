// The programs' own fugacity callbacks for the liquid-vapour engine, each with
// the model's code, as the engine's tests call them.
#ifndef ROZIZI_TESTS_SUPPORT_ENGINE_PROGRAMS_H
#define ROZIZI_TESTS_SUPPORT_ENGINE_PROGRAMS_H

#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Didad11/FUGACITY.h"
#include "Tavins/Didad2/FUGACITY.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Didad8/FUGACITY.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Vivor3/FUGACITY.h"
#include "tests/support/lv_substitution.h"

namespace EnginePrograms {

using LvSubstitution::Model;

// Inline variables (C++17), so every test file that includes this header refers to the same object
// of each model, not its own copy. No two of the nine codes below are equal, and a code does not
// follow the number of the callback's directory.
inline const Model kPeng{"Peng-Robinson", Didad4::Volume_Fugacity, 43};
inline const Model kSoave{"Soave", Vivor3::Volume_Fugacity, 55};
inline const Model kChueh{"Redlich-Kwong-Chueh", Didad2::Volume_Fugacity, 12};
inline const Model kZudivi{"Zudivi", Didad11::Volume_Fugacity, 63};
inline const Model kLee{"Lee-Kesler", Didad7::Volume_Fugacity, 39};
// The two Duan entries are separate models with their own callbacks, Didad9 and Didad10, and
// consecutive codes 17 and 18.
inline const Model kDuan92{"Duan 1992", Didad9::Volume_Fugacity, 17};
inline const Model kKerrick{"Kerrick-Jacobs", Didad6::Volume_Fugacity, 36};
inline const Model kDuan96{"Duan 1996", Didad10::Volume_Fugacity, 18};
inline const Model kBowers{"Bowers-Helgeson", Didad8::Volume_Fugacity, 10};

}  // namespace EnginePrograms

#endif
