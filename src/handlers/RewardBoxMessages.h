#pragma once
// The activity message's rows of the poke board and the treasure boxes:
// each takes the reader over the whole activity payload (the sub-code at
// offset 0, its fields from offset 1) and runs the window operations.
class TPayloadReader;

// 101: board word, board id, then the 100 board bytes; a shorter message
// changes nothing (protocol error). Makes the board window when absent.
void OnPokeBoard(const TPayloadReader& p);
// 102: a cell taken and the remaining counts (only while the board is open).
void OnPokeCellTaken(const TPayloadReader& p);
// 103: the own poke's result (only while the board is open).
void OnPokeResult(const TPayloadReader& p);
// 104: the board closes.
void OnPokeClosed(const TPayloadReader& p);
// 115: up to 18 box cells of 4 bytes, shuffled into Role->BoxCells; a
// trailing partial cell is dropped. Makes the box window when absent.
void OnBoxCells(const TPayloadReader& p);
// 116: a box result (key, item, count).
void OnBoxResult(const TPayloadReader& p);
// 119: the keys were raised.
void OnBoxKeysRaised(const TPayloadReader& p);
// 120: the own open count and up to 20 ranking records; a 21st record is
// not stored. Makes the ranking window when absent.
void OnBoxRanking(const TPayloadReader& p);

// The prize a result of the box item (mode 37509) stands for: the count
// picks it (1, 2, 5 through the program's random source), other counts keep
// the item.
unsigned short BoxItemPrize(unsigned short itemId, unsigned char count);
