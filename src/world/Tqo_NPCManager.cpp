#include "world/Tqo_NPCManager.h"

#include "shell/Tqo_RankUnion.h"

Tqo_NPCManager* NPCManager = nullptr;

namespace {
constexpr uint16_t kGuildStatueNumber = 37;
constexpr uint16_t kFirstRankSprite = 41387;   // look byte 1
constexpr uint16_t kSecondRankSprite = 41390;  // look byte 2
}  // namespace

Tqo_NPCManager::Tqo_NPCManager() = default;
Tqo_NPCManager::~Tqo_NPCManager() = default;

int32_t Tqo_NPCManager::AddNpc(uint16_t number, uint16_t kind, const std::string& /*name*/) {
  items_.push_back(std::make_unique<Tqo_NPC>());
  Tqo_NPC& npc = *items_.back();
  npc.Number = number;
  npc.KindId = kind;
  ++Count;
  return Top++;
}

Tqo_NPC* Tqo_NPCManager::NpcAt(int32_t index) const {
  return index >= 0 && index < Top ? items_[index].get() : nullptr;
}

Tqo_NPC* Tqo_NPCManager::StatueOfNumber(uint16_t number) const {
  for (const auto& npc : items_)
    if (npc && npc->KindId == kStatueKind && npc->Number == number) return npc.get();
  return nullptr;
}

void RefreshGuildStatue() {
  if (!RankUnion || !NPCManager) return;
  Tqo_NPC* statue = NPCManager->StatueOfNumber(kGuildStatueNumber);
  if (!statue) return;
  if (RankUnion->LookByte == 1 || RankUnion->LookByte == 2) {
    uint16_t sprite = RankUnion->LookByte == 2 ? kSecondRankSprite : kFirstRankSprite;
    RankUnion->RankLook = sprite;
    statue->Sprite = sprite;
    return;
  }
  if (RankUnion->RankLook != 0) statue->Sprite = Tqo_NPCManager::kPlainStatueSprite;
  RankUnion->RankLook = 0;
}
