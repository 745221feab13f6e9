#include "windows/arts/TDru_RecordWugon.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

TDru_RecordWugon* Dru_RecordWugon = nullptr;

namespace record_wugon {

constexpr int32_t kLeft = 290, kTop = 85, kWidth = 270, kHeight = 350;
constexpr int32_t kThumbMin = 58;
constexpr int32_t kWrapWidth = 400;
// The missing-arts report of the recorded arts the character lost.
constexpr int32_t kMissingArtsReport = 0xB5;

constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kDarkBlue = 0x0010;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kRed = 0xF800;
// A second colour of 0 would outline in a shade of the text colour.
constexpr uint16_t kBlack = 0x0821;


}  // namespace record_wugon

TDru_RecordWugon::TDru_RecordWugon() {
  using namespace record_wugon;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ash001");
  StripPicture = UiPicture("scr004");
  PageSize = kVisibleRows;
  RowArea = {kRowLeft, kRowRight, kRowTop, kRowPitch, kRowHeight};
  CloseBox->SetBounds(233, 0, 16, 16);
  PlaceScrollControls(237, 40, kHeight - 72, kThumbMin, kHeight - 90);
}

void TDru_RecordWugon::Fill(const std::string& payload) {
  using namespace record_wugon;
  TPayloadReader r(payload);
  std::string missing;
  for (size_t at = 0; at + 4 <= payload.size(); at += 4) {
    const uint16_t id = r.Word(at);
    if (Role && Role->HasArt(id)) {
      Names.push_back(KFManager ? KFManager->SkillName(id) : std::string());
      Levels.push_back(r.Word(at + 2));
    } else {
      missing.push_back(static_cast<char>(id & 0xFF));
      missing.push_back(static_cast<char>(id >> 8));
    }
  }
  if (!missing.empty() && MsgSender) MsgSender->SendFamily98(kMissingArtsReport, missing);
  RowCount = static_cast<int32_t>(Names.size());
  PlaceThumb();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

// Runs inside the close box's handler: the window leaves the manager at
// once and is freed after the handler.
void TDru_RecordWugon::CloseWindow() {
  Names.clear();
  Levels.clear();
  WithdrawWindow(this);
  if (Dru_RecordWugon == this) FreeGlobalLater(Dru_RecordWugon);
}

void TDru_RecordWugon::Draw(const TPaintContext& ctx) {
  using namespace record_wugon;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(StripPicture, ctx.Target, Left + 236, Top + 40, 1);
  }
  if (ChineseText) ChineseText->DrawTextLarge(Left + 55, Top + 15, 1, ctx.Target, "目前武功记录", 24, kWrapWidth, kBlack, kBlue, 1);
  DrawOutlinedText(ctx.Target, Left + 192, Top + 47, "等级", kBlue, kBlack);
}

void TDru_RecordWugon::Paint(const TPaintContext& ctx) {
  using namespace record_wugon;
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = RowAt(ctx.MouseX - Left, ctx.MouseY - Top);
  for (int32_t i = 0; i < VisibleRows(); ++i) {
    const auto row = static_cast<size_t>(TopRow + i);
    if (row >= Names.size()) break;
    const bool lit = i == hovered || TopRow + i == SelectedRow;
    const uint16_t colour = lit ? kYellow : kDarkBlue;
    const uint16_t outline = lit ? kRed : kBlack;
    const int32_t y = Top + kRowTop + kRowPitch * i;
    DrawOutlinedText(ctx.Target, Left + kRowLeft, y, Names[row], colour, outline);
    DrawOutlinedTextRight(ctx.Target, Left + kRowRight, y, std::to_string(Levels[row]), colour, outline);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void OpenMartialRecord(const std::string& records) {
  if (Dru_RecordWugon) return;
  if (records.empty()) {
    Notice("目前没有任何武功记录");
    return;
  }
  CreateGlobalWindow(Dru_RecordWugon, "Dru_RecordWugon", false);
  Dru_RecordWugon->Fill(records);
}
