#pragma once
// The number-lottery entry window: at the lottery NPC the player buys one
// ticket of three numbers, each 0..31. One global instance
// (LotteryEntryWindow), nil while closed; the NPC's lottery service opens it
// (OpenLotteryEntry): made, registered, shown and the first number field
// focused. Enter in a field focuses the next one (the third the first);
// every paint makes the window modal again.
//
// Layout: 200 x 100 at (350, 150), picture "flw001"; the number fields
// 30 x 20 at (33, 32), (78, 32), (122, 32) (text 0xFFE0, caret "crt007",
// at most 2 characters); send "flw002s" / "flw002" (39, 70) and close
// "flw003s" / "flw003" (95, 70), 48 x 20; the prompt "请输入介于0-31数字"
// 200 x 15 at (20, 55), text 0xFFE0.
//
// Send: money below 300 gives "钱不够"; a field that is no decimal number
// 0..31 (empty, "-1", "32", letters) gives "请于每个栏位输入 0 - 31 的数字";
// either sends nothing and the window stays. Otherwise [84] + the three
// numbers (a byte each) is sent and the window closes. The server draws
// and takes the price.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_FixedLabel;

class LBW_LotteryHandle : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 350, kTop = 150, kWidth = 200, kHeight = 100;
  static constexpr uint32_t kTicketMoney = 300;
  static constexpr int32_t kLowest = 0, kHighest = 31;
  static constexpr int32_t kFields = 3;

  LBW_LotteryHandle();

  // The send button (see the top of this file).
  void SendClick();
  // The close button and the end of a send: out of the window manager,
  // hidden, freed after the running handler, the global cleared at once.
  void CloseClick();
  // A field's text as a number: a decimal integer (an optional sign and
  // digits, nothing else); false for anything else or a number outside
  // the 32-bit range.
  static bool ParseNumber(const std::string& text, int32_t& number);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // The numbers parsed at the last send press (-1 for a field that held
  // no number).
  std::array<int32_t, kFields> Numbers{};
  std::array<Tqo_Editor*, kFields> Fields{};
  Tqo_Button* SendButton = nullptr;
  Tqo_Button* CloseButton = nullptr;
  Tqo_FixedLabel* Prompt = nullptr;

 private:
  int32_t picture_ = -1;
};

extern LBW_LotteryHandle* LotteryEntryWindow;

// The lottery service's opener: a new window, registered, shown, the first
// field focused.
void OpenLotteryEntry();
