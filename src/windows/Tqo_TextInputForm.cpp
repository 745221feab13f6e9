#include "windows/Tqo_TextInputForm.h"

#include "ui/Tqo_MenuHandler.h"

Tqo_TextInputForm* TextInputForm = nullptr;

void Tqo_TextInputForm::AskText(const std::string& question, TTextAnswer answer) {
  Question = question;
  OnAnswer = std::move(answer);
  if (MenuHandler) {
    MenuHandler->AddWindow(this);  // once: a listed window keeps its place
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  Visible = true;
}

void Tqo_TextInputForm::Answer(bool ok, const std::string& text) {
  if (MenuHandler) {
    MenuHandler->HideLater(this);
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  }
  TTextAnswer callback = OnAnswer;
  if (callback) callback(ok, text);
}
