#pragma once
// The table of timed effects on the own character: 50 slots, each able to
// hold one effect (an effect record of the effect table and its remaining
// time). The server's timed-effect messages set and free slots; Tick counts
// every held effect down once a second on the local clock and frees it when
// its time has run out. The manager also answers the use conditions an
// effect record carries (minimum and maximum online time).
#include <array>
#include <cstdint>

struct TEffectRecord;

// The state of a slot from Remaining on, as the timed-effect window reads it.
struct TEffectState {
  int64_t Remaining = 0;
  int32_t ValueA = 0;
  int32_t ValueB = 0;
  int32_t EffectId = 0;
  uint8_t Mark = 0;
  int32_t Extra = 0;
};

// One slot of the table.
class TEffectOperator {
 public:
  // Empty: no record, not active, every value 0.
  void Reset();
  // Holds an effect: the id, mark, remaining time and the two values; of
  // the three further values only the last is kept (Extra). The record is
  // the one given or else the effect table's record of the id.
  void Set(int32_t effectId, uint8_t mark, int64_t remaining, int32_t valueB, int32_t valueA, int32_t further1,
           int32_t further2, int32_t further3, const TEffectRecord* record);
  // Nothing for a free slot; otherwise lowers Remaining and, when it is then
  // 0 or below, removes the effect from the global manager.
  void CountDown(int64_t ms);
  // Least version: the timed-effect window that reads CopyState is not built
  void CopyState(TEffectState& out) const;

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

  // Stores an effect: in the slot already holding the id, else the first
  // free slot among 1..Count, else slot Count + 1. Answers the slot number,
  // 0 for id 0 or when all 50 slots are in use.
  int32_t AddOrReplace(int32_t effectId, uint8_t mark, int64_t remaining, int32_t valueB, int32_t valueA,
                       int32_t further1, int32_t further2, int32_t further3, const TEffectRecord* record);
  // The slot among 1..Count holding the id; nil for id 0 or when none.
  TEffectOperator* IndexOf(int32_t effectId);
  // The first slot among 1..Count whose active effect's record has that
  // type; nil for type 0 or when none.
  TEffectOperator* FindByEffectType(int32_t type);
  // Frees the slot holding the id (Count stays); false when none held it.
  bool Remove(int32_t effectId);
  // Once a second of the local clock: every held effect among 1..Count loses
  // 1000 ms; an effect whose time has run out is removed. A free slot inside
  // the range is passed over, so later effects keep counting down.
  void Tick();

  // Whether every use condition of the record passes (nil passes); the
  // first failing one answers false.
  bool CheckUseConditions(const TEffectRecord* record);
  // Kind 0 fails silently; kinds 27 and 28 test the online time and show
  // the failure; other kinds pass.
  bool CheckCondition(int32_t kind, int32_t value);
  // The chat notice of a failed online-time condition.
  void ShowConditionFailure(int32_t kind, int32_t value);
  // When bit 0 of the flags byte is set, the own character's StateFlags
  // become the value.
  void SetStateFlags(uint8_t flags, uint32_t value);
  // Whether bit n of StateFlags is set; false when bit 0 of flags is clear.
  bool TestStateFlag(uint8_t flags, int32_t n) const;

 private:
  std::array<TEffectOperator, kSlotCount> slots_;
  int32_t count_ = 0;  // slots 1..count_ have been used since the last clear
  int64_t lastStep_ = 0;
};

// Whether the online counter (steps of 75 s, 48 to the hour) is at least
// hours x 48; OnlineHoursAtMost: whether hours x 48 is at least the counter.
bool HasOnlineHours(int32_t hours);
bool OnlineHoursAtMost(int32_t hours);

extern TEffectManager* EffectManager;
