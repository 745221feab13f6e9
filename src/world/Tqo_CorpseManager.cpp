#include "world/Tqo_CorpseManager.h"

#include "world/Tqo_PlayerManager.h"

Tqo_CorpseManager* CorpseManager = nullptr;

void Tqo_CorpseManager::AddBody(int32_t owner, uint16_t itemId, int16_t extra, uint16_t x, uint16_t y) {
  TCorpse body{owner, itemId, extra, x, y, "无名骸骨"};
  if (owner != 0) {
    const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(owner) : nullptr;
    body.Name = (player ? player->Name() : std::string("某人")) + "的骸骨";
  }
  Bodies.push_back(std::move(body));
}
