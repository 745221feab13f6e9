#include "battle/TMyImage.h"

// The panels come with the battle screen; until then a battle frame shows
// none.
void TMyImage::PanelsFrame() {}
