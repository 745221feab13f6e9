#include "world/social/Tqo_GroupManager.h"

#include <algorithm>

#include "core/MapGeometry.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_PlayerManager.h"

Tqo_GroupManager* GroupManager = nullptr;

namespace {

// Where the members stand around the leader's stop or arrival, by place.
constexpr std::array<std::array<int32_t, 2>, Tqo_Group::kMaxMembers> kStopPlaces{
    {{8, 0}, {-8, 0}, {4, 6}, {-4, -6}, {-4, 6}, {4, -6}}};

// The walking offsets (dx, dy) by group size n (1..6), member place p
// (1..n) and the leader's direction 0..7; row n (n - 1) / 2 + p - 1.
using TFormationRow = std::array<std::array<int32_t, 2>, 8>;
constexpr std::array<TFormationRow, 21> kSceneFormation{{
    {{{0, 60}, {45, 45}, {60, 0}, {45, -45}, {0, -60}, {-45, -45}, {-60, 0}, {-45, 45}}},  // 1 members, place 1
    {{{-30, 50}, {20, 46}, {50, 30}, {56, -20}, {30, -50}, {-20, -46}, {-40, -24}, {-56, 20}}},  // 2 members, place 1
    {{{30, 50}, {56, 20}, {40, -24}, {20, -46}, {-30, -50}, {-56, -20}, {-50, 30}, {-20, 46}}},  // 2 members, place 2
    {{{-50, 50}, {10, 60}, {55, 33}, {60, -10}, {50, -50}, {-10, -60}, {-44, -26}, {-60, 10}}},  // 3 members, place 1
    {{{0, 50}, {40, 40}, {50, -4}, {40, -40}, {0, -50}, {-40, -40}, {-50, -4}, {-40, 40}}},  // 3 members, place 2
    {{{50, 50}, {60, 10}, {44, -26}, {10, -60}, {-50, -50}, {-60, -10}, {-55, 33}, {-10, 60}}},  // 3 members, place 3
    {{{-30, 50}, {20, 46}, {50, 30}, {56, -20}, {-30, -50}, {-56, -20}, {-50, 30}, {-56, 20}}},  // 4 members, place 1
    {{{30, 50}, {56, 20}, {40, -24}, {20, -46}, {30, -50}, {-20, -46}, {-40, -24}, {-20, 46}}},  // 4 members, place 2
    {{{-30, 100}, {58, 80}, {95, 33}, {94, -54}, {-30, -100}, {-94, -54}, {-95, 33}, {-94, 54}}},  // 4 members, place 3
    {{{30, 100}, {94, 54}, {85, -21}, {58, -80}, {30, -100}, {-58, -80}, {-85, -21}, {-58, 80}}},  // 4 members, place 4
    {{{-30, 50}, {20, 46}, {50, 30}, {56, -20}, {30, -50}, {-20, -46}, {-40, -24}, {-56, 20}}},  // 5 members, place 1
    {{{30, 50}, {56, 20}, {40, -24}, {20, -46}, {-30, -50}, {-56, -20}, {-50, 30}, {-20, 46}}},  // 5 members, place 2
    {{{-50, 100}, {48, 94}, {100, 36}, {98, -44}, {50, -100}, {-48, -94}, {-89, -23}, {-98, 44}}},  // 5 members, place 3
    {{{0, 100}, {78, 74}, {95, -1}, {78, -74}, {0, -100}, {-78, -74}, {-95, -1}, {-78, 74}}},  // 5 members, place 4
    {{{50, 100}, {98, 44}, {89, -23}, {48, -94}, {-50, -100}, {-98, -44}, {-100, 36}, {-48, 94}}},  // 5 members, place 5
    {{{-50, 50}, {10, 60}, {55, 33}, {60, -10}, {50, -50}, {-10, -60}, {-44, -26}, {-60, 10}}},  // 6 members, place 1
    {{{0, 50}, {40, 40}, {50, -4}, {40, -40}, {0, -50}, {-40, -40}, {-50, -4}, {-40, 40}}},  // 6 members, place 2
    {{{50, 50}, {60, 10}, {44, -26}, {10, -60}, {-50, -50}, {-60, -10}, {-55, 33}, {-10, 60}}},  // 6 members, place 3
    {{{-50, 100}, {50, 100}, {105, 29}, {100, -50}, {50, -100}, {-50, -100}, {-94, -30}, {-100, 50}}},  // 6 members, place 4
    {{{0, 100}, {80, 80}, {100, -8}, {80, -80}, {0, -100}, {-80, -80}, {-100, -8}, {-80, 80}}},  // 6 members, place 5
    {{{50, 100}, {100, 50}, {94, -30}, {50, -100}, {-50, -100}, {-100, -50}, {-105, 29}, {-50, 100}}},  // 6 members, place 6
}};
constexpr std::array<TFormationRow, 21> kTileFormation{{
    {{{0, 45}, {34, 34}, {45, 0}, {34, -34}, {0, -45}, {-34, -34}, {-45, 0}, {-34, 34}}},  // 1 members, place 1
    {{{-22, 38}, {15, 35}, {37, 23}, {42, -15}, {22, -38}, {-15, -35}, {-30, -18}, {-42, 15}}},  // 2 members, place 1
    {{{22, 38}, {42, 15}, {30, -18}, {15, -23}, {-22, -38}, {-42, -15}, {-38, 22}, {-15, 35}}},  // 2 members, place 2
    {{{-38, 38}, {7, 45}, {44, 24}, {45, -7}, {38, -38}, {-7, -45}, {-33, -19}, {-45, 7}}},  // 3 members, place 1
    {{{0, 38}, {30, 30}, {38, -3}, {30, -30}, {0, -38}, {-30, -30}, {-38, -3}, {-30, 30}}},  // 3 members, place 2
    {{{38, 38}, {45, 7}, {33, -19}, {7, -45}, {-38, -38}, {-45, -7}, {-38, 24}, {-7, 45}}},  // 3 members, place 3
    {{{-22, 38}, {15, 35}, {38, 22}, {42, -15}, {-22, -38}, {-42, -15}, {-38, 22}, {-42, 15}}},  // 4 members, place 1
    {{{22, 38}, {42, 15}, {30, -18}, {15, -35}, {22, -38}, {-15, -35}, {-30, -18}, {-15, 35}}},  // 4 members, place 2
    {{{-22, 75}, {44, 60}, {73, 25}, {70, -40}, {-22, -75}, {-70, -40}, {-71, 25}, {-70, 40}}},  // 4 members, place 3
    {{{22, 75}, {70, 40}, {64, -16}, {44, -60}, {22, -75}, {-44, -60}, {-71, -15}, {-44, 60}}},  // 4 members, place 4
    {{{-22, 38}, {15, 35}, {38, 22}, {42, -16}, {22, -38}, {-15, -35}, {-30, -18}, {-42, 15}}},  // 5 members, place 1
    {{{22, 38}, {42, 15}, {30, -18}, {15, -35}, {-22, -38}, {-42, -15}, {-38, 22}, {-15, 35}}},  // 5 members, place 2
    {{{-38, 75}, {36, 74}, {75, 27}, {75, -33}, {38, -75}, {-36, -74}, {-67, -17}, {-75, 33}}},  // 5 members, place 3
    {{{0, 75}, {58, 56}, {74, 0}, {59, -55}, {0, -75}, {-59, -55}, {-74, 0}, {-59, 55}}},  // 5 members, place 4
    {{{38, 75}, {75, 33}, {68, -16}, {36, -74}, {-38, -75}, {-75, -33}, {-75, 27}, {-36, 74}}},  // 5 members, place 5
    {{{-38, 38}, {7, 45}, {41, 25}, {45, -7}, {38, -38}, {-7, -45}, {-33, -23}, {-45, 7}}},  // 6 members, place 1
    {{{0, 38}, {30, 30}, {38, -3}, {30, -30}, {0, -38}, {-30, -30}, {-38, -3}, {-30, 30}}},  // 6 members, place 2
    {{{38, 38}, {45, 7}, {33, -19}, {7, -45}, {-38, -38}, {-45, -7}, {-41, 25}, {-7, 45}}},  // 6 members, place 3
    {{{-38, 75}, {37, 75}, {76, 21}, {75, -38}, {38, -75}, {-38, -75}, {-74, -22}, {-75, 38}}},  // 6 members, place 4
    {{{0, 75}, {60, 60}, {74, -6}, {60, -60}, {0, -78}, {-60, -60}, {-74, -6}, {-60, 60}}},  // 6 members, place 5
    {{{38, 75}, {74, 38}, {74, -22}, {38, -75}, {-38, -75}, {-75, -38}, {-76, 22}, {-38, 75}}},  // 6 members, place 6
}};

// The rings a member's place may move to find a free cell.
constexpr int32_t kFormationRings = 50;

uint8_t GroupManagerMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }

