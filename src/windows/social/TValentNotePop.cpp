#include "windows/social/TValentNotePop.h"

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace {

constexpr int32_t kTextLeft = 20, kTextTop = 10;
constexpr int32_t kValentNotePopLineHeight = 15;
constexpr uint16_t kValentNotePopTextColour = 31;

}  // namespace

TValentNotePop::TValentNotePop() {
  SetBounds(0, 0, kWidth, kHeight);
  PictureId = UiPicture("add007");
}

void TValentNotePop::Init() {
  TDru_PopForm::Init();
  TrackPicture = UiPicture("cwugon21");
  UpButton->PictureId = UiPicture("cwugon22");
  DownButton->PictureId = UiPicture("cwugon23");
  Thumb->PictureId = UiPicture("cwugon24");
}

void TValentNotePop::ClearLines() {
  Lines.clear();
  Extra.clear();
  SetItemCount(0);
}

void TValentNotePop::AddText(const std::string& text) {
  for (std::string& line : CutIntoLines(text)) Lines.push_back(std::move(line));
}

std::vector<std::string> TValentNotePop::CutIntoLines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && end - start < static_cast<size_t>(kLineBytes))
      end += static_cast<unsigned char>(text[end]) > 127 ? 2 : 1;
    if (end > text.size()) end = text.size();  // a lead byte without its second byte
    out.push_back(text.substr(start, end - start));
    start = end;
  }
  return out;
}

void TValentNotePop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + Width - 16, Top + 100,
                                TRect{0, 0, 15, Height - 49}, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + Width - 16, Top + 15, TRect{0, 0, 15, 190}, 0);
  }
  if (ChineseText)
    for (int32_t r = 0; r < VisibleRows; ++r) {
      const int32_t index = TopIndex + r;
      if (index < 0 || index >= static_cast<int32_t>(Lines.size())) break;
      ChineseText->DrawText(Left + kTextLeft, Top + kTextTop + kRowHeight * r, 1, ctx.Target,
                            Lines[static_cast<size_t>(index)], kValentNotePopLineHeight, Width - kTextLeft, 0, kValentNotePopTextColour, 0);
    }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
