#pragma once
// The standing command 222: the code of the command a fighter last chose
// among those that need no target cell (rest, automatic play and the
// like), which it keeps until its next action. Fighter id, the standing
// command (actionSubState), the stamp, then the check byte; 11 bytes with
// the opcode.
//
// Sub-code 0: the local fighter, paced by the send token (while the role's
// battle flag is set it goes only with the token; the token is spent
// either way). Sub-code 1, value = side-B slot (the thinker's): no token;
// nothing for the kinds 60882..60891, nor in war kind 14 for kind 58120
// standing with command 9. A slot outside 0..249, a slot that holds no
// fighter and any other sub-code send nothing.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterStandingCommand(TBattleCommandTable& table);
void BuildStandingCommand(TBattleCommandBuild& build);
