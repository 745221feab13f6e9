#pragma once
// The options window Tqo_SpecialForm: 32 cells switch game options on and
// off. The options the server keeps go to it as one state message when the
// player confirms ([24] + 12 pairs of code and value); the others stay in
// the per-character options (option bytes 60..91; byte 82 has no cell).
// Cell 23 chooses the display mode of the next start, cell 21 the automatic
// re-login, whose password is asked for and kept scrambled; cell 26 switched
// on opens the child window on its raw-material filter page.
//
// (280, 50), 300 x 400, border 8, border set 3, background "ash004"; OK
// ("yes001", (60, 350)) applies, Cancel ("yes002", (170, 350)) only closes.
// Cell n (1..32) lies in row (n - 1) div 2 and column (n - 1) mod 2: click
// rectangle x 20 + 110 column .. + 96, y 25 + 20 row .. + 16 from the
// window's corner; label at (40 + 120 column, 25 + 20 row).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_ModalButton;

// Every byte exclusive-ored with the re-login key; its own inverse.
std::string ScramblePassword(std::string text);

// The display-mode text the options window shows: "全萤幕模式" or "视窗模式".
extern std::string DisplayModeText;

class Tqo_SpecialForm : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 32;
  static constexpr int32_t kReloginCell = 21;
  static constexpr int32_t kDisplayCell = 23;
  static constexpr int32_t kMaterialFilterCell = 26;
  static constexpr int32_t kFilterCell = 26;
  static constexpr size_t kReloginPasswordChars = 16;

  Tqo_SpecialForm();

  // Loads the cells, focuses OK and makes the window modal.
  void Show();
  void LoadValues();
  void SaveValues();
  // OK: the state message, the options saved, the display mode noted.
  void Apply();
  // The cell (1..32) under a screen point; 0 for none.
  int32_t CellAt(int32_t x, int32_t y) const;
  // Toggles cell n as a click on it does.
  void ToggleCell(int32_t cell);
  void OnPasswordEntered(bool ok, const std::string& text);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<uint8_t, kCells> Values{};  // Values[0] is cell 1
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
};

extern Tqo_SpecialForm* SpecialForm;
