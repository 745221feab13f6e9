#pragma once
// The multi-feature message family, opcode 184: one opcode whose first
// payload byte, the sub-code, picks one of many small features. The
// handler runs the row of its sub-code table with the bytes after the
// sub-code; sub-codes without a row are ignored.
//   1         a sky lantern rises (handlers/EffectMessages.h)
//   5         the martial-arts record window opens (windows/TDru_RecordWugon.h)
//   151, 152  (item id, count) pairs, 16 bits each, added to the own
//             character's medicine box; 151, the box's full list, also
//             marks the list received (a store then needs no list request)
//   177       the storage bag's contents (5-byte item records): with item
//             58276 carried, the storage bag window opens for the list
//             window's choice (1 store; 2 take out, refused with
//             "身上负重已满" above the maximum load and "空间不足" at 300
//             items); another choice opens nothing
//   178       "放置物品成功": the stored records leave the own bags (state 0,
//             else state 20) and the bag's holds-items flag is set
//   179       "取出物品成功": the taken records come into the own bags
//   180       the holds-items flag from one byte (1 set, else clear)
// A list's trailing part shorter than a pair or record is logged and left
// unread.
// Least version: only the sub-codes 1, 5, 151, 152 and 177-180 are built; the other features of the family (poison marks, camp fires and the barbecue, festival objects, quizzes, the waist pack, guises, point pills, the game tables) take their message and change nothing until the second-level handler subsystem is built
#include <string>

class TMessageTable;

void RegisterMiscFeatureMessages(TMessageTable& table);

void OnMiscFeatures(const std::string& payload);  // 184
