#pragma once
// The multi-feature message family, opcode 184: one opcode whose first
// payload byte, the sub-code, picks one of many small features. The
// handler runs the row of its sub-code table with the bytes after the
// sub-code; sub-codes without a row are ignored.
//   1         a sky lantern rises (handlers/world/EffectMessages.h)
//   2, 6      poisoning and martial-art record results (1 success)
//   7, 8, 9   practice: the practice cursors (47, 65, 67) show
//             "cursor\cur50_02.ani" as a timed action; a PK breaks it; a
//             practised art's level and proficiency
//   3         item, old extra, key, an unused word, new extra: the piece
//             takes its new extra value
//   4         the cash-gift scatter starts (world/events/TDru_LetCashGift.h)
//   5         the martial-arts record window opens (windows/arts/TDru_RecordWugon.h)
//   11        the treasure location (map, x, y; windows/events/TDru_Treasure.h)
//   13        the event check-in dialog (windows/events/TDru_Bonus.h)
//   16        "自宫成功", the own castrated flag set
//   17        the waist pack's places 0-6 (5-byte records; more skipped)
//   18, 19    waist-pack places confirmed; exchange-locked pieces freed
//   31        placing a camp fire (1) or grill (2): success uses one item
//             45028 / 45029 (key 200), failure is told
//   43        a value not used
//   98, 99    the organisation's sandcastle count; a festival object
//             refused, told by the item used last
//   150, 181  guises of characters and children (world/characters/CharacterGuise.h);
//             the own guise with the deferred flag (one byte after a
//             record) waits for a 5-second cursor action (cursor 103)
//   153, 154  organisation goods leave the mirror (153: into the bag)
//   10        the waiting question effect's text and choices in the NPC
//             talk window (Tqo_SceneCtrl::ShowEventDialogue)
//   160, 161  a snowball thrown, a snowball's hit (scene/TDru_AmmuManager.h,
//             made by the first of them)
//   164       the map's weather shows
//   170, 171  the fast point reset ends, starts (cursor kind 11)
//   172       the point pill's box, told by the pill used last
//   173       fighter id, value: "+" and the value rise over that fighter
//             on the battle screen
//   176       1: the event pack's wait for a random result ends
//   210       the cursor's refusal of an action
//   96, 174, 182, 184
//             question number (16 bits) and answer place open the quiz
//             window (windows/events/TDru_StitchQA.h) in kind 3, 5, 6 and 7; 96
//             leaves an open quiz alone, the others close it first
//   97, 175, 183, 185
//             the verdict of kinds 3, 5, 6 and 7: 1 "答对了", 2 "答错了";
//             for kind 5 also 3 "有默契喔", 4 "默契有待加强"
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
// The world objects (world/objects/TDru_ItemNpcManager.h; the table is made, and
// the kind's picture group loaded, by the messages that add):
//   20        camp fires, 10-byte records (id, x, y, grill, fire): each
//             fire not yet in the table is added (grill 0 as none)
//   21        id, x, y: a new big fire without grill, when absent
//   22        id: an empty grill is put on the fire
//   23        id, fire: the fire's size
//   24        id, grill: the grill's content (0 none)
//   25        id: the fire goes
// The roasting window (windows/travel/TDru_Barbecue.h):
//   26        the grill's items (16-bit numbers): the window, made and
//             opened when closed, shows them
//   27, 28    item: put on, taken off the grill, while the window is open
//   29        item, extra, key: item name + "已经置入烤肉架" (cut to 78
//             bytes); the item leaves the own bags (state 0, else 20)
//   30        item, extra, key: "香喷喷，热腾腾的" + name (cut to 80 bytes) +
//             "，好烫哦！趁热吃吧！" (the whole cut to 100), unless the item
//             is the one told last, which it becomes; the item comes into
//             the own bags (state 0)
//   90-95     the sandcastle contest (HandleSandcastleMessage)
//   162       the wish tree (id, x, y, light-show value)
//   163       a wish (character id, text), only while the table exists
// The game hall: the lobby, Go, five-in-a-row, the hall games and the
// leave of a player (32-42, 100-114, 186-206; handlers/games/TableGameMessages.h),
// the mahjong table (51-65; handlers/games/MahjongTableMessages.h) and Chinese
// chess (70-78; handlers/games/ChessMessages.h).
// A list's trailing part shorter than a pair or record is logged and left
// unread.
#include <string>

class TMessageTable;

void RegisterMiscFeatureMessages(TMessageTable& table);

void OnMiscFeatures(const std::string& payload);  // 184
