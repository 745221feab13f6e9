#include "windows/family/TDru_TextInputForm.h"

#include <utility>

#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/TeleportPlaces.h"

TDru_TextInputForm* Dru_TextInputForm = nullptr;

namespace {

constexpr uint16_t kDruTextInputFormYellow = 0xFFE0;
constexpr uint8_t kDruTextInputFormLeftAligned = 0;

using TextInputFormW = TDru_TextInputForm;

const TTextStyle kDruTextInputFormEditorStyle{.Caret = "crt007", .MaxBytes = TextInputFormW::kEditorBytes, .TextColour = kDruTextInputFormYellow};

const TChildDecl kDruTextInputFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {182, 126, 17, 20},
     .Slot = ChildSlot<&TextInputFormW::DropButton>, .Event = Call<&TextInputFormW::DropSuggestions>},
    {.Kind = TChildKind::Editor, .Bounds = {43, 120, 150, 32}, .Slot = ChildSlot<&TextInputFormW::Editor>,
     .Event = Call<&TextInputFormW::PressOk>, .Style = &kDruTextInputFormEditorStyle},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {55, 180, 48, 20},
     .Slot = ChildSlot<&TextInputFormW::OkButton>, .Event = Call<&TextInputFormW::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {137, 180, 48, 20},
     .Slot = ChildSlot<&TextInputFormW::CancelButton>, .Event = Call<&TextInputFormW::Cancel>},
};

}  // namespace

TDru_TextInputForm::TDru_TextInputForm(uint8_t kind) : Kind(kind) {
  SetBounds(300, 170, 254, 240);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("ash002");
  BuildChildren(this, kDruTextInputFormChildren);
  Editor->SetMaxLength(kind == kItemLookUp ? kLookUpEditorBytes : kEditorBytes);
  OkButton->SetTextColor(kDruTextInputFormYellow);
  CancelButton->SetTextColor(kDruTextInputFormYellow);
  FillSuggestions();
}

void TDru_TextInputForm::AskText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  Editor->Clear();
  Editor->SetInputFilter(Tqo_Editor::kAnyText);
  Editor->SetAlignment(kDruTextInputFormLeftAligned);
  Callback = std::move(callback);
  Owner = owner;
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
  if (MenuHandler) {
    MenuHandler->SetFocus(Editor);  // shows the dialog in front
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDru_TextInputForm::Confirm() {
  if (!Callback) return;
  // The dialog goes before the answer: the callback may open it again.
  TTextAnswer answer = std::move(Callback);
  const std::string text = Editor->Text;
  Close();
  answer(true, text);
}

void TDru_TextInputForm::Cancel() {
  TTextAnswer answer = std::move(Callback);
  Callback = nullptr;
  if (answer) answer(false, std::string());
  // The answer may have closed the dialog already.
  if (Dru_TextInputForm == this) Close();
}

void TDru_TextInputForm::PressOk() {
  if (OkButton) OkButton->MouseDown(platform::mbLeft, 0, 0, 0);
}

void TDru_TextInputForm::Close() {
  if (Dru_TextInputForm != this) return;
  ClearCallbacks();
  Owner = {};
  EndModal();
  FreeGlobal(&Dru_TextInputForm);
}

void TDru_TextInputForm::FillSuggestions() {
  Suggestions.clear();
  if (Kind == kPlaces) Suggestions = TeleportPlaceNames();
}

void TDru_TextInputForm::DropSuggestions() {
  if (Kind != kPlaces) return;
  FillSuggestions();
  SelectSuggestion(0);
}

void TDru_TextInputForm::SelectSuggestion(int32_t n) {
  if (n < 0 || static_cast<size_t>(n) >= Suggestions.size()) return;
  Editor->SetText(Suggestions[static_cast<size_t>(n)]);
}
