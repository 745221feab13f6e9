#pragma once
// The martial-arts skill catalogue, one global instance created with the
// first drawing surface and kept to the end of the run. Every part of the
// program asks it about a skill or move id: its name, its index in the
// attribute table, its kind, category and window flag, its power at a level,
// the stage a level reaches and whether the own character may learn it.
//
// Skill ids by their number of decimal digits: 4 a catalogue skill, 6 its
// move code (skill x 100 + stage), 5 a self-made art the server sent, 7 its
// move code; any other id (a negative one too) is no skill: the empty name,
// index -1.
//
// Tables, read by Create from the data folder in this order (layouts in
// docs/formats.md): "dat\KFName.dat" (names), "dat\KFLearn.dat" (learn
// requirements, see CheckSkillLearnable) and "dat\KFAtr.dat" (attributes).
// Only whole records are read: a count above the file's records keeps those
// there and logs the shortfall once per file. Searches take the first record
// of an id in file or list order, through indexes that keep the first.
// Create then opens the skill-effect script and picture archives, which
// the effect cache (LoadMoveEffect) reads for the moves' effects.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class LBW_KFHandle;
class Tqo_MrgFile;

#include "world/arts/LightSounds.h"
#include "world/arts/TeachingLists.h"

// A self-made art as the catalogue keeps it: the 24-byte record of the
// server, field by field.
struct TSelfMadeArt {
  uint16_t Id = 0;    // 5 digits
  uint8_t Slot = 0;   // SkillIndexOf gives it; ServerSkillSlot gives it + 1
  uint8_t Unread = 0;
  std::array<uint8_t, 4> Lights{};  // the picture numbers of the four light stages
  uint8_t Sound = 0;                // light sound 1..120
  uint8_t NameLength = 0;           // a length above the name's 14 bytes reads as 14
  std::array<char, 14> Name{};
  static constexpr size_t kBytes = 24;
  // The record from its 24 bytes.
  static TSelfMadeArt Decode(const char* record);
  // The name, cut to its field.
  std::string NameText() const;
};

// A combined art of the partner list: the 8-byte record.
struct TPartnerArt {
  int32_t Id = 0;
  uint16_t First = 0;
  uint16_t Second = 0;
};

// A learn record of "dat\KFLearn.dat" (86 bytes), the fields the check
// reads.
struct LearnRecord {
  static constexpr size_t kBytes = 86;
  uint16_t SkillId = 0;
  uint16_t Profession = 0;  // 0 = any
  uint8_t SexRule = 0;      // 0 sex 1 only, 1 sex 2 only, 2 the castration list, 3 castrated only, else none
  int16_t LowestMorality = 0;
  int16_t HighestMorality = 0;
  uint8_t ForbiddenSkill = 0;  // 73 sect skill, 170 reading, 172 trading
  std::array<uint8_t, 3> SpecialCodes{};
  std::array<uint8_t, 3> SpecialLevels{};
  std::array<uint8_t, 2> BasicCodes{};  // 1..15
  std::array<uint16_t, 2> BasicLevels{};
  std::array<uint16_t, 3> RequiredSkills{};
  std::array<uint16_t, 3> RequiredLevels{};
  std::array<uint8_t, 8> AttributeCodes{};
  std::array<int32_t, 8> AttributeNeeds{};
  int32_t LowestItem = 0;  // 0 = no item needed
  int32_t HighestItem = 0;
  // The record from its 86 bytes.
  static LearnRecord Decode(const char* record);
};

// Least version: no message fills the group skill tables (groups 1..200) or the effect-speed status list yet; ResetFighterEffect only records the fighter (the catalogue keeps no effect state per fighter) and nothing reads EffectDelayFlag
class LBW_KFManager {
 public:
  static constexpr size_t kNameRecordBytes = 35;
  static constexpr size_t kNameBytes = 30;
  static constexpr size_t kAttributeRecordBytes = 77;
  static constexpr int32_t kShowEntries = 500;

  LBW_KFManager();
  ~LBW_KFManager();
  LBW_KFManager(const LBW_KFManager&) = delete;
  LBW_KFManager& operator=(const LBW_KFManager&) = delete;

  // Reads the three tables of the data folder (a missing "dat\KFLearn.dat"
  // shows the message box "no KFLearn.dat"; a missing or short
  // "dat\KFAtr.dat" gives an empty or shorter table and one error-log line)
  // and makes the skill show panel.
  void Create();
  // The tables from a file's bytes (a 16-bit count, then the records); what
  // a table held before goes. `file` names the file in the log line of a
  // short file.
  void LoadNameTable(const std::string& bytes, const std::string& file = "dat\\KFName.dat");
  void LoadLearnTable(const std::string& bytes, const std::string& file = "dat\\KFLearn.dat");
  void LoadAttributeTable(const std::string& bytes, const std::string& file = "dat\\KFAtr.dat");

