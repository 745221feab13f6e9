#include "testkit/ButtonLayouts.h"

#include "platform/Files.h"

namespace testkit {

std::vector<TButtonPlace> SampleButtonLayout() {
  std::vector<TButtonPlace> out(kButtonLayoutRecords);
  // Buttons 1..11 and 12..21: two rows of discs (radius 24) above the
  // bottom bar (whose widgets, from window row 431 down, keep the clicks
  // that land on them).
  for (int32_t b = 1; b <= 11; ++b) out[static_cast<size_t>(b)] = {40 + 52 * (b - 1), 330};
  for (int32_t b = 12; b <= 21; ++b) out[static_cast<size_t>(b)] = {66 + 52 * (b - 12), 380};
  // The group commands and their bar, the ultimate skill, the kill count.
  for (int32_t k = 0; k < 4; ++k) out[static_cast<size_t>(22 + k)] = {30 + 40 * k, 250};
  out[26] = {15, 290};
  out[27] = {620, 330};
  out[28] = {700, 60};
  out[29] = {700, 110};
  // The special commands in the top left corner, the peace button on the right.
  for (int32_t k = 0; k < 4; ++k) out[static_cast<size_t>(30 + k)] = {50 + 44 * k, 15};
  out[34] = {700, 370};
  return out;
}

bool WriteSampleButtonLayouts(const std::string& dataFolder, std::string& error) {
  const std::string bytes = EncodeButtonLayout(SampleButtonLayout());
  for (const char* name : {"FightDat/Button.dat", "FightDat/BtDefine.dat"}) {
    const std::string path = platform::JoinPath(dataFolder, name);
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    if (!platform::WriteFileAtomic(path, bytes)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace testkit
