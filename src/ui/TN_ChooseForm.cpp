#include "ui/TN_ChooseForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/TN_ListBox.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TN_ChooseForm* N_ChooseForm = nullptr;

namespace {
constexpr uint16_t kTitleColour = 0x0841;
constexpr uint16_t kNameColour = 0xFFE0;
}  // namespace

TN_ChooseForm* TN_ChooseForm::OpenInstance() {
  if (!N_ChooseForm) {
    // Made on first use, it belongs to the current stage.
    CreateGlobal(StageLifetime(), N_ChooseForm, "N_ChooseForm");
    if (MenuHandler) MenuHandler->AddWindow(N_ChooseForm);
  }
  return N_ChooseForm;
}


TN_ChooseForm::TN_ChooseForm() {
  SetBounds(273, 170, 254, 240);
  PictureId = UiPicture("ash002");
  List = new TN_ListBox(this);
  List->SetBounds(27, 40, 200, 5 * TN_ListBox::kRowHeight);
  List->OnRowClick = [this](int64_t row) {
    if (const auto onSelect = OnSelectRow) onSelect(static_cast<int32_t>(row));
  };
  NameEditor = new Tqo_Editor(this);
  NameEditor->SetBounds(27, 150, 200, 20);
  NameEditor->SetTextColor(kNameColour);
  NameEditor->SetMaxLength(16);
  NameLabel = new Tqo_Label(this);
  NameLabel->MoveTo(27, 152);
  NameLabel->SetTextColor(kNameColour);
  OkButton = new Tqo_ModalButton(this);
  OkButton->SetBounds(50, 190, 48, 20);
  OkButton->PictureId = UiPicture("yes001");
  OkButton->OnClick = [this](Tqo_GrBasic*) { Confirm(); };
  CancelButton = new Tqo_ModalButton(this);
  CancelButton->SetBounds(150, 190, 48, 20);
  CancelButton->PictureId = UiPicture("yes002");
  CancelButton->OnClick = [this](Tqo_GrBasic*) { Cancel(); };
  SetMode(0, nullptr);
}

TN_ChooseForm::~TN_ChooseForm() {
  if (N_ChooseForm == this) N_ChooseForm = nullptr;
}

void TN_ChooseForm::Show(const std::string& title, std::function<void(bool ok, int32_t index)> answer) {
  Title = title;
  List->Clear();
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
  OnAnswer = std::move(answer);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(Mode == kSaveMode ? static_cast<Tqo_GrBasic*>(NameEditor) : List);
  MenuHandler->SetModal(true, this);
  // SetFocus showed the window with every part: the mode hides one again.
  SetMode(Mode, OnSelectRow);
}

void TN_ChooseForm::AddItem(const std::string& text) { List->AddItem(text); }

void TN_ChooseForm::SetMode(uint8_t mode, std::function<void(int32_t index)> onSelectRow) {
  Mode = mode;
  OnSelectRow = std::move(onSelectRow);
  NameEditor->SetVisible(Visible && mode == kSaveMode);
  NameLabel->SetVisible(Visible && mode == kLoadMode);
}

void TN_ChooseForm::Close(bool ok) {
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  const int32_t index = ok ? static_cast<int32_t>(List->LastClicked) : -1;
  if (const auto answer = OnAnswer) answer(ok, index);
}

void TN_ChooseForm::Confirm() { Close(true); }
void TN_ChooseForm::Cancel() { Close(false); }

void TN_ChooseForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawWidgetText(ctx.Target, 0, Left + 20, Top + 14, Title, kTitleColour, 0, true, Width - 40);
}

void TN_ChooseForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
