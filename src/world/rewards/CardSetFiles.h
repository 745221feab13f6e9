#pragma once
// The card-set tables of the card album: "\dat\Qvcard1.dat" (the sets,
// their cards and rewards) and "\dat\Qvcard2.dat" (the attribute bonuses
// that completing a number of sets grants).
//
// The set file: 2 bytes not used, a 16-bit record count, then 407-byte
// records whose fields are all text (a length byte, then up to the field's
// characters; numbers are decimal text, anything not a number reads 0): set
// id (1 + 5 at 0), name (1 + 20 at 6), card j item id (1 + 10 at 27 + 11
// (j - 1), j = 1..14, 0 no card), reward item 1 id and count (1 + 10 at 181
// and 192), reward item 2 id and count (203, 214), reward amount (1 + 20 at
// 225), description (1 + 160 at 246).
//
// The bonus file: 2 bytes not used, a 16-bit count, then 10-byte records,
// little-endian: 2 bytes not used, the number of completed sets needed (2),
// attribute 1 (1, 1..23), its bonus (2), attribute 2 (1, 0 none), its bonus
// (2).
//
// The parse routines take the file's bytes and never read past them: a file
// shorter than its count keeps the whole records it holds (logged); a text
// field never ends inside a double-byte character.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CardSetRecord {
  static constexpr int32_t kCards = 14;
  uint16_t SetId = 0;
  std::string Name;  // at most 20 bytes
  std::array<uint16_t, kCards> Cards{};  // card j at [j - 1]; 0 no card
  uint16_t RewardItem1 = 0;
  uint8_t RewardCount1 = 0;
  uint16_t RewardItem2 = 0;
  uint8_t RewardCount2 = 0;
  uint32_t RewardAmount = 0;
  std::string Description;  // at most 160 bytes
};

struct CardBonusRecord {
  uint16_t SetsNeeded = 0;
  uint8_t Attribute1 = 0;
  uint16_t Bonus1 = 0;
  uint8_t Attribute2 = 0;  // 0: none
  uint16_t Bonus2 = 0;
};

constexpr size_t kCardSetRecordSize = 407;
constexpr size_t kCardBonusRecordSize = 10;
constexpr size_t kCardFileHeadSize = 4;
constexpr const char* kCardSetFile = "dat\\Qvcard1.dat";
constexpr const char* kCardBonusFile = "dat\\Qvcard2.dat";

// The sets of a set file's bytes, in file order. A set id that does not
// follow the file position (1, 2, 3 ...) is logged once, at the first such
// record.
std::vector<CardSetRecord> ParseCardSetFile(std::string_view bytes);
// The bonus records of a bonus file's bytes, in file order.
std::vector<CardBonusRecord> ParseCardBonusFile(std::string_view bytes);

// Both tables from the program folder. Without a set file there are no sets
// and the bonus file is not read either.
struct TCardSetTables {
  std::vector<CardSetRecord> Sets;
  std::vector<CardBonusRecord> Bonuses;
};
TCardSetTables LoadCardSetTables();

// The name of bonus attribute 1..23 ("最大精" ... "抗一般毒"); empty
// outside.
std::string CardBonusAttributeName(int32_t attribute);
// A bonus list row: "完成", a blank when the count is below 10 and another
// below 100, the count, "套　", attribute 1's name, "+", its bonus, and with
// attribute 2 "_", its name, "+", its bonus.
std::string CardBonusRowText(const CardBonusRecord& bonus);
