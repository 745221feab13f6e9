#include "world/Tqo_GroupManager.h"

#include <algorithm>

#include "core/MapGeometry.h"
#include "shell/Tqo_MsgSender.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

Tqo_GroupManager* GroupManager = nullptr;

namespace {

// Where the members stand around the leader's stop or arrival, by place.
constexpr std::array<std::array<int32_t, 2>, Tqo_Group::kMaxMembers> kStopPlaces{
    {{8, 0}, {-8, 0}, {4, 6}, {-4, -6}, {-4, 6}, {4, -6}}};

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

// --- The manager ------------------------------------------------------------------

Tqo_GroupManager::Tqo_GroupManager() : groups_(kCapacity) {}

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
  if (slot == Top) ++Top;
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

void Tqo_GroupManager::Clear() {
  for (auto& g : groups_) g.reset();
  Count = 0;
  Top = 0;
  OwnGroup = nullptr;
}
