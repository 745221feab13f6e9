#include "ui/Tqo_ZOrderList.h"

#include <algorithm>

Tqo_GrBasic* Tqo_ZOrderList::Get(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

int32_t Tqo_ZOrderList::Add(Tqo_GrBasic* widget) {
  items_.push_back(widget);
  return Count() - 1;
}

int32_t Tqo_ZOrderList::Remove(const Tqo_GrBasic* widget) {
  const int32_t index = IndexOf(widget);
  if (index >= 0) items_.erase(items_.begin() + index);
  return index;
}

bool Tqo_ZOrderList::Delete(int32_t index) {
  if (index < 0 || index >= Count()) return false;
  items_.erase(items_.begin() + index);
  return true;
}

void Tqo_ZOrderList::BringToFront(int32_t index) {
  if (index < 0 || index >= Count()) return;
  std::rotate(items_.begin() + index, items_.begin() + index + 1, items_.end());
}

int32_t Tqo_ZOrderList::IndexOf(const Tqo_GrBasic* widget) const {
  auto it = std::find(items_.begin(), items_.end(), widget);
  return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
}
