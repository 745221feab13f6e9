#include "battle/screen/TMyImage.h"

void TMyImage::PanelsFrame() {}

void TMyImage::DrawRepeatedCells(const std::string& /*picture*/, int32_t /*x*/, int32_t /*y*/, int32_t /*spacing*/,
                                 int32_t /*repeat*/, int32_t /*first*/, int32_t /*limit*/) {}
