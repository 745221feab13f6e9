#pragma once
// The housing choice menu: a modal window of a title and a few clickable
// text lines. The housing controller's menu kind (world/housing/Tmek_homeHandle.h),
// written by the opener, chooses the lines and what a click on each does:
//   0 authorise, 1 withdraw authorisation, 2 signboard, 3 furnishing
//   authorisation, 4 pay the house tax (one line per own plot with a house),
//   5 the own empty plot.
// The kind at creation chooses the picture and the Cancel button's place
// ("add002", Cancel at (90, 198) for kinds 2 and 3; "add003", Cancel at
// (80, 156) otherwise, client coordinates). One global instance
// (mek_PickUpForm, nil while closed). Closing clears the command panel's
// tax-by-item flag.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_PickUpForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 254, kHeight = 240, kBorder = 8;
  static constexpr uint16_t kTextColour = 0x001F;
  static constexpr uint16_t kHoverColour = 0xF800;

  // One clickable line: its window-relative place, hit rectangle and text.
  // Kind 4 rows absent for an own plot without a house are not listed.
  struct TLine {
    int32_t Index = 0;  // the line number (kind 4: the own-plot record)
    int32_t X = 0;
    int32_t Y = 0;
    int32_t HitRight = 0;
    int32_t HitBottom = 0;
    std::string Text;
  };

  // Made for the controller's menu kind now.
  Tmek_PickUpForm();

  // Focuses the window and makes it modal.
  void ShowModal();
  // Cancel and after most choices: the tax-by-item flag cleared, the modal
  // state cleared, the window withdrawn and freed.
  void Close();
  // The title of the menu kind now.
  std::string Title() const;
  // The lines of the menu kind now, in drawing order.
  std::vector<TLine> Lines() const;
  // The line whose hit rectangle holds the window-relative point; -1 none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The choice of line `index` (kind 4: own-plot record); -1 is a press on
  // no line.
  void Choose(int32_t index);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t CreatedKind = 0;  // the kind that chose the look
  int32_t BackPicture = -1;
  Tqo_Button* CancelButton = nullptr;
  uint8_t HouseItemFound = 0;  // kind 4: the chosen house's item is carried
  // Written by the own-plot list: records holding a plot, records holding a
  // house.
  uint8_t OwnPlotCount = 0;
  uint8_t OwnHouseCount = 0;
};

extern Tmek_PickUpForm* mek_PickUpForm;

// Made and registered when there is none, then shown modally, for the
// controller's menu kind now.
void ShowHousingChoiceMenu();
// The menu is freed when it exists.
void FreeHousingChoiceMenu();
