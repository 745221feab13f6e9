#include "windows/dialogs/TQuestionForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"

namespace {
constexpr int32_t kPromptLeft = 18;
constexpr int32_t kPixelsPerMissingByte = 4;
}  // namespace

namespace {
std::vector<TLiveDialog>& LiveDialogs() {
  static std::vector<TLiveDialog> dialogs;
  return dialogs;
}
}  // namespace

const std::vector<TLiveDialog>& LiveStandardDialogs() { return LiveDialogs(); }
void AddLiveStandardDialog(TQuestionForm* question) { LiveDialogs().push_back({question, question, nullptr}); }
void AddLiveStandardDialog(Tqo_MessageForm* box) { LiveDialogs().push_back({box, nullptr, box}); }
void RemoveLiveStandardDialog(const Tqo_Form* dialog) {
  std::vector<TLiveDialog>& dialogs = LiveDialogs();
  std::erase_if(dialogs, [dialog](const TLiveDialog& live) { return live.Form == dialog; });
}

int32_t PromptLeft(std::string_view prompt) {
  const int32_t chars = TQuestionForm::kPromptChars;
  if (prompt.size() >= static_cast<size_t>(chars)) return kPromptLeft;
  return kPromptLeft + (chars - static_cast<int32_t>(prompt.size())) * kPixelsPerMissingByte;
}

void TQuestionForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText || Prompt.empty()) return;
  ChineseText->DrawText(Left + PromptLeft(Prompt), Top + kPromptTop, 1, ctx.Target, Prompt, kPromptLineHeight,
                        kPromptWrap, PromptBackColour, PromptTextColour, 0);
}

void TQuestionForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void TQuestionForm::BeginAsking(const std::string& prompt) {
  if (MenuHandler) {
    MenuHandler->AddWindow(this);  // once: a listed window keeps its place
    MenuHandler->CancelHideLater(this);
  }
  Prompt = prompt;
}

void TQuestionForm::EndModal() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
}

void TQuestionForm::DropQuestion() {
  ClearCallbacks();
  Owner = {};
  EndModal();
  if (MenuHandler && Visible) MenuHandler->HideLater(this);
}
