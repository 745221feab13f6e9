#pragma once
// The war lobby's drop-down list of the ten war slots: beside each slot
// with a known opener, the started text or the head count and the opener's
// name. A click on the number of a slot not started makes it the lobby's
// selected slot and releases the pop-up; a started slot only shows
// "该场次已开战". Reads the lobby's slot records, writes only its selected
// slot (the lobby's Tag). Released, it reads no lobby any more.
//
// At most one instance, the lobby's RankPop: the lobby's drop-down makes
// it once (through MakeFamousSlotList) and reopens it on later presses
// (the window manager hides a pop-up on any mouse press); a pick clears the
// lobby's reference and queues the pop-up's free, so the next press makes
// a new one; the lobby's close frees it too.
#include <cstdint>
#include <string>

#include "ui/Tqo_PopForm.h"

class Trov_SelFamousFight_Num;

class Trov_RankPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 310, kTop = 266, kWidth = 40, kHeight = 220;
  static constexpr int32_t kRows = 10;

  explicit Trov_RankPop(Trov_SelFamousFight_Num* lobby = nullptr);

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The row 1..10 whose number cell holds the screen point; 0 none.
  int32_t NumberCellAt(int32_t x, int32_t y) const;
  // A pick of row n: refused with a notice for a started slot; otherwise
  // the lobby's selected slot becomes n and the pop-up is released.
  void Pick(int32_t row);
  // The text beside row n: empty without an opener name.
  std::string RowText(int32_t row) const;
  // The row's label: the number, a blank before one digit.
  static std::string RowLabel(int32_t row);

  Trov_SelFamousFight_Num* Lobby = nullptr;
  int32_t BackPicture = -1;  // "new011"
};


// Sets the lobby's MakeFamousSlotList to make this pop-up, until the stage
// ends.
void InstallRankPopHook();
