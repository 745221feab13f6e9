#pragma once
// What the stage controller keeps for the strong box: the bank's item
// records (at most kBankRecords, filled from the server's list) and what
// the storage lists chose for the strong-box window: the record's line
// number (record index + 1; the entry of a logistics list) and the count
// typed. Kept beside the controller so the many units that know the
// controller need not know the records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TBankRecord {
  uint16_t ItemId = 0;
  uint16_t Value = 0;
  uint8_t Flags = 0;
  uint16_t Count = 0;
  std::string Name;  // at most 20 bytes
};

struct TStageStorage {
  static constexpr size_t kBankRecords = 5000;
  std::vector<TBankRecord> BankRecords;
  int32_t ChosenEntry = 0;
  int32_t ChosenCount = 0;
  // The home furnishing (1..120) whose storage window is open; the
  // storage-open message sets it before it opens the storage.
  int32_t CurrentFurnishing = 0;
  // The map whose map objects form the entered home's base layout (the
  // home layout message chooses it by the home's size kind and floor).
  int32_t HomeBaseMap = 0;
  // The logistics centre's last authorisation request: 1 a player was
  // authorised, 2 an authorisation was cancelled (the result names which).
  uint8_t DepotPermitMode = 0;
};

// The storage choice of the run.
extern TStageStorage StageStorage;
