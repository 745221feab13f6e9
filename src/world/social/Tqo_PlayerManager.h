#pragma once
// The directory of the other players the client knows about: one record per
// player id with the names, sect and guild membership, party, look codes and
// marks. Server messages create, fill, change and remove records; map
// characters, name tags, chat, battles and the guild dialogs read them. The
// directory also carries storage that other handlers fill (marked-player
// lists, id lists, placed special NPCs, flags), and the small routines that
// read or write single fields of a record.
//
// The 2800 slots follow the rule of every slot table: an add fills the
// lowest free slot below Top before Top grows; lookups answer the lowest
// matching slot below Top; a removal frees the slot and Top drops past
// trailing free slots only. The ids and the upper-cased names are indexed,
// so a lookup costs the same at any slot; the record's name is therefore
// changed only through SetPlayerName (or ApplyInfo), which keep the index.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/THookList.h"

class TPayloadReader;
class Tqo_PlayerManager;

// The current mercenary's values, mirrored into the own character's record.
struct TMercenaryMirror {
  uint16_t Level = 0;
  uint32_t Experience = 0;
  uint32_t HitPoints = 0;
  uint32_t MaxHitPoints = 0;
  uint8_t State = 0;
};

// The info block of one player in the server's player lists, as read.
struct TPlayerInfo {
  std::string Name;  // as sent; cut and made displayable when applied
  std::string SecondName;
  uint8_t Look = 0;
  uint8_t BattleLook = 0;
  uint16_t SectId = 0;
  uint16_t OrgId = 0;
  int16_t PartyId = 0;
};
// Reads one info block from the reader's position: name (length byte and
// bytes), second name (the same), look byte, battle look byte, sect id,
// guild id, party id (16-bit each). TProtocolError when the payload ends
// inside it.
TPlayerInfo ReadPlayerInfo(TPayloadReader& reader);

class Tqo_Player {
 public:
  static constexpr size_t kNameBytes = 16;
  static constexpr size_t kSecondNameBytes = 16;
  static constexpr size_t kSectNameBytes = 8;
  static constexpr size_t kSectTitleBytes = 8;
  static constexpr size_t kOrgNameBytes = 20;
  static constexpr uint32_t kStartBattleValue = 100;

  explicit Tqo_Player(int32_t id) : Id(id) {}
  Tqo_Player(const Tqo_Player&) = delete;
  Tqo_Player& operator=(const Tqo_Player&) = delete;

  // Stores a read block: the name cut to 16 bytes and made displayable
  // (FixNameChars) and cut again, the second name cut to 16, the looks and
  // the three ids; the sect and guild names come from their tables.
  void ApplyInfo(const TPlayerInfo& info);

  // The player id, the record's key.
  const int32_t Id;
  const std::string& Name() const { return name_; }
  std::string SecondName;  // shown above the name on the map
  uint16_t SectId = 0;     // 0 none; 10..41 built-in, above 99 player-founded
  std::string SectName;    // from the sect table
  std::string SectTitle;   // the title inside a player-founded sect
  std::string Tag;         // the server's tag (at most 15 bytes)
  uint16_t OrgId = 0;      // guild; 0 none
  std::string OrgName;     // from the guild table
  int16_t PartyId = 0;     // 0 none
  uint8_t Look = 0;        // bit 7 set: female
  uint8_t BattleLook = 0;  // the look drawn in battle
  uint32_t BattleValue = kStartBattleValue;
  bool EffectMark = false;  // the map character shows the glow
  bool ChildShown = false;  // this player's child is shown
  uint8_t MarkerByte = 0;  // the activity messages set it; the map character draws by it
  // The server's first and second marks of the player (set, never cleared).
  uint8_t FirstMark = 0;
  uint8_t SecondMark = 0;
  std::string HomeServer;  // on cross-server maps
  // Least version: no contest message fills ContestTeam, PurpleNameFlag or the own OwnContestTeam yet
  std::string ContestTeam;  // the contest team
  TMercenaryMirror MercenaryMirror;
  bool BlueNameFlag = false;    // edge colour 0x001F
  bool PurpleNameFlag = false;  // edge colour 0xA815, wins over blue

