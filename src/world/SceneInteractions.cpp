#include "world/SceneInteractions.h"

#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TSceneResetHooks SceneResetHooks;

void TSceneResetHooks::Clear() {
  CloseDrillWindow.Clear();
  CloseFurnace.Clear();
  CloseStallWindows.Clear();
  HideEventWindows.Clear();
  AuctionOpen.Clear();
  CloseAuction.Clear();
  CancelCursorAction.Clear();
}

bool IsResetSceneMap(int32_t map) { return map >= 17011 && map <= 17090; }

namespace scene_interactions {

constexpr int32_t kCursorCancelSub = 6;
constexpr int32_t kSceneLeaveSub = 25;

void EndOwnKongFuEffect() {
  Tqo_Man* own = OwnMan();
  if (!own || !own->KongFuEffectState) return;
  if (Role) Role->KongFuEffectShown = 0;
  own->SetKongFuEffect(false);
}

void StopAdvancedPractice() {
  if (!mek_HighLevelSkill) return;
  Tmek_HighLevelSkill& h = *mek_HighLevelSkill;
  // Practice mode 1 goes on through the scene change.
  if (h.WorkStart != 0 && (h.Step == Tmek_HighLevelSkill::kBookPractice || h.Step == Tmek_HighLevelSkill::kSkillPractice)) {
    h.Step = Tmek_HighLevelSkill::kBookPractice;
    h.WorkStart = 0;
  }
}

void CancelCursorActions() {
  if (!Cursor) return;
  if (Cursor->PendingAction1) {
    if (MsgSender) MsgSender->SendFamily98(kCursorCancelSub, std::string());
    Cursor->SetKind(0);
    Cursor->SetActionMode(false);
    Cursor->PendingTarget = 0;
    Cursor->PendingAction1 = false;
  }
  if (Cursor->PendingAction2) SceneResetHooks.CancelCursorAction();
}

}  // namespace scene_interactions

void ResetSceneInteractions() {
  using namespace scene_interactions;
  EndOwnKongFuEffect();
  SceneResetHooks.CloseDrillWindow();
  StopAdvancedPractice();
  CancelCursorActions();
  if (Role) Role->SceneStateByte = 0;
  SceneResetHooks.CloseFurnace();
  if (Cursor) {
    Cursor->SetKind(0);
    Cursor->SetActionMode(false);
  }
  if (MsgSender) MsgSender->SendFamilyA0(kSceneLeaveSub, std::string());
  SceneResetHooks.CloseStallWindows();
  SceneResetHooks.HideEventWindows();
  if (SceneResetHooks.AuctionOpen()) {
    if (Session) Session->AuctionLeaving = true;
    SceneResetHooks.CloseAuction();
  }
}
