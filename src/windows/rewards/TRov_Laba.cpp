#include "windows/rewards/TRov_Laba.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/TsoundForm.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"
#include "windows/headquarters/Trov_OkCancelForm.h"

TRov_Laba* Rov_Laba = nullptr;

namespace prize_ring {

using F = TRov_Laba;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"LabaB4"}, .Bounds = {232, 174, 40, 40},
     .Slot = ChildSlot<&F::StartButton>, .Event = Call<&F::StartClick>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {490, 5, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::Close>},
};

constexpr TRect kLeftZone{366, 132, 458, 173};
constexpr TRect kRightZone{524, 132, 616, 173};
constexpr TRect kCollectZone{446, 292, 538, 333};
constexpr uint16_t kPrizeColour = 0xFE04, kRed = 0xF800, kWhite = 0xFFFF;

bool In(const TRect& r, int32_t x, int32_t y) { return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom; }

void DrawStripFrame(int32_t picture, const platform::Surface16& target, int32_t x, int32_t y, int32_t frame) {
  if (!CachePicDB) return;
  const int32_t left = (frame - 1) * F::kStripWidth;
  CachePicDB->DrawPictureRect(picture, target, x, y, TRect{left, 0, left + F::kStripWidth, F::kStripHeight}, 1);
}

}  // namespace prize_ring

std::string SlotCellPictureName(int32_t prize) {
  switch (prize) {
    case 28301: return "Lab28282";
    case 28307: return "Lab28202";
    case 28308: return "Lab28170";
    default: break;
  }
  struct TRange { int32_t First, Last; const char* Name; };
  static constexpr TRange kRanges[] = {{34361, 34363, "Lab34110"}, {34381, 34383, "Lab34130"},
                                       {34401, 34403, "Lab34150"}, {34421, 34423, "Lab34170"},
                                       {34441, 34443, "Lab34190"}, {34461, 34463, "Lab34210"}};
  for (const TRange& r : kRanges)
    if (prize >= r.First && prize <= r.Last) return r.Name;
  return {};
}

TRov_Laba::TRov_Laba() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  BackgroundPicture = UiPicture("LabaForm");
  FramePicture = UiPicture("LabaB5");
  DoublePicture = UiPicture("LabaB6");
  OverlayPicture = UiPicture("LabaB8");
  StripPictures = {UiPicture("LabaB1"), UiPicture("LabaB2"), UiPicture("LabaB3")};
  for (int32_t cell = 1; cell <= kCells; ++cell) CellPictures[cell] = UiPicture(CellPictureName(CellPrize(cell)));
  BuildChildren(this, prize_ring::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

int32_t TRov_Laba::CellPrize(int32_t cell) {
  if (!Role || cell < 1 || cell > kCells) return 0;
  return static_cast<uint16_t>(Role->SlotMachinePrizes[static_cast<size_t>(cell)]);
}

std::string TRov_Laba::CellPictureName(int32_t prize) {
  if (prize >= 1 && prize <= 3) return "Lab1";
  if (prize == 4) return "Lab58181";
  std::string shared = SlotCellPictureName(prize);
  if (!shared.empty()) return shared;
  return "Lab" + std::to_string(prize);
}

void TRov_Laba::CellPoint(int32_t cell, int32_t& x, int32_t& y) {
  x = 254;
  y = 32;
  if (cell >= 1 && cell <= 7) {
    x = 254 + 68 * (cell - 1);
  } else if (cell >= 8 && cell <= 12) {
    x = 662;
    y = 100 + 68 * (cell - 8);
  } else if (cell >= 13 && cell <= 18) {
    x = 594 - 68 * (cell - 13);
    y = 372;
  } else if (cell >= 19 && cell <= 22) {
    y = 304 - 68 * (cell - 19);
  }
}

std::string TRov_Laba::HintText(int32_t prize) {
  switch (prize) {
    case 1: return "娱乐币20 两";
    case 2: return "娱乐币150 两";
    case 3: return "娱乐币300 两";
    case 4: return "记忆天书(空)6本";
    default: return ItemNameOf(static_cast<uint16_t>(prize));
  }
}

std::string TRov_Laba::PrizeText() const {
  const int32_t prize = CellPrize(Light.TargetCell);
  std::string text = prize == 1 ? std::string("娱乐币20 两") : ItemNameOf(static_cast<uint16_t>(prize));
  if (prize >= 45421 && prize <= 45440) text += "5个";
  return text + " X " + std::to_string(Multiplier);
}

void TRov_Laba::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRov_Laba::BeginSpin(uint16_t item) {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    if (CellPrize(cell) != item) continue;
    State = kSpinning;
    Light.Begin(static_cast<uint8_t>(cell), GameClockMs());
    PlaySoundEffect("labarun", true);
    return;
  }
}

void TRov_Laba::BeginDouble(uint8_t result) {
  DoubleResult = result;
  Light.LastStepTime = Light.StartTime = GameClockMs();
  State = kDoubling;
}

void TRov_Laba::StartClick() {
  if (State != kIdle || Light.TargetCell != 0) return;
  if (MsgSender) MsgSender->SendSlotSpin();
}

