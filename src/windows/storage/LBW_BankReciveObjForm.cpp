#include "windows/storage/LBW_BankReciveObjForm.h"

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "windows/storage/LBW_BankCloseButton.h"
#include "windows/storage/LBW_BankHandle.h"
#include "windows/storage/LBW_BankListBox.h"

LBW_BankReciveObjForm* BankReciveObjForm = nullptr;

namespace bank_recive_form {

using W = LBW_BankReciveObjForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {357, 34, 20, 20}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {357, 313, 20, 20},
     .Slot = ChildSlot<&W::DownButton>, .Event = Call<&W::PageDown>},
    {.Kind = TChildKind::Button, .Picture = {"bok002"}, .Bounds = {175, 329, 56, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::CloseClick>},
};

}  // namespace bank_recive_form

LBW_BankReciveObjForm::LBW_BankReciveObjForm() {
  using namespace bank_recive_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"get003"});
  BuildChildren(this, kChildren);
  for (Tqo_Button* b : {UpButton, DownButton}) b->SetTextColor(kPageCaptionColour);
  CloseBox = new LBW_BankCloseButton(this);
  CloseBox->SetBounds(376, 25, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = LayoutPicture({"cls002"});
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { CloseClick(); };
  List = new LBW_BankListBox(this);
  List->SetBounds(38, 44, 320, 280);
  List->FontType = 0;
  List->LineItem = [](int32_t line) {
    const LBW_BankHandle::TEntry* e = BankHandle ? BankHandle->EntryOfLine(line) : nullptr;
    if (!e) return LBW_BankListBox::TLineItem{};
    return LBW_BankListBox::TLineItem{e->ItemId, e->Extra, -1, e->State};
  };
  List->ClickGate = [] { return BankHandle && BankHandle->ClickTimer.Expired(LBW_BankHandle::kClickGapMs); };
  List->OnClick = [](int32_t selected) {
    if (!BankHandle) return;
    BankHandle->TakeOneItem(selected);
    BankHandle->ClickTimer.Mark();
  };
  List->OnRightClick = [](int32_t line) {
    if (BankHandle) BankHandle->ChooseTakeLine(line);
  };
}

void LBW_BankReciveObjForm::PageUp() { List->PageUp(); }
void LBW_BankReciveObjForm::PageDown() { List->PageDown(); }
void LBW_BankReciveObjForm::CloseClick() { CloseBank(); }

void LBW_BankReciveObjForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void LBW_BankReciveObjForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  // The window may go here (a lost portable bank): nothing more of it this frame.
  if (CheckPortableBank()) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
