#pragma once
// The world of the siege, bidding and news tests: the command-panel world
// with an organisation table of three organisations, the own character a
// member of 青龙会 (7), which holds headquarters 3; 白虎堂 (9) holds
// headquarters 5, 朱雀门 (12) holds none.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_GrBasic;

namespace siege_test {

constexpr uint16_t kOwnOrg = 7, kOtherOrg = 9, kThirdOrg = 12;
constexpr int32_t kOwnHeadquarters = 3, kOtherHeadquarters = 5;

class SiegeWorld : public command_test::CommandWorld {
 protected:
  SiegeWorld();
  // A press and release at the middle of the widget, through the window
  // manager, then a frame.
  void Press(const Tqo_GrBasic* widget);
  // The same at a screen point.
  void ClickAt(int32_t x, int32_t y);
  // The guard of headquarters `number` addressed.
  void Address(int32_t number);
  // Little-endian bytes.
  static std::string U16(uint16_t v);
  static std::string I32(int32_t v);
  static std::string I64(int64_t v);
  static std::string Double(double v);
  static std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }
  // The texts of the list at window-relative y.
  static std::vector<std::string> TextsAtY(const std::vector<TDrawnText>& texts, int32_t windowTop, int32_t y);
};

}  // namespace siege_test
