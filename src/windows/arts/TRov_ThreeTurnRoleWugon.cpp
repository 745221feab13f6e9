#include "windows/arts/TRov_ThreeTurnRoleWugon.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/Tqo_Role.h"

TRov_ThreeTurnRoleWugon* Rov_ThreeTurnRoleWugon = nullptr;

namespace three_turn_wugon {

using W = TRov_ThreeTurnRoleWugon;

// An art a column admits and the level from which it is listed.
struct TAdmittedArt {
  uint16_t Id;
  uint16_t MinLevel;
};

constexpr uint16_t kUltimateLow = 342, kUltimateHigh = 350;
constexpr TAdmittedArt kUltimateArts[] = {
    {5500, kUltimateLow},  {5501, kUltimateLow},  {5504, kUltimateLow},  {5502, kUltimateLow},
    {5510, kUltimateLow},  {5507, kUltimateLow},  {5522, kUltimateLow},  {5524, kUltimateLow},
    {5526, kUltimateLow},  {5525, kUltimateLow},  {5527, kUltimateLow},  {5509, kUltimateHigh},
    {5503, kUltimateHigh}, {5521, kUltimateHigh}, {5516, kUltimateHigh}, {5523, kUltimateHigh},
    {5528, kUltimateHigh}, {5505, kUltimateHigh}, {5529, kUltimateLow},
};
constexpr uint16_t kInnerLevel = 138;
// 4027 stands twice; the first match decides, so it lists once a slot.
constexpr TAdmittedArt kInnerArts[] = {
    {4023, kInnerLevel}, {4024, kInnerLevel}, {4025, kInnerLevel}, {4026, kInnerLevel},
    {4027, kInnerLevel}, {4028, kInnerLevel}, {4029, kInnerLevel}, {4030, kInnerLevel},
    {4031, kInnerLevel}, {4027, kInnerLevel}, {3843, kInnerLevel}, {2202, kInnerLevel},
};
constexpr uint16_t kParryLevel = 270;
constexpr TAdmittedArt kParryArts[] = {
    {3827, kParryLevel}, {4010, kParryLevel}, {4018, kParryLevel}, {4019, kParryLevel},
    {4020, kParryLevel}, {4021, kParryLevel}, {4247, kParryLevel},
};

const std::array<std::span<const TAdmittedArt>, W::kColumnCount> kAdmitted = {
    std::span<const TAdmittedArt>(kUltimateArts), std::span<const TAdmittedArt>(kInnerArts),
    std::span<const TAdmittedArt>(kParryArts)};

// Whether the column lists an art of that id at that level.
bool Admits(int32_t column, uint16_t id, uint16_t level) {
  const std::span<const TAdmittedArt> arts = kAdmitted[static_cast<size_t>(column)];
  const auto first = std::find_if(arts.begin(), arts.end(), [id](const TAdmittedArt& a) { return a.Id == id; });
  return first != arts.end() && level >= first->MinLevel;
}

struct THeading {
  int32_t X;
  const char* Text;
  int32_t LimitX;
  const char* Limit;
};
constexpr THeading kHeadings[W::kColumnCount] = {
    {20, "绝学:", 150, "LV500"},
    {205, "绝内:", 335, "LV250"},
    {390, "格档武功:", 520, "LV400"},
};

constexpr int32_t kPlainStyle = 0, kOutlinedStyle = 1;
constexpr int32_t kRowLineHeight = 16;
constexpr int32_t kNameWidth = 192;
constexpr int32_t kOneLine = 4096;
constexpr int32_t kByteWidth = 8;
constexpr int32_t kTitleX = 230, kTitleY = 12, kTitleLineHeight = 30, kTitleWidth = 250;
constexpr int32_t kHeadingY = 50, kHeadingLineHeight = 16;
constexpr int32_t kFooterX = 280, kFooterY = 420, kFooterLineHeight = 30, kFooterWidth = 704;
// The background's left part (its columns 0..400) and the right part (its
// columns 300..550, drawn from x 400).
constexpr int32_t kLeftPartWidth = 400, kRightPartFrom = 300, kRightPartTo = 550;

constexpr uint16_t kTitleColour = 0xFC00;
constexpr uint16_t kHeadingColour = 2113;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kFooterOutline = 2016;
constexpr uint16_t kRowColour = 31;

const TChildDecl kThreeTurnChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {565, 0, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"famark24"}, .Bounds = {500, 345, 70, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Save>},
};

