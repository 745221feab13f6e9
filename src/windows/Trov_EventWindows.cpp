#include "windows/Trov_EventWindows.h"

#include "core/Lifetime.h"
#include "scene/EventWindowHooks.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Trov_RankPop.h"

Trov_FamousFight* Rov_FamousFight = nullptr;
TRov_WCGForm* Rov_WCGForm = nullptr;
TRov_WCGSelParty* Rov_WCGSelParty = nullptr;

void InstallEventWindowHooks() {
  EventWindowHooks.CloseQuiz.Set([] {
    if (!Rov_StitchQA) return;
    if (MenuHandler) MenuHandler->RemoveWindow(Rov_StitchQA);
    FreeGlobal(&Rov_StitchQA);
  });
  StageLifetime().Record("event window hooks", nullptr, [](void*) { EventWindowHooks.CloseQuiz.Clear(); });
  InstallRankPopHook();
}
