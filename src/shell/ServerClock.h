#pragma once
// The server's date and time as the client keeps it between the server's
// messages: the handler that receives it sets ServerDateTime (days since
// 30 Dec 1899) and ServerDateTimeMark (the game clock then); every tick
// adds the whole seconds passed since the mark.
#include <cstdint>

extern double ServerDateTime;       // 0 until the server sent it
extern uint32_t ServerDateTimeMark;  // game-clock ms of the last set or advance

// When ServerDateTime is set: s := (gameClock - mark) div 1000; when s > 0
// the mark moves to gameClock and s seconds are added (the part below a
// second is dropped at each advance).
void AdvanceServerClock(uint32_t gameClock);
