#include "windows/TDru_KidsMenu.h"

#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/ServiceWindows.h"
#include "windows/family/FillListWindow.h"
#include "world/KidsMenuHooks.h"
#include "world/TDru_ChildMan.h"
#include "world/TDru_ChildManager.h"

TDru_KidsMenu* Dru_KidsMenu = nullptr;

void OpenKidsMenu() {
  if (!Dru_KidsMenu) CreateGlobalWindow(Dru_KidsMenu, "Dru_KidsMenu", false);
  if (MenuHandler) MenuHandler->ShowLater(Dru_KidsMenu);
}

namespace {

constexpr int32_t kKidsMenuJailMap = 1802;

// The entries whose work needs an idle child.
bool NeedsIdleChild(int32_t entry) {
  return entry == 2 || entry == 3 || entry == 5 || entry == 8 || entry == 11 || entry == 12;
}

}  // namespace

void TDru_KidsMenu::Choose(int32_t entry) {
  if (entry < 1 || entry > 12) return;
  const bool jailed = SceneCtrl && SceneCtrl->MapNumber == kKidsMenuJailMap;
  if (jailed && entry != 1 && entry != 2 && entry != 6 && entry != 7) {
    Notice("目前状态，无法使用此指令");
    return Close();
  }
  const TDru_ChildMan* child = Dru_ChildManager ? Dru_ChildManager->OwnChild : nullptr;
  const int32_t activity = child ? child->Activity : 0;
  if (NeedsIdleChild(entry) && activity >= 1 && activity <= 7) {
    Notice(activity == 7 ? "请先停止小孩做技能状态" : "目前状态，无法使用此指令");
    return Close();
  }
  if (entry == 6) return;  // the rename keeps the menu
  Close();
  switch (entry) {
    case 4: FillListWindow(255, 112, std::string()); break;
    case 8: FillListWindow(255, 111, std::string()); break;
    case 9: FillListWindow(255, 113, std::string()); break;
    default: break;
  }
}

void TDru_KidsMenu::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (Dru_KidsMenu == this) FreeGlobal(&Dru_KidsMenu);
}

void InstallKidsMenuHooks() {
  KidsMenuHooks.Shown.Set([] { return Dru_KidsMenu && Dru_KidsMenu->Visible; });
  KidsMenuHooks.Open.Set([] { OpenKidsMenu(); });
  StageLifetime().Record("kids menu hooks", nullptr, [](void*) {
    KidsMenuHooks.Shown.Clear();
    KidsMenuHooks.Open.Clear();
  });
}
