#pragma once
// The move-map table of the automatic-play assistant, "dat\PlugIn_MoveMap.dat":
// a 32-bit record count, then records of 414 bytes (a byte, a 32-bit value,
// a short string of up to 255 bytes, three 32-bit values and 141 further
// bytes). The assistant reads the records; their meaning is its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kMoveMapRecordSize = 414;

struct TMoveMapRecord {
  enum Offset : size_t {
    kKind = 0,      // byte
    kValue = 1,     // int32
    kText = 5,      // short string, 256 bytes
    kValues = 261,  // 3 x int32
    kTail = 273,    // 141 bytes
  };
  std::array<uint8_t, kMoveMapRecordSize> Bytes{};

  uint8_t Kind() const { return Bytes[kKind]; }
  int32_t Value() const;
  std::string Text() const;
  // n = 0..2.
  int32_t ValueAt(int n) const;
};

class TPlugIn_Common {
 public:
  // A missing file shows "PlugIn_MoveMap.dat Not Found" and leaves the table
  // empty; so does a damaged one (a count below 0 or above what the file
  // holds, or no count), which is also logged. Otherwise the records are
  // kept, each text passed through LocalizeText and stored back cut to 255
  // bytes. Answers true in every case.
  bool Load(const std::string& fileName);
  size_t Count() const { return records_.size(); }
  // Record i (0-based); nil outside the table.
  const TMoveMapRecord* RecordAt(size_t i) const { return i < records_.size() ? &records_[i] : nullptr; }
  // Writes record i's 32-bit value (nothing outside the table).
  void SetValue(size_t i, int32_t value);

 private:
  std::vector<TMoveMapRecord> records_;
};
