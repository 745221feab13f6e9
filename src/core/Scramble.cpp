#include "core/Scramble.h"

std::string UnscrambleText(const std::string& line) {
  std::string out = line;
  for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ kTextScrambleByte);
  return out;
}
