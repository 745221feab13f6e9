#pragma once
// The unique-skill points window: the own character raises its five
// unique skills, the resistances "抗流血", "抗混乱", "抗麻痹", "抗内伤" and
// "抗一般毒" (at most 80 points each), with its learning points. The NPC
// service of scene effect 130 opens it (OpenExchangePoint) unless every
// point is given already; an add button asks the mode confirmation
// (windows/headquarters/Trov_OkCancelForm.h, mode 0), whose OK sends the exchange. One
// global instance, made on the first opening and freed by its close box.
//
// The window lies at (150, 30), 523 x 458, over "inf007", and reads the own
// character every frame: its portrait, name, body panel and wandering
// figure as the character sheet draws them (windows/character/SheetCommon.h: the
// portrait at (103, 130), the name centred white in (71, 202) 128 x 15,
// the panel at (86, 239) with the walker at 0.004 px/ms started on a
// random node when the window is made), and the five points with the
// points left and the total "/250" (with the extended cap) or "/210". The
// close box "cls002" is at (432, 70), the add buttons "lottery2" at
// (385, 147 + 20 i), 11 x 11, tagged i = 1..5.
//
// While the window is open every paint keeps it focused and modal (Show),
// but not while the confirmation is open: that one holds focus and input
// until it closes.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/Tqo_Form.h"
#include "windows/character/SheetCommon.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;
class Tqo_RandomPath;

class Trov_ExchangePoint : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 523, kHeight = 458;
  static constexpr uint16_t kLeastLearningPoints = 16300;  // an exchange needs more than 16299
  static constexpr uint8_t kMostPoints = 80;                // a skill's cap
  static constexpr int32_t kRemainingPointsX = 510;         // the points left, screen x

  // Places the window, looks up its pictures, starts the walker and builds
  // the close box, the name label and the five add buttons.
  Trov_ExchangePoint();
  ~Trov_ExchangePoint() override;

  // Unless the confirmation is open, focuses the window and makes it modal.
  void Show();
  // Add button `skill` (1..5): learning points not above 16299 "学点不足";
  // the skill at 80 points or more "此绝技点数已达上限！"; an open
  // confirmation: nothing; otherwise the confirmation in mode 0 for the
  // skill. Another number does nothing.
  void AddPoint(int32_t skill);
  // The close box: the modal state released, the window out of the window
  // manager and freed after the running handler.
  void CloseWindow();

  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; otherwise Draw, Show, the hover where the mouse
  // is over the window, the children.
  void Paint(const TPaintContext& ctx) override;

  int32_t WindowPicture = -1;
  info_sheet::TBodyPictures BodyPictures{};
  std::unique_ptr<Tqo_RandomPath> Walker;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_FixedLabel* NameLabel = nullptr;
  std::array<Tqo_Button*, 6> AddButtons{};  // [1..5]
};

extern Trov_ExchangePoint* ExchangePoint;

// The opening by the NPC service: the window made and registered when
// absent, then shown.
void OpenExchangePoint();
