#pragma once
// The command panel's object: the values other units read (the item whose
// use opened a prompt, the headquarters entry block) and the quit after a
// deleted character. No panel is drawn and it takes no input.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no panel; only the values other units read and QuitAfterRoleDeleted
class Tqo_CommandForm : public Tqo_Form {
 public:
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
};

extern Tqo_CommandForm* CommandForm;
