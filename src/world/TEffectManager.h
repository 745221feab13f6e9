#pragma once
// The table of timed effects on the own character: 50 slots, each able to
// hold one effect (an effect record of the effect table and its remaining
// time). The slots are created, read and cleared; nothing adds an effect or
// counts one down.
#include <array>
#include <cstdint>

struct TEffectRecord;

// One slot of the table.
class TEffectOperator {
 public:
  // Empty: no record, not active, every value 0.
  void Reset();

  int32_t SlotNo = 0;  // 1..50
  const TEffectRecord* Record = nullptr;
  int64_t Remaining = 0;  // milliseconds left
  int32_t ValueA = 0;
  int32_t ValueB = 0;
  int32_t EffectId = 0;  // 0 = the slot is free
  uint8_t Mark = 0;
  int32_t Extra = 0;
  bool Active = false;
};

// Least version: empty slots only; effects are never added, counted down or removed
class TEffectManager {
 public:
  static constexpr int kSlotCount = 50;

  // Create: the 50 slots, numbered 1..50 and empty; Count 0.
  TEffectManager();
  // Empties every slot; Count 0.
  void Clear();
  // Slot n for 1..50, nil otherwise.
  TEffectOperator* SlotAt(int32_t n);
  int32_t Count() const { return count_; }

 private:
  std::array<TEffectOperator, kSlotCount> slots_;
  int32_t count_ = 0;  // slots 1..count_ have been used since the last clear
};

extern TEffectManager* EffectManager;
