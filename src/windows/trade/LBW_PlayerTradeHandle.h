#pragma once
// The open safe trade between the player and one other player: the two
// offers of twelve item entries (column-major: index = column x 6 + row)
// and a sum of money each, whether the partner has confirmed, and the
// status text of the trade window. One global while a trade is open
// (PlayerTradeHandle), absent otherwise; its window (PlayerTradeItemForm)
// is made with it and ends with it.
//
// The own offered money is taken off the own money when the server reports
// the offer and given back when the offer is returned (a cancel, the
// player's refusal, a new money prompt).
#include <array>
#include <cstdint>
#include <string>

struct TTradeSlot {
  uint16_t ItemId = 0;  // 0 = free slot
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State = 0;
};

class LBW_PlayerTradeHandle {
 public:
  static constexpr int32_t kSlots = 12;
  static constexpr int32_t kColumns = 2, kRows = 6;
  static constexpr int32_t kConfirmTag = 929;
  // Game-master ids: named "GM" + the id; they offer no items, money or coins.
  static constexpr int32_t kFirstGmId = 351, kLastGmId = 360;
  static bool IsGmId(int32_t id) { return id >= kFirstGmId && id <= kLastGmId; }

  // Makes the trade window (registered, shown, focused, modal) and records
  // the own name; the partner has not confirmed and there is no status.
  LBW_PlayerTradeHandle();
  ~LBW_PlayerTradeHandle();
  LBW_PlayerTradeHandle(const LBW_PlayerTradeHandle&) = delete;
  LBW_PlayerTradeHandle& operator=(const LBW_PlayerTradeHandle&) = delete;

  // Names both partners (ids 351..360 "GM" + the id); the own name is
  // taken again from the own character; the partner is the one whose name
  // is not the own.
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
  // modal again; no answers 4 and, while the trade still exists, closes it.
  void AskConfirm();
  // Ends the trade without its exchange: the own money and the own offer
  // back, the partner's confirmation cleared, the window removed from the
  // window manager and freed, both globals cleared and the handle freed
  // (the call must be the caller's last use of it).
  void Close();
  // The entry at (column, row) of the own or the partner's offer; nullptr
  // outside 2 x 6.
  TTradeSlot* Entry(bool own, int32_t column, int32_t row);

  uint32_t OwnOfferMoney = 0;
  uint32_t PartnerOfferMoney = 0;
  uint8_t PartnerConfirmed = 0;
  std::string Status;
  std::string OwnName;
  std::string PartnerName;
  std::array<TTradeSlot, kSlots> OwnSlots{};
  std::array<TTradeSlot, kSlots> PartnerSlots{};
  int32_t OwnCount = 0;
  int32_t PartnerCount = 0;
};

// Frees the trade object and its window (the trade-done message, after the
// partner's offer was taken).
void CloseTrade();

extern LBW_PlayerTradeHandle* PlayerTradeHandle;
