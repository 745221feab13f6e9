#pragma once
// The world of the headquarters menu and the necklace upgrade: the point
// windows' world (its "ash002" of two colours, the bottom bar and the chat
// log hidden) with a third picture archive for the necklace window (each
// picture a colour of its own), an item table of the headquarters'
// necklaces, stones and rings, and the own character on a map of the
// test's choice.
#include <cstdint>
#include <string>

#include "PointWindowsWorld.h"

namespace headquarters_world {

// The colours of the necklace window's pictures.
constexpr uint16_t kNecklaceBackColour = 0x4A11;  // "psn001", 483 x 420
constexpr uint16_t kUpgradeColour = 0x5A21;       // "famark24", three 70 x 30 frames
constexpr uint16_t kCancelButtonColour = 0x5A22;  // "advskl01"
constexpr uint16_t kCloseBoxColour = 0x7BEF;      // "cls002" of the command-panel world

// Kinds of the test items: rings and necklaces go to bag 2, stones to bag 4.
constexpr uint8_t kRingKind = 12, kNecklaceKind = 13, kStoneKind = 34;

class HeadquartersWorld : public point_windows::PointWindowsWorld {
 protected:
  HeadquartersWorld();

  // The own character (and the scene) on map `map`.
  void GoTo(int32_t map);
  // An item in the next slot of own bag `bag`.
  static void Carry(int32_t bag, uint16_t item, int16_t extra = 0, uint8_t key = 200);
  // The own character in a guild with the rank title (1 the leader; 0 in
  // no guild at all).
  static void Join(int32_t rank);
  // A press of the left button at (x0, y0), the mouse moved to (x1, y1)
  // and released there, a frame at each place.
  void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // The notices and requests since the last call, emptied.
  std::vector<std::string> Notices() { return TakeNotices(); }
  std::vector<std::string> Sent() { return TakeRequests(); }
};

}  // namespace headquarters_world
