#pragma once
// Skill-effect script entries ("dat\KKF.dat" .. "dat\KKF10.dat", layout in
// docs/formats.md): an encoder for tests and the sample data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/arts/LBW_KFHandle.h"

namespace testkit {

struct EffectFrameData {
  std::vector<EffectLayer> layers;
  std::vector<EffectEvent> events;
};

struct EffectScriptData {
  std::array<uint8_t, 3> header{};
  uint8_t loopStart = 0;
  uint8_t scriptType = 0;
  // The frames; the entry's last frame index is their count - 1 (an empty
  // list writes one frame without layers).
  std::vector<EffectFrameData> frames;
  int16_t frameTime = 50;
  std::string sound1, sound2;  // up to 60 bytes kept
  int16_t sound1Frame = -1, sound2Frame = -1;
};

// The entry's bytes: the 6-byte header, the frames (events, then layers)
// and the 130-byte tail. Texts longer than their field are cut.
std::string EncodeEffectScript(const EffectScriptData& script);
// One layer showing picture `name` centred at (dx, dy) from the effect
// point, its source rectangle (0, 0, width, height).
EffectLayer EffectLayerOf(const std::string& name, int16_t dx, int16_t dy, int32_t width, int32_t height,
                          uint8_t boundFlag = 0);
// A script of `frames` frames, each with one layer of picture `name`
// (width x height), of the script type, the frame time 50.
EffectScriptData OnePictureScript(uint8_t scriptType, int frames, const std::string& name, int32_t width,
                                  int32_t height);

}  // namespace testkit
