#pragma once
// The bank visit: what the NPC's choice or the portable bank menu asked
// (OpenMode: 0 take out money, 1 take out items, -1 unset), the item of the
// last store query (also written by the fee message), the table of what
// the bank keeps (at most 1001 entries, from the bank list), the expanded
// unit list (only its emptiness is read), the three parallel deposit lists
// of the item deposit in progress, the remittance receiver and the line a
// right press on the stored list chose.
//
// One global (BankHandle), made by the first GetBankHandle and freed after
// every completed money operation (the bank-result message), on the
// refusals of the money prompts, when the bank is empty in withdraw mode
// and by CloseBank (which also frees both bank windows).
//
// Portable mode: when the own character's PortableBankOpen is set, each
// money request, take-out and item deposit (once, before its last run; the
// fee question uses nothing) is preceded by the use of the bag-3 item at
// its PortableBankSlot (UseBankPortableItem); both bank windows check every
// frame that bag 3 still holds a portable bank item (CheckPortableBank).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Timers.h"

class LBW_BankHandle {
 public:
  static constexpr size_t kMaxEntries = 1001;
  // The take-out count travels in 16 bits.
  static constexpr int32_t kMaxTakeCount = 65535;
  // Clicks on the stored list at most once a second.
  static constexpr uint32_t kClickGapMs = 1000;

  struct TEntry {
    uint16_t ItemId = 0;
    uint32_t Count = 0;
    uint16_t Extra = 0;
    uint8_t State = 0;
  };
  struct TUnit {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t State = 0;
  };

  // Marks the click timer and clears LBW_BankLeftPress.
  LBW_BankHandle();

  // --- Money ---------------------------------------------------------------
  // Hides the NPC talk and asks "请输入存款金额" (text); DepositEntered answers.
  void AskDeposit();
  // Asks "请输入金额 1.." + the balance (text) and hides the NPC talk;
  // WithdrawEntered answers.
  void AskWithdrawal();
  // OK: a whole number 0..4294967295 the own money covers: portable use,
  // [21 00] + amount. Not covered: "您的钱不够喔"; not a number: logged;
  // either frees the handle. Cancel changes nothing.
  void DepositEntered(bool ok, const std::string& text);
  // OK: a whole number 0..4294967295 the balance covers: portable use,
  // [21 01] + amount. Above the balance: "您的存款不足"; not a number:
  // logged; either frees the handle.
  void WithdrawEntered(bool ok, const std::string& text);
  // The name dialog (friend suggestions) asks "请输入对方姓名".
  void AskRemittanceReceiver();
  // OK: the name is kept; empty: "姓名不可为空白"; else "请输入汇款金额".
  void RemitNameEntered(bool ok, const std::string& name);
  // OK with 0..the own money: portable use, [21 02] + amount + the name.
  // A negative amount (-1 for text that is no number) sends nothing;
  // above the own money: "您的钱不够喔".
  void RemitAmountEntered(bool ok, int32_t amount);
  // Whole number 0..4294967295 of the whole text (no sign, no blanks).
  static bool ParseAmount(const std::string& text, uint32_t& amount);

  // --- Items ---------------------------------------------------------------
  // Registers, shows and makes modal the deposit window; hides the NPC talk.
  void OpenBankItemWindow();
  // The stored-items window's lines ("%-15s" of the item name, " X ", the
  // count); no stored unit: "您没有任何物品" and nothing shown.
  void ShowReceivedItems();
  // The store query [71] for the item unless a storage refuses it (the
  // fixed and usable-in-slot items, transfer classes 10 and 11, items not
  // transferable in mode 1): then "此物品不可储存" and the lists emptied.
  void AskStoreItem(uint16_t itemId, uint16_t extra, uint8_t key);
  // Adds one collected slot: appended to empty lists; otherwise at the
  // front when its key is below the first entry's, else second.
  void AddToQueue(uint16_t itemId, uint16_t extra, uint8_t key);
  // Empties the three deposit lists.
  void ClearQueue();
  // A left click's line 0..1000 holding an item: portable use, [22 01] for
  // one unit of it.
  void TakeOneItem(int32_t line);
  // A right click: the line (none: the line count) is chosen and the
  // number dialog asks "请输入欲提领之数量"; TakeCountEntered answers.
  void ChooseTakeLine(int32_t line);
  // OK with a chosen line holding an item and a count of 1..65535: portable
  // use, [22 01] with the count. Always: the stored-items window modal
  // again, its tooltip back on.
  void TakeCountEntered(bool ok, int32_t count);
  // The stored entry of the line when it holds an item; nullptr otherwise.
  const TEntry* EntryOfLine(int32_t line) const;

  int32_t Mode = -1;
  uint16_t OfferItem = 0;
  uint16_t OfferExtra = 0;
  uint8_t OfferKey = 0;
  std::vector<TEntry> Items;
  std::vector<TUnit> Units;
  std::vector<uint16_t> QueueItems;
  std::vector<uint16_t> QueueExtras;
  std::vector<uint8_t> QueueKeys;
  std::string RemitReceiver;
  int32_t ChosenLine = -1;
  LbwTime ClickTimer;
};

// The bank handle, made (stage lifetime) when there is none.
LBW_BankHandle& GetBankHandle();
// Frees the bank handle (its deposit lists first) and clears the global;
// the visit's portable mode ends with it.
void FreeBankHandle();
// Ends the visit: both bank windows leave the modal state and are freed
// at the end of the frame, the handle is freed, the NPC talk hidden.
void CloseBank();

// Whether bag 3 holds a portable bank item (48012 or 48015).
bool HoldsPortableBankItem();
// In portable mode the bag-3 item at the remembered slot is used once.
void UseBankPortableItem();
// The per-frame check of the bank windows: in portable mode without a
// portable bank item the mode ends, "方便袋随身钱庄已损坏" is noticed and
// CloseBank runs (true); otherwise false.
bool CheckPortableBank();

extern LBW_BankHandle* BankHandle;
