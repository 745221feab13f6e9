#pragma once
// The skill-effect picture cache: decoded frames of the skill picture
// archives kept up to a byte budget, the least recently used dropped first.
// A fixed table of 300 slots linked into a most-recent-first list (slot
// indexes 1..300, 0 = none). One global instance for the program's run; the
// start-up sets its budget from the machine's memory class; the effect
// cache's ClearEffects clears it.
#include <array>
#include <cstdint>
#include <memory>

class Tqo_Mem8bit;
class Tqo_MrgFile;

// A caller's record of one picture: its key (unique per picture), where it
// lies, and the slot the cache last used for it (0 at first; written by Get).
struct PictureRequest {
  int32_t Key = 0;
  Tqo_MrgFile* Archive = nullptr;
  int32_t EntryIndex = 0;
  int32_t Slot = 0;
};

class Tqo_CachePictures {
 public:
  static constexpr int kSlots = 300;

  Tqo_CachePictures();
  ~Tqo_CachePictures();  // clears first
  Tqo_CachePictures(const Tqo_CachePictures&) = delete;
  Tqo_CachePictures& operator=(const Tqo_CachePictures&) = delete;

  // The decoded picture of the request; the cache keeps it. A hit through
  // the remembered slot allocates nothing. A picture larger than the whole
  // budget stays until the next load. A missing archive or entry gives an
  // empty picture.
  Tqo_Mem8bit* Get(PictureRequest& request);
  // Sets the byte limit, then evicts down to it.
  void SetBudget(int64_t bytes);
  int64_t Budget() const { return budget_; }
  // Frees every picture; the list is empty.
  void Clear();

  // What tests and benchmarks read.
  int64_t Total() const { return total_; }
  int32_t Head() const { return head_; }
  int32_t Tail() const { return tail_; }
  int32_t KeyOf(int32_t slot) const;
  // Pictures loaded from the archives so far.
  int32_t Loads() const { return loads_; }

 private:
  struct Slot {
    int32_t newer = 0, older = 0;
    std::unique_ptr<Tqo_Mem8bit> picture;
    int32_t size = 0;
    int32_t key = 0;
  };
  // Drops the least recently used pictures until the total fits the
  // budget, never the one in slot `keep` (the picture a Get just loaded,
  // which its caller is about to draw); an empty list shows the message box
  // "least used picture error !".
  void Evict(int32_t keep);
  // Takes a slot out of the list (the list's ends follow), and puts one in
  // front as the most recently used.
  void Unlink(int32_t slot);
  void PushFront(int32_t slot);

  int64_t budget_ = 0;
  int64_t total_ = 0;
  std::array<Slot, kSlots + 1> slots_;  // 0 unused
  int32_t head_ = 0, tail_ = 0;
  int32_t loads_ = 0;
};

extern Tqo_CachePictures* CachePictures;
