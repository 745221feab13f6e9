#include "windows/Trov_WeapPowerAdd.h"

#include "ui/Tqo_MenuHandler.h"

Trov_WeapPowerAdd* rov_WeapPowerAdd = nullptr;

void Trov_WeapPowerAdd::Show() {
  if (MenuHandler) MenuHandler->SetWindowVisible(this, true);
  else SetVisible(true);
}
