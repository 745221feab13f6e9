#pragma once
// The walking groups of the current map: a party whose members stand on the
// map walks as a group, a leader and up to six members, all of them map
// characters (which the character registry owns). The groups manager holds
// the groups in a slot table keyed by the leader's id and remembers the
// group of the own character. Every group member walks at the pace of the
// group's slowest character (Tqo_Man::GroupPace).
//
// A character that leaves the map leaves its group first: a member is taken
// out of the member list, a leader takes its whole group with it
// (Tqo_ManManager::RemoveMan), so no group ever holds a freed character.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_Man;

// The formation: when the own character leads a group, its walks go through
// the group (WalkTo, WalkToDiamond): the leader walks at once and one
// request carries every member's place around the leader's target, taken
// from the offset tables by the number of members, the member's place and
// the leader's direction (scene maps and diamond maps share one table, tile
// maps have a closer one). Places are clamped to 0..65535 on both axes, the
// range of a request's coordinates.
class Tqo_Group {
 public:
  static constexpr int32_t kMaxMembers = 6;

  // A group for the leader with this id (added to the character registry
  // when it is not on it yet): the leader's Group, GroupLeader and GroupId
  // are set.
  Tqo_Group(int32_t id, const std::string& name);
  // The leader and the members let go of the group (members keep GroupId).
  ~Tqo_Group();
  Tqo_Group(const Tqo_Group&) = delete;
  Tqo_Group& operator=(const Tqo_Group&) = delete;

  // Nothing for a full group or a character already a member; else it joins
  // at the end (Group, GroupId set), and the own character's group is
  // remembered.
  void AddMember(Tqo_Man* man);
  // The member with the id leaves (Group nil, GroupId 0; the later members
  // move down). The leader's id removes the whole group through the
  // manager (the group is freed). The own id also forgets the own group.
  void RemoveMember(int32_t id);
  // Takes the character out of the member list without telling it (it is
  // about to be freed).
  void DropMember(const Tqo_Man& man);
  // Sends the members' places around (x, y) when the leader stops there:
  // request [07 02] with the places of the stop table.
  void SendStopTargets(int32_t x, int32_t y, int32_t direction) const;
  // The leader walks to (x, y); each member's place (the leader's target
  // plus its offset) is moved to a free cell no other member took, and the
  // places go out as the group move [2E] (tile and scene maps). A group
  // without members sends nothing.
  void WalkTo(int32_t x, int32_t y);
  // The same on the diamond maps: each place moves to a cell the leader's
  // target reaches within a few steps.
  void WalkToDiamond(int32_t x, int32_t y);
  // The members' places at the destination of a map change [2F].
  void SendChangeSceneTargets(int32_t map, int32_t x, int32_t y, int32_t direction) const;
  // The walking offset (dx, dy) of member place 1..count of a group of
  // `count` members whose leader faces `direction`: the tile-map table in
  // scene mode 0, the scene-map table in modes 1, 6 and 8, else (0, 0).
  static std::array<int32_t, 2> FormationOffset(uint8_t sceneMode, int32_t count, int32_t place, int32_t direction);

  std::string Name;
  int32_t Id = 0;  // the leader's character id
  Tqo_Man* Leader = nullptr;
  int32_t Count = 0;
  std::array<Tqo_Man*, kMaxMembers> Members{};
};

class Tqo_GroupManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  Tqo_GroupManager();
  ~Tqo_GroupManager();
  Tqo_GroupManager(const Tqo_GroupManager&) = delete;
  Tqo_GroupManager& operator=(const Tqo_GroupManager&) = delete;

  // Top when no slot below it is free, else the lowest free one.
  int32_t FreeSlot() const;
  Tqo_Group* GroupAt(int32_t index) const;
  // A new group for the leader id in the free slot; the own id's group is
  // remembered. -1 when the table is full.
  int32_t AddGroup(int32_t leaderId, const std::string& name);
  // The character joins the leader's group; -1 when there is no such group
  // or it is full, else the group's slot.
  int32_t AddToGroup(int32_t leaderId, Tqo_Man* man);
  // Frees the first group of the leader id (Top stays).
  void RemoveGroup(int32_t leaderId);
  // A character about to be freed: every group it leads is removed, every
  // group it is a member of lets it go, and a freed own character takes the
  // own group with it.
  void ReleaseMan(const Tqo_Man& man);
  int32_t IndexOfLeader(int32_t leaderId) const;
  Tqo_Group* GroupOfLeader(int32_t leaderId) const { return GroupAt(IndexOfLeader(leaderId)); }
  // Frees every group (a scene entry).
  void Clear();
  // After a party list: every map character of a held party with a known
  // leader joins a group keyed by the leader's id (made on its first
  // character, or the leader's group when it has one); then OwnGroup is
  // the own character's group. Groups that existed before stay.
  void Rebuild();
  // A character that came into view: when its player is in a held party
  // with a known leader, a member joins the leader's group (made with the
  // party's name when missing) and the leader gets a group when it has
  // none.
  void JoinPartyGroup(Tqo_Man& man);

  int32_t Count = 0;
  int32_t Top = 0;
  Tqo_Group* OwnGroup = nullptr;

 private:
  void RemoveAt(int32_t slot);
  // Slots 0..Top-1 (a freed slot is empty until reused): the table grows
  // with Top, up to kCapacity.
  std::vector<std::unique_ptr<Tqo_Group>> groups_;
};

extern Tqo_GroupManager* GroupManager;
