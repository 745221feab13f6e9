#pragma once
// The holy-beast window of a guild headquarters: the headquarters' name,
// its beast's name and level, the feed value with its bar, the beast's
// animated figure and the feed button. One global instance (rov_NewHoly),
// nil while it is closed; OpenHolyBeastWindow makes it on a headquarters
// map (9601-9613) from that headquarters' record and shows it. The window
// keeps itself focused and modal (its Paint shows it again every frame);
// its close box and the feed button are the ways out.
//
// The record is copied once, when the window is made; afterwards only the
// feed value changes, as the feeding results arrive (169 sub-codes 53 and
// 54, handlers/housing/HolyBeastMessages.h).
//
// Layout: "market01" 522 x 397 at (160, 60), the close box "cls002" at
// (470, 10) of the window. Each paint, after the background (screen
// coordinates unless marked):
// - the figure's frame steps (frames 0-9) when more than 100 ms of game
//   clock have passed since the last step, 200 ms for the looks
//   44016-44030;
// - in the large font, red, at window x 280: the headquarters' name (window
//   y 70), the beast's name (y 100) and "等级：" + the level's numeral +
//   "级" (y 130; levels 1-6, no numeral for another level);
// - the feed button: part (86, 0)-(172, 30) of "lote01" at (400, 400) with
//   "喂 养" at (410, 402) in the large font;
// - the bar: "gstove1" at (400, 340), "gstove2" cut to the bar's width and
//   26 rows at (406, 346), and "Exp:" + the shown feed value at (486, 326);
// - the beast's figure at the place its look gives (SpritePlace);
// - while the mouse is over the bar (406, 346)-(634, 371), the feed range
//   of the level (levels 1-5) at (406, 380).
// A press inside (400, 400)-(486, 430) opens the feeding items window
// (windows/headquarters/Trov_HolyGrowItem.h) and closes this one.
#include <cstdint>
#include <string>

#include "ui/TPoint.h"
#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class Trov_NewHoly : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 160, kTop = 60, kWidth = 522, kHeight = 397;
  static constexpr int32_t kFeedLeft = 400, kFeedTop = 400, kFeedRight = 486, kFeedBottom = 430;
  static constexpr int32_t kBarLeft = 406, kBarTop = 346, kBarRight = 634, kBarBottom = 371, kBarRows = 26;
  static constexpr int32_t kFullBarWidth = 229;
  static constexpr int32_t kTopLevel = 5, kTopLevelFeedValue = 375000;
  static constexpr int32_t kLastFrame = 9;
  static constexpr uint32_t kFrameMs = 100, kSlowFrameMs = 200;

  Trov_NewHoly();

  // Copies the record of headquarters 1..8; false, copying nothing, for
  // another index.
  bool Fill(int32_t headquarters);
  // Focuses the window and makes it modal.
  void Show();
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();
  // The feed button: the feeding items window is made when there is none
  // and shown, then this window closes.
  void OpenFeedingItems();

  // The bar's width: 0 for a feed value that is not positive, otherwise the
  // value divided by 13, 65, 652 or 3260 for levels 1-4 and 0 for another
  // level; doubled; 229 when above 228 and always at level 5.
  static int32_t BarWidth(int32_t level, int32_t feedValue);
  // The feed value shown: 375000 at level 5, else the value.
  static int32_t ShownFeedValue(int32_t level, int32_t feedValue);
  // 200 ms for the looks 44016-44030, else 100 ms.
  static uint32_t FrameInterval(int32_t look);
  // Where the figure of a look stands (screen); (0, 0) for a look no place
  // lists.
  static TPoint SpritePlace(int32_t look);
  // "一".."六" for levels 1-6 and the feed ranges of levels 1-5; empty for
  // another level.
  static std::string LevelNumeral(int32_t level);
  static std::string FeedRange(int32_t level);
  // The names of headquarters 1..8 and of their beasts; empty for another
  // index.
  static std::string HeadquartersName(int32_t headquarters);
  static std::string BeastName(int32_t headquarters);

  // One frame further (9 wraps to 0) when more than the look's interval has
  // passed since the last step.
  void StepAnimation();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Headquarters = 0;  // 1..8
  uint8_t BeastLine = 0;
  uint8_t Level = 0;
  int32_t FeedValue = 0;
  int32_t BeastLook = 0;
  uint8_t Frame = 0;
  uint32_t FrameTime = 0;  // game clock of the last frame step
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t ButtonPicture = -1, BarPicture = -1, BarFillPicture = -1;

 private:
  bool closing_ = false;
};

extern Trov_NewHoly* rov_NewHoly;

// On a headquarters map: makes the window from that headquarters' record
// when there is none, then shows it. Elsewhere nothing opens.
void OpenHolyBeastWindow();
