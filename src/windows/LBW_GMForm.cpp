#include "windows/LBW_GMForm.h"

#include <algorithm>
#include <iterator>

LBW_GMForm* GMForm = nullptr;

namespace {
constexpr int32_t kJailLogIds[9] = {101, 102, 103, 104, 105, 106, 107, 108, 109};
}  // namespace

bool LBW_GMForm::IsJailLogId(int32_t playerId) {
  return std::find(std::begin(kJailLogIds), std::end(kJailLogIds), playerId) != std::end(kJailLogIds);
}
