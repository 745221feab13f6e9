#pragma once
// The famous-sect war's hiring window: 20 famous fighters, nine to a page
// (page 3 holds rows 19 and 20), each with its hiring cost in war spoils;
// OK hires the selected one ([31 1C 02] + 16-bit 57999 + row) when the
// spoils cover its cost, else "战利金金额不足" and the window stays. The
// names and skill names are the first two texts of the string table
// FamousNpcMartial (the same row, from 0).
//
// One global instance (FamousSelNpc, nil while closed), opened by the
// war's scene effect when it is not open; made modal once when shown. It
// closes itself from its buttons: the object is freed after the handler.
#include <array>
#include <cstdint>

#include "windows/contests/TFighterChoiceForm.h"

struct TFamousFighter {
  int32_t Hp;
  uint8_t Cost;
  int16_t Look;
  int32_t SkillId;
};
constexpr int32_t kFamousFighters = 20;
// Row 1..20; nullptr outside.
const TFamousFighter* FamousFighter(int32_t row);

class Trov_FamousSelNpc : public TFighterChoiceForm {
 public:
  static constexpr int32_t kPages = 3;
  static constexpr uint16_t kHireBase = 57999;

  Trov_FamousSelNpc();

  // Focuses the window and makes it modal.
  void Show();
  void Hire();
  // Clears the modal state, leaves the window manager and is freed.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The rows of the current page by position (0 past the last).
  std::array<int32_t, kRowsPerPage> ShownRows() const;

  uint8_t SelectedRow = 1;
};

extern Trov_FamousSelNpc* FamousSelNpc;

// Made, registered and shown when it is not open.
void OpenFamousSelNpc();
