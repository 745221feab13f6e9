#pragma once
// Characters that may not stand in a name: blanks and the double-byte codes
// that look blank or cannot be told apart on screen.
#include <cstdint>

// True when the character may NOT appear in a name. Kind 1: the single byte
// `first` is 0 or a blank. Kind 2: the double-byte code (first, second) is
// one of the 60 blank-looking codes. Any other kind: false.
bool IsAllowedNameChar(uint8_t kind, uint8_t first, uint8_t second);
