#include "windows/TDru_DrillWugon.h"

#include "core/Lifetime.h"
#include "scene/DrillWindowHooks.h"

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
