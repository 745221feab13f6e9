#pragma once
// The world of the gun loading window and the repair box: the point
// windows' world with a picture archive of the two windows' pictures (each
// a colour of its own), an item table of guns, bullets and advanced
// equipment of the three series, and helpers that place items in the own
// bags and drive the mouse.
#include <cstdint>
#include <string>
#include <vector>

#include "PointWindowsWorld.h"

namespace gear_world {

// The colours of the pictures.
constexpr uint16_t kGunBackColour = 0x3A01;     // "lote06", 570 x 449
constexpr uint16_t kBulletGridColour = 0x3A02;  // "market03", 232 x 168
constexpr uint16_t kCellFrameColour = 0x3A03;   // "itmcell", 44 x 40
constexpr uint16_t kScrollFrameColour = 0x3A04; // "itmscrl", 16 x 160
constexpr uint16_t kBoxBackColour = 0x3B01;     // "market02", 640 x 414
constexpr uint16_t kTickColour = 0x3B02;        // "seaf75", 20 x 20

// Items of the table: the guns 14901 (capacity 20, range 2) and 14905
// (capacity 6, range 5), the bullet, and advanced equipment: sun items of
// bag 1 (class code 2101) and bag 2 (2102), moon items of bag 1 (2201) and
// ice items (2501); each with full quality 100. Item 40001 has no full
// quality.
constexpr uint16_t kGun = 14901, kShortGun = 14905, kBullet = 58214;
constexpr uint8_t kBulletKey = 200;
constexpr uint16_t kSunArmour = 21001, kSunRing = 21101, kMoonArmour = 22001, kIceArmour = 25001;
constexpr uint16_t kUnwornSun = 40001;
constexpr uint8_t kFullQuality = 100;

class GearWorld : public point_windows::PointWindowsWorld {
 protected:
  GearWorld();

  // The item instance in the next slot of own bag `bag`.
  static void Carry(int32_t bag, uint16_t item, uint16_t extra = 0, uint8_t key = kBulletKey);
  // `count` bullets (58214, extra 0, key 200) in bag 3.
  static void CarryBullets(int32_t count);
  // A press of the left button at (x0, y0), the mouse moved to (x1, y1)
  // and released there, a frame at each place.
  void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // A right press at the point after the mouse moved there.
  void RightClickAt(int32_t x, int32_t y);
  std::vector<std::string> Notices() { return TakeNotices(); }
  std::vector<std::string> Sent() { return TakeRequests(); }
};

}  // namespace gear_world
