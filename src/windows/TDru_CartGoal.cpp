#include "windows/TDru_CartGoal.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/CartWindowHooks.h"

TDru_CartGoal* Dru_CartGoal = nullptr;
TDru_BoatMenuTemp* Dru_BoatMenuTemp = nullptr;

void TDru_CartGoal::Open(int32_t cartId, int32_t line, int32_t station) {
  CartId = cartId;
  Line = line;
  Station = station;
  ShowWith("Open", {cartId, line, station});
}

void TDru_BoatMenuTemp::Focus() {
  ShowWith("Focus");
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TDru_BoatMenuTemp::Close() {
  FreeGlobal(&Dru_BoatMenuTemp);
}

void InstallCartWindowHooks() {
  TCartWindowHooks& h = CartWindowHooks;
  h.CartGoalOpen.Set([] { return Dru_CartGoal != nullptr && Dru_CartGoal->Visible; });
  h.OpenCartGoal.Set([](int32_t cartId, int32_t line, int32_t station) {
    GlobalWindowOnce(Dru_CartGoal, "Dru_CartGoal").Open(cartId, line, station);
  });
  h.BoatMenuOpen.Set([] { return Dru_BoatMenuTemp != nullptr; });
  h.OpenBoatMenu.Set([] { GlobalWindowOnce(Dru_BoatMenuTemp, "Dru_BoatMenuTemp").Focus(); });
  h.CloseBoatMenu.Set([] { TDru_BoatMenuTemp::Close(); });
  StageLifetime().Record("cart window hooks", nullptr, [](void*) {
    TCartWindowHooks& c = CartWindowHooks;
    c.CartGoalOpen.Clear();
    c.OpenCartGoal.Clear();
    c.BoatMenuOpen.Clear();
    c.OpenBoatMenu.Clear();
    c.CloseBoatMenu.Clear();
  });
}
