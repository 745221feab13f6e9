#pragma once
// A fixed number of records indexed by slot, made when first written.
#include <algorithm>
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
  TZil_RecordSlots(const TZil_RecordSlots& other)
      : own_(other.own_), firstWritten_(other.firstWritten_), endWritten_(other.endWritten_) {
    data_ = own_.empty() ? Shared() : own_.data();
  }
  TZil_RecordSlots& operator=(const TZil_RecordSlots& other) {
    if (this != &other) {
      own_ = other.own_;
      data_ = own_.empty() ? Shared() : own_.data();
      firstWritten_ = other.firstWritten_;
      endWritten_ = other.endWritten_;
    }
    return *this;
  }

  const Record& operator[](size_t i) const { return data_[i]; }
  // The records to write into; the first write makes the table's own.
  // Every record counts as written.
  Record* Writable() {
    if (own_.empty()) MakeOwn();
    firstWritten_ = 0;
    endWritten_ = size();
    return own_.data();
  }
  // Record i to write into; only it counts as written.
  Record& Writable(size_t i) {
    if (own_.empty()) MakeOwn();
    firstWritten_ = std::min(firstWritten_, i);
    endWritten_ = std::max(endWritten_, i + 1);
    return own_[i];
  }
  // The records to write into, all of them, of which records first to end - 1
  // count as written (first < end <= size()): for a loader that writes many
  // records in a row, one mark instead of one per record.
  Record* WritableSpan(size_t first, size_t end) {
    if (own_.empty()) MakeOwn();
    firstWritten_ = std::min(firstWritten_, first);
    endWritten_ = std::max(endWritten_, end);
    return own_.data();
  }
  static constexpr size_t size() { return static_cast<size_t>(Slots); }
  const Record* begin() const { return data_; }
  const Record* end() const { return data_ + Slots; }
  // Every record fresh again (the records made are kept for reuse). Only
  // the span of the records handed out for writing since the last fill can
  // differ from fresh: a load that fills a few slots of thousands resets
  // those few. So a reference Writable gave before a fill is not written
  // after it: it is asked for again.
  void FillFresh() {
    for (size_t i = firstWritten_; i < endWritten_; ++i) own_[i] = Record{};
    firstWritten_ = size();
    endWritten_ = 0;
  }
  // Whether records were handed out for writing since the table was made or
  // last filled fresh: a table that was not is still all fresh records.
  bool WrittenSinceFresh() const { return firstWritten_ < endWritten_; }
  // The caller wrote every record it was handed back to fresh itself.
  void MarkFresh() {
    firstWritten_ = size();
    endWritten_ = 0;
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
  // The span of the records handed out for writing since the last fill
  // (empty: first past last).
  size_t firstWritten_ = size();
  size_t endWritten_ = 0;
};
