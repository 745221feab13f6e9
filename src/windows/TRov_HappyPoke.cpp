#include "windows/TRov_HappyPoke.h"

#include "ui/Tqo_MenuHandler.h"

TRov_HappyPoke* Rov_HappyPoke = nullptr;

void TRov_HappyPoke::Close() {
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (Rov_HappyPoke == this) Rov_HappyPoke = nullptr;
  delete this;
}
