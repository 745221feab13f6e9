#pragma once
// The bank's two windows and the values the bank messages keep: the
// take-out window (what the bank keeps, one line per table entry) and the
// storage window (its confirmation sends the queued units).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

// Least version: the take-out window keeps its lines and shows them in the list dialog; no choice of an entry or drawing of its own
class LBW_BankReciveObjForm : public TServiceWindow {
 public:
  std::vector<std::string> ListLines;
};

// Least version: the storage window confirms the queued units; no item grid, drag and drop or drawing of its own
class LBW_BankItemForm : public TServiceWindow {
 public:
  // The fee question's answer (ok, units): modal again; on ok, when the own
  // money is at least units x the storage fee, the queued units are sent
  // (consecutive units of one item and key together with their number),
  // else "您的钱不够喔"; the queue is emptied in every case.
  static void ConfirmStore(bool ok, int32_t units);
};

extern LBW_BankReciveObjForm* BankReciveObjForm;
extern LBW_BankItemForm* BankItemForm;

// The money kept in the bank, as last reported.
extern uint32_t BankBalance;
// The fee per stored unit, as last reported.
extern uint32_t StorageFee;
// The name of the item last offered for storage.
extern std::string StorageItemName;
// Set by the strong box when the offered item goes into it.
extern uint8_t StrongBoxStoring;
// The number of units of the offered item the player may store.
extern int32_t StorageAvailable;

// Frees the bank object (its queue lists first) and clears the reference.
void FreeBankHandle();
