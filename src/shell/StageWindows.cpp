#include "shell/StageWindows.h"

#include "media/CharacterSet.h"
#include "ui/TWindowLayout.h"
#include "ui/WidgetRoutines.h"

int32_t CharacterSetPicture(const char* simplifiedName, const char* otherName) {
  return UiPicture(IsSimplifiedChinese(false) ? simplifiedName : otherName);
}

const TTextStyle CredentialEditorStyle{.Caret = "crt007", .MaxBytes = 10, .FontSize = 2, .TextColour = 0xFFE0};
