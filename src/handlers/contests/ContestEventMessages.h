#pragma once
// The contest and event messages (opcode 169) that the contest handler
// (handlers/RoutedMessages.h) passes on: every sub-code but the sign-up
// (1), the refused sign-up (2) and the thrown items (211).
#include <string>

// The whole payload, sub-code first. Sub-codes 3..215 select one handling
// from one table of 213 entries; a sub-code outside it or without a row
// changes nothing. The rows: the sign-up results (3, 4, 12, 13) and the
// bout's end (10, handlers/contests/TournamentMessages.h), the sparring invitations
// and outcomes (33-36, handlers/contests/SparringMessages.h), the opening times and
// the horse race (39, 71, 80-86, handlers/contests/HorseRaceMessages.h), the reward,
// the work master, the drop request, the war kind's kills, rings, summons
// and the map flag (44, 52, 56, 59, 90-94, 99,
// handlers/contests/ContestSmallMessages.h), the
// feature lists (97: kind 1, 114: kind 15, 153: kind 19, 154: kind 46, with
// the rest of the message; 151 takes its code's fields first), the holy
// beasts' stages (51) and feeding results (53, 54), the NPC dialogue
// (46), the maze marks (98), the tournament answers and histories (5, 6, 8, 9, 14..20,
// handlers/contests/TournamentMessages.h), and the tournament prize order (7) and
// hero roles (21-24, handlers/contests/PrizeHeroMessages.h).
// The signature, the zodiac draw and the own prize flag: 212
// (handlers/contests/ZodiacMessages.h). The one-field settings and notices (109-120,
// 142-148, 150, 180-182, 186-188, 192-195, 204, 206, 208, 209, 214,
// handlers/contests/ContestSettingMessages.h). The event NPCs: the city invasion
// (100-104), the roaming NPCs (112), the staged event (173, 174) and the
// switched NPCs (183, 185, 198, 203, 205, 213, handlers/contests/ContestEventNpcMessages.h).
// The fighters' corrections in special battles: 27-32, 37, 38, 40-43, 45,
// 47, 70, 75 (handlers/contests/EventBattleFighterMessages.h); the grid objects,
// markers, traps and siege buildings: 25, 26, 48, 49, 55, 57, 58, 60, 72, 73
// (handlers/contests/EventBattleGridMessages.h); the special battles'
// counters, marked cells and boss banners: 121-130, 133-138, 140, 141, 149
// and 215 (form 0; forms 1-4 the First Guild contest's,
// handlers/contests/FirstGuildMessages.h), 152, 200-202
// (handlers/contests/EventBattleCounterMessages.h);
// the auras, boss states, hate tables, battle mode, side cells, state texts,
// state values and the war-god battle: 118, 119, 131, 132, 189-191, 196,
// 197, 207 (handlers/contests/EventBattleEffectMessages.h).
// The champion-king teams and prize box: 170-172, 175, 176
// (handlers/contests/ChampionKingMessages.h). The storage boxes: 177-179
// (handlers/services/StorageBoxMessages.h). The card market: 105-108
// (handlers/services/CardMarketMessages.h).
void OnContestEvent(const std::string& payload);

// Sub-code 98: the maze map's 18 marks (the control bar's switch flags
// 1..18) are cleared, then each byte 1..18 turns its mark on; other bytes
// are passed over. Flags 19..22 stay as they are.
void OnMazeMarks(const std::string& fields);
// Sub-code 184: a slot machine's prize (item id), for the machine when it
// exists.
void OnSlotMachinePrize(const std::string& fields);

// Sub-code 46: the story variant and the stage 1..10. When no talk is
// open, the contest story's talk (base by stage + variant, 17..40) is made
// and opened with no text; while one is open nothing. A stage outside
// 1..10 or a kind outside 17..40 opens no talk (a protocol error).
void OnContestDialogue(const std::string& fields);
