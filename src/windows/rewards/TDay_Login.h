#pragma once
// The daily-login rewards ("每日登入好礼"): sixteen days of the reward
// schedule (world/rewards/TDayLoginItemTBManager.h) from min(today's key, count -
// 15), today's row marked, and the claim of today's reward. Opened by
// command 8030 and, once after the world entry, by the daily gift state
// while today's gift is not claimed. Every frame works the day out again
// from the role's state and the program clock (world/rewards/DailyLogin.h).
//
// (160, 35), 500 x 450, border 8, background "cser_1", "cser_3" at (24,
// 40), the close box "cls002" at (470, 0), the item images of 37435, 37473
// and 37474 at (200, 387), (240, 387), (280, 387). A click in (Left + 355,
// Top + 400)..(Left + 455, Top + 425) claims: "今日奖励已经领取!" when taken
// today, "领取失败，请确认空间负重。" without a record or room, else [C1 04 02].
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/rewards/DailyLogin.h"

class Tqo_CloseButton;
class Tqo_OrderImage;
struct TDayLoginItemRecord;

class TDay_Login : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 160, kTop = 35, kWidth = 500, kHeight = 450;
  static constexpr int32_t kShownDays = 16, kRowHeight = 19;
  static constexpr std::array<uint16_t, 3> kShownItems{37435, 37473, 37474};

  TDay_Login();

  void Show();
  void Close();
  void Claim();

  // Today's day and claimed flag as the schedule shows them.
  TDailyLoginDay ShownDay() const;
  // The day keys drawn, in order (those of the sixteen that have a record).
  std::vector<int32_t> ShownKeys() const;
  // "名X2+名X1" of a record's non-empty rewards.
  static std::string RewardText(const TDayLoginItemRecord& record);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<Tqo_OrderImage*, 3> Images{};
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t InnerPicture = -1;
  int32_t UnderlinePicture = -1;
};

extern TDay_Login* Day_Login;
