#pragma once
// An effect of the map's event pack and the fight payload it may own. The
// loader fills the records of the effect table; the scene's effect queue
// holds copies (Assign) tagged with the event that queued them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A (16-bit key, value) pair of an effect's or a condition's lists.
struct TKeyValue {
  uint16_t Key = 0;
  int32_t Value = 0;
  bool operator==(const TKeyValue&) const = default;
};
// A (16-bit key, value, second value) entry.
struct TKeyValue2 {
  uint16_t Key = 0;
  int32_t Value = 0;
  int32_t Second = 0;
  bool operator==(const TKeyValue2&) const = default;
};

// A tagged fight option or setting (15 bytes in the file).
struct TWarTagged {
  uint8_t Tag = 0;
  int16_t Value16 = 0;
  int32_t A = 0, B = 0, C = 0;
  bool operator==(const TWarTagged&) const = default;
};
// An enemy of a fight (26 bytes in the file).
struct TWarEnemy {
  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
  std::array<uint8_t, 3> Bytes{};
  bool operator==(const TWarEnemy&) const = default;
};

struct TZil_War {
  uint8_t WarKind = 0;
  int32_t FightId = 0;
  uint8_t WarByte12 = 0;
  uint8_t HasWarValue = 0;  // 1: WarValue applies
  std::vector<TWarTagged> WarOptions{TWarTagged{}};
  std::vector<TWarTagged> WarSettings{TWarTagged{}};
  int32_t WarValue = 0;
  std::vector<TWarEnemy> Enemies;
  int32_t SuccessEvent = -1;  // run on result 1; -1 none
  int32_t FailureEvent = -1;  // run on result 0; -1 none

  void Clear();
  bool operator==(const TZil_War&) const = default;
};

struct TZil_Effect {
  std::vector<TKeyValue> List0;
  uint8_t EffType = 0;  // 1-36
  std::vector<TKeyValue> List2;
  uint8_t Byte1 = 0, Byte2 = 0;
  TZil_War War;
  int32_t EventArg = 0;
  int32_t CodeArg = 0;
  std::vector<TKeyValue2> List1;
  int32_t DestMap = -1, DestX = 0, DestY = 0;
  uint8_t DestFlag = 0;
  int32_t NumA = -1, NumB = -1;
  uint8_t FlagC = 1;
  std::vector<int32_t> IntListA;
  std::vector<int32_t> IntListB;
  int32_t EffIndex = 0;  // the record's own index in the effect table
  std::vector<std::pair<int32_t, int32_t>> PairList;
  int32_t SourceEvent = 0;  // the event whose run queued this copy

  void Clear();
  // Copies every field and list of `source` and marks the copy as queued by `event`.
  void Assign(const TZil_Effect& source, int32_t event);
  void AddPair(int32_t first, int32_t second) { PairList.emplace_back(first, second); }
  bool operator==(const TZil_Effect&) const = default;
};
