#include "windows/dialogs/Tqo_MessageForm.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_MessageForm* MessageForm = nullptr;

namespace {
constexpr uint16_t kMessageFormPromptColour = 0x0841;

const TChildDecl kMessageFormChildren[] = {
    {.Kind = TChildKind::DoCloseButton, .Picture = {"yes001"}, .Bounds = {64, 98, 48, 20},
     .Slot = ChildSlot<&Tqo_MessageForm::OkButton>, .Event = Call<&Tqo_MessageForm::Close>},
};
}  // namespace

Tqo_MessageForm::Tqo_MessageForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add004");
  BuildChildren(this, kMessageFormChildren);
  AddLiveStandardDialog(this);
}

Tqo_MessageForm::~Tqo_MessageForm() { RemoveLiveStandardDialog(this); }

void Tqo_MessageForm::ShowMessageThen(const std::string& text, std::function<void()> onClose, TDialogOwner owner) {
  Text = text;
  OnClose = std::move(onClose);
  Owner = OnClose ? owner : TDialogOwner();
  ++ShownCount;
  if (MenuHandler) {
    MenuHandler->AddWindow(this);  // once: a listed window keeps its place
    MenuHandler->CancelHideLater(this);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  Visible = true;
}

void Tqo_MessageForm::Close() {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->SetWindowVisible(this, false);
    // Hidden now: a message the close action shows must stay.
    MenuHandler->CancelHideLater(this);
  }
  Visible = false;
  std::function<void()> action = std::move(OnClose);
  OnClose = nullptr;
  Owner = {};
  if (action) action();
}

void Tqo_MessageForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawText(Left + PromptLeft(Text), Top + TQuestionForm::kPromptTop, 1, ctx.Target, Text,
                        TQuestionForm::kPromptLineHeight, TQuestionForm::kPromptWrap, 0, kMessageFormPromptColour, 0);
}

void Tqo_MessageForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
