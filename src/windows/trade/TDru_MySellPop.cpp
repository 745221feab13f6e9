#include "windows/trade/TDru_MySellPop.h"

#include <algorithm>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/LBW_SellsMainForm.h"

TDru_MySellPop* MySellPop = nullptr;

TDru_MySellPop::TDru_MySellPop() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add012");
  Init();
}

void TDru_MySellPop::Init() {
  TDru_PopForm::Init();
  TrackPicture = UiPicture("cwugon21");
  UpButton->PictureId = UiPicture("cwugon22");
  DownButton->PictureId = UiPicture("cwugon23");
  Thumb->PictureId = UiPicture("cwugon24");
}

int32_t TDru_MySellPop::LineAt(int32_t x, int32_t y) const {
  if (!SellsMainForm || x < 0 || x >= Width - 16 || y < kTextTop) return -1;
  const int32_t row = (y - kTextTop) / kRowHeight;
  if (row >= VisibleRows) return -1;
  const int32_t index = TopIndex + row;
  return index < static_cast<int32_t>(SellsMainForm->PopLines.size()) ? index : -1;
}

void TDru_MySellPop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + Width - 16, Top + 15, TRect{0, 0, 15, Height - 30}, 0);
  }
  if (ChineseText && SellsMainForm) {
    const auto& lines = SellsMainForm->PopLines;
    const auto& headers = SellsMainForm->HeaderLine;
    for (int32_t r = 0; r < VisibleRows; ++r) {
      const int32_t index = TopIndex + r;
      if (index < 0 || index >= static_cast<int32_t>(lines.size())) break;
      const bool header = std::find(headers.begin(), headers.end(), index) != headers.end();
      ChineseText->DrawText(Left + kTextLeft, Top + kTextTop + kRowHeight * r, 1, ctx.Target,
                            lines[static_cast<size_t>(index)], kRowHeight, Width - kTextLeft - 16, 0,
                            header ? kHeaderColour : kLineColour, 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_MySellPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t index = LineAt(x - Left, y - Top);
  if (index >= 0) Selection = index;
}
