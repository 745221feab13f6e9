#include "windows/Tqo_OrgRankForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_OrgRankForm* OrgRankForm = nullptr;

void Tqo_OrgRankForm::Ask(TTextAnswer answer) {
  OnAnswer = std::move(answer);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  Visible = true;
}

void Tqo_OrgRankForm::Answer(bool ok, const std::string& text) {
  if (MenuHandler) {
    MenuHandler->HideLater(this);
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  }
  TTextAnswer callback = OnAnswer;
  if (callback) callback(ok, text);
}

std::string RankWindowText(const std::string& name, const std::string& rest) {
  return std::to_string(name.size()) + "@#@" + name + rest;
}

void InstallOrgRankWindowHooks() {
  FreeGlobal(&OrgRankWindowHooks);
  OrgRankWindowHooks.Ask.Set([](int32_t mode, TTextAnswer answer) {
    if (!OrgRankForm) CreateGlobalWindow(OrgRankForm, "OrgRankForm", false);
    OrgRankForm->SetMode(mode);
    OrgRankForm->Ask(std::move(answer));
  });
  StageLifetime().Record("OrgRankWindowHooks", &OrgRankWindowHooks,
                         [](void* hooks) { static_cast<TOrgRankWindowHooks*>(hooks)->Clear(); });
}
