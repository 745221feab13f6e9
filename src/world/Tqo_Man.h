#pragma once
// One character on the current map: its id, identity (name, nickname, map,
// looks), position and a walking flag. It does not walk, draw or act.
#include <cstdint>
#include <string>

// Least version: identity and position only; no walking, drawing or actions
class Tqo_Man {
 public:
  // The identity block of the server's character data.
  static constexpr size_t kIdentityBlockSize = 50;

  explicit Tqo_Man(int32_t id = 0) : Id(id) {}

  // Position in map pixels.
  int32_t X() const { return FX; }
  int32_t Y() const { return FY; }
  void SetX(int32_t x) { FX = x; }
  void SetY(int32_t y) { FY = y; }
  // Stops at the current position and forgets the walk target.
  void StopWalking() { Walking = false; }

  // Reads a 50-byte identity block: the name (length at offset 4, text from
  // 5), the nickname (length at 21, text from 22), the map number (16-bit
  // at 38) and two look values (16-bit at 42 and 46). Each text is held to
  // its 16-byte field. A shorter block is ignored.
  void ReadIdentityBlock(const std::string& block);

  int32_t Id = 0;      // character id (the own character's is that of Tqo_Role)
  uint16_t MapNo = 0;  // map the character is on
  std::string Name;
  std::string Nickname;
  uint16_t Look1 = 0;
  uint16_t Look2 = 0;
  // The first status byte of the character's data: 11-18 and 138-145 mark
  // a merchant (nothing fills it yet).
  uint8_t PlayerByte88 = 0;
  bool Walking = false;

 private:
  int32_t FX = 0;
  int32_t FY = 0;
};
