#pragma once
// The slot machine's prize groups ("请挑选各组物品"): the player chooses one
// prize of group A (24 prizes), three of group B (14) and five of group C
// (32); the rows, choosing and scrolling are the prize-choice base's
// (windows/rewards/TPrizeChoiceForm.h), rows at x 18..150, 218..350 and 418..550,
// arrows at x 164, 364 and 564 (up y 60, down height - 32), thumbs between
// 78 and height - 50; group C's ids 45421..45440 read "X5" after the name.
// A prize past a group's limit gives "A:组选项上限已满" (or B:, C:).
//
// OK (Submit) with other than 1 + 3 + 5 prizes gives "尚未完成,各组选项";
// otherwise it sends [31 3F] + the nine ids (16-bit, groups in order, each
// in table order) and lays the 22 slot cells (the role's
// SlotMachinePrizes) out: A's prize once, each B prize twice, each C prize
// three times, in the order of ShuffledNumberText(22, 1); then the window
// closes. Closing (the close box) changes no cell and sends nothing.
//
// One global instance (Laba_Select2), nil while closed; the NPC service's
// step makes it (registered) and calls Show.
#include <array>
#include <cstdint>
#include <string>

#include "windows/rewards/TPrizeChoiceForm.h"

class TRov_Laba_Select2 : public TPrizeChoiceForm {
 public:
  static constexpr int32_t kCells = 22;
  static constexpr int32_t kChoices = 1 + 3 + 5;

  TRov_Laba_Select2();

  // Fills the three lists and shows the window focused and modal.
  void Show();
  void Submit() override;
  // Frees the lists, leaves the window manager, frees the window after the
  // running handler and clears the global. Sends nothing.
  void Close() override;
  void Draw(const TPaintContext& ctx) override;
  std::string NameOf(int32_t group, uint16_t id) const override;

  // The chosen ids in request order (group by group, table order).
  std::vector<uint16_t> ChosenIds() const;
};

extern TRov_Laba_Select2* Laba_Select2;
