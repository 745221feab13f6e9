#pragma once
// The fixed texts of the flower and sky-lantern windows: the stock love
// phrases the flower window offers, the lantern subjects and the classic
// lantern wishes. GBK, in list order.
#include <array>

// The flower window's phrase list: 53 phrases.
extern const std::array<const char*, 53> LovePhrases;
// The lantern window's subject examples: 26 subjects of at most 8 bytes.
extern const std::array<const char*, 26> LanternSubjects;
// The lantern window's classic wishes: 102 wishes of 8 to 140 bytes, 16
// of them longer than the 56 bytes the wish list shows.
extern const std::array<const char*, 102> LanternWishes;
