#include "world/characters/ManFlashSlots.h"

#include "scene/TSingleFlashPicDraw.h"
#include "world/characters/Tqo_Man.h"

bool StartManFlash(Tqo_Man& man, int32_t pictureId, uint32_t durationMs) {
  // A flash counts whole seconds (0 = for ever): a part second counts as one.
  const uint32_t seconds = durationMs / 1000 + (durationMs % 1000 != 0 ? 1 : 0);
  for (auto& slot : man.FlashPictures) {
    if (!slot) continue;
    if (!slot->IsActive() || slot->PictureId() == pictureId) return slot->Start(pictureId, seconds);
  }
  return false;
}

bool StopManFlash(Tqo_Man& man, int32_t pictureId) {
  for (auto& slot : man.FlashPictures) {
    if (slot && slot->Definition() && slot->PictureId() == pictureId) {
      slot->Stop();
      return true;
    }
  }
  return false;
}

TSingleFlashPicDraw* ManFlashSlot(Tqo_Man& man, int32_t pictureId) {
  for (size_t i = 0; i + 1 < man.FlashPictures.size(); ++i)
    if (man.FlashPictures[i] && man.FlashPictures[i]->PictureId() == pictureId) return man.FlashPictures[i].get();
  return man.FlashPictures.back().get();
}
