#pragma once
// A flashing picture over a map character: started with a picture and a
// length, it runs until that many ms of the game clock have passed or it is
// stopped. Three belong to every map character.
#include <cstdint>

// Least version: nothing is drawn; a flash only records its picture and how long it runs
// What a flash plays: its picture (the flash-picture table's definition
// once that is read).
struct TFlashDefinition {
  int32_t PictureId = 0;
};

class TSingleFlashPicDraw {
 public:
  // Starts `pictureId` for `durationMs`; false (nothing changes) for a
  // negative picture id.
  bool Start(int32_t pictureId, uint32_t durationMs);
  void Stop() { active_ = false; }
  // The definition being played: from Start until Stop, also after the
  // flash has run out; nullptr before a start and after a stop.
  const TFlashDefinition* Definition() const { return active_ ? &definition_ : nullptr; }
  // Started and not yet run out.
  bool IsActive() const;
  // The running picture, 0 when none runs.
  int32_t PictureId() const { return IsActive() ? picture_ : 0; }

 private:
  bool active_ = false;
  int32_t picture_ = 0;
  TFlashDefinition definition_;
  uint32_t start_ = 0;
  uint32_t duration_ = 0;
};
