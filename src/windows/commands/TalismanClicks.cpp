#include "windows/commands/TalismanClicks.h"

#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {
constexpr int32_t kRemoveTalisman = 12;
constexpr int32_t kRemoveIceTalisman = 23;
}  // namespace

void TalismanRemovalClick(bool ice) {
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man) return;
  if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(man->Id) : nullptr)
    if (CommandPanelState) CommandPanelState->PendingText = player->Name();
  if (MsgSender) MsgSender->SendFamily94(ice ? kRemoveIceTalisman : kRemoveTalisman, man->Id, std::string(), 0);
}
