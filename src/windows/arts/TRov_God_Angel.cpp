#include "windows/arts/TRov_God_Angel.h"

#include <algorithm>
#include <array>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "session/GuardianGods.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/arts/TRov_God_Angel_Point.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TRov_God_Angel* Rov_God_Angel = nullptr;

namespace god_angel {

using W = TRov_God_Angel;

constexpr std::array<const char*, 6> kEffectNames = {"增加物理攻击力", "增加物理防御力", "增加反击率",
                                                     "增加爆击率",     "提高合成率",     "合成物品变２倍"};
// What one point is worth in each row: rows 1 and 2 in points of attack
// and defence, rows 3 to 6 in tenths of a percent.
constexpr std::array<int32_t, 6> kPointWorth = {7, 11, 4, 4, 3, 3};
constexpr int32_t kPercentRows = 3;

constexpr uint16_t kGodAngelGreen = 0x07E0, kGodAngelRed = 0xF800, kGodAngelWhite = 0xFFFF, kGodAngelBlack = 0x0000, kGodAngelOrange = 0xFE04;
// The outlined rows take 9 pixels a byte; the experience and devotion
// lines keep 8 (shadowed), which their places leave room for.
constexpr int32_t kLineHeight = 16, kOneLine = 4096, kShadowed = 2;
constexpr int32_t kTextX = 483, kValueX = 610, kRowsTop = 140, kRowStep = 24;
constexpr int32_t kBarX = 485, kBarY = 330, kBarWidth = 152, kBarHeight = 33;
constexpr int32_t kFigureX = 380, kFigureY = 245, kLowFigureY = 275;
constexpr uint8_t kLowFigureKind = 6;
constexpr int32_t kFigureAction = 2, kFigureDirection = 4;  // standing, facing down
constexpr int32_t kFullScale = 100;

const TChildDecl kGodAngelChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {415, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"m9_006"}, .Bounds = {30, 280, 77, 29}, .Slot = ChildSlot<&W::OfferButton>,
     .Event = Call<&W::Offer>},
    {.Kind = TChildKind::Button, .Picture = {"m9_007"}, .Bounds = {110, 280, 77, 29}, .Slot = ChildSlot<&W::FlowerButton>,
     .Event = Call<&W::OfferFlower>},
    {.Kind = TChildKind::Button, .Picture = {"m9_008"}, .Bounds = {30, 312, 77, 29}, .Slot = ChildSlot<&W::FollowButton>,
     .Event = Call<&W::Follow>},
    {.Kind = TChildKind::Button, .Picture = {"m9_010", "m9_009"}, .Bounds = {110, 312, 77, 29},
     .Slot = ChildSlot<&W::DismissButton>, .Event = Call<&W::Dismiss>},
    {.Kind = TChildKind::Button, .Picture = {"m9_012", "m9_011"}, .Bounds = {30, 344, 77, 29},
     .Slot = ChildSlot<&W::PossessButton>, .Event = Call<&W::Possess>},
    {.Kind = TChildKind::Button, .Picture = {"m9_013"}, .Bounds = {110, 344, 77, 29},
     .Slot = ChildSlot<&W::EndPossessionButton>, .Event = Call<&W::EndPossession>},
    {.Kind = TChildKind::Button, .Picture = {"m9_015", "m9_014"}, .Bounds = {332, 282, 50, 29},
     .Slot = ChildSlot<&W::PointsButton>, .Event = Call<&W::OpenPoints>},
};

// The kinds of the god that follows the own character and of the god that
// possesses it (0 none).
uint8_t FollowingKind() {
  const Tqo_Man* own = OwnMan();
  return own ? own->Aura2 : 0;
}
uint8_t PossessingKind() {
  const Tqo_Man* own = OwnMan();
  return own ? own->Aura3 : 0;
}

bool Carries(uint16_t item) { return Role && Role->SlotCountOfItem(item) > 0; }

void Plain(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t style = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kOneLine, 0, colour, style);
}

}  // namespace god_angel

const char* GuardianEffectName(int32_t row) {
  return row >= 1 && row <= 6 ? god_angel::kEffectNames[static_cast<size_t>(row - 1)] : "";
}

std::string GuardianEffectValueText(int32_t row, int32_t points) {
  using namespace god_angel;
  if (row < 1 || row > 6) return std::string();
  const int32_t value = kPointWorth[static_cast<size_t>(row - 1)] * points;
  if (row < kPercentRows) return std::to_string(value);
  if (points == 0) return "0%";
  return std::to_string(value / 10) + "." + std::to_string(value % 10) + "%";
}

