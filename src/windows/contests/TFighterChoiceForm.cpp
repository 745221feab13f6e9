#include "windows/contests/TFighterChoiceForm.h"

#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace fighter_choice {

constexpr uint16_t kHoverColour = 63488, kNameColour = 65504, kWhite = 65535;
constexpr int32_t kNameX = 80, kSecondX = 190, kRowY = 80, kRowPitch = 25, kRowHeight = 16, kBytePixels = 16;
constexpr int32_t kPortraitX = 525, kPortraitY = 300, kPortraitAction = 4, kPortraitDirection = 1;

int32_t Bytes(const std::string& text) { return static_cast<int32_t>(text.size()); }

}  // namespace fighter_choice

TFighterChoiceForm::TFighterChoiceForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("merc02");
  UpArrowPicture = UiPicture("map013");
  DownArrowPicture = UiPicture("map014");
}

int32_t TFighterChoiceForm::ArrowAt(int32_t x, int32_t y) {
  auto in = [x, y](int32_t top) { return x >= kArrowX && x < kArrowX + kArrowSize && y >= top && y < top + kArrowSize; };
  if (in(kDownArrowY)) return 1;
  if (in(kUpArrowY)) return -1;
  return 0;
}

int32_t TFighterChoiceForm::PositionAt(int32_t x, int32_t y, int32_t count,
                                       const std::string (&names)[kRowsPerPage]) const {
  using namespace fighter_choice;
  int32_t hit = 0;
  for (int32_t i = 1; i <= count && i <= kRowsPerPage; ++i) {
    const int32_t left = Left + kNameX, top = Top + kRowY + kRowPitch * i;
    const int32_t right = left + kBytePixels * Bytes(names[i - 1]), bottom = top + kRowHeight;
    if (x >= left && x < right && y >= top && y < bottom) hit = i;
  }
  return hit;
}

void TFighterChoiceForm::StepPortrait(uint32_t now) {
  if (now - PortraitStepTime <= kFrameStepMs) return;
  PortraitStepTime = now;
  PortraitFrame = static_cast<uint8_t>((PortraitFrame + 1) % kFrames);
}

void TFighterChoiceForm::DrawFrame(const TPaintContext& ctx, int32_t pages) const {
  if (CachePicDB) {
    CachePicDB->DrawPicture(FramePicture, ctx.Target, Left, Top, 1);
    const TRect corner{0, 0, kArrowSize, kArrowSize};
    CachePicDB->DrawPictureRect(UpArrowPicture, ctx.Target, kArrowX, kUpArrowY, corner, 1);
    CachePicDB->DrawPictureRect(DownArrowPicture, ctx.Target, kArrowX, kDownArrowY, corner, 1);
  }
  if (ChineseText)
    ChineseText->DrawText(586, 155, 1, ctx.Target, std::to_string(Page) + "/" + std::to_string(pages), 12, 40, 0,
                          fighter_choice::kWhite, 0);
}

void TFighterChoiceForm::DrawRow(const TPaintContext& ctx, int32_t position, const std::string& name,
                                 const std::string& second) const {
  using namespace fighter_choice;
  if (!ChineseText) return;
  const int32_t x = Left + kNameX, y = Top + kRowY + kRowPitch * position;
  const bool hovered = ctx.MouseX >= x && ctx.MouseX < x + kBytePixels * Bytes(name) && ctx.MouseY >= y &&
                       ctx.MouseY < y + kRowHeight;
  ChineseText->DrawText(x, y, 1, ctx.Target, name, 12, kBytePixels * Bytes(name), 0,
                        hovered ? kHoverColour : kNameColour, 0);
  ChineseText->DrawText(Left + kSecondX, y, 1, ctx.Target, second, 12, 100, 0, kWhite, 0);
}

void TFighterChoiceForm::DrawSelectedName(const TPaintContext& ctx, int32_t position, const std::string& name) const {
  using namespace fighter_choice;
  if (ChineseText)
    ChineseText->DrawText(Left + kNameX, Top + kRowY + kRowPitch * position, 1, ctx.Target, name, 12,
                          kBytePixels * Bytes(name), 0, kHoverColour, 0);
}

void TFighterChoiceForm::DrawPortrait(const TPaintContext& ctx, int32_t look) const {
  using namespace fighter_choice;
  if (!Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(ctx.Target);
  Mainrole->DrawFigureOnScreen(screen, kPortraitX, kPortraitY, TRect{}, look, kPortraitAction, kPortraitDirection,
                               PortraitFrame);
}

void TFighterChoiceForm::FinishPaint(const TPaintContext& ctx) {
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}
