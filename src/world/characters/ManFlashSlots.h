#pragma once
// The three flashing-picture slots of a map character (Tqo_Man's
// FlashPictures), as the activity messages start and stop pictures over
// characters.
#include <cstdint>

class Tqo_Man;
class TSingleFlashPicDraw;

// Starts the picture (for durationMs, counted in whole seconds) on the first slot that plays nothing or plays the same
// picture (that one restarts); false when all three play other pictures or
// the start is refused.
bool StartManFlash(Tqo_Man& man, int32_t pictureId, uint32_t durationMs);
// Stops the first slot that has a definition playing this picture; false
// when none does.
bool StopManFlash(Tqo_Man& man, int32_t pictureId);
// The slot playing the picture; the third when neither of the first two
// does.
TSingleFlashPicDraw* ManFlashSlot(Tqo_Man& man, int32_t pictureId);
