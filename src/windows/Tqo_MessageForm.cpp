#include "windows/Tqo_MessageForm.h"

#include "ui/Tqo_MenuHandler.h"

Tqo_MessageForm* MessageForm = nullptr;

void Tqo_MessageForm::ShowMessageThen(const std::string& text, std::function<void()> onClose) {
  Text = text;
  OnClose = std::move(onClose);
  ++ShownCount;
  if (MenuHandler) {
    if (!MenuHandler->HasWindow(this)) MenuHandler->AddWindow(this);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  Visible = true;
}

void Tqo_MessageForm::Close() {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->SetWindowVisible(this, false);
  }
  Visible = false;
  std::function<void()> action = std::move(OnClose);
  OnClose = nullptr;
  if (action) action();
}
