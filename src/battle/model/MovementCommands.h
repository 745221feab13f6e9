#pragma once
// The two step commands of the battle, built for SendBattleCommand.
//
// 211 (the local player's step; sub-code = target row, value = column):
//      row, column, check byte, tick, then the run kind when it is not 0.
//      A confused fighter (status 10) sends its current cell. Nothing in
//      war kinds 6 and 10 (the send token is left as it was). War kind 19
//      reports the step raw instead ([209][9], character id, row and
//      column as 16-bit values, facing) when the role's battle flag is set
//      and the token is there; otherwise it sends nothing and the token is
//      spent. Every other war kind is paced by the send token.
// 212 (a side-B fighter's step, sent by the thinker; value = side-B slot,
//      the sub-code is not looked at): fighter id, the step target's row
//      and column, check byte, tick, then the run kind when it is not 0.
//      War kind 19 sends the raw report of that fighter instead. Never
//      paced by the send token.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterMovementCommands(TBattleCommandTable& table);
void BuildLocalStepCommand(TBattleCommandBuild& build);  // 211
void BuildNpcStepCommand(TBattleCommandBuild& build);    // 212
