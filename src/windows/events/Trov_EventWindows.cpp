#include "windows/events/Trov_EventWindows.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "scene/EventWindowHooks.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/Trov_RankPop.h"
#include "world/NameCharRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

Trov_FamousFight* Rov_FamousFight = nullptr;
TRov_WCGForm* Rov_WCGForm = nullptr;
TRov_WCGSelParty* Rov_WCGSelParty = nullptr;
TRov_WCGHistoryForm* Rov_WCGHistoryForm = nullptr;
TQV_KingForm* QV_KingForm = nullptr;
TQV_KingBox* QV_KingBox = nullptr;

void InstallEventWindowHooks() {
  EventWindowHooks.CloseQuiz.Set([] {
    if (!Rov_StitchQA) return;
    if (MenuHandler) MenuHandler->RemoveWindow(Rov_StitchQA);
    FreeGlobal(&Rov_StitchQA);
  });
  EventWindowHooks.ClickCrossServerNpc.Set([](int32_t kind) { ClickCrossServerNpc(kind); });
  StageLifetime().Record("event window hooks", nullptr, [](void*) {
    EventWindowHooks.CloseQuiz.Clear();
    EventWindowHooks.ClickCrossServerNpc.Clear();
  });
  InstallRankPopHook();
}
