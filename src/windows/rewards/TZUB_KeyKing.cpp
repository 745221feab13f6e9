#include "windows/rewards/TZUB_KeyKing.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/BoxRanking.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

TZUB_KeyKing* ZUB_KeyKing = nullptr;

namespace key_king {

using W = TZUB_KeyKing;

constexpr uint16_t kWhite = 0xFFFF, kTitle = 0x07FF, kHeads = 0xFE04, kHoverBack = 0xF800, kHoverText = 0xFFE0;
constexpr int32_t kBorder = 8, kRowPitch = 21, kRowHeight = 16, kFirstRow = 80;
constexpr int32_t kRowLeft = 45, kRowRight = 450;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {452, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {455, 32, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {455, 370, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"cser_2"}, .Bounds = {453, W::kThumbMin, 15, 27},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax,
     .Vertical = true},
};

const TBoxRankingRecord& Place(int32_t place) {
  static const TBoxRankingTable kNone;
  return (Session ? Session->BoxRankingTable : kNone).Place(place);
}

// One row: the rank right-aligned, then the names and count of a place
// that is not empty.
void DrawRow(const W& w, const platform::Surface16& target, int32_t place, int32_t y, uint16_t back, uint16_t text) {
  if (!ChineseText) return;
  const std::string rank = std::to_string(place) + ".";
  ChineseText->DrawText(w.Left + 72 - 8 * static_cast<int32_t>(rank.size()), y, 1, target, rank, 16, 4096, back, text, 0);
  const TBoxRankingRecord& r = Place(place);
  if (r.Empty()) return;
  ChineseText->DrawText(390, y, 1, target, r.ServerName, 16, 4096, back, text, 0);
  ChineseText->DrawText(538, y, 1, target, r.PlayerName, 16, 4096, back, text, 0);
  ChineseText->DrawText(670, y, 1, target, std::to_string(r.BoxesOpened), 16, 4096, back, text, 0);
}

}  // namespace key_king

TZUB_KeyKing::TZUB_KeyKing() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(key_king::kBorder);
  BackgroundPicture = UiPicture("cser_1");
  InnerPicture = UiPicture("cser_3");
  BuildChildren(this, key_king::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TZUB_KeyKing::Show() {
  Count = kPlaces;
  ShownRows = kShownRows;
  TopRow = std::clamp(TopRow, 0, Count - ShownRows);
  PlaceThumb();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
}

void TZUB_KeyKing::Close() {
  if (Cursor) Cursor->Reset();
  WithdrawWindow(this);
  if (ZUB_KeyKing == this) FreeGlobalLater(ZUB_KeyKing);
}

void TZUB_KeyKing::ScrollUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void TZUB_KeyKing::ScrollDown() {
  if (TopRow < Count - ShownRows) ++TopRow;
  PlaceThumb();
}

int32_t TZUB_KeyKing::ThumbTop() const {
  const int32_t span = Count - ShownRows;
  return span <= 0 ? kThumbMin : kThumbMin + (kThumbMax - kThumbMin) * TopRow / span;
}

void TZUB_KeyKing::PlaceThumb() {
  if (Thumb) Thumb->SetPosition(ThumbTop());
}

void TZUB_KeyKing::ThumbMoved() {
  const int32_t span = Count - ShownRows;
  if (!Thumb || span <= 0) return;
  TopRow = std::clamp((Thumb->Position() - kThumbMin) * span / (kThumbMax - kThumbMin), 0, span);
}

int32_t TZUB_KeyKing::PlaceAt(int32_t x, int32_t y) const {
  using namespace key_king;
  if (x < Left + kRowLeft || x > Left + kRowRight) return 0;
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int32_t rowTop = Top + kFirstRow + kRowPitch * r;
    const int32_t place = TopRow + r + 1;
    if (y >= rowTop && y < rowTop + kRowHeight && place >= 1 && place <= Count) return place;
  }
  return 0;
}

void TZUB_KeyKing::Draw(const TPaintContext& ctx) {
  using namespace key_king;
  const platform::Surface16& target = ctx.Target;
  if (CachePicDB) {
    CachePicDB->DrawPicture(BackgroundPicture, target, Left, Top, 1);
    CachePicDB->DrawPicture(InnerPicture, target, Left + 24, Top + 40, 1);
  }
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(465, Top + 15, 1, target, "宝盒风云榜", 24, 4096, 0, kTitle, 0);
  ChineseText->DrawText(Left + 45, Top + 55, 1, target, "名次", 16, 4096, 0, kHeads, 0);
  ChineseText->DrawText(Left + 110, Top + 55, 1, target, "伺服器名称", 16, 4096, 0, kHeads, 0);
  ChineseText->DrawText(Left + 260, Top + 55, 1, target, "玩家姓名", 16, 4096, 0, kHeads, 0);
  ChineseText->DrawText(Left + 380, Top + 55, 1, target, "开盒数", 16, 4096, 0, kHeads, 0);
  ChineseText->DrawText(Left + 45, Top + 400, 1, target, "目前开盒数:" + std::to_string(OpenCount), 16, 4096, 0, kWhite, 0);
}

void TZUB_KeyKing::Paint(const TPaintContext& ctx) {
  using namespace key_king;
  if (!Visible) return;
  Draw(ctx);
  for (int32_t r = 0; r < ShownRows; ++r)
    DrawRow(*this, ctx.Target, TopRow + r + 1, Top + kFirstRow + kRowPitch * r, 0, kWhite);
  if (const int32_t hovered = PlaceAt(ctx.MouseX, ctx.MouseY); hovered != 0)
    DrawRow(*this, ctx.Target, hovered, Top + kFirstRow + kRowPitch * (hovered - TopRow - 1), kHoverBack, kHoverText);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}
