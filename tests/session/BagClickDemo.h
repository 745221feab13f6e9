#pragma once
// A loopback demo that the player drives with the pointer: rounds that draw
// a frame after each loopback step, clicks on widgets and map objects, the
// inventory's use of a bag item, and the requests the server read.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "platform/Input.h"

class Tqo_GrBasic;
class Tqo_HoverObject;

namespace session_test {

struct BagClickDemo : LoopbackDemo {
  // A loopback round of `ms`, then a frame drawn (the scene, then the
  // windows), as the main loop does.
  void Round(int64_t ms);
  // Rounds of `ms` until `done` holds (at most 400).
  bool RoundsUntil(const std::function<bool()>& done, int64_t ms = 100);
  // The pointer moves onto (x, y) over `target` (the headless frames draw
  // no pictures, so the test names what the pointer is on), and the button
  // goes down and up there: the window manager delivers the press, which a
  // hidden or disabled widget swallows.
  void ClickAt(Tqo_HoverObject* target, int32_t x, int32_t y, uint8_t button = platform::mbLeft);
  void ClickOn(Tqo_GrBasic& widget, uint8_t button = platform::mbLeft);
  // The item button opens the inventory; the tab of the bag shows the item,
  // scrolled to its row; the right press uses it.
  void UseBagItem(int32_t bag, uint16_t item);
  // The requests the server read whose first bytes are `head`.
  std::vector<std::string> Arrived(const std::string& head) const;
  // The one request `notation` stands for, as a list.
  static std::vector<std::string> Requests(const char* notation);
};

}  // namespace session_test
