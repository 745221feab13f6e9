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
// A list's trailing part shorter than a pair is logged and left unread.
// Least version: only the sub-codes 1, 5, 151 and 152 are built; the other features of the family (poison marks, camp fires and the barbecue, festival objects, quizzes, the waist pack, guises, point pills, the storage bag, the game tables) take their message and change nothing until the second-level handler subsystem is built
#include <string>

class TMessageTable;

void RegisterMiscFeatureMessages(TMessageTable& table);

void OnMiscFeatures(const std::string& payload);  // 184
