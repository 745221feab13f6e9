#pragma once
// The night lanterns of the ships: the eleven fire pictures of
// "pic\BWFire.mrg" the manager reads (the lanterns' "AFire", "BFire" and
// "CFire" pairs, then the five deck-fire pictures "DFire1".."DFire5"), which
// pair a ship kind shows, at which shichen, and the part of a ship's frame
// rectangle on the 800 x 600 screen that the lantern picture is laid over.
#include <array>
#include <cstdint>

inline constexpr const char* kFirePictureArchive = "pic\\BWFire.mrg";
inline constexpr std::array<const char*, 11> kFirePictureNames = {
    "AFire1", "AFire2", "BFire1", "BFire2", "CFire1", "CFire2", "DFire1", "DFire2", "DFire3", "DFire4", "DFire5"};

// The fire picture (index into kFirePictureNames) of a ship kind's lantern
// in light frame 0 or 1: "AFire" for kinds 5 and 6, "BFire" for 3 and 4,
// "CFire" for 1, 2, 7 and 8; -1 for other kinds.
int32_t LanternPictureIndex(uint8_t kind, uint8_t lightFrame);
// Lanterns burn at shichen 0, 1 and 11 on ships that are not sunk.
bool ShowsLanterns(uint8_t shichen, bool sunk);

// The part of the frame rectangle (top-left corner (left, top) on the
// screen, width x height) inside the 800 x 600 screen, with the offset of
// that part inside the frame; Empty when none of it is on screen.
struct TLanternClip {
  bool Empty = true;
  int32_t SourceX = 0, SourceY = 0;  // inside the frame
  int32_t ScreenX = 0, ScreenY = 0;
  int32_t Width = 0, Height = 0;
  bool operator==(const TLanternClip&) const = default;
};
TLanternClip ClipLanternRect(int32_t left, int32_t top, int32_t width, int32_t height);