bool IsOwn(const Tqo_Man* man) { return man && qo_Mans && man == qo_Mans->MyRole; }

}  // namespace

// --- A group -------------------------------------------------------------------

Tqo_Group::Tqo_Group(int32_t id, const std::string& name) : Name(name), Id(id) {
  if (qo_Mans) Leader = qo_Mans->ManAt(qo_Mans->AddMan(id));
  if (Leader) {
    Leader->Group = this;
    Leader->GroupLeader = 1;
    Leader->GroupId = id;
  }
}

Tqo_Group::~Tqo_Group() {
  if (Leader && Leader->Group == this) {
    Leader->GroupId = 0;
    Leader->GroupLeader = 0;
    Leader->Group = nullptr;
  }
  for (int32_t i = 0; i < Count; ++i)
    if (Members[static_cast<size_t>(i)] && Members[static_cast<size_t>(i)]->Group == this)
      Members[static_cast<size_t>(i)]->Group = nullptr;
}

void Tqo_Group::AddMember(Tqo_Man* man) {
  if (!man || Count >= kMaxMembers) return;
  if (std::find(Members.begin(), Members.begin() + Count, man) != Members.begin() + Count) return;
  Members[static_cast<size_t>(Count++)] = man;
  man->Group = this;
  man->GroupId = Id;
  if (IsOwn(man) && GroupManager) GroupManager->OwnGroup = this;
}

