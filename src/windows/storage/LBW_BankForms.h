#pragma once
// The bank: its handle, its two windows (the stored-items window and the
// deposit window) and the values the bank messages keep.
#include <cstdint>
#include <string>

#include "windows/storage/LBW_BankHandle.h"
#include "windows/storage/LBW_BankItemForm.h"
#include "windows/storage/LBW_BankReciveObjForm.h"

// The money kept in the bank, as last reported.
extern uint32_t BankBalance;
// The fee per stored unit, as last reported.
extern uint32_t StorageFee;
// The name of the item last offered for storage.
extern std::string StorageItemName;
// Set by the strong box when the offered item goes into it.
extern uint8_t StrongBoxStoring;
// The number of units of the offered item the player may store (0..255).
extern int32_t StorageAvailable;
// Set when a deposit cell was pressed with the left button (one unit is
// offered at once), cleared by a right press (the count is asked).
extern uint8_t LBW_BankLeftPress;
