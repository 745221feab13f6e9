#include "world/arts/Tqo_CachePictures.h"

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Host.h"

Tqo_CachePictures* CachePictures = nullptr;

namespace cache_pictures {

constexpr const char* kEmptyListError = "least used picture error !";

// Two bytes a pixel.
int32_t PictureSize(const Tqo_Mem8bit& picture) { return picture.Width() * 2 * picture.Height(); }

// Reads the request's entry from its start; a missing archive or entry
// leaves the picture empty (it draws nothing and costs nothing).
void LoadEntry(Tqo_Mem8bit& picture, const PictureRequest& request) {
  if (!request.Archive || request.Archive->EntrySize(request.EntryIndex) < 0) {
    picture.Clear();
    return;
  }
  request.Archive->Seek(request.EntryIndex, 0);
  picture.LoadFromMrg(*request.Archive, request.EntryIndex);  // a damaged picture keeps what it read
}

}  // namespace cache_pictures

Tqo_CachePictures::Tqo_CachePictures() = default;

Tqo_CachePictures::~Tqo_CachePictures() { Clear(); }

int32_t Tqo_CachePictures::KeyOf(int32_t slot) const {
  return slot >= 1 && slot <= kSlots ? slots_[static_cast<size_t>(slot)].key : 0;
}

Tqo_Mem8bit* Tqo_CachePictures::Get(PictureRequest& request) {
  // The remembered slot first, then the list from the most recent entry. A
  // slot counts only while it holds a picture: a freed slot's zeroed key
  // must not answer a request for key 0.
  int32_t hit = 0;
  if (request.Slot >= 1 && request.Slot <= kSlots) {
    const Slot& s = slots_[static_cast<size_t>(request.Slot)];
    if (s.picture && s.key == request.Key) hit = request.Slot;
  }
  // The walk is bounded by the table's size, so a damaged list cannot hold
  // it.
  for (int32_t at = head_, steps = 0; !hit && at != 0 && steps < kSlots; ++steps) {
    const Slot& s = slots_[static_cast<size_t>(at)];
    if (s.key == request.Key) hit = at;
    at = s.older;
  }
  if (hit) {
    request.Slot = hit;
    if (hit != head_) {
      Unlink(hit);
      PushFront(hit);
    }
    return slots_[static_cast<size_t>(hit)].picture.get();
  }

  int32_t slot = 0;
  for (int32_t i = 1; i <= kSlots && !slot; ++i)
    if (!slots_[static_cast<size_t>(i)].picture) slot = i;
  if (slot) {
    slots_[static_cast<size_t>(slot)].picture = std::make_unique<Tqo_Mem8bit>();
  } else {
    // Every slot is in use: the least recently used one's picture object
    // takes the new picture.
    slot = tail_;
    if (!slot) return nullptr;  // slots in use off the list: never the case
    total_ -= slots_[static_cast<size_t>(slot)].size;
    Unlink(slot);
  }
  Slot& s = slots_[static_cast<size_t>(slot)];
  PushFront(slot);
  s.key = request.Key;
  cache_pictures::LoadEntry(*s.picture, request);
  ++loads_;
  s.size = cache_pictures::PictureSize(*s.picture);
  total_ += s.size;
  Evict(slot);
  request.Slot = slot;
  return s.picture.get();
}

void Tqo_CachePictures::SetBudget(int64_t bytes) {
  budget_ = bytes;
  Evict(0);
}

void Tqo_CachePictures::Clear() {
  for (Slot& s : slots_) s = Slot{};
  total_ = 0;
  head_ = tail_ = 0;
}

void Tqo_CachePictures::Evict(int32_t keep) {
  while (budget_ < total_) {
    if (tail_ == 0) {
      if (platform::HostReady())
        platform::host().MessageBox(cache_pictures::kEmptyListError, "", platform::MsgButtons::Ok);
      return;
    }
    // The picture just loaded stays, even when it alone is over the budget:
    // the caller is about to draw it. The next load drops it.
    if (tail_ == keep) return;
    const int32_t oldest = tail_;
    Slot& s = slots_[static_cast<size_t>(oldest)];
    total_ -= s.size;
    Unlink(oldest);
    s = Slot{};
  }
}

void Tqo_CachePictures::Unlink(int32_t slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  if (s.newer) slots_[static_cast<size_t>(s.newer)].older = s.older;
  else head_ = s.older;
  if (s.older) slots_[static_cast<size_t>(s.older)].newer = s.newer;
  else tail_ = s.newer;
  s.newer = s.older = 0;
}

void Tqo_CachePictures::PushFront(int32_t slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.newer = 0;
  s.older = head_;
  if (head_) slots_[static_cast<size_t>(head_)].newer = slot;
  else tail_ = slot;
  head_ = slot;
}
