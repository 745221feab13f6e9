#pragma once
// The activity message's rows of the poke board:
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
