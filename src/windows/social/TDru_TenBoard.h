#pragma once
// The top-ten result window: one ranking of the server, ten names with
// their values, opened by the board message (57). One global instance
// (Dru_TenBoard), nil while it is closed; the message handler makes it for
// a board code with a title (TitleOfCode), fills the entries and calls
// Show (focus and modal). A board message while one is open is dropped.
//
// Layout (screen coordinates of the window at (220, 85), 735 x 407):
// "ten001" at the window's corner; the close box "cls002" at (446, 29) of
// the client area; ten labels 144 x 20 with hints, white on black in the
// small font, labels 0-4 at x 77, y 132 + 28 i, labels 5-9 at x 297,
// y 132 + 28 (i - 5); the title at x left + 170 + (167 - 8 x bytes) / 2,
// y top + 90, white, in the small font (8 pixels a byte, as the centring
// counts) within 145 pixels.
//
// Each frame the labels take the entries: caption the name, hint the value
// in decimal (all 64 bits) when it is not 0, otherwise no hint.
#include <array>
#include <cstdint>
#include <string>

#include "text/StringConstants.h"
#include "ui/Tqo_Form.h"

class TDru_Label;
class Tqo_CloseButton;

// The server's ranking names 1..20, in order (entry n at n - 1).
extern const TextArray<20> TopTenRankingNames;
// The sect list's last board: the players of no sect.
inline constexpr const char* kNoSectBoardName = "无 门 派";

struct TTenBoardEntry {
  std::string Name;
  int64_t Value = 0;
};

class TDru_TenBoard : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 220, kTop = 85, kWidth = 735, kHeight = 407;
  static constexpr int32_t kEntries = 10;
  static constexpr int32_t kLabelWidth = 144, kLabelHeight = 20;
  static constexpr int32_t kFirstColumnX = 77, kSecondColumnX = 297, kLabelTop = 132, kLabelPitch = 28;
  static constexpr int32_t kTitleDx = 170, kTitleSpan = 167, kTitleDy = 90, kTitleWidth = 145;

  explicit TDru_TenBoard(uint8_t code);

  // The title of a board code: ranking names for 1-20, sect names for
  // 21-36, "无 门 派" for 37, "十大金头脑" for 39, "十大名官" for 40; the
  // empty text for any other code (no window is shown for it).
  static std::string TitleOfCode(int32_t code);
  // The code has a title.
  static bool HasTitle(int32_t code);
  // The title's x for a window at `left`.
  static int32_t TitleX(int32_t left, const std::string& title);

  // Focus and modal.
  void Show();
  // Leaves the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();
  // The labels take the entries (see the top of this file).
  void FillLabels();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  const uint8_t Code;
  std::string Title;
  std::array<TTenBoardEntry, kEntries> Entries;  // places 1..10 at 0..9
  std::array<TDru_Label*, kEntries> Labels{};
  Tqo_CloseButton* CloseButton = nullptr;
};

extern TDru_TenBoard* Dru_TenBoard;
