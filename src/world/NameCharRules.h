#pragma once
// Characters that may not stand in a name: blanks and the double-byte codes
// that look blank or cannot be told apart on screen.
#include <cstddef>
#include <cstdint>
#include <string>

// True when the character is refused in a name. Kind 1: the single byte
// `first` is 0 or a blank. Kind 2: the double-byte code (first, second) is
// one of the 60 blank-looking codes. Any other kind: false.
bool IsRefusedNameChar(uint8_t kind, uint8_t first, uint8_t second);

// True for the double-byte codes of kind 2 that look blank (the first 56 of
// the 60): a name shows a middle dot for them at its very start or end.
bool IsBlankLookingNameChar(uint8_t first, uint8_t second);

// The name cut to its first `characters` characters (a byte below 128, or a
// double-byte pair), as the home server's name is shown before a player's
// name in cross-server areas.
std::string ShortenName(const std::string& name, size_t characters = 6);

// A name the server sent, made displayable: every refused single byte
// becomes the second symbol of its substitute pair, every refused
// double-byte character, every pair that is no BIG5 character and every
// pair led by FA with a trail above 29 becomes its two substitute symbols (world/TextFilters.h).
// The length stays; a lead byte in the last place empties the name.
std::string FixNameChars(const std::string& text);