void Tqo_Group::RemoveMember(int32_t id) {
  for (int32_t i = 0; i < Count; ++i) {
    Tqo_Man* m = Members[static_cast<size_t>(i)];
    if (!m || m->Id != id) continue;
    m->Group = nullptr;
    m->GroupId = 0;
    std::copy(Members.begin() + i + 1, Members.begin() + Count, Members.begin() + i);
    Members[static_cast<size_t>(--Count)] = nullptr;
    break;
  }
  if (Leader && Leader->Id == id) {
    // The group goes with its leader; `this` is freed here.
    if (GroupManager) GroupManager->RemoveGroup(Id);
    return;
  }
  if (qo_Mans && qo_Mans->MyRole && qo_Mans->MyRole->Id == id && GroupManager) GroupManager->OwnGroup = nullptr;
}

void Tqo_Group::DropMember(const Tqo_Man& man) {
  auto end = Members.begin() + Count;
  auto it = std::find(Members.begin(), end, &man);
  if (it == end) return;
  std::copy(it + 1, end, it);
  Members[static_cast<size_t>(--Count)] = nullptr;
}

void Tqo_Group::SendStopTargets(int32_t x, int32_t y, int32_t direction) const {
  if (Count == 0 || !MsgSender) return;
  std::vector<TMemberPlace> places;
  for (int32_t i = 0; i < Count; ++i) {
    const Tqo_Man* m = Members[static_cast<size_t>(i)];
    const auto& d = kStopPlaces[static_cast<size_t>(i)];
    places.push_back({m ? m->Id : 0, ClampToWord(x + d[0]), ClampToWord(y + d[1])});
  }
  MsgSender->SendMoveSpecial(ClampToWord(x), ClampToWord(y), direction, places);
}

