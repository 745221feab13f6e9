#pragma once
// The server-wide leading organisation and its champion. The map draws the
// title "群雄之首" over the champion and the organisation's name with the
// champion's over the organisation's statue, whose look the record picks.
#include <cstdint>
#include <string>

class Tqo_RankUnion {
 public:
  static constexpr size_t kMaxChampionName = 16;

  // Fills the record from the payload of the server's rank message (the
  // sub-code byte already removed): int32 organisation id, and when it is
  // above 0 the int32 champion id, the look byte and the champion name (a
  // 16-bit count and the bytes, cut to 16). An id of 0 or less clears the
  // record. Then the statue takes its look. A payload shorter than its
  // fields changes nothing and returns false (logged).
  bool ReadFrom(const std::string& payload);

  int32_t OrgId = 0;       // 0 = no leading organisation
  int32_t SetFlag = 0;     // cleared with the record; no message sets it yet
  int32_t ChampionId = 0;  // 0 = no champion
  int32_t LookByte = 0;    // 1 and 2 select a rank look of the statue
  std::string ChampionName;
  std::string OrgName;     // from the organisation table
  int32_t RankLook = 0;    // the look last given to the statue; 0 = plain
  // The statue's place, written when the map places it.
  int32_t StatueX = 0;
  int32_t StatueY = 0;
};

extern Tqo_RankUnion* RankUnion;