  // --- Questions about an id -------------------------------------------
  // The name of a skill or move; group 1..200 reads that group's table for
  // a 5- or 7-digit id, any other group the own server list.
  std::string SkillName(int32_t id, int32_t group = 0) const;
  // A catalogue name or an own server-list name equals the text exactly.
  bool SkillNameExists(const std::string& name) const;
  // 4/6 digits: the attribute record's index; 5/7 digits: the server
  // record's slot byte; -1 when none.
  int32_t SkillIndexOf(int32_t id) const;
  // The slot + 1 of a self-made art (id div 100 from 1000000 on), 0 when
  // absent.
  int32_t ServerSkillSlot(int32_t id) const;
  // Bytes 73, 76 and 72 of the attribute record (0 when absent); an id not
  // of 4 or 6 digits is kind 3, category 7 and window flag 0.
  uint8_t SkillKind(int32_t id) const;
  uint8_t SkillCategory(int32_t id) const;
  uint8_t SkillWindowFlag(int32_t id) const;
  // a x r^level + c of the attribute record, in double precision; -1.0 for
  // an id without one. A self-made id (5 or 7 digits) has no attribute
  // record (its index is a server slot) and answers -1.0 too.
  double SkillPower(int32_t id, int32_t level) const;
  // The attribute record's power factor a (offset 28) to the nearest whole
  // number: the lightness class the light-foot jump reads; -1 for an id
  // without a record (or a factor out of range).
  int32_t LightnessClass(int32_t skillId) const;
  // The sound file of light sound 1..120 (the light preview plays it); the
  // empty text for any other number.
  std::string LightEffectName(int32_t number) const { return LightSoundFile(number); }

  // --- Skill effects: the archives and the effect cache (KFManager_Effects.cpp)
  // Script archive n (1..10) is "dat\KKF.dat" for 1, else "dat\KKF<n>.dat";
  // picture archive n (1..9) is "pic\KongFu.mrg" for 1, else
  // "pic\KongFu<n>.mrg". A script entry is named by the decimal
  // EffectEntryCode of its move.
  static constexpr int32_t kScriptArchives = 10, kPictureArchives = 9;
  static constexpr int32_t kLightArchive = 99;  // CurrentArchive of a built light effect
  static constexpr int32_t kEffectEntries = 2001, kEffectRing = 2000;
  // Past this many entries a move is found by its code alone (but 801401).
  static constexpr int32_t kCodeAloneAfter = 250, kKeyedAlways = 801401;
  // Opens the ten script and the nine picture archives (Create does it); in
  // test mode a missing file is first reported with a message box ("No
  // KKF.dat" .. "No KKF10.dat", "No Kongfu.mrg" .. "No Kongfu9.mrg").
  void OpenEffectArchives();
  // Archive n; nullptr outside 1..10 (1..9) or before the archives opened.
  Tqo_MrgFile* ScriptArchive(int32_t n) const;
  Tqo_MrgFile* PictureArchive(int32_t n) const;
  // The script archive read last: 1..10, kLightArchive for a light effect.
  int32_t CurrentArchive = 1;
  // Script entries read from the archives so far.
  int32_t ScriptReads = 0;

  // The effect of a move: its handle index (for PlayEffectFrame and Handle)
  // and, in `kind`, its effect kind (0..12; a script type without a kind,
  // or no script at all, leaves the caller's value). `key2` keeps otherwise
  // equal requests apart, `key3` is 0. A move met before is served from the
  // cache; a new one gets a handle: a 7-digit move its art's built light
  // effect, any other the script the archives hold for it ("dat\KKF10.dat"
  // first), or else the first script of "dat\KKF.dat".
  int32_t LoadMoveEffect(int32_t moveCode, int32_t& kind, int32_t key2, int32_t key3);
  // A cached effect: the move, its keys and its script type (-1 none).
  struct TEffectCacheEntry {
    int32_t Move = -1, Key2 = 0, ScriptType = -1, Key3 = 0;
  };
  // The entry of the move and keys, or -1 after appending it at the ring
  // position (back to 0 after 1999).
  int32_t FindOrAddEffect(int32_t moveCode, int32_t key2, int32_t key3);
  // The number whose decimal text names the move's script entry.
  static int32_t EffectEntryCode(int32_t moveCode);
  // The effect kind of a script type; a type without one gives `kind`.
  static int32_t KindOfType(int32_t scriptType, int32_t kind);
  // The skill-bound kinds (5527 and 5528 by the own level of the skill).
  int32_t AdjustEffectKind(int32_t moveCode, int32_t kind) const;
  // Empties the cache, frees every handle and clears the picture cache.
  void ClearEffects();
  // Handle `index`, nullptr when the cache holds none there. The handle
  // lives with its cache entry until ClearEffects or until the ring writes
  // that entry again.
  LBW_KFHandle* Handle(int32_t index) const;
  int32_t EffectHandleCount() const;
  const std::array<TEffectCacheEntry, kEffectEntries>& EffectCache() const { return effectCache_; }
  int32_t EffectRingPosition() const { return effectRing_; }
  // The four light pictures of a self-made art ("1" and the stage's picture
  // byte in three digits) from group `group`'s table (1..200) or the own
  // server list; no record leaves `names` as they are.
  void LightPictureNames(int32_t skillId, int32_t group, std::array<std::string, 4>& names) const;
  // The last LoadMoveEffect: the move and its key 2 (the battle screen's
  // effect owner number).
  struct TEffectLoad {
    int32_t Move = 0, Key2 = 0;
  };
  TEffectLoad LastEffectLoad;
  // Byte 4 of the skill's attribute record (4 or 6 digits), the effect
  // class the battle screen plays by (10 the healing effect, 15 the hidden
  // weapon's); 0 when absent or for any other id.
  uint8_t SkillEffectClass(int32_t id) const;