 private:
  friend class Tqo_PlayerManager;
  friend void SetPlayerName(Tqo_Player& player, const std::string& name);
  std::string name_;
  Tqo_PlayerManager* owner_ = nullptr;  // keeps its name index
  int32_t slot_ = -1;
};

// Name routines of a record; every text is cut to its field's bytes (a
// double-byte character may be split at the cut).
inline const std::string& PlayerName(const Tqo_Player& player) { return player.Name(); }
void SetPlayerName(Tqo_Player& player, const std::string& name);
void SetPlayerSecondName(Tqo_Player& player, const std::string& name);
inline const std::string& PlayerSectName(const Tqo_Player& player) { return player.SectName; }
void SetPlayerSectName(Tqo_Player& player, const std::string& name);
inline const std::string& PlayerSectTitle(const Tqo_Player& player) { return player.SectTitle; }
void SetPlayerSectTitle(Tqo_Player& player, const std::string& title);
void SetPlayerOrgName(Tqo_Player& player, const std::string& name);
// The name as shown: the full-width blank A1 40 becomes the middle dot
// A1 B7; every other character stays.
std::string PlayerDisplayName(const Tqo_Player& player);

// One special NPC's place, filled by the activity and tournament handlers.
struct TPlacedNpcRecord {
  uint16_t Kind = 0;
  int32_t Map = 0;
  int32_t X = 0;
  int32_t Y = 0;
};

// What the directory asks of the map characters, the parties and the
// children, which it may not know. Each holder installs its part when it
// is created with the directory: the character registry installs the glow
// marks and lets its characters go of a released record; the parties let
// go of a released record too; the children's registry removes the
// player's child.
struct TPlayerDirectoryLinks {
  // The glow on the map character with that id (nothing when it is not on
  // the map); its removal.
  std::function<void(int32_t id)> SetEffectMark;
  std::function<void(int32_t id)> ClearEffectMark;
  // The record is about to be freed: every holder of a pointer to it (map
  // characters, party leaders and members) lets go.
  THookList<std::function<void(const Tqo_Player& player)>> ReleaseRecord;
  // The child with that id leaves the children's tables (its figure at
  // rest, removed, and from the travelling children).
  std::function<void(int32_t childId)> RemoveChild;
};

