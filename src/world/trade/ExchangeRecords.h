#pragma once
// The item exchange's offers, "\dat\Exchange.dat": two bytes not used, a
// 16-bit record count, then that many 47-byte little-endian records (the
// exchange id, the tab 1..7, five conditions of a type byte and a 32-bit
// value, the product and its count, four required items of an id and a
// count byte, and the exchange points of one exchange). A missing file
// gives an empty table; a file holding fewer records than its count keeps
// the whole records present (logged).
//
// Conditions (type 0 unused): 1 the online counter (48 a hour) at least
// value x 48, 2 combat experience, 3 fame, 4 worldly experience at least
// value, 5 value 0 or the item `value` held in the fifth bag with a key
// above 0. Other types are not tested.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ExchangeCondition {
  uint8_t Type = 0;
  uint32_t Value = 0;
};

struct ExchangeNeed {
  uint16_t Item = 0;  // 0 unused
  uint8_t Count = 0;  // per exchange
};

struct ExchangeRecord {
  static constexpr size_t kConditions = 5, kNeeds = 4;
  uint16_t Id = 0;
  uint8_t Tab = 0;
  std::array<ExchangeCondition, kConditions> Conditions{};
  uint16_t Product = 0;
  uint8_t ProductCount = 0;
  std::array<ExchangeNeed, kNeeds> Needs{};
  uint32_t Points = 0;
};

constexpr size_t kExchangeRecordSize = 47;
constexpr size_t kExchangeHeaderSize = 4;
constexpr uint8_t kExchangeTabs = 7;

// The records the bytes of a whole file hold: at most the count the header
// names and never more than the whole records present (a shortfall logged).
// Input shorter than the header gives none.
std::vector<ExchangeRecord> ParseExchangeRecords(const uint8_t* data, size_t size);
// Reads the file and parses it; a missing file gives an empty table.
std::vector<ExchangeRecord> LoadExchangeRecords(const std::string& fileName);

// Whether the own character meets one typed condition (types 1..5); other
// types hold. False without a character.
bool ExchangeConditionMet(const ExchangeCondition& condition);
// The label of a typed condition, its value filled in; empty for other
// types.
std::string ExchangeConditionLabel(const ExchangeCondition& condition);
