#include "windows/Tqo_OrgRankForm.h"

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
