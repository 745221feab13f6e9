#pragma once
// The world of the holy-beast windows: the points windows' world with a
// third picture archive of plain pictures for the holy-beast window, the
// feeding items window and the feeding-unit input (each a colour of its
// own, see the constants), the session, the item table with the sample
// foods of bag 4 (testkit/HolyBeastDemo.h) and the sample beast figures
// drawn by the sprite compositor.
#include <cstdint>

#include "PointWindowsWorld.h"

class Trov_NewHoly;

namespace holy_beast_test {

constexpr uint16_t kMarketColour = 0x1A01;                    // "market01"
constexpr uint16_t kButtonPartColour = 0x1A02;                // "lote01" (86, 0)-(172, 30)
constexpr uint16_t kButtonOtherColour = 0x1A03;               // the rest of "lote01"
constexpr uint16_t kBarFrameColour = 0x1A04;                  // "gstove1"
constexpr uint16_t kBarFillColour = 0x1A05;                   // "gstove2"
constexpr uint16_t kFeedingColour = 0x1A06;                   // "psn001"
constexpr uint16_t kFeedingPlateColour = 0x1A07;              // "psn001" (100, 34)-(260, 130)
constexpr uint16_t kCloseColour = 0x1A08;                     // "advskl01" frame 0
constexpr uint16_t kAmountColour = 0x1A09;                    // "add004"
constexpr uint16_t kOkColourS = 0x1A0A, kCancelColourS = 0x1A0B;  // "flw002s", "flw003s"
constexpr uint16_t kCloseBoxColour = 0x7BEF;                  // the command world's "cls002"

// A bag-4 item of kind 45 whose use value feeds no beast.
constexpr uint16_t kPlainBag4Item = 41304;

class HolyBeastWorld : public point_windows::PointWindowsWorld {
 protected:
  HolyBeastWorld();

  // The own character on the map.
  void GoTo(int32_t map);
  // Headquarters record h: its line, level, feed value and look.
  static void SetRecord(int32_t h, uint8_t line, uint8_t level, int32_t feed, int32_t look);
  // The window opened on the map (OpenHolyBeastWindow) and painted once,
  // the mouse away from it.
  Trov_NewHoly& OpenOn(int32_t map);
  // `count` units of the item in bag 4.
  static void Carry(uint16_t item, int32_t count, int16_t extra = 0);
  // Pixels of the colour on row y from x on, as long as they run.
  int RunOf(uint16_t colour, int32_t x, int32_t y) const;
  // Pixels of the colour inside the rectangle.
  int CountOf(uint16_t colour, int32_t left, int32_t top, int32_t width, int32_t height) const;
};

}  // namespace holy_beast_test
