#pragma once
// The placement, facing and item-pickup commands:
// - 227: where a fighter was placed: its id, cell row and column, facing
//   and the check byte. Sub-code 0 the local fighter on its cell; sub-code
//   1 the side-B fighter in slot `value` (the thinker), on the cell it is
//   heading for. Nothing while watching (viewMode 6) nor in war kinds 19,
//   23..26, 28 and 31.
// - 231: a fighter's new facing: its id and the facing (no stamp, no check
//   byte); sub-code 0 the local fighter, 1 the side-B fighter in slot
//   `value`.
// - 228: take the item on the local fighter's cell: the cell's row and
//   column. Nothing in war kind 12 on battle maps 9601..9603, nor when
//   CanSendUseCommand refuses.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterPlacementItemCommands(TBattleCommandTable& table);
void BuildPlacementCommand(TBattleCommandBuild& build);
void BuildFacingCommand(TBattleCommandBuild& build);
void BuildItemPickupCommand(TBattleCommandBuild& build);
