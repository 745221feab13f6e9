#pragma once
// The command panel's tables by tab (1..6; tab 6 holds the codes of group
// 8) and position: the name of each command (its hint) and the name of its
// icon strip in the UI pictures. Both answer the empty text for a tab or a
// position outside the tables and for the two empty positions 7 and 8 of
// tab 6. They are game data, not a window's: the command panel and the bar
// show them, and the sample data paints their icons from them.
#include <cstdint>
#include <string_view>

std::string_view CommandName(int32_t tab, int32_t position);
std::string_view CommandPictureName(int32_t tab, int32_t position);
// The number of positions of a tab; 0 outside 1..6.
int32_t CommandPositions(int32_t tab);

// The code group of a tab (1..5 the same, 6 is group 8); 0 outside 1..6.
int32_t GroupOfTab(int32_t tab);
// The button code of a tab's position: group * 1000 + position; the
// cultivation positions 10 and 11 hand out 3020 and 3021 (codes the bar
// shows as empty); -1 past the tab's count or for an empty position.
int32_t ButtonCodeAt(int32_t tab, int32_t position);
// The command number a button code runs: groups 2, 3 and 8 map their
// position through the group's table; -1 for a position past that table or
// an empty one. Other groups run their code as it is.
int32_t CommandNumberOf(int32_t code);
