#pragma once
// The home-furnishing messages (opcode 187; the payload starts with the
// sub-code; sub-codes outside 1-20 do nothing). A message whose fields are
// cut, a furniture position outside 1-120, a category outside 1-22 and a
// furniture kind of 256 or above drop the message (a protocol error,
// logged) before anything changes. Sub-codes 1 and 4 for another map than
// the own character's are passed over.
//  1: map (16 bits), then mode 1: the decoration mode (n, n x (category,
//     16-bit count), then (position, u, v) records of the furniture
//     holding items, at most 120 kept); mode 2 and a player id: another
//     player is decorating ("正在布置家"), scene mode 8; mode 3:
//     "您并非屋主及租主,无权布置".
//  2: the layout's result: 1 "布置玩家的家成功" and the edited list becomes
//     the stored layout; 2 "布置玩家的家失败".
//  3: size kind, loan instalments left, then (kind, u, v) triples: the
//     layout of the entered home, its base map's objects and style.
//  4: map (16 bits), then (category, 16-bit count) records (at most 77):
//     the home store window; an open one is only refreshed.
//  5: position, result: 1 the cabinet or bookcase there is opened (a fresh
//     handle), 2 + player id "正在使用此家俱", 3 "您无权使用此柜".
//  6: position, (item, value, byte) records (at most 40): the open
//     cabinet's or bookcase's size and places.
//  7, 8: an item stored ("您已经成功存入") or taken ("您已经成功提出") + its
//     name, at most 78 bytes cut on a whole character; the counts follow.
//  9: position, organisation flag, names: the permit window filled, shown
//     for the permission-bearing kinds 1-24.
//  10, 11: position, a byte, names: "授权给" / "取消授权给" + names + "成功".
//  12, 13: the organisation's permission results.
//  14-19: map, plot (and days left): the land-tax, house-tax and loan
//     reminders and forfeits, "place" + plot + " 号" (not 18, 19) + text.
//  20: answered at once with [1C 01 01] + kHomeFurnishingCheckAnswer.
#include <string>

void OnHomeFurnishing(const std::string& payload);
