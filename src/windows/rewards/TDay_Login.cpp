#include "windows/rewards/TDay_Login.h"

#include <algorithm>
#include <cstdio>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "requests/SmallRequests.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_OrderImage.h"
#include "world/rewards/DailyLogin.h"
#include "world/items/ItemTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/Tqo_Role.h"

TDay_Login* Day_Login = nullptr;

namespace day_login {
constexpr int32_t kLineHeight = 16, kWrapWidth = 4096, kRewardWidth = 200;
constexpr uint16_t kTitleColour = 0x07FF, kHeadColour = 0xFFE0, kFooterColour = 0xFC00;
constexpr uint16_t kClaimedColour = 0xFC00, kOpenColour = 0xFFE0, kWhite = 0xFFFF, kBarColour = 0xF800;
constexpr int32_t kClaimLeft = 355, kClaimTop = 400, kClaimRight = 455, kClaimBottom = 425;
constexpr int32_t kImageLeft[3] = {200, 240, 280};
constexpr int32_t kImageTop = 387;


void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour,
          int32_t wrap = kWrapWidth) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, wrap, 0, colour, 0);
}
void LargeText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (ChineseText) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, 24, kWrapWidth, 0, colour, 0);
}
}  // namespace day_login

TDay_Login::TDay_Login() {
  using namespace day_login;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("cser_1");
  InnerPicture = UiPicture("cser_3");
  UnderlinePicture = UiPicture("Life07");
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(470, 0, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };
  for (size_t i = 0; i < Images.size(); ++i) {
    Tqo_OrderImage* image = new Tqo_OrderImage(this);
    image->SetBounds(kImageLeft[i], kImageTop, 36, 36);
    image->SetDraggable(false);
    image->SetItem(kShownItems[i]);
    Images[i] = image;
  }
}

void TDay_Login::Show() {
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
}

// Runs inside the close box's handler: the window leaves the manager at
// once and is freed after the handler.
void TDay_Login::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  WithdrawWindow(this);
  if (Day_Login == this) FreeGlobalLater(Day_Login);
}

void TDay_Login::Claim() {
  if (!Role) return;
  switch (CheckDailyClaim(DailyLoginToday())) {
    case TDailyClaim::Send:
      SendDailyLoginRequest();
      return;
    case TDailyClaim::AlreadyClaimed:
      Notice("今日奖励已经领取!");
      return;
    case TDailyClaim::Refused:
      Notice("领取失败，请确认空间负重。");
      return;
  }
}

TDailyLoginDay TDay_Login::ShownDay() const {
  if (!Role) return {};
  const int32_t count = DayLoginItemTBManager ? DayLoginItemTBManager->Count() : 0;
  return DailyLoginShownDay(Role->DailyGiftWord, Role->DailyGiftClaimDay, DailyLoginToday(), count);
}

std::vector<int32_t> TDay_Login::ShownKeys() const {
  std::vector<int32_t> keys;
  if (!DayLoginItemTBManager) return keys;
  const int32_t first = std::min(ShownDay().Key, DayLoginItemTBManager->Count() - (kShownDays - 1));
  for (int32_t key = first; key < first + kShownDays; ++key)
    if (DayLoginItemTBManager->FindByKey(key)) keys.push_back(key);
  return keys;
}

std::string TDay_Login::RewardText(const TDayLoginItemRecord& record) {
  const uint16_t items[3] = {record.Item1, record.Item2, record.Item3};
  const uint16_t counts[3] = {record.Count1, record.Count2, record.Count3};
  std::string text;
  for (int i = 0; i < 3; ++i) {
    if (items[i] == 0 || counts[i] == 0) continue;
    if (!text.empty()) text += "+";
    text += ItemRecord(items[i]).Name() + "X" + std::to_string(counts[i]);
  }
  return text;
}

void TDay_Login::Draw(const TPaintContext& ctx) {
  using namespace day_login;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(InnerPicture, ctx.Target, Left + 24, Top + 40, 1);
  }
  LargeText(ctx, Left + 170, Top + 15, "每日登入好礼", kTitleColour);
  Text(ctx, Left + 70, Top + 50, "连续登入天数", kHeadColour);
  Text(ctx, Left + 230, Top + 50, "奖励内容", kHeadColour);
  const TDailyLoginDay today = ShownDay();
  int32_t row = 0;
  for (int32_t key : ShownKeys()) {
    const TDayLoginItemRecord* record = DayLoginItemTBManager->FindByKey(key);
    const int32_t y = Top + 70 + kRowHeight * row++;
    uint16_t colour = kWhite;
    if (key == today.Key) {
      // The bar: 46 blanks on unkeyed cells filled with the bar colour.
      if (ChineseText)
        ChineseText->DrawText(Left + 70, y, 0, ctx.Target, std::string(46, ' '), kLineHeight, kWrapWidth, kBarColour,
                              0, 0);
      colour = today.Claimed ? kClaimedColour : kOpenColour;
    }
    char day[32];
    std::snprintf(day, sizeof day, "第 %02d 天可得到：", key);
    Text(ctx, Left + 70, y, day, colour);
    Text(ctx, Left + 230, y, RewardText(*record), colour, kRewardWidth);
  }
  Text(ctx, Left + 24, Top + 400, "奖励限当天领取", kFooterColour);
  Text(ctx, Left + 24, Top + 420, "登入以凌晨0点为基准", kFooterColour);
  LargeText(ctx, Left + kClaimLeft, Top + kClaimTop, "领取奖励", kHeadColour);
  if (CachePicDB) CachePicDB->DrawPictureRect(UnderlinePicture, ctx.Target, Left + kClaimLeft, Top + kClaimBottom, TRect{0, 0, 100, 2}, 1);
}

void TDay_Login::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDay_Login::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace day_login;
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  if (x >= Left + kClaimLeft && x <= Left + kClaimRight && y >= Top + kClaimTop && y <= Top + kClaimBottom) Claim();
}
