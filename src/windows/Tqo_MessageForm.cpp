#include "windows/Tqo_MessageForm.h"

#include "ui/Tqo_MenuHandler.h"

Tqo_MessageForm* MessageForm = nullptr;

void Tqo_MessageForm::ShowMessageThen(const std::string& text, std::function<void()> onClose) {
  Text = text;
  OnClose = std::move(onClose);
  ++ShownCount;
  Visible = true;
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void Tqo_MessageForm::Close() {
  Visible = false;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  std::function<void()> action = std::move(OnClose);
  OnClose = nullptr;
  if (action) action();
}
