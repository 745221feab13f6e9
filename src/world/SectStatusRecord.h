#pragma once
// The own self-founded sect's status as the server sends it at the head of
// the status answer (104 bytes, integers little-endian, texts as short
// strings: a length byte, then the bytes, in a field of fixed capacity),
// and the two word tables of the sect windows: the ten feature kinds and
// the four delegated duties.
#include <array>
#include <cstdint>
#include <string>

struct SectStatusRecord {
  static constexpr size_t kBytes = 104;
  static constexpr size_t kFeatureCount = 10;
  static constexpr size_t kNameBytes = 16, kSectNameBytes = 8;

  std::string LeaderName;   // at most 16 bytes
  std::string FounderName;  // at most 16 bytes
  std::string SectName;     // at most 8 bytes
  uint32_t Money = 0;
  uint32_t Expenses = 0;
  uint32_t PaymentDay = 0;    // a game-time count
  uint32_t FoundingDate = 0;  // a game-time count
  uint16_t MemberCount = 0;
  uint8_t FreePoints = 0;  // unassigned sect points
  uint8_t SkillValue = 0;  // accumulated skill value
  uint32_t SkillCount = 0;
  std::array<int16_t, kFeatureCount> Features{};  // in the order of SectFeatureKinds
  uint16_t DismissalVotes = 0;
  uint16_t MergeVotes = 0;
  uint16_t MergeState = 0;  // 0: no merge under way

  // Reads the record from the first bytes of `bytes`: a shorter text is
  // read as far as it goes and the missing bytes count as zero; a short
  // string whose length byte exceeds its field is cut to the field (and
  // never reads past it).
  static SectStatusRecord Decode(const std::string& bytes);
};

// The feature kinds 1..10 at [0..9]: "毒", "医", "刀", "剑", "拳掌", "鞭",
// "棍", "刺术", "暗器", "枪".
extern const std::array<const char*, SectStatusRecord::kFeatureCount> SectFeatureKinds;
// The duties 1..4 at [0..3]: "位阶封号", "门派发信", "门派特赦", "物品管理".
extern const std::array<const char*, 4> SectDutyNames;

// The `count` bytes of `bytes` from `offset`, those past its end as zero
// bytes: a part of a payload shorter than its layout read as far as it goes.
std::string ZeroPaddedPart(const std::string& bytes, size_t offset, size_t count);
