#include "world/role/TEffectManager.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/Clock.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/role/TEffectTBManager.h"
#include "world/role/Tqo_Role.h"

TEffectManager* EffectManager = nullptr;

namespace {
constexpr int32_t kPlayTime = 27;       // "CheckPlayTime"
constexpr int32_t kPlayTimeLowTo = 28;  // "CheckPlayTimeLowTo"
constexpr int32_t kCountersPerHour = 48;

int64_t OnlineCounter() { return Session ? Session->OnlineCounter : 0; }

}  // namespace

bool HasOnlineHours(int32_t hours) { return OnlineCounter() >= int64_t{hours} * kCountersPerHour; }

bool OnlineHoursAtMost(int32_t hours) { return int64_t{hours} * kCountersPerHour >= OnlineCounter(); }

// --- TEffectOperator ----------------------------------------------------------

void TEffectOperator::Reset() {
  int32_t slot = SlotNo;
  *this = TEffectOperator();
  SlotNo = slot;
}

void TEffectOperator::Set(int32_t effectId, uint8_t mark, int64_t remaining, int32_t valueB, int32_t valueA,
                          int32_t /*further1*/, int32_t /*further2*/, int32_t further3, const TEffectRecord* record) {
  EffectId = effectId;
  Mark = mark;
  Remaining = remaining;
  ValueB = valueB;
  ValueA = valueA;
  Extra = further3;
  Record = record ? record : (EffectTBManager ? EffectTBManager->FindById(effectId) : nullptr);
  Active = true;
}

void TEffectOperator::CountDown(int64_t ms) {
  if (EffectId == 0) return;
  Remaining -= ms;
  if (Remaining <= 0) {
    if (EffectManager) EffectManager->Remove(EffectId);
    else Reset();
  }
}

void TEffectOperator::CopyState(TEffectState& out) const {
  out.Remaining = Remaining;
  out.ValueA = ValueA;
  out.ValueB = ValueB;
  out.EffectId = EffectId;
  out.Mark = Mark;
  out.Extra = Extra;
}

// --- TEffectManager -----------------------------------------------------------

TEffectManager::TEffectManager() {
  for (int i = 0; i < kSlotCount; ++i) slots_[static_cast<size_t>(i)].SlotNo = i + 1;
  Clear();
}

void TEffectManager::Clear() {
  for (TEffectOperator& slot : slots_) slot.Reset();
  count_ = 0;
}

TEffectOperator* TEffectManager::SlotAt(int32_t n) {
  if (n < 1 || n > kSlotCount) return nullptr;
  return &slots_[static_cast<size_t>(n - 1)];
}

int32_t TEffectManager::AddOrReplace(int32_t effectId, uint8_t mark, int64_t remaining, int32_t valueB,
                                     int32_t valueA, int32_t further1, int32_t further2, int32_t further3,
                                     const TEffectRecord* record) {
  if (effectId == 0) return 0;
  TEffectOperator* slot = IndexOf(effectId);
  for (int32_t n = 1; slot == nullptr && n <= count_; ++n)
    if (SlotAt(n)->EffectId == 0) slot = SlotAt(n);
  if (slot == nullptr) {
    if (count_ >= kSlotCount) return 0;
    slot = SlotAt(++count_);
  }
  slot->Reset();
  slot->Set(effectId, mark, remaining, valueB, valueA, further1, further2, further3, record);
  return slot->SlotNo;
}

TEffectOperator* TEffectManager::IndexOf(int32_t effectId) {
  if (effectId == 0) return nullptr;
  for (int32_t n = 1; n <= count_; ++n)
    if (SlotAt(n)->EffectId == effectId) return SlotAt(n);
  return nullptr;
}

TEffectOperator* TEffectManager::FindByEffectType(int32_t type) {
  if (type == 0) return nullptr;
  for (int32_t n = 1; n <= count_; ++n) {
    TEffectOperator* slot = SlotAt(n);
    if (slot->Active && slot->Record && slot->Record->EffectType() == type) return slot;
  }
  return nullptr;
}

bool TEffectManager::Remove(int32_t effectId) {
  TEffectOperator* slot = IndexOf(effectId);
  if (slot == nullptr) return false;
  slot->Reset();
  return true;
}

void TEffectManager::Tick() {
  if (count_ == 0) return;
  int64_t now = platform::clock().MonotonicMs();
  if (now - lastStep_ < 1000) return;
  lastStep_ = now;
  for (int32_t n = 1; n <= count_; ++n) SlotAt(n)->CountDown(1000);
}

bool TEffectManager::CheckUseConditions(const TEffectRecord* record) {
  if (record == nullptr) return true;
  int32_t count = record->ListCount(0);
  for (int32_t i = 0; i < count && i < 8; ++i)
    if (!CheckCondition(record->ListKind(0, i), record->ListValue(0, i))) return false;
  return true;
}

bool TEffectManager::CheckCondition(int32_t kind, int32_t value) {
  bool passes = true;
  switch (kind) {
    case 0:
      return false;
    case kPlayTime:
      passes = value <= 0 || HasOnlineHours(value);
      break;
    case kPlayTimeLowTo:
      passes = value <= 0 || OnlineHoursAtMost(value);
      break;
    default:
      return true;
  }
  if (!passes) ShowConditionFailure(kind, value);
  return passes;
}

void TEffectManager::ShowConditionFailure(int32_t kind, int32_t value) {
  char text[96];
  if (kind == kPlayTime) {
    if (value <= 0) Notice("上线时间不足");
    else {
      std::snprintf(text, sizeof text, "上线时间不足，需要%d小时", value);
      Notice(text);
    }
  } else if (kind == kPlayTimeLowTo) {
    if (value <= 0) Notice("上线时间过高");
    else {
      std::snprintf(text, sizeof text, "上线时间高于%d小时,不可使用", value);
      Notice(text);
    }
  }
}

void TEffectManager::SetStateFlags(uint8_t flags, uint32_t value) {
  if ((flags & 1) != 0 && Role) Role->StateFlags = value;
}

bool TEffectManager::TestStateFlag(uint8_t flags, int32_t n) const {
  if ((flags & 1) == 0 || Role == nullptr || n < 0 || n > 31) return false;
  return (Role->StateFlags >> n & 1u) != 0;
}
