#pragma once
// The sects: the 42 built-in ones of the game world and those founded by
// players, each with a leader and eight officer slots, and the officer
// lists of the 17 sect codes from which the titles shown over characters
// come. Filled by server messages (the sect list, the founding and leader
// messages, the code officers).
//
// The 700 slots follow the rule of every slot table (see the players
// directory): the lowest free slot first, lookups answer the lowest slot.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPayloadReader;

class Tqo_Faction {
 public:
  static constexpr size_t kNameBytes = 20;
  struct TMemberValue {
    int32_t PlayerId = 0;
    int32_t Value = 0;
  };

  uint16_t Id = 0;
  std::string Name;          // at most 20 bytes (the server sends at most 8)
  int32_t LeaderId = 0;      // 0 = none
  std::array<int32_t, 8> Officers{};  // slots 1..8 at [0..7], four pairs
  // Least version: no message fills a sect's MemberValues
  std::array<TMemberValue, 5> MemberValues{};
};

// One sect's gate: its id and whether it is open.
struct TSectGate {
  uint16_t SectId = 0;
  uint8_t Open = 0;
};

class Tqo_FactionManager {
 public:
  static constexpr int32_t kCapacity = 700;
  static constexpr int32_t kBuiltInSects = 42;
  static constexpr int32_t kCodeCount = 17;
  static constexpr int32_t kOfficerPositions = 7;
  // One record of the sect list: leader, id, the name field and 8 officers.
  static constexpr size_t kSectRecordBytes = 47;

  // The built-in sects 1..42; ids 10..37 are named from the sect-name table.
  Tqo_FactionManager();
  ~Tqo_FactionManager();
  Tqo_FactionManager(const Tqo_FactionManager&) = delete;
  Tqo_FactionManager& operator=(const Tqo_FactionManager&) = delete;

  // The lowest slot holding that sect, or -1.
  int32_t IndexOfId(uint16_t id) const;
  // The sect in a slot, nil for a free slot or one outside 0..Top - 1.
  Tqo_Faction* FactionAt(int32_t index) const;
  Tqo_Faction* FactionOfId(uint16_t id) const { return FactionAt(IndexOfId(id)); }
  // An empty record with the id in the lowest free slot; the slot, or -1
  // when the table is full (logged once). Existing records of the id are
  // not looked for.
  int32_t AddFaction(uint16_t id);
  // A new record with the id, the name (cut to 20) and the leader.
  void SetFaction(int32_t leaderId, uint16_t sectId, const std::string& name);
  // The leader's id, -1 when the sect is not held.
  int32_t LeaderOf(uint16_t sectId) const;
  bool HasLeader(uint16_t sectId, int32_t playerId) const;
  void ClearLeader(uint16_t sectId);
  // Whether the player holds either slot of officer pair 1..4.
  bool IsOfficer(uint16_t sectId, int32_t playerId, int32_t pair) const;
  // Officer slot 1..8 of the sect the player belongs to (the directory's
  // sect id); nothing when the player, the sect or the slot is unknown.
  void SetOfficer(int32_t slot, int32_t playerId);
  // The value listed with the player, -1 when none.
  static int32_t ValueOfMember(const Tqo_Faction& sect, int32_t playerId);
  // Frees the first record of the sect; Top falls to one past the highest
  // held slot, and every member of the sect leaves it.
  void RemoveFaction(uint16_t sectId);
  // The sect's name, empty when it is not held.
  std::string NameOf(uint16_t sectId) const;

  // Op 67: `count` records of 47 bytes from the reader's position; each
  // takes a new slot with its id, name (a length byte, at most 8 bytes, in a
  // 9-byte field), leader and eight officers (from offset 15 whatever the
  // name's length). The whole records present are stored and the sect
  // names of the directory refreshed; TProtocolError when the count asks
  // for more than the payload holds.
  void LoadSectList(int32_t count, TPayloadReader& reader);
  // Op 47 sub-code 5, from the reader's position: a count byte n, then n
  // entries of a code byte and a count byte. A code above 100 is followed by
  // the first self-created-arts player's id, which ends the list;
  // otherwise that many ids fill the code's officer positions from 1 (7
  // kept; the ids past them, and every id of a code without a position,
  // are read and dropped, and the list goes on).
  void LoadCodeOfficers(TPayloadReader& reader);
  // The title over a player listed as an officer of a sect code: the first
  // code in table order (positions 1..7) that lists the player; female looks
  // (bit 7) of codes 19, 33 and 36 take the female titles. Empty for id 0,
  // an id of the stage controller's hidden-title list, an unlisted player
  // or a code without titles. The sect id is not used.
  std::string OfficerTitle(int32_t playerId, uint16_t sectId, uint8_t look) const;
  // Least version: no step asks IsHeadOfficer yet
  // Whether the player is in officer position 1 of that code's list.
  bool IsHeadOfficer(int32_t code, int32_t playerId) const;

  int32_t Top = 0;
  int32_t Count = 0;
  // Officer positions 1..7 of each sect code, codes in table order.
  std::array<std::array<int32_t, kOfficerPositions>, kCodeCount> CodeOfficers{};
  bool HomesLocked = false;
  // Entries 1..12 at [0..11].
  std::array<TSectGate, 12> SectGates{};
  std::array<uint8_t, 3> OwnSectState{};
  // The sect-tournament sign-up period is open (sign-up fights and desks
  // take part only then).
  uint8_t SignUpOpen = 0;

 private:
  // Slots 0..Top-1 (a freed slot below the highest used one stays empty
  // until reused): the table grows and shrinks with Top, up to kCapacity.
  std::vector<std::unique_ptr<Tqo_Faction>> sects_;
  bool fullLogged_ = false;
};

extern Tqo_FactionManager* FactionManager;

// The name of the sect in the sect table, empty when the table or the sect
// is missing.
std::string FactionName(uint16_t sectId);
