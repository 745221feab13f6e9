#include "windows/arts/TDru_ArtListForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

TDru_ArtListForm::TDru_ArtListForm(int32_t left, int32_t top, int32_t closeBoxX) {
  SetBounds(left, top, kWidth, kHeight);
  PictureId = UiPicture("add011");
  TrackPicture = UiPicture("scr004");
  PageSize = kVisibleRows;
  CloseBox->SetBounds(closeBoxX, 5, 16, 16);
  CloseBox->HidesOwner = false;
  PlaceScrollControls(closeBoxX + 7, 60, kHeight - 32, kThumbMin, kThumbMax);
}

void TDru_ArtListForm::ClearArts() {
  Names.clear();
  SkillIds.clear();
  Levels.clear();
  Proficiencies.clear();
  RowCount = 0;
  ShownCount = 0;
}

void TDru_ArtListForm::AddArt(const TArt& art) {
  Names.push_back(KFManager ? KFManager->SkillName(art.SkillId) : std::string());
  SkillIds.push_back(art.SkillId);
  Levels.push_back(art.Level);
  Proficiencies.push_back(art.Exp);
}

void TDru_ArtListForm::CountArts() {
  RowCount = static_cast<int32_t>(SkillIds.size());
  ThumbStep = RowCount > kVisibleRows ? kThumbTravel / (RowCount - kVisibleRows) : kThumbTravel;
  TopRow = std::clamp(TopRow, 0, std::max(0, RowCount - kVisibleRows));
  ShownCount = std::min(RowCount - TopRow, kVisibleRows);
  PlaceThumb();
}

void TDru_ArtListForm::LeaveWindowManager() {
  ClearArts();
  WithdrawWindow(this);
}

int32_t TDru_ArtListForm::RowAt(int32_t x, int32_t y) const {
  if (x < kRowLeft || x > kRowRight) return -1;
  for (int32_t i = 0; i < ShownCount; ++i) {
    const int32_t top = kRowTop + kRowPitch * i;
    if (y >= top && y <= top + kRowHeight) return i;
  }
  return -1;
}

bool TDru_ArtListForm::PaintArtRow(const TPaintContext& ctx, int32_t i, bool hovered) const {
  const auto row = static_cast<size_t>(TopRow + i);
  if (TopRow + i < 0 || row >= Names.size() || row >= Levels.size() || row >= Proficiencies.size()) return false;
  uint16_t colour = kWhite, outline = kBlack;
  if (hovered) {
    colour = kYellow;
    outline = kRed;
  } else if (TopRow + i == SelectedRow) {
    colour = kYellow;
  }
  const int32_t y = RowY(i);
  DrawOutlinedText(ctx.Target, Left + kRowLeft, y, Names[row], colour, outline);
  DrawOutlinedTextRight(ctx.Target, Left + kLevelEnd, y, std::to_string(Levels[row]), colour, outline);
  DrawOutlinedTextRight(ctx.Target, Left + kRowRight, y, std::to_string(Proficiencies[row]), colour, outline);
  return true;
}

void TDru_ArtListForm::DrawTrack(const TPaintContext& ctx) const {
  if (!CachePicDB || !UpButton) return;
  const TPoint client = GetClientOrigin();
  CachePicDB->DrawPicture(TrackPicture, ctx.Target, client.X + UpButton->Left, client.Y + UpButton->Top, 1);
}
