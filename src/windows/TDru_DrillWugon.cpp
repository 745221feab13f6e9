#include "windows/TDru_DrillWugon.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/DrillWindowHooks.h"
#include "ui/Tqo_MenuHandler.h"
TDru_DrillWugon* Dru_DrillWugon = nullptr;

void TDru_DrillWugon::Open(uint8_t page) {
  Page = page;
  SetVisible(true);
}

void TDru_DrillWugon::ResumeTraining(uint16_t practice, uint8_t option) {
  PracticeValue = practice;
  AutoRefill = option == 1 ? 1 : 0;
  Paused = 0;
}

void RequestSelfPractice(int32_t skill, int32_t mode) {
  if (!MsgSender) return;
  const int32_t practice = Dru_DrillWugon ? Dru_DrillWugon->PracticeValue : 0;
  if (MsgSender->SendSelfPractice(skill, mode, practice) && practice != 0 && MenuHandler)
    MenuHandler->RemoveWindow(Dru_DrillWugon);
}


void InstallDrillWindowHooks() {
  DrillWindowHooks.HiddenWhileOpen.Set([] { return Dru_DrillWugon && !Dru_DrillWugon->Visible; });
  DrillWindowHooks.Show.Set([] {
    if (Dru_DrillWugon) Dru_DrillWugon->SetVisible(true);
  });
  StageLifetime().Record("drill window hooks", nullptr, [](void*) {
    DrillWindowHooks.HiddenWhileOpen.Clear();
    DrillWindowHooks.Show.Clear();
  });
}
