#pragma once
// The teaching lists of masters and apprentices, kept by the skill
// catalogue (LBW_KFManager) so that they outlive the teaching pages, and
// the rules both sides share.
//
// The master's list (TeachingList) holds 65 entries of an art and the
// level he teaches it at, each twice: the current half the page edits and
// the backup half the last save left. Only entries 0..30 are saved, sent
// and restored; 31..64 can be added and shown. The apprentice's list
// (OfferedList) is a master's offer as the server sent it; it ends at the
// first entry with art id 0. The learning conditions (LearnConditionTable)
// are 16 records of an art and its 26 minimum values.
//
// Basic arts: the 15 rows "基本刀法" .. "基本暗器"; row r is the own
// character's basic skill r (class r + 1) and has the art id 8001 + r,
// except rows 13 and 14, which have 8015 and 8014.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace teaching {
constexpr int32_t kEntries = 65;
constexpr int32_t kSavedEntries = 31;  // entries 0..30 are saved and restored
constexpr int32_t kBasicRows = 15;
constexpr int32_t kFirstBasicId = 8001, kLastBasicId = 8015;
constexpr size_t kNameBytes = 18;
constexpr size_t kIntroBytes = 100;
constexpr int32_t kConditionRecords = 16;
constexpr int32_t kConditionFields = 26;
constexpr int32_t kSelfMadePowers = 16;
constexpr int32_t kApprenticeLimits = 16;
constexpr int32_t kFirstSelfMadeId = 10000;  // ids from here on are self-made arts
constexpr int32_t kMostLearnable = 31;
}  // namespace teaching

// One half of a teaching entry.
struct TTeachingHalf {
  uint16_t SkillId = 0;
  uint16_t Level = 0;
  std::string Name;  // at most 18 bytes
  uint8_t Changed = 0;
  uint8_t Selected = 0;
};

// A teaching entry: in use when its current half has a name or a level.
struct TTeachingEntry {
  TTeachingHalf Current;
  TTeachingHalf Backup;
  bool InUse() const { return !Current.Name.empty() || Current.Level != 0; }
};

// An art of a master's offer, as the apprentice sees it.
struct TOfferedArt {
  uint16_t SkillId = 0;
  uint16_t Level = 0;
  std::string Name;
};

// The power of a self-made art (ids above 10000).
struct TSelfMadePower {
  uint16_t SkillId = 0;
  uint8_t Power = 0;
};

// The learning conditions of one taught art (art id 0: a free record).
struct TLearnConditionRecord {
  uint16_t SkillId = 0;
  std::array<int32_t, teaching::kConditionFields> Values{};
};

// The level cap a master sets for an art his apprentices study from him.
struct TApprenticeLimit {
  uint16_t SkillId = 0;
  uint8_t LevelLimit = 0;
};

// --- Basic arts ------------------------------------------------------------------
// The row's name and art id; the empty name and 0 outside 0..14.
std::string BasicArtName(int32_t row);
int32_t BasicArtId(int32_t row);
// The row of a basic art id or name; -1 when it is none.
int32_t BasicArtRowOfId(int32_t id);
int32_t BasicArtRowOfName(const std::string& name);
// The own character's level of basic row r (0 without the role or outside
// 0..14).
int32_t OwnBasicLevel(int32_t row);
// The own character's level of an art of its skill table; -1 when the
// table does not hold it.
int32_t OwnArtLevel(int32_t id);

// --- Rules -------------------------------------------------------------------------
// The own character has a sect (a profession code other than 0).
bool OwnHasSect();
// round(level x 0.85), halves to the even number (10 gives 8, 30 gives
// 26), computed exactly in whole numbers: the cap of a master without a
// sect.
int32_t NoSectTeachingCap(int32_t level);
// The power of an art for teaching: the catalogue's power at level 100
// for ids below 10000, else the art's power in SelfMadeArtTable (0 for a
// self-made art the table lacks); -1 without the catalogue.
double TeachingArtPower(int32_t id);
// Whether an apprentice of this combat experience may learn an art of
// this power: below 21 always; 21..25 above 2,000,000; above 25 and below
// 31 above 4,000,000; 31 and above above 8,000,000.
bool LearnableByPower(double power, uint32_t combatExp);

// --- The master's list -----------------------------------------------------------
// The entry whose current name equals the name; -1 when none.
int32_t FindTeachingEntry(const std::string& name);
// Fills the first entry not in use: its current half takes the name, the
// art, the level and the changed flag (the backup half stays, so an undo
// frees it again); its index, or -1 when all 65 are in use.
int32_t AddTeachingEntry(const std::string& name, uint16_t skillId, uint16_t level);
// Saving: every changed entry of 0..30 becomes its own backup, its flag
// cleared; the (id, level) pairs, 16-bit each, in entry order.
std::string SaveTeachingEntries();
// Undoing: every changed entry of 0..30 takes its backup again (an entry
// added since the last save becomes free); the number of leading entries
// with an art id (at most 31).
int32_t RestoreTeachingEntries();
// The server's list (the master's own): all 65 entries emptied, then each
// (id, level) pair in order becomes the next entry, both halves, named by
// TeachingArtName; pairs past 65 are dropped. TeachingCount follows and
// TeachingReady is set.
void LoadTeachingList(const std::vector<std::pair<uint16_t, uint16_t>>& pairs);
// The server's offer of a master (the apprentice's side): OfferedList
// emptied and filled in order (past 65 dropped); its count.
int32_t LoadOfferedList(const std::vector<std::pair<uint16_t, uint16_t>>& pairs);
// The entries of OfferedList before the first with art id 0.
int32_t OfferedCount();
// The name of an art in the lists: a basic art's row name, else the
// catalogue's name; cut to 18 bytes on a character boundary.
std::string TeachingArtName(int32_t id);
