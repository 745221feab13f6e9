#pragma once
// A flashing picture over a map character: started with a picture and a
// length, it runs until that many ms of the game clock have passed or it is
// stopped. Three belong to every map character.
#include <cstdint>

// Least version: nothing is drawn; a flash only records its picture and how long it runs
class TSingleFlashPicDraw {
 public:
  // Starts `pictureId` for `durationMs`; false (nothing changes) for a
  // negative picture id.
  bool Start(int32_t pictureId, uint32_t durationMs);
  void Stop() { active_ = false; }
  // Started and not yet run out.
  bool IsActive() const;
  // The running picture, 0 when none runs.
  int32_t PictureId() const { return IsActive() ? picture_ : 0; }

 private:
  bool active_ = false;
  int32_t picture_ = 0;
  uint32_t start_ = 0;
  uint32_t duration_ = 0;
};
