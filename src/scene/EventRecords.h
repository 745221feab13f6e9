#pragma once
// The records and tables of a map's event pack: events, the conditions they
// test and the effects they run. Every table keeps its records from the
// first map loaded into it and reuses them for each map; ids in the data
// index these tables, and an id outside a table is kept as read and checked
// by every user (ValidId).
#include <array>
#include <cstdint>
#include <vector>

#include "scene/RecordSlots.h"
#include "scene/TZil_Effect.h"

struct TZil_Event {
  std::vector<int32_t> ConditionIds;  // all must hold
  uint8_t Status = 1;                 // 1 its objects may trigger it; 0 only run by index
  std::array<uint8_t, 20> Label{};    // not kept from the file
  std::vector<int32_t> EffectIds;     // run in order
  void Clear();
  bool operator==(const TZil_Event&) const = default;
};

struct TZil_Condition {
  uint8_t CondByte = 0;
  uint8_t CondType = 0;  // 1-32
  std::array<uint8_t, 5> ClockFrom{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> ClockTo{255, 255, 255, 255, 255};
  std::array<int16_t, 9> RoleMarks{};
  int32_t Param1 = -1, Param2 = 0, Param3 = -1, Param4 = 0, Param5 = -1, Param6 = 0;
  std::vector<TKeyValue> ItemReqs;    // item id, count
  std::vector<TKeyValue> AttrReqs;    // attribute code, value
  std::vector<TKeyValue2> SkillReqs;  // skill id, level, second value (not tested)
  void Clear();
  bool operator==(const TZil_Condition&) const = default;
};

// A table of `Slots` reused records; Count of them were loaded for the map.
template <class Record, int32_t Slots>
struct TZil_RecordTable {
  static constexpr int32_t kSlots = Slots;
  int32_t Count = 0;
  // Records 0 to Fresh - 1 are as ClearLoaded left them and nothing was
  // loaded into them since, so the loader does not clear them a second time
  // (only the loader writes the records).
  int32_t Fresh = 0;
  // Records from Loaded on were never loaded into: they are as made. The
  // loader raises it before it writes a record, so a record whose read
  // stopped half-way lies below it too.
  int32_t Loaded = 0;
  TZil_RecordSlots<Record, Slots> Items;
  static bool ValidId(int32_t id) { return id >= 0 && id < Slots; }
  // The table as made: the records loaded into become fresh ones again (the
  // others are left, a fresh record costs an allocation), the counts 0.
  void Reset() {
    if (Loaded > 0) {
      Record* items = Items.WritableSpan(0, static_cast<size_t>(Loaded));
      for (int32_t i = 0; i < Loaded; ++i) items[i] = Record{};
    }
    Items.MarkFresh();
    Count = Fresh = Loaded = 0;
  }
  // Clears the records 0 to Count - 1; the count stays for the loader.
  void ClearLoaded() {
    const int32_t n = Count < Slots ? Count : Slots;
    if (n <= 0) return;
    Record* items = Items.WritableSpan(0, static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) items[i].Clear();
    if (n > Fresh) Fresh = n;
  }
};

using TZil_ConditionTable = TZil_RecordTable<TZil_Condition, 2049>;
using TZil_EffectTable = TZil_RecordTable<TZil_Effect, 3200>;

struct TZil_EventTable : TZil_RecordTable<TZil_Event, 2049> {
  // The destination map of the event's first effect when it is a scene
  // change (type 3), else 0; 0 for a negative or unknown event.
  int32_t FirstEffectMap(int32_t event, const TZil_EffectTable& effects) const;
};
