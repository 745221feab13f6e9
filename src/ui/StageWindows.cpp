#include "ui/StageWindows.h"

#include "media/CharacterSet.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

int32_t CharacterSetPicture(const char* simplifiedName, const char* otherName) {
  return UiPicture(IsSimplifiedChinese(false) ? simplifiedName : otherName);
}

const TTextStyle CredentialEditorStyle{.Caret = "crt007", .MaxBytes = 10, .FontSize = 2, .TextColour = 0xFFE0};

void FreeWindowObject(Tqo_GrBasic* window) {
  if (!window) return;
  if (MenuHandler) MenuHandler->RemoveWindow(window);
  delete window;
}

void RegisterWindow(Tqo_GrBasic* window, bool shown) {
  if (!MenuHandler) return;
  MenuHandler->AddWindow(window);
  if (shown) MenuHandler->SetWindowVisible(window, true);
}

void ShowModalWindow(Tqo_GrBasic* window, Tqo_GrBasic* focus) {
  if (!window) return;
  if (!MenuHandler) return window->SetVisible(true);
  if (!window->Visible) {
    if (MenuHandler->HasWindow(window)) MenuHandler->SetWindowVisible(window, true);
    else window->SetVisible(true);
  }
  MenuHandler->SetFocus(focus ? focus : window);
  MenuHandler->SetModal(true, window);
}

void WithdrawWindow(Tqo_GrBasic* window) {
  if (!window) return;
  if (!MenuHandler) {
    window->SetVisible(false);
    return;
  }
  if (MenuHandler->ModalWindow == window) MenuHandler->SetModal(false, nullptr);
  MenuHandler->RemoveWindow(window);
}