void TRov_Laba::AskDouble() {
  if (SideChoice == 0) return Notice("请压选大或小");
  if (SideChoice != 1 && SideChoice != 2) return;
  if (OpenModeConfirmation(Trov_OkCancelForm::kDoubleMode, SideChoice)) Active = 0;
}

void TRov_Laba::Close() {
  if (MsgSender) MsgSender->SendSlotLeave();
  WithdrawWindow(this);
  if (Rov_Laba == this) FreeGlobalLater(Rov_Laba);
}

void TRov_Laba::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (State != kWon) return;
  if (prize_ring::In(prize_ring::kLeftZone, x, y)) {
    SideChoice = 1;
    return AskDouble();
  }
  if (prize_ring::In(prize_ring::kRightZone, x, y)) {
    SideChoice = 2;
    return AskDouble();
  }
  if (prize_ring::In(prize_ring::kCollectZone, x, y) && Multiplier > 0) {
    if (MsgSender) MsgSender->SendSlotMachineChoice(3);
    Close();
  }
}

void TRov_Laba::Draw(const TPaintContext& ctx) {
  using namespace prize_ring;
  const uint32_t now = GameClockMs();
  if (State == kSpinning && Light.Advance(now, kCells)) {
    State = kWon;
    StopSoundEffect("labarun");
  }
  if (State == kDoubling) {
    if (now - Light.LastStepTime > kDoubleBlinkMs) {
      DoubleLight = DoubleLight == 1 ? 2 : 1;
      Light.LastStepTime = now;
    }
    if (now > Light.StartTime + kDoubleRunMs && DoubleLight == SideChoice) {
      if (DoubleResult == 1) {
        // Held wide: a won double never wraps the multiplier to 0.
        if (Multiplier <= UINT32_MAX / 2) Multiplier *= 2;
        PlaySoundEffect("E016");
        Notice("赌倍成功");
      } else {
        Multiplier = 0;
        PlaySoundEffect("N_N_N_NO");
        Notice("赌倍失败");
      }
      DoubleResult = 0;
      SideChoice = 0;
      DoubleLight = 1;
      State = kWon;
    }
  }
  if (!CachePicDB) return;
  const platform::Surface16& target = ctx.Target;
  CachePicDB->DrawPicture(BackgroundPicture, target, Left, Top, 1);
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellPoint(cell, x, y);
    CachePicDB->DrawPicture(CellPictures[static_cast<size_t>(cell)], target, x + 2, y + 2, 1);
  }
  int32_t fx = 0, fy = 0;
  CellPoint(Light.CurrentCell, fx, fy);
  CachePicDB->DrawPicture(FramePicture, target, fx - 2, fy - 2, 1);
  const int32_t collect = StripPictures[0], right = StripPictures[1], left = StripPictures[2];
  if (State == kIdle || State == kSpinning) {
    DrawStripFrame(left, target, kLeftZone.Left, kLeftZone.Top, 1);
    DrawStripFrame(right, target, kRightZone.Left, kRightZone.Top, 1);
    DrawStripFrame(collect, target, kCollectZone.Left, kCollectZone.Top, 1);
  } else if (State == kWon) {
    DrawStripFrame(collect, target, kCollectZone.Left, kCollectZone.Top, 2);
    DrawStripFrame(left, target, kLeftZone.Left, kLeftZone.Top, SideChoice == 1 ? 1 : 2);
    DrawStripFrame(right, target, kRightZone.Left, kRightZone.Top, SideChoice == 2 ? 1 : 2);
  } else if (State == kDoubling) {
    DrawStripFrame(left, target, kLeftZone.Left, kLeftZone.Top, SideChoice == 1 ? 1 : 2);
    DrawStripFrame(right, target, kRightZone.Left, kRightZone.Top, SideChoice == 2 ? 1 : 2);
    CachePicDB->DrawPicture(DoublePicture, target, DoubleLight == 1 ? 362 : 520, 128, 1);
  }
  if (ChineseText && State == kIdle)
    ChineseText->DrawTextLarge(515, 205, 1, target, std::string("←") + "\xB1\xD2\xB0\xCA", 24, 4096, 0, kRed, 0);
  if (ChineseText && (State == kWon || State == kDoubling) && Light.TargetCell != 0)
    ChineseText->DrawTextLarge(447, 336, 1, target, PrizeText(), 24, 4096, 0, kPrizeColour, 0);
  CachePicDB->DrawPicture(OverlayPicture, target, Left + 98, Top + 90, 1);
}

void TRov_Laba::Paint(const TPaintContext& ctx) {
  if (!Visible || Active == 0) return;
  Draw(ctx);
  Show();
  for (int32_t cell = 1; cell <= kCells && ChineseText; ++cell) {
    int32_t x = 0, y = 0;
    CellPoint(cell, x, y);
    if (ctx.MouseX < x || ctx.MouseX >= x + kCellSize || ctx.MouseY < y || ctx.MouseY >= y + kCellSize) continue;
    const std::string hint = HintText(CellPrize(cell));
    ChineseText->DrawText(x, y + 40, 1, ctx.Target, hint, 16, 12 * static_cast<int32_t>(hint.size()),
                          prize_ring::kRed, prize_ring::kWhite, 0);
    break;
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
