#pragma once
// The activity message's rows of the poke board, the treasure boxes and
// their ranking:
// each takes the reader over the whole activity payload (the sub-code at
// offset 0, its fields from offset 1) and runs the window operations.
class TPayloadReader;

// 101: board word, board id, then the 100 board bytes; a shorter message
// changes nothing (dropped with an error-log line). Makes the board window when absent.
void OnPokeBoard(const TPayloadReader& p);
// 102: a cell taken and the remaining counts (only while the board is open).
void OnPokeCellTaken(const TPayloadReader& p);
// 103: the own poke's result (only while the board is open).
void OnPokeResult(const TPayloadReader& p);
// 104: the board closes.
void OnPokeClosed(const TPayloadReader& p);
// 115: the treasure-box cells (4-byte records, at most 18 read); makes
// the treasure-box window when absent.
void OnBoxCells(const TPayloadReader& p);
// 116: the drawn prize (key, item, count).
void OnBoxPrize(const TPayloadReader& p);
// 119: the keys raised.
void OnBoxKeysRaised(const TPayloadReader& p);
// 120: the player's own open count (16-bit), then the ranking's 42-byte
// records; the session's table is refilled, the ranking window made when
// absent (only then taking the open count) and shown.
void OnBoxRanking(const TPayloadReader& p);
