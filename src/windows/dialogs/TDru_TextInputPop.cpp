#include "windows/dialogs/TDru_TextInputPop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDru_TextInputForm.h"

namespace text_input_pop {

using W = TDru_TextInputPop;

constexpr int32_t kWidth = 140;
constexpr int32_t kHeight = 199;
constexpr int32_t kTrackLeft = 125;
constexpr int32_t kTrackWidth = 10;
// The track: its top 150 rows under the thumb's travel, then its 10-row end.
constexpr TRect kTrackBody{0, 0, kTrackWidth, 150};
constexpr TRect kTrackEnd{0, 286, kTrackWidth, 296};
constexpr int32_t kTrackEndTop = 170;
// A line: drawn 128 wide in 15-pixel rows; hit from x 4, hovered from x 5,
// both to x 132 and 16 rows down.
constexpr int32_t kLineWidth = 128;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kLineHitLeft = 4;
constexpr int32_t kLineRight = 132;
constexpr int32_t kLineBottom = 16;
constexpr uint16_t kLineText = 0x001F;
constexpr uint16_t kHoverText = 0x07E0;
constexpr uint16_t kHoverBack = 0xF800;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"npg001"}, .Bounds = {122, 4, 15, 15},
     .Slot = ChildSlot<&W::UpButton>, .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"npg002"}, .Bounds = {122, 180, 15, 15},
     .Slot = ChildSlot<&W::DownButton>, .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {125, W::kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbDragged>, .Release = Call<&W::PlaceThumb>,
     .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax, .Vertical = true},
};

}  // namespace text_input_pop

TDru_TextInputPop::TDru_TextInputPop(TDru_TextInputForm* dialog) : Dialog(dialog) {
  SetBounds(90, 50, text_input_pop::kWidth, text_input_pop::kHeight);
  BackPicture = UiPicture("mek001");
  TrackPicture = UiPicture("ash011");
  BuildChildren(this, text_input_pop::kChildren);
}

int32_t TDru_TextInputPop::ScrollRange() const { return std::max(LineCount - kShownLines, 0); }

void TDru_TextInputPop::SetItemCount(int32_t count) {
  LineCount = std::max(count, 0);
  ShownCount = std::min(LineCount, kShownLines);
}

void TDru_TextInputPop::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  PlaceThumb();
}

void TDru_TextInputPop::ScrollDown() {
  if (TopLine >= LineCount - kShownLines) return;
  ++TopLine;
  PlaceThumb();
}

void TDru_TextInputPop::ThumbDragged() {
  if (LineCount <= kShownLines || !Thumb) return;
  TopLine = ScrollRange() * (Thumb->Top - kThumbMin) / (kThumbMax - kThumbMin);
}

void TDru_TextInputPop::PlaceThumb() {
  if (!Thumb) return;
  if (LineCount <= kShownLines) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopLine / ScrollRange());
}

TRect TDru_TextInputPop::LineRect(int32_t i) const {
  const int32_t top = Top + kLineTop + kLineStep * i;
  return TRect{Left + text_input_pop::kLineHitLeft, top, Left + text_input_pop::kLineRight,
               top + text_input_pop::kLineBottom};
}

void TDru_TextInputPop::Paint(const TPaintContext& ctx) {
  using namespace text_input_pop;
  if (!Visible) return;
  if (CachePicDB) {
    CachePicDB->DrawPictureRect(BackPicture, ctx.Target, Left, Top, TRect{0, 0, kWidth, kHeight}, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + kTrackLeft, Top + kThumbMin, kTrackBody, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + kTrackLeft, Top + kTrackEndTop, kTrackEnd, 0);
  }
  const std::vector<std::string>* lines = Dialog ? &Dialog->Suggestions : nullptr;
  if (ChineseText && lines) {
    for (int32_t i = 0; i < ShownCount; ++i) {
      const int64_t line = static_cast<int64_t>(TopLine) + i;
      if (line < 0 || line >= static_cast<int64_t>(lines->size())) break;
      const std::string& text = (*lines)[static_cast<size_t>(line)];
      const int32_t x = Left + kLineLeft, y = Top + kLineTop + kLineStep * i;
      const TRect hover{x, y, Left + kLineRight, y + kLineBottom};
      if (hover.Contains(ctx.MouseX, ctx.MouseY))
        ChineseText->DrawText(x, y, 0, ctx.Target, text, kLineHeight, kLineWidth, kHoverBack, kHoverText, 0);
      else
        ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kLineWidth, 0, kLineText, 0);
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_TextInputPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (!Dialog) return;
  for (int32_t i = 0; i < ShownCount; ++i)
    if (LineRect(i).Contains(x, y)) return Dialog->SelectSuggestion(TopLine + i);
}
