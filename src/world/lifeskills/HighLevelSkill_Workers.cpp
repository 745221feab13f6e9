// The advanced-skill object's pick of a new worker for the own resource
// zone (world/lifeskills/Tmek_HighLevelSkill.h).
#include <algorithm>

#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"

void Tmek_HighLevelSkill::PickPermittedWorker() {
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man || man->IsOwn()) return;
  if (!CommandPanelState || !Dru_ItemNpcManager) return;
  const int32_t zoneId = CommandPanelState->RememberedObjectId;
  const TDru_ItemNpc* zone = Dru_ItemNpcManager->ObjectAt(Dru_ItemNpcManager->FindObject(zoneId, TDru_ItemNpc::kResourceNode));
  if (!zone) return;
  const auto& slots = zone->permittedWorkers;
  if (std::find(slots.begin(), slots.end(), man->Id) != slots.end()) return Notice("此人已被授权在此资源区工作");
  if (std::count(slots.begin(), slots.end(), 0) == 0) return Notice("授权人数已满");
  if (MsgSender) MsgSender->SendPermitWorker(zoneId, man->Id);
}
