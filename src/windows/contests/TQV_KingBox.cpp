#include "windows/contests/TQV_KingBox.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/CrossServerRequests.h"
#include "session/ChampionKingTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

namespace king_box {

using W = TQV_KingBox;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {262, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {260, 32, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {260, 302, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"cser_2"}, .Bounds = {260, 42, 15, 27}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>, .ThumbMin = 42, .ThumbMax = 264, .Vertical = true},
};

constexpr uint16_t kOrange = 0xFC00, kDark = 0x0841, kRed = 0xF800, kYellow = 0xFFE0;

void SetEditorBytes(int32_t bytes) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(bytes);
}

}  // namespace king_box

TQV_KingBox::TQV_KingBox() {
  using namespace king_box;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("child02");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  List.RowLimit = kRowLimit;
  List.ThumbMin = 42;
  List.ThumbMax = 264;
  List.Thumb = Thumb;
}

void TQV_KingBox::SetItemCount(int32_t n) {
  List.Refill(std::min(n, kEntries));
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void TQV_KingBox::Close() {
  if (Cursor) Cursor->Reset();
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (QV_KingBox == this) FreeGlobalLater(QV_KingBox);
}

void TQV_KingBox::QuantityEntered(bool ok, int32_t number) {
  king_box::SetEditorBytes(kEditorBytes);
  if (!Session || ChosenItem == 0) return;
  const int32_t i = Session->KingPrizes.FirstWithItem(static_cast<uint16_t>(ChosenItem));
  if (i < 0 || !ok) return;
  const TKingPrize& entry = Session->KingPrizes.Entries[static_cast<size_t>(i)];
  if (number < 1 || number > entry.Count) return Notice("请输入正确数字");
  SendKingTakePrize(static_cast<uint16_t>(ChosenItem), static_cast<uint16_t>(number));
}

void TQV_KingBox::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (QV_KingBox != this) return;
  Selected = -1;
  const int32_t r = List.RowAt(Left, Top, 45, 260, x, y);
  if (r < 0 || !Session) return;
  const int32_t i = r + List.Position;
  if (i >= kEntries) return;
  Selected = i;
  const TKingPrize& entry = Session->KingPrizes.Entries[static_cast<size_t>(i)];
  if (entry.ItemId == 0 || !TextInputForm) return;
  ChosenItem = entry.ItemId;
  king_box::SetEditorBytes(kQuantityBytes);
  TextInputForm->AskNumber(
      "  请输入数量 1.." + std::to_string(entry.Count), 0,
      [](bool ok, int32_t number) {
        if (QV_KingBox) QV_KingBox->QuantityEntered(ok, number);
        else king_box::SetEditorBytes(kEditorBytes);
      },
      this);
}

void TQV_KingBox::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  WcgText(ctx, Left + 50, Top + 15, "请选择欲提领物品", 0, king_box::kOrange, false, true);
}

void TQV_KingBox::Paint(const TPaintContext& ctx) {
  using namespace king_box;
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = List.RowAt(Left, Top, 45, 260, ctx.MouseX, ctx.MouseY);
  for (int32_t r = 0; Session && r < List.VisibleRows; ++r) {
    const int32_t i = r + List.Position;
    if (i >= kEntries) break;
    const TKingPrize& entry = Session->KingPrizes.Entries[static_cast<size_t>(i)];
    const int32_t y = TWcgListScroll::RowY(Top, r);
    const std::string number = std::to_string(i + 1);
    WcgText(ctx, Left + 42 - 8 * static_cast<int32_t>(number.size()), y, number + ".", 0, kDark);
    const bool hover = r == hovered;
    WcgText(ctx, Left + 50, y, entry.Name, hover ? kRed : 0, hover ? kYellow : kDark);
    WcgText(ctx, Left + 210, y, "x" + std::to_string(entry.Count), hover ? kRed : 0, hover ? kYellow : kDark);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
