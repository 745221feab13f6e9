#pragma once
// The command panel's tables by tab (1..6; tab 6 holds the codes of group
// 8) and position: the name of each command (its hint) and the name of its
// icon strip in the UI pictures. Both answer the empty text for a tab or a
// position outside the tables and for the two empty positions 7 and 8 of
// tab 6.
#include <cstdint>
#include <string_view>

std::string_view CommandName(int32_t tab, int32_t position);
std::string_view CommandPictureName(int32_t tab, int32_t position);
// The number of positions of a tab; 0 outside 1..6.
int32_t CommandPositions(int32_t tab);