// A text of the small font; outlined in `outline` when it is not 0, else
// plain.
void DrawRowText(const platform::Surface16& target, int32_t x, int32_t y, const std::string& text, int32_t width,
                 uint16_t colour, uint16_t outline) {
  if (!ChineseText) return;
  ChineseText->DrawText(x, y, 1, target, text, kRowLineHeight, width, outline, colour,
                        outline != 0 ? kOutlinedStyle : kPlainStyle);
}

// A level ending at `right`, 8 pixels a byte.
void DrawLevel(const platform::Surface16& target, int32_t right, int32_t y, uint16_t level, uint16_t colour,
               uint16_t outline) {
  const std::string text = std::to_string(level);
  DrawRowText(target, right - kByteWidth * static_cast<int32_t>(text.size()), y, text, kOneLine, colour, outline);
}

}  // namespace three_turn_wugon

TRov_ThreeTurnRoleWugon::TRov_ThreeTurnRoleWugon() {
  using namespace three_turn_wugon;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  BackgroundPicture = UiPicture("ash005");
  BuildChildren(this, kThreeTurnChildren);
  // The close frees the window itself.
  if (CloseBox) CloseBox->HidesOwner = false;
  FillLists();
}

void TRov_ThreeTurnRoleWugon::FillLists() {
  using namespace three_turn_wugon;
  for (TColumn& column : Columns) column = TColumn{};
  if (!Role) return;
  const bool castrated = Role->Castrated == 1;
  for (const TArt& art : Role->Arts) {
    if (art.SkillId == 0) continue;
    if (castrated && IsBarredForCastrated(art.SkillId)) continue;
    for (int32_t c = 0; c < kColumnCount; ++c) {
      if (!Admits(c, art.SkillId, art.Level)) continue;
      TColumn& column = Columns[static_cast<size_t>(c)];
      // The stored choice marks the row it is listed in.
      if (CommandForm && column.Selected == kNoSelection && CommandForm->PracticeSkills[static_cast<size_t>(c)] == art.SkillId)
        column.Selected = static_cast<uint8_t>(column.SkillIds.size());
      column.Names.push_back(KFManager ? KFManager->SkillName(art.SkillId) : std::string());
      column.SkillIds.push_back(art.SkillId);
      column.Levels.push_back(art.Level);
    }
  }
}

void TRov_ThreeTurnRoleWugon::Show() {
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

uint16_t TRov_ThreeTurnRoleWugon::ChosenSkill(int32_t column) const {
  if (column < 0 || column >= kColumnCount) return 0;
  const TColumn& c = Columns[static_cast<size_t>(column)];
  return c.Selected < c.SkillIds.size() ? c.SkillIds[c.Selected] : 0;
}

void TRov_ThreeTurnRoleWugon::Save() {
  const std::array<uint16_t, kColumnCount> chosen = {ChosenSkill(0), ChosenSkill(1), ChosenSkill(2)};
  // The panel keeps only what the server was told.
  if (MsgSender && MsgSender->SendRebirthPracticeArts(chosen[0], chosen[1], chosen[2]) && CommandForm) {
    CommandForm->PracticeSkills = chosen;
    const bool any = std::any_of(chosen.begin(), chosen.end(), [](uint16_t id) { return id != 0; });
    CommandForm->PracticeStartTime = any ? GameClockMs() : 0;
  }
  Close();
}

// Runs inside the window's own handlers (the close box, OK): the window
// leaves the manager at once and is freed after the handler.
void TRov_ThreeTurnRoleWugon::Close() {
  for (TColumn& column : Columns) column = TColumn{};
  WithdrawWindow(this);
  if (Rov_ThreeTurnRoleWugon == this) FreeGlobalLater(Rov_ThreeTurnRoleWugon);
  GlobalWindowOnce(Dru_DrillWugon, "Dru_DrillWugon").Open();
}

TRov_ThreeTurnRoleWugon::TRowHit TRov_ThreeTurnRoleWugon::RowAt(int32_t x, int32_t y) const {
  for (int32_t c = 0; c < kColumnCount; ++c) {
    const auto col = static_cast<size_t>(c);
    if (x < kColumnLeft[col] || x > kColumnRight[col]) continue;
    const auto rows = static_cast<int32_t>(Columns[col].SkillIds.size());
    for (int32_t row = 0; row < rows; ++row) {
      const int32_t top = kRowTop + kRowPitch * row;
      if (y >= top && y <= top + kRowHeight) return {c, row};
    }
  }
  return {};
}

void TRov_ThreeTurnRoleWugon::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const TRowHit hit = RowAt(x - Left, y - Top);
  if (hit.Column < 0) return;
  TColumn& column = Columns[static_cast<size_t>(hit.Column)];
  const auto row = static_cast<size_t>(hit.Row);
  if (row >= column.SkillIds.size() || row >= column.Levels.size()) return;
  if (column.Levels[row] >= kRefusalLevel[static_cast<size_t>(hit.Column)]) {
    Notice("该武功等级已达上限..");
    return;
  }
  const bool holdsIt = column.Selected < column.SkillIds.size() && column.SkillIds[column.Selected] == column.SkillIds[row];
  column.Selected = holdsIt ? kNoSelection : static_cast<uint8_t>(row);
}

