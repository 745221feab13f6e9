#pragma once
// The advanced equipment repair's sub-codes of message family 189, each
// given its fields after the sub-code byte and decoded whole before
// anything changes (a field the message lacks drops it, TProtocolError).
// The window is windows/lifeskills/Tmek_HighLevelSkillRepair.h; 12-16 change nothing
// while it does not exist; 17 is answered without it too, since the own
// Repair click closes the window before the other side's answer comes.
//
// - 11, the repair opens: int32 repairer id, int32 a value the client
//   passes over. Unless the repairer is the own character, the notice of
//   the repairer's name (from the players directory) and "要修复你的物品";
//   the own side is then the item's owner, and the repair flags an earlier
//   repair left set are cleared. The window is made when absent and
//   shown modal.
// - 12, the item placed: uint16 id, uint16 extra, byte key, byte result.
//   Result 1 puts the item into the item cell and copies its recipe; any
//   other result is the failure close: "对方已取消要修复", both repair
//   flags cleared, the window closed.
// - 13, a crystal added: the same fields; result 1 adds the crystal to the
//   crystal grid, any other the failure close.
// - 14, a crystal removed: uint16 id, uint16 extra, byte key.
// - 15, a given item: byte action (1 added, 2 removed), uint16 id, uint16
//   extra, byte key, byte result; a result other than 1 is the failure
//   close.
// - 16, the money: uint32 amount, shown in the money editor.
// - 17, the end: int32 player id, byte code. 1 agreed: the repairer reads
//   "对方已同意要你修复", the other side "对方已同意要修复" and clears both
//   flags; 2 refused or cancelled: the repairer reads "对方已拒绝要你修复"
//   (not when the id is its own), the other side "对方已取消要修复"; 3 the
//   other side went offline: "对方断线 停止修复" (not when the id is the own
//   one). Codes 2 and 3 clear both flags and close the window.
#include <cstdint>
#include <string>

void OnRepairRequest(const std::string& fields);
void OnRepairOwnItem(const std::string& fields);
void OnRepairOtherItem(const std::string& fields);
void OnRepairOtherItemRemoved(const std::string& fields);
void OnRepairMaterial(const std::string& fields);
void OnRepairCost(const std::string& fields);
void OnRepairAnswer(const std::string& fields);
