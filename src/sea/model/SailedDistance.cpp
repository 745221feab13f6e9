#include "sea/model/SailedDistance.h"

#include <algorithm>
#include <cmath>

bool AddSailedLeg(float& distance, int32_t& lastX, int32_t& lastY, int32_t x, int32_t y) {
  if (distance >= kSailedDistanceCap) return false;
  const double dx = static_cast<double>(x) - lastX, dy = static_cast<double>(y) - lastY;
  distance = std::min(static_cast<float>(distance + std::sqrt(dx * dx + dy * dy)), kSailedDistanceCap);
  lastX = x;
  lastY = y;
  return true;
}
