#pragma once
// The top-level windows in stacking order: index 0 is the back-most, the
// last index the front-most. It refers to the windows, it does not own them.
#include <cstdint>
#include <vector>

class Tqo_GrBasic;

class Tqo_ZOrderList {
 public:
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // The entry, nullptr when the index is below 0 or not below the count.
  Tqo_GrBasic* Get(int32_t index) const;
  // Appends as the front-most entry; returns its index.
  int32_t Add(Tqo_GrBasic* widget);
  // Removes the first occurrence; returns the index it had, -1 if absent.
  int32_t Remove(const Tqo_GrBasic* widget);
  // Removes the entry at the index; false (and nothing removed) for an index
  // outside 0..Count - 1.
  // Least version: the window manager takes windows out by widget (Remove); nothing deletes by index yet
  bool Delete(int32_t index);
  // Moves the entry to the front; an invalid index does nothing.
  void BringToFront(int32_t index);
  // The widget's index, -1 if absent.
  int32_t IndexOf(const Tqo_GrBasic* widget) const;
  bool Contains(const Tqo_GrBasic* widget) const { return IndexOf(widget) >= 0; }

  const std::vector<Tqo_GrBasic*>& Items() const { return items_; }

 private:
  std::vector<Tqo_GrBasic*> items_;
};
