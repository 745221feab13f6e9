#pragma once
// The messages that put fighters and items on cells without a walk:
// - 227: a fighter placed on a cell: id, row, column, facing. A side-A
//   fighter stands on the field from then on (placement 0) and counts on
//   its new cell unless fallen; a side-B fighter keeps its placement. In
//   war kind 20 the own character's placement moves the view. Whoever it
//   names, the next step recomputes areas and ranges and judges the end.
// - 231: fighters turned: 5-byte records of an id and a facing.
// - 228: items lying on cells: 4-byte records of row, column and item id;
//   the cell takes the item and the item's durability byte, and the battle
//   screen shows its item overlay.
// - 232: a side-A fighter took the item lying on a cell: id, row, column;
//   a notice names the item (war kinds 11 and 13 for every fighter, a
//   guardian with the taker's name; elsewhere only for the local fighter)
//   and the cell is cleared.
// A cell past row or column 250, a facing past 7 or an item whose table
// record lies past 30,000 is malformed: a single message changes nothing,
// a list keeps its records before the bad one.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterPlacementItemMessages(TBattleMessageTable& table);

void OnPlacement(TVH_Fight& fight, const std::string& payload);
void OnFacing(TVH_Fight& fight, const std::string& payload);
void OnItemsOnCells(TVH_Fight& fight, const std::string& payload);
void OnItemTaken(TVH_Fight& fight, const std::string& payload);

// The notices of 232: "捡到" and the item's name, cut at 68 bytes; the
// taker's name (at most 20 bytes), a blank, "捡到" and " 守护神". Both are
// cut on whole characters.
std::string ItemTakenNotice(const std::string& itemName);
std::string GuardianTakenNotice(const std::string& takerName);
