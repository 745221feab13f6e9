#pragma once
// The open safe trade between the player and one other player: the two
// offers of twelve item slots and a sum of money each, whether the partner
// has confirmed, and the status text of the trade window. One global while a
// trade is open (PlayerTradeHandle), absent otherwise; its window
// (PlayerTradeItemForm) is made with it.
//
// The own offered money is taken off the own money while it is offered and
// given back when the offer is returned (a cancel or the player's refusal).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

struct TTradeSlot {
  uint16_t ItemId = 0;  // 0 = free slot
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State = 0;
};

class LBW_PlayerTradeHandle {
 public:
  static constexpr int32_t kSlots = 12;
  static constexpr int32_t kConfirmTag = 929;

  // Makes the trade window (registered, shown, modal), records the own money
  // and name, clears the partner-confirmed flag and the status.
  LBW_PlayerTradeHandle();
  ~LBW_PlayerTradeHandle();
  LBW_PlayerTradeHandle(const LBW_PlayerTradeHandle&) = delete;
  LBW_PlayerTradeHandle& operator=(const LBW_PlayerTradeHandle&) = delete;

  // Names both partners; the partner is the one whose name is not the own.
  void SetPartners(int32_t firstId, int32_t secondId);
  // The item leaves the own bags (state 0, that key) for the first free own slot.
  void AddOwnOffer(uint16_t itemId, int16_t extra, uint8_t key);
  void AddPartnerOffer(uint16_t itemId, int16_t extra, uint8_t key);
  // Clears the own slot holding exactly that item; the item returns to the bags.
  void RemoveOwnOffer(uint16_t itemId, int16_t extra, uint8_t key);
  void RemovePartnerOffer(uint16_t itemId, int16_t extra, uint8_t key);
  // Every own offered item back to the bags with its state and key; the
  // slots are emptied, so an offer is never returned twice.
  void ReturnOwnOffer();
  // The own offered money back to the own money; the offer becomes 0.
  void ReturnOwnMoney();
  // The partner's money and items into the own money and bags.
  void TakePartnerOffer();
  // "你确认要完成此交易吗？" with tag 929: yes answers 3 and the window is
  // modal again; no answers 4 and ends the trade, returning the own offer.
  void AskConfirm();
  // The window's money entry: the current own offer back, then an amount is
  // asked; [1C 01 04] + the amount (0 on cancel).
  void EnterMoney();
  // The trade as the window's lines show it.
  std::vector<std::string> StateLines() const;

  uint32_t OwnOfferMoney = 0;
  uint32_t PartnerOfferMoney = 0;
  uint8_t PartnerConfirmed = 0;
  std::string Status;
  std::string OwnName;
  std::string PartnerName;
  uint32_t MoneyAtStart = 0;
  std::array<TTradeSlot, kSlots> OwnSlots{};
  std::array<TTradeSlot, kSlots> PartnerSlots{};
  int32_t OwnCount = 0;
  int32_t PartnerCount = 0;
};

// Least version: the trade window shows its trade as lines of the list dialog; no item grids, drag and drop or drawing of its own
class LBW_PlayerTradeItemForm : public TServiceWindow {
 public:
  void Refresh();
};

// Ends the open trade: frees the trade object, and the window is removed,
// queued to be hidden and forgotten.
void CloseTrade();

extern LBW_PlayerTradeHandle* PlayerTradeHandle;
extern LBW_PlayerTradeItemForm* PlayerTradeItemForm;
