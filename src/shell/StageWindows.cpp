#include "shell/StageWindows.h"

#include "media/CharacterSet.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr int32_t kCredentialMaxBytes = 10;
constexpr uint8_t kLargeFont = 2;
constexpr uint16_t kCredentialTextColour = 0xFFE0;
}  // namespace

int32_t CharacterSetPicture(const char* simplifiedName, const char* otherName) {
  return UiPicture(IsSimplifiedChinese(false) ? simplifiedName : otherName);
}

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

void SetUpCredentialEditor(Tqo_Editor* editor, int32_t left, int32_t top, int32_t width, int32_t height) {
  editor->SetBounds(left, top, width, height);
  editor->SetCaretPicture("crt007");
  editor->SetMaxLength(kCredentialMaxBytes);
  editor->SetFontSize(kLargeFont);
  editor->SetTextColor(kCredentialTextColour);
  editor->SetBackColor(0);
}
