#pragma once
// The requests of the [C1] family that the reward bag, the play assistant,
// the daily-login window and one-on-one sparring send. Plain routines: each builds its bytes
// and queues them on the connection; a value that does not fit its field
// sends nothing.
#include <cstdint>

// [C1 01 03] + uint8 free places: ask for the reward bag to be filled again.
void SendRewardRefresh(int32_t freePlaces);
// [C1 01 02] + int32 serial + uint8 line (1..50): take one reward entry.
void SendRewardTake(int32_t serial, int32_t line);
// [C1 03 02] + int32 check + int32 index + uint16 value1 + int32 value2 +
// int32 value3: travel to an entry of the assistant's move-map list.
void SendPlugInReport(int32_t index, int32_t value1, int32_t value2, int32_t value3);
// [C1 04 02]: claim the daily-login reward.
void SendDailyLoginRequest();
// [C1 03 03] + int32 check + uint16 recipe + seq + chk.
void SendSynthesisRequest(int32_t recipe);
// [C1 07 01] + int32 player; nothing for player 0.
void SendSparRequest(int32_t player);
// [C1 07 02] + int32 player + uint8 answer; nothing for player 0.
void SendSparReply(int32_t player, int32_t answer);
// [31 B3 02] + uint8 answer (1 yes, 2 no) + int32 player: the answer to a
// confession.
void SendConfessionAnswer(int32_t answer, int32_t player);
// [25] + uint32 kLandHouseCheckAnswer (net/RequestChecks.h): the answer to
// the land-and-house family's check message.
void SendLandHouseCheckAnswer();
// [1C 01 01] + uint32 kHomeFurnishingCheckAnswer: the answer to the
// home-furnishing family's check message.
void SendHomeFurnishingCheckAnswer();
