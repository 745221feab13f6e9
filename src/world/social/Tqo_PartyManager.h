#pragma once
// The parties the server reports: each party's id, name, leader and up to
// six members, as records of the players directory (whose PartyId says
// which party a player is in). A slot table of 2000 parties with the
// directory's slot rules (Count held, Top one past the highest slot that
// may be in use; an add fills the lowest free slot below Top before Top
// grows; a removal lowers Top past trailing free slots).
//
// A party removal clears the PartyId of its leader and members first, so
// no record points at a freed party. The parties hold directory records;
// when the directory frees a record, every party lets go of it (the
// directory's ReleaseRecord link, installed while both exist), so a later
// removal never writes into a freed record.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Tqo_Player;
class Tqo_PlayerManager;

class Tqo_Party {
 public:
  static constexpr int32_t kMaxMembers = 6;
  static constexpr size_t kNameMax = 20;

  int16_t Id = 0;
  std::string Name;  // at most 20 bytes
  Tqo_Player* Leader = nullptr;
  std::array<Tqo_Player*, kMaxMembers> Members{};
  uint8_t MemberCount = 0;
};

class Tqo_PartyManager {
 public:
  static constexpr int32_t kCapacity = 2000;

  Tqo_PartyManager();
  ~Tqo_PartyManager();
  Tqo_PartyManager(const Tqo_PartyManager&) = delete;
  Tqo_PartyManager& operator=(const Tqo_PartyManager&) = delete;

  // The lowest slot below Top holding the party, or -1.
  int32_t IndexOfId(int32_t partyId) const;
  Tqo_Party* PartyAt(int32_t index) const;
  Tqo_Party* PartyOfId(int32_t partyId) const { return PartyAt(IndexOfId(partyId)); }
  // Removes any party with the id, then an empty party with the id in the
  // lowest free slot (at Top when there is no hole); its slot, -1 when the
  // table is full.
  int32_t AddParty(int32_t partyId);
  // The first party with the id: its records' PartyId cleared, freed.
  void RemoveParty(int32_t partyId);
  // Every party lets go of the record (it is about to be freed).
  void ReleaseRecord(const Tqo_Player& record);

  static void SetPartyLeader(Tqo_Party& party, Tqo_Player* leader, const std::string& name);
  // Appended when fewer than six are held; a seventh is ignored.
  static void AddPartyMember(Tqo_Party& party, Tqo_Player* member);
  // The member with the id gets PartyId 0 and leaves; later members move up.
  static void RemovePartyMember(Tqo_Party& party, int32_t playerId);
  // The leader's and every member's PartyId := 0.
  static void ClearPartyIds(Tqo_Party& party);

  int32_t Top = 0;
  int32_t Count = 0;

 private:
  // Slots 0..Top-1 (a freed slot below the highest used one stays empty
  // until reused): the table grows and shrinks with Top, up to kCapacity.
  std::vector<std::unique_ptr<Tqo_Party>> parties_;
  // The slot of each party id held; a party id is held once, since an add
  // removes the old party of its id first. Only the ids held are kept: a
  // slot for each of the 65536 ids had to be filled by every new table.
  std::unordered_map<int32_t, int32_t> slotOfId_;
  // No free slot lies below this one, so a list of parties made anew finds
  // its free slot at once.
  int32_t freeHint_ = 0;
  Tqo_PlayerManager* linkedDirectory_ = nullptr;
  int32_t releaseHook_ = 0;
};

extern Tqo_PartyManager* PartyManager;
