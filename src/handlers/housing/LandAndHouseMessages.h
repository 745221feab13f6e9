#pragma once
// The land-and-house messages (opcode 188) and their registration in the
// receive dispatcher's table. They run only in the game stage.
#include <string>

class TMessageTable;

void RegisterLandAndHouseMessages(TMessageTable& table);

// One table of 100 rows indexed by the sub-code (the first payload byte)
// runs the sub-code's handling with the fields after it: the dealings'
// results (1-6, 8, 9, 12, 13, 15, 32, 36, 37; handlers/housing/LandDealingMessages.h),
// the house stalls' notices and money (20-23, 25, 30;
// handlers/housing/HouseStallMessages.h), the permit list (7), the door (10), the rent and land-sale offers (11,
// 35), the house tax (14), the owned plots and the street view (16, 34: two
// handlings each on the same fields; handlers/housing/HousingMessages.h and
// handlers/housing/StreetView.h), the own houses for the tax menu (31), the strong
// box rented (44), the depot's permitted names (53), the life-skill progress
// (54), the tool in use (55), the roadside encounter's talk (61), the weather
// order (64), the kung-fu sequence (65), the important news (66), the wish
// lanterns (74-77), the treasure box (79), the sea-headquarters war (82-90;
// handlers/sea/SeaHqBattleMessages.h), the defence pill (91), the timed
// item effect (95) and the server's check (97: [25] + a fixed value sent at
// once, the message not read). Empty rows (0, 33, 69 ...) and sub-codes
// above 99 change nothing.
// The owl, the furnaces and the timed effects' rows (56-60, 94, 98, 99) are
// handlers/lifeskills/AdvancedSkillMessages.h, the sect merge (67, 68, 70-73)
// handlers/organisations/SectMergeMessages.h, the companions, player marks, lotto draw,
// own value and trade numbers (62, 63, 78, 92, 93, 96)
// handlers/housing/SmallValueMessages.h.
void OnLandAndHouse(const std::string& payload);

// Sub-code 61: byte talk kind offset, byte choice. Ignored while the
// martial-arts training window is open; otherwise the talk of kind
// offset + 5 is made when none is open (an open talk keeps its kind) and
// opened with the choice. A kind above 40 (the dialogue's last) opens no
// talk (a protocol error).
void OnNpcTalkOpen(const std::string& fields);

// Sub-code 79: the treasure box's contents (3-byte records: item id, count).
// While its window is open nothing happens; otherwise the window is made,
// registered and opened with them.
void OnJewelBoxOpen(const std::string& fields);
// Sub-code 66: the text (the rest of the message) becomes the news board's
// standing text and runs on it (colour 0). Nothing without the board.
void OnImportantNews(const std::string& text);
