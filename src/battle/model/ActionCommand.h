#pragma once
// The action command 215: every action of a fighter that is not a step (an
// attack, a skill, a hidden weapon, an item, defending, resting, fleeing)
// goes out under it, built for SendBattleCommand.
//
// Sub-code 0, the local fighter (side A, slot 0): the move is adjusted for
// the special skills, items and firearms, the same move may not repeat
// faster than its animation allows (ActionRepeatDelay; a held-back action
// sets ActionPacing.actionPacingFlag and sends nothing), the pills the
// action uses start their timers, and the send token paces the command.
// The command carries the adjusted state (16 for the sweeping moves); the
// fighter keeps the state it had.
//
// Sub-code 1, the side-B fighter in slot `value` (the thinker): the move
// code is completed, a few kinds never send, and a companion (kind 38179)
// acts under its owner's fighter id and only with the local send token.
//
// Layout (after the opcode): actor id (4), state, phase, move code (4),
// level (low byte), target row, target column, the area cell (local) or
// the second target (side B) as row then column, facing, item (2), item
// extra (2), item key, stamp (4), action parameter (2), check byte.
//
// War kind 15 (any sub-code) sends only the raw [155][38] target of the
// local fighter's shot (move 800901, with the token), and nothing from the
// safe zone but its notice. War kind 19 reports actions raw: [209][10]
// (the bare-handed attack of the local fighter, or any side-B action) and
// [209][7] (the local fighter's other moves).
class TBattleCommandTable;
class TBattleCommandBuild;
class TVH_Fight;
struct Human;

void RegisterActionCommand(TBattleCommandTable& table);
void BuildActionCommand(TBattleCommandBuild& build);  // 215

// War kind 14 on battle maps 3802xx, 3803xx and 3809xx counts every
// fighter's actions (actionCount), sent and received alike.
bool CountsFighterActions(const TVH_Fight& fight);

// Empties the fighter's reserved item block (item, class, table index,
// extra, key, pieces).
void ClearReservedItem(Human& fighter);
