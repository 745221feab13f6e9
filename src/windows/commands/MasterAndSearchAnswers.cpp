#include "windows/commands/MasterAndSearchAnswers.h"

#include <array>
#include <cstdlib>
#include <span>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/character/Tmek_CastrateInfo.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/MasterGreetingHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kGreetingEmote = 27;
constexpr uint16_t kMasterAndSearchAnswersSearchItem = 48021;
constexpr int32_t kFindPersonSub = 14;

}  // namespace

void ApprenticeAnswer(bool ok) {
  const int32_t asker = Session ? Session->ApprenticeRequester : 0;
  const std::string data = Int32ToBytes(static_cast<uint32_t>(asker)) + std::string(1, static_cast<char>(ok ? 1 : 2));
  if (MsgSender) MsgSender->SendMentorAnswer(data);
}

void GreetMaster() {
  if (!Role || !CommandForm) return;
  const int32_t master = Role->MasterId;
  std::array<int32_t, Tqo_ManManager::kNearbyListMax> ids{};
  const uint8_t count = qo_Mans ? qo_Mans->ListNearbyIds(ids) : 0;
  if (Tqo_Man* own = OwnMan()) own->ShowEmote(kGreetingEmote, master);
  if (MsgSender) MsgSender->SendValueList11(master, kGreetingEmote, std::span<const int32_t>(ids.data(), count));
  CommandForm->MasterGreeted = true;
}

void GreetMasterWhenNear(int32_t id, int32_t x, int32_t y) {
  if (!CommandForm || CommandForm->MasterGreeted || !Role || Role->MasterId == 0 || id != Role->MasterId) return;
  const Tqo_Man* own = OwnMan();
  if (!own) return;
  // Near: inside the own character's near box, wider on the tile maps whose
  // figures stand farther apart.
  const bool tiles = !SceneCtrl || SceneCtrl->SceneMode == 0;
  const int64_t halfWidth = tiles ? 130 : 100, halfHeight = tiles ? 115 : 75;
  if (std::abs(int64_t{x} - own->X()) > halfWidth || std::abs(int64_t{y} - own->Y()) > halfHeight) return;
  GreetMaster();
}

void OpenCastrationWarning() {
  if (!Role) return;
  if (Role->Sex != 1) return Notice("女生无法使用此功能");
  if (Role->Castrated == 1) return Notice("你已自宫过了");
  if (!CastrateInfo) CreateGlobalWindow(CastrateInfo, "CastrateInfo", false);
  CastrateInfo->Show();
}

void FindPersonAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(text)) : nullptr;
  if (!player) return Notice("此人目前不在线上");
  const uint8_t quality = CommandPanelState ? CommandPanelState->UsedItemQuality : 0;
  if (MsgSender)
    MsgSender->SendFamilyA3(kFindPersonSub, Int32ToBytes(static_cast<uint32_t>(player->Id)) +
                                                std::string(1, static_cast<char>(quality)));
  if (Role) Role->RemoveItem(kMasterAndSearchAnswersSearchItem, static_cast<int16_t>(CommandPanelState ? CommandPanelState->UsedItemValue : 0), 0, quality);
}

void InstallMasterGreetingHooks() {
  MasterGreetingHooks.GreetWhenNear.Set([](int32_t id, int32_t x, int32_t y) { GreetMasterWhenNear(id, x, y); });
  StageLifetime().Record("master greeting hooks", nullptr, [](void*) { MasterGreetingHooks.GreetWhenNear.Clear(); });
}
