// The character registry's passes that fill the map viewport's draw list.
#include "scene/Tqo_SceneCtrl.h"
#include "world/MasterGreetingHooks.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

TMasterGreetingHooks MasterGreetingHooks;

namespace {

struct TPassRect {
  int32_t Left, Top, Right, Bottom;
  bool Contains(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// The pass rectangle of the scene mode; empty outside modes 0, 1, 6 and 8.
TPassRect PassRect(uint8_t mode, int32_t viewLeft, int32_t viewTop) {
  if (mode == 0) return {viewLeft - 45, viewTop, viewLeft + 845, viewTop + 630};
  if (mode == 1 || mode == 6 || mode == 8) return {viewLeft - 60, viewTop, viewLeft + 860, viewTop + 660};
  return {0, 0, 0, 0};
}

// A flying character sorts by its height over the ground.
int32_t DepthKey(const Tqo_Man& man, int32_t y) {
  if (!(man.EffectMarks & Tqo_Man::kFlyingCircle)) return y;
  if (man.FlightVisible == 1 && man.FlightHeight < 10) return y - 30;
  return y + man.FlightHeight;
}

}  // namespace

void Tqo_ManManager::AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop) {
  if (!MyRole) return;
  const TPassRect rect = PassRect(SceneCtrl ? SceneCtrl->SceneMode : 0, viewLeft, viewTop);
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Man* man = mans_[static_cast<size_t>(i)].get();
    if (!man || man->MapNo != MyRole->MapNo || man->Shown != 1) continue;
    if (!rect.Contains(man->X(), man->Y())) continue;
    if (man->AboardBoat && man->BoatOwnerId != man->Id) continue;
    map.AddToDrawList(man, 0, man->X(), DepthKey(*man, man->Y()));
    MasterGreetingHooks.GreetWhenNear(man->Id, man->X(), man->Y());
    // The carts, the pet and the horse stand beside their owner.
    for (Tqo_Car* car : {man->Car.get(), man->SecondCar.get(), man->ThirdCar.get(), man->FourthCar.get()})
      if (car) map.AddToDrawList(car, 0, car->X, car->Y);
    if (man->Pet && man->Pet->Kind != 0) map.AddToDrawList(man->Pet.get(), 0, man->Pet->X, man->Pet->Y);
    if (man->Horse) map.AddToDrawList(man->Horse.get(), 0, man->Horse->X, man->Horse->Y);
  }
}

void Tqo_ManManager::AddCartRidersToDrawList(Tqo_MapCtrl& map, int32_t /*viewLeft*/, int32_t /*viewTop*/) {
  // The passengers of the cart the player rides, and the children that
  // came in with them, sit at their interior seats.
  const int32_t riding = Role ? Role->CoachId : 0;
  if (riding == 0) return;
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Man* man = mans_[static_cast<size_t>(i)].get();
    if (man && man->CartLink == riding) map.AddToDrawList(man, 0, man->X(), man->Y());
  }
  if (!Dru_ChildManager) return;
  for (int32_t i = 0; i < Dru_ChildManager->Top; ++i) {
    TDru_ChildMan* child = Dru_ChildManager->ChildAt(i);
    if (child && child->CartLink == riding) map.AddToDrawList(child, 0, child->X(), child->Y());
  }
}

void Tqo_ManManager::AddBoatCrewToDrawList(Tqo_MapCtrl& /*map*/, int32_t /*viewLeft*/, int32_t /*viewTop*/) {
  // No ship crews are known yet.
}
