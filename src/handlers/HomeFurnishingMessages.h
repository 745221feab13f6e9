#pragma once
// The home-furnishing messages (opcode 187; the payload starts with the
// sub-code). A message whose fields are cut changes nothing (a protocol
// error, logged); sub-codes 1 and 4 for another map than the own
// character's are passed over.
//  1: map (16 bits), then byte 1: the start of editing (n, n x (row + 1,
//     16-bit count), then (record number 1..120, u, v) triples of the
//     furnishings holding items; a pair whose row + 1 is outside 1..22 and
//     a triple whose number is 0 or above 120 are skipped); byte 2 and a
//     player id: another player is arranging ("正在布置家"), scene mode 8;
//     byte 3: "您并非屋主及租主,无权布置".
//  2: the layout's result: 1 "布置玩家的家成功" and the edited list becomes
//     the stored layout; 2 "布置玩家的家失败".
//  3: style, loan instalments left, then (kind, u, v) triples: the layout
//     of the current home.
//  4: map (16 bits), then (first kind, 16-bit count) pairs: a storage
//     furnishing's contents, shown in the storage window.
//  9: furnishing number (1-based), flag, the permitted names as in the
//     house permit list: the permit window filled, shown only for a
//     furnishing of kind 1..24.
#include <string>

void OnHomeFurnishing(const std::string& payload);
