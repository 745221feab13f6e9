// The own character's training pills in the training caves (maps 13000 to
// 13185): with its automation on, a pill is used from the shortcut pages
// whenever the last one has worn off; each works 7200 s on the date-time
// clock and ends when the character leaves the caves.
#include <cstdint>
#include <string>

#include "core/Timers.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint16_t kFirstCaveMap = 13000;
constexpr uint16_t kLastCaveMap = 13185;
constexpr int32_t kPillSeconds = 7200;
constexpr int32_t kPagesLookedAt = 51;

struct TPill {
  uint16_t ItemId;
  const char* Stopped;
  const char* Started;
  const char* LeftCaves;
  const char* WornOff;
};

constexpr TPill kTrainingPill{28203, "停止,自动使用「练功丹」", "「练功丹」药效开始",
                              "离开练功山洞，「练功丹」药效结束", "「练功丹」药效已过"};
constexpr TPill kInnerPill{28204, "停止,自动使用「内力练功丹」", "「内力练功丹」药效开始",
                           "离开练功山洞，「内力练功丹」药效结束", "「内力练功丹」药效已过"};

bool InCaves(uint16_t map) { return map >= kFirstCaveMap && map <= kLastCaveMap; }

int32_t SlotHolding(const Tqo_Role& role, uint16_t itemId) {
  for (int32_t i = 0; i < Tqo_Role::kShortcuts; ++i)
    if (role.Shortcuts[static_cast<size_t>(i)].ItemId == itemId) return i;
  return -1;
}

void AutoUse(const TPill& pill, uint8_t& automation, Tqo_Role::TTimedEffect& timer) {
  if (!Role) return;
  int32_t slot = SlotHolding(*Role, pill.ItemId);
  for (int32_t looked = 1; slot < 0 && looked < kPagesLookedAt; ++looked) {
    Role->TurnShortcutPage();
    slot = SlotHolding(*Role, pill.ItemId);
  }
  if (slot < 0) {
    automation = 0;
    Notice(pill.Stopped);
    return;
  }
  const TShortcut& s = Role->Shortcuts[static_cast<size_t>(slot)];
  if (MsgSender) MsgSender->SendUseItem(s.ItemId, s.Extra, s.Key, 1, 0);
  timer = {true, NowMs64(), kPillSeconds};
  Notice(pill.Started);
  Role->ClearShortcut(slot);
}

void Check(const TPill& pill, uint8_t& automation, Tqo_Role::TTimedEffect& timer, uint16_t map,
           void (Tqo_Man::*use)(), Tqo_Man& man) {
  const bool caves = InCaves(map);
  if (automation && !caves) {
    automation = 0;
    Notice(pill.Stopped);
  }
  if (automation && !timer.Armed && caves) (man.*use)();
  if (!timer.Armed) return;
  const int64_t seconds = (NowMs64() - timer.StartMs) / 1000;
  if (seconds < timer.Seconds) {
    if (!caves) {
      Notice(pill.LeftCaves);
      timer.Armed = false;
    }
  } else {
    Notice(pill.WornOff);
    timer.Armed = false;
  }
}

}  // namespace

void Tqo_Man::AutoUseTrainingPillA() {
  if (Role) AutoUse(kTrainingPill, Role->TrainingPillAuto, Role->TrainingPillTimer);
}

void Tqo_Man::AutoUseTrainingPillB() {
  if (Role) AutoUse(kInnerPill, Role->InnerTrainingPillAuto, Role->InnerTrainingPillTimer);
}

void Tqo_Man::CheckTrainingPills() {
  if (!Role || !IsOwn()) return;
  Check(kTrainingPill, Role->TrainingPillAuto, Role->TrainingPillTimer, MapNo, &Tqo_Man::AutoUseTrainingPillA, *this);
  Check(kInnerPill, Role->InnerTrainingPillAuto, Role->InnerTrainingPillTimer, MapNo, &Tqo_Man::AutoUseTrainingPillB,
        *this);
}
