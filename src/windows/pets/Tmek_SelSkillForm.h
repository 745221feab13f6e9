#pragma once
// The pet life-skill choice ("请选择Q宝要开发的技能"): the six life skills a
// pet can develop, one row each. A press on a row the carried pet has not
// developed yet sends the request to develop it ([97 1B] + row + 1) and
// closes the window; a skill the pet has only says so and keeps the window.
// Opened by the NPC service that trains pets: one global window
// (SelSkillForm), made when missing; Close takes it out of the window
// manager and frees it at the end of the frame (it closes from inside its
// own press handlers).
//
// (300, 200), 254 x 240, border 8, background "add002"; the title at
// (38, 20); row r at (28, 45 + 23 r), its press rectangle as wide as its
// text (12 pixels a byte) and 16 high; cancel "flw003s"/"flw003" at
// (90, 198), 48 x 20 (the "s" picture with the simplified character set).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_SelSkillForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 6;
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 254, kHeight = 240;
  static constexpr int32_t kRowLeft = 28, kRowTop = 45, kRowStep = 23, kRowHeight = 16, kByteWidth = 12;

  Tmek_SelSkillForm();

  // Focused and modal.
  void Show();
  // The modal state released, out of the window manager; freed at the end
  // of the frame and the global cleared.
  void Close();

  // The text of row r (0..5); empty outside.
  static const char* RowText(int32_t row);
  // Row r's press rectangle on the screen.
  TRect RowRect(int32_t row) const;
  // The last row whose rectangle holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // Whether the carried pet has developed the skill of row r.
  static bool PetHasSkill(int32_t row);
  // The press on a row: see the top of this file; -1 does nothing.
  void ChooseRow(int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tqo_Button* CancelButton = nullptr;
};

extern Tmek_SelSkillForm* SelSkillForm;