void TRov_ThreeTurnRoleWugon::Draw(const TPaintContext& ctx) {
  using namespace three_turn_wugon;
  if (CachePicDB) {
    constexpr int32_t kFullHeight = std::numeric_limits<int16_t>::max();
    CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left, Top, TRect{0, 0, kLeftPartWidth, kFullHeight}, 1);
    CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left + kLeftPartWidth, Top,
                                TRect{kRightPartFrom, 0, kRightPartTo, kFullHeight}, 1);
  }
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "领悟武功设定", kTitleLineHeight, kTitleWidth, 0,
                             kTitleColour, kPlainStyle);
  for (const THeading& h : kHeadings) {
    ChineseText->DrawText(Left + h.X, Top + kHeadingY, 1, ctx.Target, h.Text, kHeadingLineHeight, kOneLine, 0,
                          kHeadingColour, kPlainStyle);
    ChineseText->DrawText(Left + h.LimitX, Top + kHeadingY, 1, ctx.Target, h.Limit, kHeadingLineHeight, kOneLine, 0,
                          kRed, kPlainStyle);
  }
  ChineseText->DrawText(kFooterX, kFooterY, 1, ctx.Target, "＊ 三种类型武功,请各选一套设定为「自动修习」", kFooterLineHeight,
                        kFooterWidth, kFooterOutline, kWhite, kOutlinedStyle);
}

void TRov_ThreeTurnRoleWugon::Paint(const TPaintContext& ctx) {
  using namespace three_turn_wugon;
  if (!Visible) return;
  Draw(ctx);
  Show();
  const TRowHit hovered = RowAt(ctx.MouseX - Left, ctx.MouseY - Top);
  for (int32_t c = 0; c < kColumnCount; ++c) {
    const auto col = static_cast<size_t>(c);
    const TColumn& column = Columns[col];
    const int32_t x = Left + kColumnLeft[col], levelEnd = Left + kLevelEnd[col];
    const size_t rows = std::min({column.Names.size(), column.SkillIds.size(), column.Levels.size()});
    for (size_t row = 0; row < rows; ++row) {
      const int32_t y = Top + kRowTop + kRowPitch * static_cast<int32_t>(row);
      const std::string name = TrimText(column.Names[row]);
      if (hovered.Column == c && hovered.Row == static_cast<int32_t>(row)) {
        DrawRowText(ctx.Target, x, y, name, kNameWidth, kYellow, kRed);
        DrawLevel(ctx.Target, levelEnd, y, column.Levels[row], kYellow, kRed);
      } else {
        DrawRowText(ctx.Target, x, y, name, kNameWidth, kRowColour, 0);
        DrawLevel(ctx.Target, levelEnd, y, column.Levels[row], column.Levels[row] >= kRefusalLevel[col] ? kRed : kRowColour, 0);
      }
    }
    if (column.Selected < rows) {
      const int32_t y = Top + kRowTop + kRowPitch * column.Selected;
      DrawRowText(ctx.Target, x, y, TrimText(column.Names[column.Selected]), kNameWidth, kYellow, kRed);
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
