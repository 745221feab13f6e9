#pragma once
// The bidding list of a headquarters ("「天魁城」竞标情况"): the
// organisations that bid for it, numbered, with their bids. Opened by the
// bidding-list message (180/1) when none is open; modal until its close
// box frees it. The list, its scrolling and layout are the two-column
// list's (windows/organisations/TDru_TwoColumnList.h); the title is drawn in the
// large font at (180, 41), yellow; each bid is right-aligned to end at x
// 488. The window sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/organisations/TDru_TwoColumnList.h"

class TDru_OrgCompetePrice : public TDru_TwoColumnList {
 public:
  static constexpr int32_t kTitleX = 180, kTitleY = 41;

  struct TBid {
    std::string Name;
    int64_t Price = 0;
  };
  // The records of the message after the headquarters number: a name
  // length byte, the name, the bid (signed 64-bit), to the end. False when
  // the last record is cut short; the whole records before it are kept.
  static bool ReadBids(const std::string& records, std::vector<TBid>& bids);

  TDru_OrgCompetePrice();

  // Title "「" + the headquarters' name + "」竞标情况"; row r (from 1) r +
  // "_" + the name and the bid in decimal; a cut last record is left out
  // (logged). Then the window is focused and made modal.
  void Open(uint8_t headquarters, const std::string& records);
  // The close box: both columns emptied, the modal state released, the
  // window out of the window manager and freed, the global cleared.
  void Close();
  void CloseWindow() override { Close(); }

  std::vector<TDrawnText> TitleTexts() const override;

  std::string Title;
  uint8_t Headquarters = 0;
};

extern TDru_OrgCompetePrice* Dru_OrgCompetePrice;
