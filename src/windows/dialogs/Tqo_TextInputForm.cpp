#include "windows/dialogs/Tqo_TextInputForm.h"

#include "core/TextUtils.h"
#include "platform/Input.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_TextInputForm* TextInputForm = nullptr;
Tqo_TextInputForm* GmTextInputForm1 = nullptr;
Tqo_TextInputForm* GmTextInputForm2 = nullptr;
Tqo_TextInputForm* GmTextInputForm3 = nullptr;

namespace {

constexpr uint16_t kTextInputFormYellow = 0xFFE0;
constexpr uint8_t kTextInputFormLeftAligned = 0;
constexpr uint8_t kRightAligned = 2;

const TTextStyle kTextInputFormEditorStyle{.Caret = "crt007", .MaxBytes = Tqo_TextInputForm::kEditorBytes, .TextColour = kTextInputFormYellow};
const TTextStyle kMaskedStyle{
    .Caret = "crt007", .MaxBytes = Tqo_TextInputForm::kMaskedEditorBytes, .FontSize = 2, .TextColour = kTextInputFormYellow};

const TChildDecl kTextInputFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {30, 149, 48, 20},
     .Slot = ChildSlot<&Tqo_TextInputForm::OkButton>, .Event = Call<&Tqo_TextInputForm::Confirm>},
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {20, 107, 140, 32},
     .Slot = ChildSlot<&Tqo_TextInputForm::Editor>, .Event = Call<&Tqo_TextInputForm::PressOk>,
     .Style = &kTextInputFormEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Picture = {"yes003"}, .Bounds = {20, 107, 140, 26},
     .Slot = ChildSlot<&Tqo_TextInputForm::MaskedEditor>, .Event = Call<&Tqo_TextInputForm::PressOk>,
     .Style = &kMaskedStyle},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {112, 149, 48, 20},
     .Slot = ChildSlot<&Tqo_TextInputForm::CancelButton>, .Event = Call<&Tqo_TextInputForm::Cancel>},
};

// The typed number; -1 for an empty editor, a text that is no number or
// one past 32 bits.
int32_t NumberOf(const std::string& text) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : -1;
}

}  // namespace

Tqo_TextInputForm::Tqo_TextInputForm() {
  SetBounds(300, 200, 194, 195);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add001");
  BuildChildren(this, kTextInputFormChildren);
  OkButton->SetTextColor(kTextInputFormYellow);
  CancelButton->SetTextColor(kTextInputFormYellow);
}

bool Tqo_TextInputForm::NumberMode() const { return Editor && Editor->InputFilter == Tqo_Editor::kDigitsOnly; }

void Tqo_TextInputForm::Prepare(bool digits, int32_t minimum, int32_t maximum, bool leftAligned, bool masked) {
  for (Tqo_Editor* editor : {static_cast<Tqo_Editor*>(Editor), static_cast<Tqo_Editor*>(MaskedEditor)}) {
    editor->SetInputFilter(digits ? Tqo_Editor::kDigitsOnly : Tqo_Editor::kAnyText);
    editor->SetAlignment(digits && !leftAligned ? kRightAligned : kTextInputFormLeftAligned);
    editor->MinValue = digits ? minimum : 0;
    editor->MaxValue = digits ? maximum : 0;
  }
  ShowPrompt(masked);
}

void Tqo_TextInputForm::ShowPrompt(bool masked) {
  Editor->Clear();
  MaskedEditor->Clear();
  Editor->SetVisible(!masked);
  MaskedEditor->SetVisible(masked);
  if (MenuHandler) {
    MenuHandler->SetFocus(ActiveEditor());  // shows the dialog in front
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // Showing the dialog shows its children: only the editor asked for stays.
  Editor->SetVisible(!masked);
  MaskedEditor->SetVisible(masked);
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
}

void Tqo_TextInputForm::AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer callback,
                                  TDialogOwner owner) {
  BeginAsking(prompt);
  Prepare(true, 0, maximum);
  ClearCallbacks();
  NumberCallback = std::move(callback);
  Owner = owner;
}

void Tqo_TextInputForm::AskText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  Prepare(false, 0, 0);
  ClearCallbacks();
  TextCallback = std::move(callback);
  Owner = owner;
}

void Tqo_TextInputForm::AskMaskedText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  Prepare(false, 0, 0, false, true);
  ClearCallbacks();
  TextCallback = std::move(callback);
  Owner = owner;
}

Tqo_Editor* Tqo_TextInputForm::ActiveEditor() const {
  if (MaskedEditor->Visible && !Editor->Visible) return MaskedEditor;
  return Editor;
}

void Tqo_TextInputForm::AskNumberInRange(int32_t tag, const std::string& prompt, int32_t minimum, int32_t maximum,
                                         TTaggedNumberAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  Tag = tag;
  Prepare(true, minimum, maximum, true);
  ClearCallbacks();
  TaggedNumberCallback = std::move(callback);
  Owner = owner;
}

void Tqo_TextInputForm::AskTextWithTag(int32_t tag, const std::string& prompt, TTaggedTextAnswer callback,
                                       TDialogOwner owner) {
  BeginAsking(prompt);
  Tag = tag;
  Prepare(false, 0, 0, true);
  ClearCallbacks();
  TaggedTextCallback = std::move(callback);
  Owner = owner;
}

void Tqo_TextInputForm::ClearCallbacks() {
  NumberCallback = nullptr;
  TextCallback = nullptr;
  TaggedNumberCallback = nullptr;
  TaggedTextCallback = nullptr;
}

void Tqo_TextInputForm::Confirm() {
  EndModal();
  Tqo_Editor* editor = ActiveEditor();
  const bool digits = editor->InputFilter == Tqo_Editor::kDigitsOnly;
  const int32_t tag = Tag;
  // The question ends here: a callback may ask again.
  TNumberAnswer onNumber = std::move(NumberCallback);
  TTextAnswer onText = std::move(TextCallback);
  TTaggedNumberAnswer onTaggedNumber = std::move(TaggedNumberCallback);
  TTaggedTextAnswer onTaggedText = std::move(TaggedTextCallback);
  ClearCallbacks();
  Owner = {};
  if (digits) {
    const int32_t number = NumberOf(editor->Text);
    if (onNumber) onNumber(true, number);
    if (onTaggedNumber) onTaggedNumber(true, number, tag);
  } else {
    // The text goes on as typed: the GB-to-BIG5 scan with its switch off,
    // as every caller but the font renderer uses it, changes nothing.
    const std::string text = editor->Text;
    // A password is not kept in the dialog once it is handed on.
    MaskedEditor->Clear();
    if (onText) onText(true, text);
    if (onTaggedText) onTaggedText(true, text, tag);
  }
}

void Tqo_TextInputForm::Cancel() {
  EndModal();
  MaskedEditor->Clear();
  const bool digits = NumberMode();
  TNumberAnswer onNumber = std::move(NumberCallback);
  TTextAnswer onText = std::move(TextCallback);
  ClearCallbacks();
  Owner = {};
  if (digits) {
    if (onNumber) onNumber(false, -1);
  } else if (onText) {
    onText(false, std::string());
  }
}

void Tqo_TextInputForm::PressOk() {
  if (OkButton) OkButton->MouseDown(platform::mbLeft, 0, 0, 0);
}
