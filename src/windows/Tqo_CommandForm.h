#pragma once
// The command panel's object: the values other units read (the item whose
// use opened a prompt, the headquarters entry block, the fast-point mode
// and the reminder timer of the chat log, the countdown dialog's tag), the
// quit after a deleted character and the answer to a single sparring
// invitation's wait. No panel is drawn and it takes no input.
#include <cstdint>
#include <string>

#include "core/Timers.h"
#include "ui/Tqo_Form.h"

// Least version: no panel; only the values other units read, QuitAfterRoleDeleted and the sparring wait
class Tqo_CommandForm : public Tqo_Form {
 public:
  // The countdown dialog's answer to a sparring invitation: Cancel (no)
  // withdraws a single invitation (tag 0, [9B 16]) or a team invitation
  // (tag 1, [9B 19]).
  void SparWaitAnswer(bool ok, int32_t tag);
  // The named sparring invitation of a team leader: only recorded.
  void InviteToSparByName(const std::string& name) { SparInvitedName = name; }

  // The close action of "删除角色成功，游戏即将结束": closes the connection
  // and quits.
  void QuitAfterRoleDeleted();

  // The item whose use opened a prompt or list: number, second value and
  // quality byte.
  uint16_t UsedItemNumber = 0;
  uint16_t UsedItemValue = 0;
  uint8_t UsedItemQuality = 0;
  // Set by the server while the own organisation may not enter its
  // headquarters: the siege entry request is refused locally.
  bool HqEntryBlock = false;
  // The fast-point mode (the chat log reminds of it every minute) and the
  // one-shot timer of those reminders.
  uint8_t FastPointMode = 0;
  LbwTime ReminderTimer;
  // Handed to the countdown dialog as its tag.
  uint8_t TagByte = 0;
  std::string SparInvitedName;  // the last named sparring invitation
};

extern Tqo_CommandForm* CommandForm;
