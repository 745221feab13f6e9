#include "scene/SceneRequests.h"

#include "battle/model/TVH_Fight.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

constexpr int32_t kFirstHqScene = 9601;
constexpr int32_t kLastHqScene = 9613;
constexpr int32_t kDefaultHqScene = 9602;
constexpr int32_t kDefaultHqSeconds = 300;
constexpr int32_t kSiegeEnter = 0x46;

const char kPorterCancelledText[] = "脚夫功能已取消";
const char kSiegeRefusedText[] = "不是总坛组织人员或开战时间无法进入";

}  // namespace

void RequestFamily9C(int32_t sub, const std::string& payload) {
  if (MsgSender && MsgSender->SendFamily9C(sub, payload) && SceneCtrl) SceneCtrl->PopEffect();
}

void RequestGmHqScene() {
  if (!MsgSender || !MenuHandler) return;
  int32_t& scene = MenuHandler->HqSceneNumber;
  int32_t& seconds = MenuHandler->HqSceneSeconds;
  if (scene < kFirstHqScene || scene > kLastHqScene) scene = kDefaultHqScene;
  if (seconds <= 0) seconds = kDefaultHqSeconds;
  if (MsgSender->SendGmHqScene(scene, seconds) && SceneCtrl) SceneCtrl->HeadquartersCheckOff = true;
}

void ReportMiniGameResult(int32_t game, int32_t result) {
  if (!MsgSender || VH_Fight || (SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode)) return;
  MsgSender->SendMiniGameResult(game, result);
}

void RequestSiegeJoin(int32_t sub, const std::string& side) {
  if (!MsgSender) return;
  if (sub == kSiegeEnter && CommandPanelState && CommandPanelState->HqEntryBlock) {
    if (NoteLog) NoteLog->AddSystemMessage(kSiegeRefusedText, 0);
    return;
  }
  MsgSender->SendSiegeJoin(sub, side);
}

void RequestCancelPorter() {
  if (MsgSender && MsgSender->SendCancelPorter() && NoteLog) NoteLog->AddSystemMessage(kPorterCancelledText, 0);
}