std::array<int32_t, 2> Tqo_Group::FormationOffset(uint8_t sceneMode, int32_t count, int32_t place,
                                                  int32_t direction) {
  if (count < 1 || count > kMaxMembers || place < 1 || place > count || direction < 0 || direction > 7) return {0, 0};
  const size_t row = static_cast<size_t>(count * (count - 1) / 2 + place - 1);
  const size_t d = static_cast<size_t>(direction);
  if (sceneMode == 0) return kTileFormation[row][d];
  if (sceneMode == 1 || sceneMode == 6 || sceneMode == 8) return kSceneFormation[row][d];
  return {0, 0};
}

void Tqo_Group::WalkTo(int32_t x, int32_t y) {
  if (!Leader) return;
  Leader->WalkTo(x, y);
  if (MapCtrl) MapCtrl->BuildOccupancyAroundMe();
  if (Count == 0) return;
  const uint8_t mode = GroupManagerMode();
  std::vector<TMemberPlace> places;
  for (int32_t p = 1; p <= Count; ++p) {
    const auto o = FormationOffset(mode, Count, p, Leader->Direction);
    uint16_t px = static_cast<uint16_t>(ClampToWord(static_cast<int64_t>(Leader->TargetX) + o[0]));
    uint16_t py = static_cast<uint16_t>(ClampToWord(static_cast<int64_t>(Leader->TargetY) + o[1]));
    if (MapCtrl) MapCtrl->ReserveFreeCellNear(px, py, kFormationRings);
    const Tqo_Man* m = Members[static_cast<size_t>(p - 1)];
    places.push_back({m ? m->Id : 0, px, py});
  }
  if (MsgSender) MsgSender->SendGroupPositions(places);
}

void Tqo_Group::WalkToDiamond(int32_t x, int32_t y) {
  if (!Leader) return;
  Leader->WalkTo(x, y);
  if (Count == 0) return;
  const uint8_t mode = GroupManagerMode();
  std::vector<TMemberPlace> places;
  for (int32_t p = 1; p <= Count; ++p) {
    const auto o = FormationOffset(mode, Count, p, Leader->Direction);
    uint16_t px = static_cast<uint16_t>(ClampToWord(static_cast<int64_t>(Leader->TargetX) + o[0]));
    uint16_t py = static_cast<uint16_t>(ClampToWord(static_cast<int64_t>(Leader->TargetY) + o[1]));
    if (MapCtrl) MapCtrl->AdjustToReachableCell(px, py, Leader->TargetX, Leader->TargetY);
    const Tqo_Man* m = Members[static_cast<size_t>(p - 1)];
    places.push_back({m ? m->Id : 0, px, py});
  }
  if (MsgSender) MsgSender->SendGroupPositions(places);
}

void Tqo_Group::SendChangeSceneTargets(int32_t map, int32_t x, int32_t y, int32_t direction) const {
  if (Count == 0 || !MsgSender) return;
  std::vector<TMemberPlace> places;
  for (int32_t i = 0; i < Count; ++i) {
    const Tqo_Man* m = Members[static_cast<size_t>(i)];
    const auto& d = kStopPlaces[static_cast<size_t>(i)];
    places.push_back({m ? m->Id : 0, ClampToWord(static_cast<int64_t>(x) + d[0]), ClampToWord(static_cast<int64_t>(y) + d[1])});
  }
  MsgSender->SendGroupSceneChange(map, direction, places);
}

// --- The manager ------------------------------------------------------------------

Tqo_GroupManager::Tqo_GroupManager() = default;

Tqo_GroupManager::~Tqo_GroupManager() { Clear(); }

int32_t Tqo_GroupManager::FreeSlot() const {
  if (Top == Count) return Top < kCapacity ? Top : -1;
  for (int32_t i = 0; i < Top; ++i)
    if (!groups_[static_cast<size_t>(i)]) return i;
  return -1;
}

Tqo_Group* Tqo_GroupManager::GroupAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  return groups_[static_cast<size_t>(index)].get();
}

