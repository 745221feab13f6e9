#include "scene/TSingleFlashPicDraw.h"

#include "core/GameTickMs.h"

bool TSingleFlashPicDraw::Start(int32_t pictureId, uint32_t durationMs) {
  if (pictureId < 0) return false;
  active_ = true;
  picture_ = pictureId;
  definition_.PictureId = pictureId;
  start_ = GameClockMs();
  duration_ = durationMs;
  return true;
}

bool TSingleFlashPicDraw::IsActive() const { return active_ && GameClockMs() - start_ < duration_; }
