// The war maps' dialogue actions: each picks a random entry point, asks for
// the scene change (mode 7) and the battle request, and marks the scene as
// waiting for the battle. Low memory stops them after its notice.
//
// The entry point's first value is the point's y and its second its x: the
// exits of map 6111 lie at x 2600-2799, y 820-1019.
#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "world/role/RoleRequests.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kSceneChangeMode = 7;
constexpr uint8_t kWarMapWar = 5, kLeaveWar = 7;
constexpr int32_t kExitMap = 6111, kExitBattleMap = 611100;
constexpr uint16_t kPassA = 48038, kPassB = 48039;
constexpr int32_t kRequestValues = 65535;  // a random 0..65534

int32_t WarMapActionsCurrentMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
bool OnWarMap() { return WarMapActionsCurrentMap() >= 9601 && WarMapActionsCurrentMap() <= 9613; }

void SceneChange(int32_t map, uint16_t first, uint16_t second) {
  if (Session) Session->RequestSceneChange(map, second, first, kSceneChangeMode);
}

void FightRequest(uint8_t byte4, uint8_t war, uint8_t mode, int32_t mapId) {
  SendFightRequest(0, 1, byte4, 1, war, 0, mode, mapId, ProgramRandom(kRequestValues), 0, 0, OwnRoleId());
  if (SceneCtrl) {
    SceneCtrl->FightRequestPending = 1;
    SceneCtrl->FightRequestTime = GameClockMs();
  }
}

void EnterSide(uint8_t entryKind, uint8_t byte4, uint8_t mode) {
  uint16_t first = 0, second = 0;
  PickWarMapEntryPoint(entryKind, first, second);
  SceneChange(WarMapActionsCurrentMap(), first, second);
  FightRequest(byte4, kWarMapWar, mode, WarMapActionsCurrentMap());
}

void LeaveTo(uint8_t mode) {
  const uint16_t first = static_cast<uint16_t>(820 + ProgramRandom(200));
  const uint16_t second = static_cast<uint16_t>(2600 + ProgramRandom(200));
  SceneChange(kExitMap, first, second);
  FightRequest(1, kLeaveWar, mode, kExitBattleMap);
}

bool LowMemoryNow() { return VH && VH->LowMemory(1); }

}  // namespace

void PickWarMapEntryPoint(uint8_t kind, uint16_t& first, uint16_t& second) {
  if (kind > 2) return;
  const int32_t map = WarMapActionsCurrentMap();
  int32_t f = first, s = second;
  if (map >= 9601 && map <= 9606) {
    static constexpr int32_t kBase[3] = {700, 1200, 150}, kSpan[3] = {500, 550, 550};
    f = kBase[kind] + ProgramRandom(kSpan[kind]);
    s = ProgramRandom(80) + (f - 150) / 3 + 1185;
  } else if (kind == 0) {
    f = 700 + ProgramRandom(500);
  } else if (kind == 1) {
    f = 3800 + ProgramRandom(350);
    s = 1250 + ProgramRandom(80);
  } else {
    f = 90 + ProgramRandom(350);
    s = ProgramRandom(80) + (f - 150) / 3 + 2700;
  }
  first = static_cast<uint16_t>((f / 20) * 48);
  second = static_cast<uint16_t>((s / 20) * 48);
}

void TVH::EnterWarMapByPass() {
  if (!OnWarMap() || LowMemoryNow()) return;
  const bool a = Role && Role->CheckItemCount(kPassA, 0, 1);
  const bool b = Role && Role->CheckItemCount(kPassB, 0, 1);
  if (!a && !b) {
    EnterSide(2, 2, 5);
    return;
  }
  const int32_t popup = a && b ? 11 : (a ? 12 : 13);
  ServiceWindowHooks.ShowPop5(popup, popup == 11 ? 3 : 2);
}

void TVH::EnterWarMapSide1() {
  if (!OnWarMap() || LowMemoryNow()) return;
  EnterSide(1, 1, 5);
}

void TVH::EnterWarMapSide0() {
  if (!OnWarMap() || LowMemoryNow()) return;
  EnterSide(0, 1, 6);
}

void LeaveWarMap() {
  if (LowMemoryNow()) return;
  LeaveTo(8);
}

void TVH::LeaveWarMapAlt() {
  if (LowMemoryNow()) return;
  LeaveTo(6);
}