  // --- The effect player (EffectPlayer.cpp) ---------------------------------
  // Plays one frame of effect `handle` additively (light effects on the
  // battle screen and the map) from the source point to the destination
  // point; true when the effect finished with this frame, and the handle is
  // then rewound for its next play. A handle index the cache does not hold
  // finishes at once and draws nothing.
  bool PlayEffectFrame(int32_t sourceX, int32_t sourceY, int32_t handle, int32_t destX, int32_t destY);
  // The same with the colour-keyed copy (map effects that cover what lies
  // below, the item effects); `flag` is passed 1 and not read.
  bool PlayEffectFrameKeyed(int32_t sourceX, int32_t sourceY, uint8_t flag, int32_t handle, int32_t destX,
                            int32_t destY);
  // A frame player in place of the catalogue's own additive one (nullptr:
  // the own).
  using TEffectFramePlayer = bool (*)(int32_t sourceX, int32_t sourceY, int32_t handle, int32_t destX, int32_t destY);
  TEffectFramePlayer FramePlayer = nullptr;
  // Whether a layer's top-left corner lies where the effects draw:
  // -200 <= x <= 800 and -200 <= y <= 600.
  static bool IsOnScreen(int32_t x, int32_t y);
  // Starts the effect over for its next play (frame 0, the opening phase,
  // the path built again); nothing for an index the cache does not hold.
  void RewindEffect(int32_t handle);
  // The fighter whose effect plays next: the speed factor from the status
  // list (its status 3004 when the list is that fighter's, else 10).
  void SetEffectSpeed(int32_t fighterId);
  // A fighter's effect starts over (the battle screen, before each frame of
  // a fighter's action effect).
  void ResetFighterEffect(int32_t fighterId);
  int32_t LastResetFighter = 0;
  // 0 for a move that repeats without the wait after an attack.
  uint8_t EffectDelayFlag = 1;
  // The effect speed factor and the status list it is read from.
  struct TEffectSpeedStatus {
    int32_t FighterId = 0;
    uint16_t Code = 0, Value = 0;
  };
  uint8_t EffectSpeedFactor = 10;
  int32_t EffectStatusOwner = 0;
  std::vector<TEffectSpeedStatus> EffectStatuses;

  // --- The own character's skills ---------------------------------------
  // The level of the id in the own character's 50 skill slots, 0 if absent.
  int32_t OwnSkillLevel(int32_t id) const;
  // The stage (1..18) the own character's level of the skill gives.
  int32_t OwnSkillStage(int32_t skillId) const;
  // The stage a level gives, for computer-controlled fighters.
  int32_t StageAtLevel(int32_t id, int32_t level) const;
  // The empty text when the own character may learn the skill, otherwise
  // the notice of the first unmet requirement.
  std::string CheckSkillLearnable(int32_t id) const;

  // --- The tables ---------------------------------------------------------
  struct TNameRecord {
    uint32_t Id = 0;
    std::string Name;
  };
  // Sized count + 1; the last record is zero.
  const std::vector<TNameRecord>& NameTable() const { return names_; }
  const std::vector<LearnRecord>& LearnTable() const { return learn_; }
  // The attribute table: whole 77-byte records, in file order.
  int32_t AttributeCount() const { return static_cast<int32_t>(attributes_.size() / kAttributeRecordBytes); }
  // Record `index`'s bytes, nullptr outside the table.
  const uint8_t* AttributeRecord(int32_t index) const;

