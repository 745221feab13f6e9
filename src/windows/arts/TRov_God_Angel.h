#pragma once
// The guardian-god window: the selected god (the session's CurrentGuardian,
// session/GuardianGods.h) with its six effects, experience, devotion, name,
// level and animated figure, and the buttons that make offerings, give
// flowers, let the god follow the character, dismiss it, call down its
// possession, end that possession and open the point distribution window
// (windows/arts/TRov_God_Angel_Point.h). The use of a god's token selects the
// god and shows the window (made once, registered hidden). One global
// instance; modal while shown: every paint keeps it focused and modal, and
// closing it (the close box, or a button that sends, opens a list or the
// point window) is the only way out. The window only reads the records;
// the server's answers change them.
//
// Layout (window coordinates): "m9_005" 445 x 410 at (250, 60); the close
// box "cls002" (415, 5); buttons of 77 x 29: offering "m9_006" (30, 280),
// flowers "m9_007" (110, 280), follow "m9_008" (30, 312), dismiss "m9_010"
// ("m9_009" with the traditional character set) (110, 312), possession
// "m9_012" ("m9_011") (30, 344), end of the possession "m9_013"
// (110, 344); the points button "m9_015" ("m9_014"), 50 x 29, (332, 282).
//
// What a frame shows (screen positions): "效果" (483, 120) and "影响"
// (590, 120) in green; the six effects at y 140 + 24 row, the name at x 483
// and the shown value (GuardianEffectValueText) at x 610, white with a red
// outline; "经验值" (483, 356) and the experience + "/100" (535, 356),
// "虔诚度" (483, 395) and the devotion + "/100" (586, 395), white with a
// shadow (the experience value's end may lie under the points button);
// with experience above 0 the bar "Life07", its part (0, 0)-(experience x
// 152 / 100, 33) (an experience past 100 counts as 100), at (485, 330) and
// again at (485, 332); the god's figure by kind (world/characters/Tqo_Man.h
// GuardianGodFigure) standing, facing down, at (380, 245) (kind 6 at
// (380, 275)), its frame stepping 0..6 once more than 150 ms of game clock
// passed since the last step; the god's name (306, 313) and level
// (416, 313) in orange with a dark outline.
//
// The following god's kind and the possessing god's kind are the own map
// character's Aura2 and Aura3. Refusals are chat notices that send nothing
// and keep the window open. Without a selected god (an index other than 1
// or 2) the buttons do nothing and the frame shows the background alone.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

// The name of effect row 1..6: "增加物理攻击力", "增加物理防御力", "增加反击率",
// "增加爆击率", "提高合成率", "合成物品变２倍"; empty for another row.
const char* GuardianEffectName(int32_t row);
// The value an effect row shows for `points`: rows 1 and 2 the number
// 7 x points and 11 x points; rows 3 to 6 the per-mille d = 4, 4, 3 and
// 3 x points written d div 10 "." d mod 10 "%" ("0%" for no points);
// empty for another row.
std::string GuardianEffectValueText(int32_t row, int32_t points);

class TRov_God_Angel : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 60, kWidth = 445, kHeight = 410;
  static constexpr uint32_t kFigureStepMs = 150;
  static constexpr uint8_t kFigureFrames = 7;  // frames 0..6
  static constexpr uint8_t kPossessionDevotion = 80;
  static constexpr uint16_t kIncense = 44093, kOffering = 44091, kFlowers = 37185;
  static constexpr int32_t kOfferingKind = 32, kFlowerKind = 33;

  TRov_God_Angel();

  // Focuses the window and makes it modal (shown).
  void Show();

  // The offering: with item 44093 or 44091 in the bags the feature list of
  // kind 32 opens and the window closes; else "无物品可供奉".
  void Offer();
  // Flowers: 9 offerings or more "已超过供奉次数"; without item 37185 in the
  // bags "无物品可供花"; else the feature list of kind 33, and the window
  // closes.
  void OfferFlower();
  // A god already following the character: "已有守护神跟随中"; else [31 8F]
  // + index and the window closes.
  void Follow();
  // The god that follows the character is this god: [31 90] + index and the
  // window closes; else "非跟随之守护神".
  void Dismiss();
  // Devotion below 80: "虔诚度不足，神力附体失败。"; else, while no
  // possession of the god runs (possession value 0), [31 91] + index and the
  // window closes; a running possession: nothing.
  void Possess();
  // While the god possesses the character (its kind the possessing kind,
  // its possession value not 0): [31 92] and the window closes; else
  // nothing.
  void EndPossession();
  // The point window made once (registered) and shown focused and modal;
  // the window closes.
  void OpenPoints();
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; otherwise Draw, Show, the hover where the mouse
  // is over the window, the children.
  void Paint(const TPaintContext& ctx) override;

  int32_t WindowPicture = -1;
  int32_t BarPicture = -1;  // "Life07"
  uint8_t FigureFrame = 0;
  uint32_t FigureTime = 0;  // game clock of the last figure step
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OfferButton = nullptr;
  Tqo_Button* FlowerButton = nullptr;
  Tqo_Button* FollowButton = nullptr;
  Tqo_Button* DismissButton = nullptr;
  Tqo_Button* PossessButton = nullptr;
  Tqo_Button* EndPossessionButton = nullptr;
  Tqo_Button* PointsButton = nullptr;

 private:
  void DrawFigure(const TPaintContext& ctx, uint8_t kind);
};

extern TRov_God_Angel* Rov_God_Angel;
