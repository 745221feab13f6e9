#pragma once
// The numbers 1..n in an order drawn from the program's random source, as
// text: each number is taken out of the remaining ones by a uniform draw
// (ProgramRandom(remaining)) until none is left. Mode 0 joins their decimal
// texts; mode 1 right-aligns each in two characters ("%2d"), so 22 numbers
// make a 44-character field. n 0 gives the empty text.
#include <cstdint>
#include <string>
#include <vector>

std::string ShuffledNumberText(uint8_t n, uint8_t mode);

// The numbers of a mode-1 text, in order (each two-character field read as
// a decimal number; a trailing partial field is dropped). The slot
// machines lay their cells out by it.
std::vector<int32_t> ShuffledNumbers(const std::string& twoColumnText);
