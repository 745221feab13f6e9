#include "windows/sects/TDru_EditMemo.h"

#include <algorithm>
#include <climits>

#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TDru_Memo.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace edit_memo {

using W = TDru_EditMemo;

constexpr int32_t kMemoBackX = 46, kMemoBackY = 50;
constexpr int32_t kScreenWidth = 800, kScreenHeight = 600, kMargin = 20;

const TChildDecl kEditMemoChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {118, 170, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {187, 170, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Bounds = {56, 57, 265, 102}, .Slot = ChildSlot<&W::Memo>, .Create = NewChild<TDru_Memo>},
};

}  // namespace edit_memo

TDru_EditMemo::TDru_EditMemo(int32_t mode) : Mode(mode) {
  using namespace edit_memo;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("amuse21");
  memoBackPicture_ = UiPicture("amuse22");
  BuildChildren(this, kEditMemoChildren);
  if (Memo) {
    Memo->SetMaxLength(kMaxBytes);
    Memo->SetBytesPerLine(kLineBytes);
  }
}

void TDru_EditMemo::Edit(const std::string& text, TAnswer answer) {
  Answer = std::move(answer);
  // A press that ended while the editor was hidden must not hide it again.
  for (Tqo_Button* button : {OkButton, CancelButton})
    if (button) button->ClearPressed();
  Drag.Dragging = false;
  if (Memo) {
    Memo->Clear();
    Memo->Relayout();
    // The memo lays the content out in lines of at most 30 bytes, never
    // splitting a character; the caret ends after the last line.
    Memo->SetText(CutTextAt(text, static_cast<size_t>(kMaxBytes)));
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(Memo ? static_cast<Tqo_GrBasic*>(Memo) : this);
  MenuHandler->SetModal(true, this);
}

std::string TDru_EditMemo::EditedText() const {
  std::string text;
  if (Memo)
    for (const std::string& line : Memo->Lines) text += TrimText(line);
  return CutTextAt(text, static_cast<size_t>(kMaxBytes));
}

void TDru_EditMemo::Confirm() { Finish(true, EditedText()); }

void TDru_EditMemo::Cancel() { Finish(false, std::string()); }

void TDru_EditMemo::Finish(bool ok, const std::string& text) {
  if (!Visible) return;
  Drag.Dragging = false;
  if (MenuHandler) {
    if (MenuHandler->DragSource == this) MenuHandler->CancelDrag();
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  if (const TAnswer answer = Answer) answer(ok, text);
}

TPoint TDru_EditMemo::PutBackOnScreen(int32_t left, int32_t top, int32_t width, int32_t height) {
  using namespace edit_memo;
  TPoint at{left, top};
  if (left >= kScreenWidth) at.X = kScreenWidth - kMargin;
  else if (static_cast<int64_t>(left) + width <= 0) at.X = kMargin - width;
  if (top >= kScreenHeight) at.Y = kScreenHeight - kMargin;
  else if (static_cast<int64_t>(top) + height <= 0) at.Y = kMargin - height;
  return at;
}

void TDru_EditMemo::Draw(const TPaintContext& ctx) {
  using namespace edit_memo;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(memoBackPicture_, ctx.Target, Left + kMemoBackX, Top + kMemoBackY, 1);
}

void TDru_EditMemo::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void TDru_EditMemo::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button == platform::mbLeft) Drag.Press(*this, x, y);
}

void TDru_EditMemo::MouseDrag(uint8_t, int32_t x, int32_t y) { Drag.Move(*this, x, y); }

void TDru_EditMemo::MouseUp(uint8_t, uint8_t, int32_t x, int32_t y) {
  TPoint at;
  if (!Drag.Release(x, y, at)) return;
  at = PutBackOnScreen(at.X, at.Y, Width, Height);
  SetLeft(at.X);
  SetTop(at.Y);
}