  // --- Self-made arts -----------------------------------------------------
  // The self-made arts, loaded in chunks of 2,700 records (a chunk that
  // comes before the ones below it leaves zeroed records between).
  static constexpr size_t kChunkRecords = 2700;
  // Chunk `chunk` (0 for the first): the list takes the length chunk x
  // 2700 + the whole records of `data` and the records from that entry on.
  void LoadSelfMadeChunk(size_t chunk, const std::string& data);
  // One record added, or put over the record of its art id.
  void PutSelfMadeArt(const TSelfMadeArt& art);
  // The list is the first SelfMadeCount records of SelfMadeArts (the
  // self-made count; writers go through the two routines above, which keep
  // the look-up index).
  std::vector<TSelfMadeArt> SelfMadeArts;
  size_t SelfMadeCount = 0;
  // The group skill tables: group 1..200 -> its records numbered 10001..
  // 12400 (entry 0 = record 10001).
  static constexpr int32_t kGroups = 200;
  static constexpr size_t kGroupRecords = 2400;
  // One record of a group's table at entry 0..2399 (record 10001 + entry);
  // a group's table is made at its first record, the entries before it
  // zero records. Another group or entry is passed over.
  void PutGroupArt(int32_t group, size_t entry, const TSelfMadeArt& art);
  // The partner arts, at most 255.
  static constexpr size_t kMostPartnerArts = 255;
  std::vector<TPartnerArt> PartnerArts;

  // --- The skill show's frame counters -------------------------------------
  struct TShowEntry {
    int32_t FighterId = 0;  // 0 = free
    int32_t Frame = 0;
    std::array<uint8_t, 10> Spare{};
  };
  std::array<TShowEntry, kShowEntries> ShowTable{};

  // --- Teaching (world/arts/TeachingLists.h) ------------------------------------
  // The master's teaching entries, how many are in use (the right list's
  // rows), whether the list has been built, and his self-introduction (at
  // most 100 bytes).
  std::array<TTeachingEntry, teaching::kEntries> TeachingList{};
  uint8_t TeachingCount = 0;
  bool TeachingReady = false;
  std::string TeachingIntro;
  // A master's offer as the apprentice's page shows it.
  std::array<TOfferedArt, teaching::kEntries> OfferedList{};
  // The learning conditions of the taught arts.
  std::array<TLearnConditionRecord, teaching::kConditionRecords> LearnConditionTable{};
  // The powers of the self-made arts the teaching rules weigh.
  // Least version: no server message fills SelfMadeArtTable yet (the self-made art powers); ApprenticeLimits is filled by 185/27
  std::array<TSelfMadePower, teaching::kSelfMadePowers> SelfMadeArtTable{};
  // The level caps the own master set for his apprentices' self-made arts.
  std::array<TApprenticeLimit, teaching::kApprenticeLimits> ApprenticeLimits{};
  // The first record of the self-made list with art id `id`; null when
  // the list holds none.
  const TSelfMadeArt* FindOwnArt(int32_t id) const;

 private:
  const TSelfMadeArt* FindGroupArt(int32_t group, int32_t id) const;
  LBW_KFHandle& NewHandle(int32_t entry);
  void BuildLightEffect(LBW_KFHandle& handle, int32_t skillId);
  int32_t BattleAdjustedKind(int32_t moveCode, int32_t scriptType, int32_t kind) const;
  int32_t AttributeIndexOf(int32_t key) const;
  void ReindexOwnArts() const;

  std::vector<TNameRecord> names_;
  std::unordered_map<uint32_t, int32_t> nameIndex_;
  std::vector<LearnRecord> learn_;
  std::unordered_map<uint16_t, int32_t> learnIndex_;
  std::string attributes_;
  std::unordered_map<uint32_t, int32_t> attributeIndex_;
  std::map<int32_t, std::vector<TSelfMadeArt>> groupArts_;
  mutable std::unordered_map<uint16_t, int32_t> ownIndex_;
  mutable bool ownIndexStale_ = true;
  std::array<std::unique_ptr<Tqo_MrgFile>, kScriptArchives> scriptArchives_;
  std::array<std::unique_ptr<Tqo_MrgFile>, kPictureArchives> pictureArchives_;
  std::array<TEffectCacheEntry, kEffectEntries> effectCache_{};
  int32_t effectRing_ = 0;
  int32_t lastAppended_ = -1;
  std::vector<std::unique_ptr<LBW_KFHandle>> handles_;  // by cache entry
};

extern LBW_KFManager* KFManager;

// The number of decimal digits of a skill id; 0 for a negative id.
int32_t SkillIdDigits(int32_t id);
// The name of a unique skill's move (skills 5500..5529, their 6-digit move
// codes): an entry of the combo-move table, empty for a stage without a
// name or another code.
std::string ComboMoveName(int32_t moveCode);
