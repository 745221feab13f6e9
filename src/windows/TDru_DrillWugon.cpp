#include "windows/TDru_DrillWugon.h"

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
