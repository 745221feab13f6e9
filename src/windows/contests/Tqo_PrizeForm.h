#pragma once
// The prize order of a tournament: a player who finished among the first
// three puts three of the fifteen candidate prizes of one row of
// PrizeCandidateTable in order. The candidates show as item icons in a
// 6 x 3 grid, the player drags three of them into the place slots (first,
// second, third) and confirms; [9B 06] + the three items goes to the
// server. Every slot is a Tqo_PrizeImage; a slot dragged onto another
// exchanges the two (SwapSlots).
//
// One global instance (PrizeForm), made by the first prize message and
// reused; not modal. OK with an empty place slot refuses with
// "请设定前三顺位奖品"; a sent order and Cancel hide the window; the next
// prize message clears and refills it.
//
// Layout (window coordinates): (140, 60) 511 x 413 on "gif001s"
// (simplified set) or "gif001"; candidate (c, r) at (128 + 40c, 91 + 40r);
// place slot i at (118 + 40i, 275), slots 36 x 36; a thumb "scr003" at
// (369, 115) 24 x 20 that cannot move and buttons "gif004" (373, 91) and
// "gif005" (373, 192), 16 x 18, that do nothing; OK "gif002" (102, 337)
// and Cancel "gif003" (316, 337), 97 x 30.
#include <array>
#include <cstdint>
#include <span>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_GrBasic;
class Tqo_Image;
class Tqo_PrizeImage;
class Tqo_ScrollButton;

// The candidate prizes of table rows 1..3 (at indexes 0..2); the window
// reads the first 15 of a row.
constexpr size_t kPrizeCandidates = 15;
extern const std::array<std::array<uint16_t, kPrizeCandidates>, 3> PrizeCandidateTable;

class Tqo_PrizeForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 140, kTop = 60, kWidth = 511, kHeight = 413;
  static constexpr int32_t kColumns = 6, kRows = 3, kCandidateSlots = kColumns * kRows;
  static constexpr int32_t kPlaces = 3;
  static constexpr int32_t kSlotStep = 40;
  // The prize message carries at most this many item numbers.
  static constexpr size_t kMostReceived = 8;
  static constexpr int32_t kConfirmSub = 6;  // [9B 06]

  Tqo_PrizeForm();

  // Every slot item 0 and empty.
  void ClearPrizes();
  // Fills the slots from candidate row `row` (1..3; any other row leaves
  // every slot empty and returns false): without received numbers the
  // first three candidates go to the place slots and the others to grid
  // rows 0 and 1; else each received number that is a candidate not yet
  // placed goes to the next empty place slot (a fourth is dropped) and the
  // free candidates fill the grid row by row, in table order.
  bool ShowPrizes(size_t count, std::span<const uint16_t> items, int32_t row);
  // The two slots exchange their items (and empty flags); nothing when the
  // target is no slot of this window.
  void SwapSlots(Tqo_Image* source, Tqo_GrBasic* target);
  // OK: the notice while a place slot is empty, else [9B 06] + the items
  // of place slots 1, 2, 3 and the window hidden at the end of the frame.
  void Confirm();
  // The buttons that do nothing.
  void Ignore() {}

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // Grid row r, column c at index 6r + c.
  std::array<Tqo_PrizeImage*, kCandidateSlots> Candidates{};
  std::array<Tqo_PrizeImage*, kPlaces> Places{};
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  // Whether the widget is one of the window's slots.
  bool IsSlot(const Tqo_GrBasic* widget) const;
};

extern Tqo_PrizeForm* PrizeForm;

// The prize message's window: created on first use, cleared, filled with
// the received numbers of `row` and focused. False, with nothing shown,
// for a row outside 1..3.
bool ShowPrizeOrder(int32_t row, std::span<const uint16_t> items);
