#pragma once
// A fixed number of records indexed by slot, made when first written.
#include <cstddef>
#include <cstdint>
#include <vector>

// The `Slots` records of a table. Until the first write they are one table
// of fresh records shared by the process (made when first needed), so a new
// world does not make thousands of records it may never load into; the
// first write makes the table's own records, fresh, in one block that never
// moves. A read is one index into the records in use, as in an array; a
// reference read before the first write stays on the shared fresh record.
template <class Record, int32_t Slots>
class TZil_RecordSlots {
 public:
  TZil_RecordSlots() = default;
  TZil_RecordSlots(const TZil_RecordSlots& other) : own_(other.own_) { data_ = own_.empty() ? Shared() : own_.data(); }
  TZil_RecordSlots& operator=(const TZil_RecordSlots& other) {
    if (this != &other) {
      own_ = other.own_;
      data_ = own_.empty() ? Shared() : own_.data();
    }
    return *this;
  }

  const Record& operator[](size_t i) const { return data_[i]; }
  // The records to write into; the first write makes the table's own.
  Record* Writable() {
    if (own_.empty()) MakeOwn();
    return own_.data();
  }
  Record& Writable(size_t i) { return Writable()[i]; }
  static constexpr size_t size() { return static_cast<size_t>(Slots); }
  const Record* begin() const { return data_; }
  const Record* end() const { return data_ + Slots; }
  // Every record fresh again (the records made are kept for reuse).
  void FillFresh() {
    for (Record& r : own_) r = Record{};
  }
  // Whether the table has records of its own (a write happened).
  bool Owned() const { return !own_.empty(); }
  bool operator==(const TZil_RecordSlots& other) const {
    if (data_ == other.data_) return true;
    for (size_t i = 0; i < size(); ++i)
      if (!(data_[i] == other.data_[i])) return false;
    return true;
  }

 private:
  static const Record* Shared() {
    static const std::vector<Record> fresh(static_cast<size_t>(Slots));
    return fresh.data();
  }
  // Out of line: the readers' code stays small.
  [[gnu::noinline]] void MakeOwn() {
    own_ = std::vector<Record>(static_cast<size_t>(Slots));
    data_ = own_.data();
  }
  const Record* data_ = Shared();
  std::vector<Record> own_;
};
