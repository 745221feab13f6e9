#pragma once
// The sea headquarters' holy beast ("蛟龙圣兽") and its three windows:
//   - TGYT_FeedStBeast shows the beast of the state the server sends (its
//     figure, level 0..5 and the feeding bar of the level's threshold) and
//     a feed button (levels 0..4) that opens the item picker;
//   - TGYT_FeedStBeastForm lists the feedable items of bag 4 in a grid; a
//     chosen item asks for a number (1 .. the slots holding it) and sends
//     [A6 05] + item + number;
//   - TGYT_RewardFeedForm, the leader's price of one feeding unit
//     (1..10000, [A6 07] + amount).
// Each is one global of the stage, modal while shown, freed by Close.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
struct TDru_GridCell;

class TGYT_FeedStBeast : public Tqo_Form {
 public:
  static constexpr int32_t kTopLevel = 5;
  static constexpr uint32_t kAnimIntervalMs = 110;
  static constexpr std::array<int32_t, 6> kThresholds{500, 1500, 7500, 75000, 375000, 375000};

  TGYT_FeedStBeast();

  void Show();
  void Close();
  // The state message: level, feeding value, the second value (kept by the
  // command panel with the level); the layout and bar follow.
  void SetState(uint8_t level, int32_t feedValue, int32_t value);
  void Layout();
  // (value x 100 div threshold) x 230 div 100 in 64 bits; 0 at level 5
  // and for a result outside 0..255.
  static uint8_t BarWidthOf(int32_t level, int32_t feedValue);
  // The feed button's 86 x 30 rectangle, relative to the window; false at
  // level 5 (no button).
  bool FeedButtonRect(int32_t& left, int32_t& top) const;
  void OpenPicker();
  // "0" in 2 characters, then the level's threshold right-aligned in 27.
  std::string ScaleText() const;
  bool PointerOverBar(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tqo_CloseButton* CloseButton = nullptr;
  int32_t ButtonPicture = -1;
  int32_t BarBackPicture = -1;
  int32_t BarPicture = -1;
  uint8_t Level = 0;
  int32_t FeedValue = 0;
  uint8_t BarWidth = 0;
  std::array<int32_t, 6> Thresholds = kThresholds;
  uint32_t AnimTime = 0;
  uint16_t AnimInterval = kAnimIntervalMs;
  uint8_t AnimFrame = 0;

 private:
  bool closing_ = false;
};

class TGYT_FeedStBeastForm : public Tqo_Form {
 public:
  static constexpr int32_t kFeedBag = 4;

  TGYT_FeedStBeastForm();

  void Show();
  void Close();
  // Item ids 59001..59096, 59301..59396, 59501..59530 and 61101..61130, or
  // an item whose record holds the feeding class 8001..8004 (byte 134).
  static bool IsFeedable(uint16_t item);
  // Tabs 1..3 one empty cell each, tab 4 the feedable entries of bag 4.
  void RebuildGrid();
  void ChooseItem(uint16_t item);
  void Answer(bool ok, int32_t number);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_Button* DoneButton = nullptr;
  TDru_Grid* Grid = nullptr;
  int32_t TitlePicture = -1;
  int32_t Available = 0;
  uint16_t ChosenItem = 0;

 private:
  bool closing_ = false;
};

class TGYT_RewardFeedForm : public Tqo_Form {
 public:
  static constexpr int32_t kMostAmount = 10000;

  TGYT_RewardFeedForm();

  void Show();
  void Close();
  void Submit();

  void Draw(const TPaintContext& ctx) override;

  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Editor* AmountEditor = nullptr;

 private:
  bool closing_ = false;
};

extern TGYT_FeedStBeast* GYT_FeedStBeast;
extern TGYT_FeedStBeastForm* GYT_FeedStBeastForm;
extern TGYT_RewardFeedForm* GYT_RewardFeedForm;