int32_t Tqo_GroupManager::AddGroup(int32_t leaderId, const std::string& name) {
  const int32_t slot = FreeSlot();
  if (slot < 0) return -1;
  if (slot == Top) {
    groups_.emplace_back();
    ++Top;
  }
  ++Count;
  auto& g = groups_[static_cast<size_t>(slot)];
  g = std::make_unique<Tqo_Group>(leaderId, name);
  if (qo_Mans && qo_Mans->MyRole && qo_Mans->MyRole->Id == leaderId) OwnGroup = g.get();
  return slot;
}

int32_t Tqo_GroupManager::AddToGroup(int32_t leaderId, Tqo_Man* man) {
  const int32_t slot = IndexOfLeader(leaderId);
  Tqo_Group* g = GroupAt(slot);
  if (!g || g->Count >= Tqo_Group::kMaxMembers) return -1;
  g->AddMember(man);
  if (IsOwn(man)) OwnGroup = g;
  return slot;
}

void Tqo_GroupManager::RemoveGroup(int32_t leaderId) { RemoveAt(IndexOfLeader(leaderId)); }

void Tqo_GroupManager::RemoveAt(int32_t slot) {
  if (slot < 0 || slot >= Top || !groups_[static_cast<size_t>(slot)]) return;
  auto& g = groups_[static_cast<size_t>(slot)];
  --Count;
  if (OwnGroup == g.get()) OwnGroup = nullptr;
  g.reset();
}

void Tqo_GroupManager::ReleaseMan(const Tqo_Man& man) {
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Group* g = groups_[static_cast<size_t>(i)].get();
    if (!g) continue;
    if (g->Leader == &man) RemoveAt(i);
    else g->DropMember(man);
  }
  if (IsOwn(&man)) OwnGroup = nullptr;
}

int32_t Tqo_GroupManager::IndexOfLeader(int32_t leaderId) const {
  for (int32_t i = 0; i < Top; ++i)
    if (const Tqo_Group* g = groups_[static_cast<size_t>(i)].get(); g && g->Id == leaderId) return i;
  return -1;
}

void Tqo_GroupManager::Rebuild() {
  if (!qo_Mans || !PartyManager) return;
  std::vector<bool> seen(Tqo_PartyManager::kCapacity, false);
  for (int32_t i = 0; i < qo_Mans->Top; ++i) {
    Tqo_Man* man = qo_Mans->ManAt(i);
    if (!man || !man->Player || man->Player->PartyId == 0) continue;
    const int32_t slot = PartyManager->IndexOfId(man->Player->PartyId);
    const Tqo_Party* party = PartyManager->PartyAt(slot);
    if (!party || !party->Leader) continue;
    const int32_t leaderId = party->Leader->Id;
    const bool isLeader = man->Id == leaderId;
    if (!seen[static_cast<size_t>(slot)]) {
      seen[static_cast<size_t>(slot)] = true;
      // A leader keeps the group it has: a second group of one leader would
      // leave the first with a leader that no longer points at it.
      int32_t g = IndexOfLeader(leaderId);
      if (g < 0) g = AddGroup(leaderId, party->Name);
      if (!isLeader)
        if (Tqo_Group* group = GroupAt(g)) group->AddMember(man);
    } else if (!isLeader) {
      AddToGroup(leaderId, man);
    }
  }
  const Tqo_Man* own = OwnMan();
  OwnGroup = own ? own->Group : nullptr;
}

void Tqo_GroupManager::JoinPartyGroup(Tqo_Man& man) {
  if (!PartyManager || !man.Player || man.Player->PartyId == 0) return;
  const Tqo_Party* party = PartyManager->PartyOfId(man.Player->PartyId);
  if (!party || !party->Leader) return;
  const int32_t leaderId = party->Leader->Id;
  if (IndexOfLeader(leaderId) < 0) AddGroup(leaderId, party->Name);
  if (man.Id != leaderId) AddToGroup(leaderId, &man);
}

void Tqo_GroupManager::Clear() {
  groups_.clear();
  Count = 0;
  Top = 0;
  OwnGroup = nullptr;
}
