#pragma once
// What the stage controller keeps for the feature lists beside it (server
// messages fill it; the lists read it): the logistics centre's item records
// with the line and quantity chosen, the own training points and the
// current lotto draw. Kept
// beside the controller so the many units that know the controller need
// not know the records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TStageFeatureRecords {
  static constexpr size_t kLogisticsRecords = 100, kLogisticsRecordBytes = 28;

  // Logistics records: item (16-bit) at 0, second value (16-bit) at 2, flag
  // at 4, count (16-bit) at 5, name (length-prefixed) at 7.
  std::array<std::array<uint8_t, kLogisticsRecordBytes>, kLogisticsRecords> Logistics{};
  int32_t LogisticsLine = 0;  // 1-100
  int32_t LogisticsQuantity = 0;
  uint32_t TrainingPoints = 0;

  // The three featured items of the item mall (0 none), read each time the
  // mall opens.
  // Least version: no server message sets MallFeaturedItems or TrainingPoints yet (the messages that carry the mall's featured items and the own training points are not named); tests set them
  std::array<uint16_t, 3> MallFeaturedItems{};

  // The current draw of the number lotto; the prize window compares each
  // group's draw with it.
  uint16_t LottoDraw = 0;
};

// Little-endian 16-bit field of a record.
inline uint16_t RecordWord(const uint8_t* record, size_t at) {
  return static_cast<uint16_t>(record[at] | record[at + 1] << 8);
}

// The length-prefixed text of a record at `at`, cut to the record's end.
std::string RecordName(const uint8_t* record, size_t at, size_t recordBytes);

extern TStageFeatureRecords StageFeatureRecords;
