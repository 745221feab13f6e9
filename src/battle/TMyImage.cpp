#include "battle/TMyImage.h"

void TMyImage::PanelsFrame() {}
