#pragma once
// Writes the flashing-picture definitions file "dat\SingleFlashPic.dat"
// (docs/formats.md): an int32 count, then 283-byte records.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct FlashPicDefinition {
  int32_t Id = 0;
  uint8_t Enabled = 1;
  std::string Archive;
  std::string PictureName;
  uint8_t Kind = 1;
  uint16_t FirstFrame = 0;
  uint16_t Interval = 100;
  uint8_t SizeSource = 1;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  uint8_t AnchorMode = 2;
  int32_t AnchorX = 0;
  int32_t AnchorY = 0;
  uint8_t BattlePlacement = 0;
  int32_t BattleX = 0;
  int32_t BattleY = 0;
  uint8_t TilePlacement = 0;
  int32_t TileX = 0;
  int32_t TileY = 0;
  std::string Name;
};

// One 283-byte record (strings cut to their fields).
std::string EncodeFlashPicRecord(const FlashPicDefinition& d);
// The whole file; `count` overrides the written count when not negative.
std::string EncodeFlashPicDefinitions(const std::vector<FlashPicDefinition>& list, int32_t count = -1);

}  // namespace testkit
