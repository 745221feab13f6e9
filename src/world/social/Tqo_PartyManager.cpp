#include "world/social/Tqo_PartyManager.h"

#include <algorithm>
#include <cstdint>

#include "world/SlotTables.h"
#include "world/social/Tqo_PlayerManager.h"

Tqo_PartyManager* PartyManager = nullptr;

Tqo_PartyManager::Tqo_PartyManager() {
  if (!PlayerManager) return;
  linkedDirectory_ = PlayerManager;
  releaseHook_ = PlayerManager->Links.ReleaseRecord.Add([this](const Tqo_Player& record) { ReleaseRecord(record); });
}

Tqo_PartyManager::~Tqo_PartyManager() {
  if (PlayerManager && PlayerManager == linkedDirectory_) PlayerManager->Links.ReleaseRecord.Remove(releaseHook_);
}

int32_t Tqo_PartyManager::IndexOfId(int32_t partyId) const {
  // Parties hold 16-bit ids: no other id is held.
  if (partyId < INT16_MIN || partyId > INT16_MAX) return -1;
  const auto it = slotOfId_.find(partyId);
  return it == slotOfId_.end() ? -1 : it->second;
}

Tqo_Party* Tqo_PartyManager::PartyAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  return parties_[static_cast<size_t>(index)].get();
}

int32_t Tqo_PartyManager::AddParty(int32_t partyId) {
  RemoveParty(partyId);
  int32_t slot = -1;
  if (Top == Count) {
    if (Top < kCapacity) slot = Top;
  } else {
    for (int32_t i = freeHint_; i < Top && slot < 0; ++i)
      if (!parties_[static_cast<size_t>(i)]) slot = i;
  }
  if (slot < 0) return -1;
  if (slot == Top) parties_.emplace_back();
  auto& p = parties_[static_cast<size_t>(slot)];
  p = std::make_unique<Tqo_Party>();
  p->Id = static_cast<int16_t>(partyId);
  slotOfId_[p->Id] = slot;
  freeHint_ = slot + 1;
  ++Count;
  if (slot == Top) ++Top;
  return slot;
}

void Tqo_PartyManager::RemoveParty(int32_t partyId) {
  const int32_t slot = IndexOfId(partyId);
  if (slot < 0) return;
  auto& p = parties_[static_cast<size_t>(slot)];
  ClearPartyIds(*p);
  slotOfId_.erase(p->Id);
  p.reset();
  --Count;
  freeHint_ = std::min(freeHint_, slot);
  TrimFreeSlots(parties_, Top);
}

void Tqo_PartyManager::ReleaseRecord(const Tqo_Player& record) {
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Party* p = parties_[static_cast<size_t>(i)].get();
    if (!p) continue;
    if (p->Leader == &record) p->Leader = nullptr;
    auto end = p->Members.begin() + p->MemberCount;
    auto it = std::find(p->Members.begin(), end, &record);
    if (it == end) continue;
    std::copy(it + 1, end, it);
    p->Members[--p->MemberCount] = nullptr;
  }
}

void Tqo_PartyManager::SetPartyLeader(Tqo_Party& party, Tqo_Player* leader, const std::string& name) {
  party.Leader = leader;
  party.Name = name.substr(0, Tqo_Party::kNameMax);
}

void Tqo_PartyManager::AddPartyMember(Tqo_Party& party, Tqo_Player* member) {
  if (!member || party.MemberCount >= Tqo_Party::kMaxMembers) return;
  party.Members[party.MemberCount++] = member;
}

void Tqo_PartyManager::RemovePartyMember(Tqo_Party& party, int32_t playerId) {
  for (uint8_t i = 0; i < party.MemberCount; ++i) {
    Tqo_Player* m = party.Members[i];
    if (!m || m->Id != playerId) continue;
    m->PartyId = 0;
    std::copy(party.Members.begin() + i + 1, party.Members.begin() + party.MemberCount, party.Members.begin() + i);
    party.Members[--party.MemberCount] = nullptr;
    return;
  }
}

void Tqo_PartyManager::ClearPartyIds(Tqo_Party& party) {
  if (party.Leader) party.Leader->PartyId = 0;
  for (uint8_t i = 0; i < party.MemberCount; ++i)
    if (party.Members[i]) party.Members[i]->PartyId = 0;
}
