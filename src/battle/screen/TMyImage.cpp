#include "battle/screen/TMyImage.h"

void TMyImage::PanelsFrame() {}
