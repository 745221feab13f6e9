#pragma once
// The inner-power setting window: how much of the character's inner power
// goes into its attacks, in tenths from "一成功力" (10 %) to "十成功力"
// (100 %). Command 3002 makes it once, loads the role's setting into it and
// shows it; OK applies a changed setting ([53] + percentage, a notice, the
// role keeps it), cancel only closes it, so a cancelled choice is forgotten
// at the next opening.
//
// (290, 220), 238 x 200, border 8, border set 3, background "add003"; the
// caption "设定内力成数" at (20, 25); ten cells n = 1..10 in two columns,
// cell n at x 20 + 110 * ((n - 1) mod 2), y 45 + 20 * ((n - 1) div 2), 96 x
// 16; OK "yes001" at (50, 155), cancel "yes002" at (135, 155), 48 x 20.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_ModalButton;

class Tqo_InpowerForm : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 10;

  Tqo_InpowerForm();

  // Chosen = the role's inner-power setting.
  void LoadSetting();
  // The cell (1..10) whose rectangle holds the window point; 0 for none.
  static int32_t CellAt(int32_t x, int32_t y);
  static std::string CellLabel(int32_t cell);
  void Apply();

  // A press at the screen point (x, y) chooses the cell under it.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Chosen = 0;  // 10, 20, ..., 100
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
};

extern Tqo_InpowerForm* InpowerForm;
