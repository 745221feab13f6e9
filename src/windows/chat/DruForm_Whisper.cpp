// The list dialog's whisper-target line handlers.
#include "core/TextUtils.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/TextFilters.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

constexpr size_t kNameColumn = 16;

void WhisperTo(const std::string& name) {
  if (!PlayerManager || !ControlForm) return;
  const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfName(name));
  if (player) ControlForm->SetWhisperTarget(player->Id);
}

}  // namespace

void TDru_Form::PickWhisperTarget(int32_t line) {
  if (const std::string* text = LineEntry(Lines, line)) WhisperTo(*text);
}

void TDru_Form::PickWhisperTargetTrimmed(int32_t line) {
  const std::string* text = LineEntry(Lines, line);
  if (!text) return;
  std::string name;
  for (char c : text->substr(0, kNameColumn))
    if (c != ' ' && c != '\0') name += c;
  WhisperTo(TrimText(FilterForbiddenChars(name)));
}
