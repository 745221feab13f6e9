#include "handlers/events/BattleEffectMessages.h"

#include <string>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr size_t kEffectSetRecord = 13, kEffectClearRecord = 6, kEffectMarkRecord = 5;
constexpr uint8_t kEffectLastKind = 3, kEffectAmountKind = 3;
constexpr uint8_t kEffectClearOwn = 1, kEffectClearAmount = 2;
constexpr uint8_t kEffectSwitchOff = 0, kEffectSwitchOn = 1, kEffectSwitchAnswer = 3;

enum class TEffectIdKind { Fighter, Character };

// The first side-A fighter within the count, in use, with the id; its
// slot, or -1.
int32_t EffectSlotOf(const TVH_Fight& fight, int32_t id, TEffectIdKind kind) {
  const int32_t n = fight.countA < TVH_Fight::kSideSlots ? fight.countA : TVH_Fight::kSideSlots;
  for (int32_t slot = 0; slot < n; ++slot) {
    const Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (h.inUse && (kind == TEffectIdKind::Fighter ? h.fighterId : h.characterId) == id) return slot;
  }
  return -1;
}

Human* EffectFighterOf(TVH_Fight& fight, int32_t id, TEffectIdKind kind) {
  const int32_t slot = EffectSlotOf(fight, id, kind);
  return slot < 0 ? nullptr : &fight.sideA[static_cast<size_t>(slot)];
}

uint8_t EffectCheckedKind(uint8_t kind, const char* subCode) {
  if (kind > kEffectLastKind)
    throw TProtocolError(std::string("activity ") + subCode + ": effect kind " + std::to_string(kind) + " above 3");
  return kind;
}

}  // namespace

void OnBattleEffectsSet(const TPayloadReader& p) {
  if (!VH_Fight) return;
  TVH_Fight& fight = *VH_Fight;
  for (size_t at = 1; at < p.Size(); at += kEffectSetRecord) {
    const int32_t id = p.Int32(at);
    const uint8_t kind = p.Byte(at + 4);
    const auto a = static_cast<int16_t>(p.Word(at + 5));
    const int32_t amount = p.Int32(at + 7);
    const auto c = static_cast<int16_t>(p.Word(at + 11));
    EffectCheckedKind(kind, "79");
    const int32_t slot = EffectSlotOf(fight, id, TEffectIdKind::Fighter);
    if (slot < 0) continue;
    Human& h = fight.sideA[static_cast<size_t>(slot)];
    h.EffectActive[kind] = 1;
    if (slot == 0) {
      fight.AttributeWeaponFlags[kind] = 1;
      fight.InitCommandButtons();
    }
    if (kind == kEffectAmountKind) {
      h.EffectValueA = a;
      h.EffectAmount = amount;
      h.EffectValueC = c;
    }
  }
}

void OnBattleEffectAmount(const TPayloadReader& p) {
  const int32_t id = p.Int32(1), amount = p.Int32(5);
  if (!VH_Fight) return;
  Human* h = EffectFighterOf(*VH_Fight, id, TEffectIdKind::Character);
  if (!h) return;
  if (amount < h->EffectAmount) {
    h->AmountDropFlag = 0;
    h->AmountDrop = h->EffectAmount - amount;
  }
  h->EffectAmount = amount;
}

void OnBattleEffectHit(const TPayloadReader& p) {
  const int32_t attacker = p.Int32(1), target = p.Int32(5), value = p.Int32(9);
  if (!VH_Fight) return;
  TVH_Fight& fight = *VH_Fight;
  bool attackerFound = false, targetFound = false;
  const int32_t n = fight.countA < TVH_Fight::kSideSlots ? fight.countA : TVH_Fight::kSideSlots;
  for (int32_t slot = 0; slot < n && !(attackerFound && targetFound); ++slot) {
    Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (!h.inUse) continue;
    if (!attackerFound && h.characterId == attacker) {
      attackerFound = true;
      h.HitMark = 1;
    }
    if (!targetFound && h.characterId == target) {
      targetFound = true;
      h.HitMark = 1;
      h.HitValue = value;
    }
  }
}

void OnBattleEffectsCleared(const TPayloadReader& p) {
  if (!VH_Fight) return;
  TVH_Fight& fight = *VH_Fight;
  for (size_t at = 1; at < p.Size(); at += kEffectClearRecord) {
    const int32_t id = p.Int32(at);
    const uint8_t kind = p.Byte(at + 4), mode = p.Byte(at + 5);
    EffectCheckedKind(kind, "85");
    const int32_t slot = EffectSlotOf(fight, id, TEffectIdKind::Fighter);
    if (slot < 0) continue;
    Human& h = fight.sideA[static_cast<size_t>(slot)];
    h.EffectActive[kind] = 0;
    if (mode == kEffectClearOwn && slot == 0) {
      fight.AttributeWeaponFlags[kind] = 0;
      fight.InitCommandButtons();
    }
    if (mode == kEffectClearAmount) {
      h.EffectValueA = 0;
      h.EffectAmount = 0;
    }
  }
}

void OnFighterMarks(const TPayloadReader& p) {
  if (!VH_Fight) return;
  for (size_t at = 1; at < p.Size(); at += kEffectMarkRecord) {
    const int32_t id = p.Int32(at);
    const uint8_t mark = p.Byte(at + 4);
    if (Human* h = EffectFighterOf(*VH_Fight, id, TEffectIdKind::Character)) h->FighterMarkByte = mark;
  }
}

void OnBattleByte(const TPayloadReader& p) {
  const uint8_t value = p.Byte(1);
  if (VH_Fight) VH_Fight->BattleByte = value;
}

void OnBattleSwitch(const TPayloadReader& p) {
  const uint8_t value = p.Byte(1);
  if (!VH_Fight) return;
  switch (value) {
    case kEffectSwitchOff:
    case kEffectSwitchOn:
      if (VH) VH->BattleSwitch = value;
      break;
    case kEffectSwitchAnswer:
      if (MsgSender) MsgSender->SendBattleSwitchAnswer();
      break;
    default:
      break;
  }
}