class Tqo_PlayerManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  // A child's id is its owner's player id plus this.
  static constexpr int32_t kChildIdOffset = 30000000;

  Tqo_PlayerManager();
  ~Tqo_PlayerManager();
  Tqo_PlayerManager(const Tqo_PlayerManager&) = delete;
  Tqo_PlayerManager& operator=(const Tqo_PlayerManager&) = delete;

  // The lowest slot holding the player with this id, or -1.
  int32_t IndexOfId(int32_t id) const;
  // The lowest slot whose name equals `name` with ASCII letters compared
  // regardless of case (double-byte characters byte for byte), or -1.
  int32_t IndexOfName(const std::string& name) const;
  // The record in that slot, nil for a free slot or an index outside
  // 0..Top - 1.
  Tqo_Player* PlayerAt(int32_t index) const;
  // The record of the lowest slot holding that id, nil when none.
  Tqo_Player* PlayerOfId(int32_t id) const { return PlayerAt(IndexOfId(id)); }

  // Creates an empty record with this id (battle value 100) in the lowest
  // free slot and returns the slot. It does not look for an existing record
  // of the id. A full directory refuses with -1 (logged once).
  int32_t AddPlayer(int32_t id);
  // Frees the first record of the id: the friend notice of the player
  // going, every holder of the record told, the slot freed, Top lowered past
  // trailing free slots, then the player's child removed. Nothing for an
  // unknown id.
  void RemovePlayer(int32_t id);

  // Every record of the guild gets guild id 0 (dissolved), or the new id
  // (merged).
  void ClearGuildId(uint16_t orgId);
  void ChangeGuildId(uint16_t oldId, uint16_t newId);
  // With a player id: that player's first record leaves its sect (id 0,
  // empty sect name and title). With a sect id: every member leaves it.
  void ClearSect(int32_t playerId, uint16_t sectId);
  // Op 191 sub-code 50 after its sub-code: two bytes, then 13-byte entries
  // to the end (32-bit id, 9-byte short text); a known id takes the text as
  // its sect title. An entry cut short raises TProtocolError; the titles
  // before it stay.
  void SetSectTitles(const std::string& data);
  // Every record's sect name (guild name) taken again from the sect (guild)
  // table; map characters share these records.
  void RefreshSectNames();
  void RefreshOrgNames();

  // Marks: a known record of each id gets its mark set (cleared), and the
  // map character's glow follows (set for every id, cleared where the id
  // is on the map).
  void MarkPlayers(const int32_t* ids, int32_t count);
  void UnmarkPlayers(const int32_t* ids, int32_t count);
  // A character coming into view gets the glow back when its record is
  // marked.
  void ApplyMark(int32_t id);

  int32_t Count = 0;  // records held
  int32_t Top = 0;    // one past the highest slot that may hold one

  TPlayerDirectoryLinks Links;

  // --- Storage other handlers fill ------------------------------------------
  // A sect event swaps a player's battle look (op 47 sub-code 8): the saved
  // look and the followed id.
  uint8_t SavedBattleLook = 0;
  int32_t FollowedId = 0;
  // The first player of the self-created arts (op 47 sub-code 5).
  int32_t FirstArtsPlayerId = 0;
  // The tournament's war god.
  int32_t WarGodId = 0;
  // Marked players: the first (3), the numbered (4) and the second (3) list.
  std::array<int32_t, 3> FirstMarkedIds{};
  // The tag of the last tagged player, which the chat of maps 17334-17336
  // compares against.
  std::string ReferenceTag;
  std::array<int32_t, 4> NumberedMarkedIds{};
  std::array<int32_t, 3> SecondMarkedIds{};
  std::string OwnContestTeam;  // the own contest team
  std::string OwnServerName;
  // The two id lists of op 47 sub-codes 11 and 12 and their common ids.
  std::vector<int32_t> FirstIdList;
  std::vector<int32_t> SecondIdList;
  std::vector<int32_t> CommonIdList;
  // Bytes 1..6: flags of the special NPC kinds 59005..59010.
  std::array<uint8_t, 7> SpecialNpcFlags{};
  // Records 0..18 from the activity handler, 19 and 20 from the tournament.
  std::array<TPlacedNpcRecord, 21> PlacedNpcs{};

 private:
  friend void SetPlayerName(Tqo_Player& player, const std::string& name);
  struct TKeySlots {
    int32_t lowest = 0;
    int32_t count = 0;
  };
  void IndexName(const std::string& name, int32_t slot);
  void UnindexName(int32_t slot);
  void UnindexId(int32_t id, int32_t slot);

  // Slots 0..Top-1 (a freed slot below the highest used one stays empty
  // until reused): the table grows and shrinks with Top, up to kCapacity.
  std::vector<std::unique_ptr<Tqo_Player>> players_;
  std::unordered_map<int32_t, TKeySlots> ids_;
  std::unordered_map<std::string, TKeySlots> names_;  // by upper-cased name
  std::vector<std::string> upper_;                    // each held slot's upper-cased name (indexed slots only)
  bool fullLogged_ = false;
};

extern Tqo_PlayerManager* PlayerManager;

// The own character's record in the directory, nil when there is none.
Tqo_Player* OwnPlayer();
// The directory's record of an id, nil when the directory does not hold it
// (or there is no directory).
Tqo_Player* DirectoryPlayer(int32_t id);
// The name of the directory's record of an id, empty when it holds none.
std::string DirectoryName(int32_t id);

// The ids of the known players whom the options' friend list marks as chat
// partners (tag "“"), in the list's order and at most 255: whom the friends
// chat [04 FF] goes to. None without the options or the directory.
std::vector<int32_t> ChatPartnerIds();