TRov_God_Angel::TRov_God_Angel() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  WindowPicture = UiPicture("m9_005");
  BarPicture = UiPicture("Life07");
  BuildChildren(this, god_angel::kGodAngelChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TRov_God_Angel::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRov_God_Angel::Offer() {
  using namespace god_angel;
  if (!SelectedGuardian()) return;
  if (!Carries(kIncense) && !Carries(kOffering)) return Notice("无物品可供奉");
  FillFeatureListWindow(0, kOfferingKind, "");
  Close();
}

void TRov_God_Angel::OfferFlower() {
  using namespace god_angel;
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  if (!god) return;
  if (god->Flowers >= kGuardianFlowerTimes) return Notice("已超过供奉次数");
  if (!Carries(kFlowers)) return Notice("无物品可供花");
  FillFeatureListWindow(0, kFlowerKind, "");
  Close();
}

void TRov_God_Angel::Follow() {
  if (!SelectedGuardian()) return;
  if (god_angel::FollowingKind() != 0) return Notice("已有守护神跟随中");
  if (MsgSender) MsgSender->SendGuardianFollow(Session->CurrentGuardian);
  Close();
}

void TRov_God_Angel::Dismiss() {
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  if (!god) return;
  if (god->Kind != god_angel::FollowingKind()) return Notice("非跟随之守护神");
  if (MsgSender) MsgSender->SendGuardianDismiss(Session->CurrentGuardian);
  Close();
}

void TRov_God_Angel::Possess() {
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  if (!god) return;
  if (god->Devotion < kPossessionDevotion) return Notice("虔诚度不足，神力附体失败。");
  if (god->Possession != 0) return;
  if (MsgSender) MsgSender->SendGuardianPossession(Session->CurrentGuardian);
  Close();
}

void TRov_God_Angel::EndPossession() {
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  if (!god || god->Kind != god_angel::PossessingKind() || god->Possession == 0) return;
  if (MsgSender) MsgSender->SendGuardianPossessionEnd();
  Close();
}

void TRov_God_Angel::OpenPoints() {
  GlobalWindowOnce(Rov_God_Angel_Point, "Rov_God_Angel_Point").Show();
  Close();
}

// Runs inside the window's own handlers: the window leaves the manager at
// once and is freed after the handler.
void TRov_God_Angel::Close() {
  WithdrawWindow(this);
  if (Rov_God_Angel == this) FreeGlobalLater(Rov_God_Angel);
}

void TRov_God_Angel::Draw(const TPaintContext& ctx) {
  using namespace god_angel;
  if (CachePicDB) CachePicDB->DrawPicture(WindowPicture, ctx.Target, Left, Top, 1);
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  if (!god) return;
  Plain(ctx, kTextX, 120, "效果", kGodAngelGreen);
  Plain(ctx, 590, 120, "影响", kGodAngelGreen);
  for (int32_t row = 1; row <= static_cast<int32_t>(god->Points.size()); ++row) {
    const int32_t y = kRowsTop + kRowStep * row;
    DrawOutlinedText(ctx.Target, kTextX, y, GuardianEffectName(row), kGodAngelWhite, kGodAngelRed);
    DrawOutlinedText(ctx.Target, kValueX, y, GuardianEffectValueText(row, god->Points[static_cast<size_t>(row - 1)]),
                     kGodAngelWhite, kGodAngelRed);
  }
  Plain(ctx, kTextX, 356, "经验值", kGodAngelWhite, kShadowed);
  Plain(ctx, 535, 356, std::to_string(god->Experience) + "/100", kGodAngelWhite, kShadowed);
  Plain(ctx, kTextX, 395, "虔诚度", kGodAngelWhite, kShadowed);
  Plain(ctx, 586, 395, std::to_string(god->Devotion) + "/100", kGodAngelWhite, kShadowed);
  if (god->Experience > 0 && CachePicDB) {
    // A value past the full scale draws the full bar, not beyond its frame.
    const int32_t experience = std::min<int32_t>(god->Experience, kFullScale);
    const TRect part{0, 0, experience * kBarWidth / kFullScale, kBarHeight};
    CachePicDB->DrawPictureRect(BarPicture, ctx.Target, kBarX, kBarY, part, 1);
    CachePicDB->DrawPictureRect(BarPicture, ctx.Target, kBarX, kBarY + 2, part, 1);
  }
  const uint32_t now = GameClockMs();
  if (now - FigureTime > kFigureStepMs) {
    FigureFrame = FigureFrame + 1 >= kFigureFrames ? 0 : static_cast<uint8_t>(FigureFrame + 1);
    FigureTime = now;
  }
  DrawFigure(ctx, god->Kind);
  DrawOutlinedText(ctx.Target, 306, 313, GuardianName(god->Kind), kGodAngelOrange, kGodAngelBlack);
  DrawOutlinedText(ctx.Target, 416, 313, std::to_string(god->Level), kGodAngelOrange, kGodAngelBlack);
}

void TRov_God_Angel::DrawFigure(const TPaintContext& ctx, uint8_t kind) {
  using namespace god_angel;
  const int32_t look = GuardianGodFigure(kind);
  if (look == 0 || !Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(ctx.Target);
  Mainrole->DrawFigureOnScreen(screen, kFigureX, kind == kLowFigureKind ? kLowFigureY : kFigureY, TRect{}, look,
                               kFigureAction, kFigureDirection, FigureFrame);
}

void TRov_God_Angel::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  Show();
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
