#pragma once
// The status record a self-founded sect's status answer begins with (104
// bytes, little-endian; names as short strings: a length byte, then the
// bytes, in fields of 17 and 9 bytes), decoded; and the sect's ten feature
// kinds and four delegated duties by name. The status window and the
// merge check of the sect handler read the same record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct SectStatusRecord {
  static constexpr size_t kBytes = 104;
  static constexpr size_t kFeatures = 10;
  static constexpr size_t kNameBytes = 16;     // leader's and founder's names
  static constexpr size_t kSectNameBytes = 8;

  std::string LeaderName;
  std::string FounderName;
  std::string SectName;
  uint32_t Money = 0;
  uint32_t Expenses = 0;
  uint32_t NextPaymentDay = 0;  // a game-time count in ke
  uint32_t FoundingDate = 0;    // a game-time count in ke
  uint16_t MemberCount = 0;
  uint8_t FreePoints = 0;  // unassigned sect points
  uint8_t SkillValue = 0;  // the accumulated skill value
  uint32_t SkillCount = 0;
  std::array<int16_t, kFeatures> Features{};  // in the order of SectFeatureKinds
  uint16_t DismissalVotes = 0;
  uint16_t MergeVotes = 0;  // merge votes in favour
  uint16_t MergeState = 0;  // 0: no merge under way

  // The record of the first 104 bytes; a shorter block reads as far as it
  // goes, the missing bytes zero. A name's length byte beyond its field is
  // held to the field.
  static SectStatusRecord Decode(std::string_view bytes);
};

// "毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪": kinds 1..10.
extern const std::array<const char*, SectStatusRecord::kFeatures> SectFeatureKinds;
// The four delegated duties, duty d at [d - 1]: "位阶封号", "门派发信",
// "门派特赦", "物品管理".
extern const std::array<const char*, 4> SectDutyNames;
// The sect punishment reasons, bit 0 (reason 1) first: the rules window's
// rows, the punishment notice and the warning list read them.
extern const std::array<const char*, 5> SectPunishmentNames;
