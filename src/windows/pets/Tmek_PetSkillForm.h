#pragma once
// The pet skill levels window ("宠物技能等级"): the current pet's job skill
// and its six life skills with level and proficiency. A press on a life
// skill the following pet has marks that errand on the pet (its busy flag),
// closes this window and opens the pet errands window once; a skill the pet
// lacks only says so. Opened by the pet status window's skills button: one
// global window (PetSkillForm), made by that button when missing; Close
// takes it out of the window manager and frees it at the end of the frame
// (it closes from inside its own press handlers).
//
// Layout (window coordinates): 290 x 300 at (290, 85), border width 8 and
// border set 2, background "add007"; the close box "cls002" at (220, 5).
// Row i (0..5) of the life skills lies at y 120 + 21 i, its press and hover
// rectangle x 10..258, 16 high; the hovered row is drawn in yellow on red.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class Tmek_PetSkillForm : public Tqo_Form {
 public:
  static constexpr int32_t kSkills = 6;
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 290, kHeight = 300;
  static constexpr int32_t kRowTop = 120, kRowStep = 21, kRowLeft = 10, kRowRight = 258, kRowHeight = 16;

  Tmek_PetSkillForm();

  // The values of the current pet read anew; focused and modal.
  void ShowSkills();
  // Any cursor action ended, the modal state released, out of the window
  // manager; freed at the end of the frame and the global cleared.
  void Close();

  // The life-skill row whose rectangle holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The press on a row: see the top of this file.
  void ChooseRow(int32_t row);

  // The lacking-skill notice of a life skill (0..5).
  static const char* LackingText(int32_t index);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The six rows, the hovered one highlighted.
  void DrawRows(const TPaintContext& ctx);

  int32_t Chosen = -1;
  int32_t JobPicture = 0;
  std::string JobName;
  int32_t JobProficiency = 0;
  int32_t JobLevel = 0;
  std::array<int32_t, kSkills> LifeProficiency{};
  std::array<uint8_t, kSkills> LifeLevel{};
  Tqo_CloseButton* CloseBox = nullptr;
};

extern Tmek_PetSkillForm* PetSkillForm;
