// The handlers of the messages that change a character already on the map:
// its cart, its timed mark, its work state, its look switches, its speed,
// and the targets of the roaming monsters. The own character's work state
// checks the supplies of a running advanced automatic work, and its end
// goes on with an armed or automatic work or ends it. Each reads its whole payload
// into plain values first, so a message cut short changes nothing.
#include <string>
#include <vector>

#include "handlers/lifeskills/WorkSupplies.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Draw.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

}  // namespace

// The advanced automatic work needs its consumable on the shortcut slots
// and the tool of the work kind in the bags; what is missing is asked for
// ([9E 27] + the kind of what is missing).
namespace {
void RequestWorkSupply(uint8_t kind) {
  if (MsgSender) MsgSender->SendPorterMissingItem(kind);
}
}  // namespace

bool WorkConsumableOnShortcut() {
  constexpr uint16_t kConsumable = 28007;
  const int32_t bag = Tqo_Role::BagOfItem(kConsumable);
  if (!Role || bag < 1 || bag > Tqo_Role::kBags) return false;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < b.Length; ++i)
    if (b.Slots[static_cast<size_t>(i)].ItemId == kConsumable &&
        (b.Slots[static_cast<size_t>(i)].State & 0x7F) == Tqo_Role::kOnShortcut)
      return true;
  return false;
}

void CheckWorkConsumable() {
  constexpr uint16_t kConsumable = 28007;
  constexpr uint8_t kConsumableRequest = 4;
  constexpr int32_t kMaxPlaced = 400;
  if (!Role) return;
  const int32_t bag = Tqo_Role::BagOfItem(kConsumable);
  if (Role->CheckItemCount(kConsumable, 0, 2) && bag >= 1 && bag <= 4) {
    Role->PlaceItemOnShortcuts(kConsumable, kMaxPlaced);
  } else {
    RequestWorkSupply(kConsumableRequest);
  }
}

void CheckWorkTool(uint8_t state) {
  struct TTool {
    uint8_t State;
    uint16_t Item;
    uint8_t Request;
  } constexpr kTools[] = {{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}};
  if (!Role) return;
  for (const TTool& t : kTools)
    if (t.State == state && !Role->CheckItemCount(t.Item, 0, 2)) RequestWorkSupply(t.Request);
}

namespace {
void CheckWorkSupplies(uint8_t state) {
  if (!WorkConsumableOnShortcut()) CheckWorkConsumable();
  CheckWorkTool(state);
}
}  // namespace

namespace {
// The own character has stopped working. A hand-started work whose next
// step is armed goes on; an automatic work restarts from the held tool, and
// when it cannot (and it was not the waiting state 6 that ended) it ends
// with the cursor, the map's work marker and the role's work step and state.
void OwnWorkStopped(uint8_t oldState) {
  constexpr uint8_t kWaitingState = 6;
  if (!Role) return;
  if (Role->AutoSkillMode == 0) {
    if (Cursor && Cursor->ActivityByte2 == 2) Cursor->ResumeWork(1);
    return;
  }
  if (oldState == kWaitingState || Role->StartAutoSkill(2)) return;
  // A failed restart may already have ended the work (no tool left); it is
  // not ended twice, so the server hears the stop once.
  if (Role->AutoSkillMode != 0) Role->StopAutoSkill(false);
  if (Cursor) Cursor->SetKind(0);
  if (Zil_Draw) Zil_Draw->WorkTargeting = false;
  // Both the work step the scene update reads and the work state end with
  // the work.
  Role->WorkActivity2 = 0;
  Role->WorkActivity = 0;
}
}  // namespace

void OnCartChange(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint16_t kind = r.Word(4);
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  if (kind != 0) man->AttachCar(kind);
  else man->DetachCar();
}

void OnEffectMark(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint8_t kind = r.Byte(4);
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  if (kind != 0) man->StartTraining(kind);
  else man->StopTraining();
}

void OnWorkState(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint8_t state = r.Byte(4);
  const uint8_t flags = r.Byte(5);
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  const uint8_t old = man->StatusByte;
  man->OldStatusByte = old;
  man->StatusByte = state;
  man->ShapeFlags = flags;
  if (!IsOwnRoleId(id)) return;
  // The cursor's armed work goes on to its next step once the server has
  // the character working.
  if (Cursor && state >= 3 && state <= 6 && Cursor->ActivityByte2 == 1) Cursor->ActivityByte2 = 2;
  if (state == 0) OwnWorkStopped(old);
  if (state >= 3 && state <= 5 && mek_HighLevelSkill && mek_HighLevelSkill->AutoOn) CheckWorkSupplies(state);
}

void OnLookSwitch(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint8_t which = r.Byte(4);
  const uint8_t value = r.Byte(5);
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  if (which == 1) man->Uniform = value;
  else if (which == 2) man->RankTitle = value;
}

void OnSpeedState(const std::string& payload) {
  enum : uint8_t { kSmokeOn = 1, kSmokeOff = 2, kMatch = 3, kNothing = 4, kSpeedNotice = 5, kSpeed = 6 };
  constexpr uint8_t kNormalSpeed = 20;
  TPayloadReader r(payload);
  const uint8_t sub = r.SubCode();
  switch (sub) {
    case kSmokeOn:
      if (Role) Role->GuardianSmoke = 1;
      Notice("使用守护者之烟", 0);
      break;
    case kSmokeOff:
      if (Role) Role->GuardianSmoke = 0;
      Notice("守护者之烟失效了", 0);
      break;
    case kMatch:
      if (Session) Session->MatchRunning = 1;
      break;
    case kNothing:
      return;
    case kSpeedNotice:
    case kSpeed: {
      const int32_t id = r.Int32(1);
      const uint8_t level = r.Byte(5);
      if (sub == kSpeedNotice && IsOwnRoleId(id)) {
        if (level > kNormalSpeed) Notice("你感到身轻如燕...", 1);
        else if (level == kNormalSpeed) Notice("轻功效果已结束", 1);
      }
      if (Tqo_Man* man = ManOfId(id)) {
        man->UpdateWalkTiming();
        man->SetSpeed(level);
      }
      return;
    }
    default:
      break;
  }
  if (Role && OwnMan()) Role->PushLookToAvatar();
}

void OnHunterTargets(const std::string& payload) {
  TPayloadReader r(payload);
  std::vector<THunterTarget> orders;
  r.ForEachRecord(0, 7, [&](const TPayloadReader& rec) { orders.push_back({rec.Word(0), rec.Byte(2), rec.Int32(3)}); });
  if (!HunterManager) return;
  for (const THunterTarget& t : orders) HunterManager->SetTarget(t.Monster, t.Kind, t.Target);
}

void OnHuntersTargetSelf(const std::string& payload) {
  constexpr uint8_t kChase = 1;
  TPayloadReader r(payload);
  std::vector<uint16_t> monsters;
  r.ForEachRecord(0, 2, [&](const TPayloadReader& rec) { monsters.push_back(rec.Word(0)); });
  if (!HunterManager || !Role) return;
  for (uint16_t m : monsters) HunterManager->SetTarget(m, kChase, Role->RoleId);
}
