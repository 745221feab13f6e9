#pragma once
// The child window: the own child's status, skills, item filters and
// loads, read from the children's registry (world/TDru_ChildManager.h).
// Created hidden on first use; today it only remembers which page was
// asked for and how often its equipment page was refreshed.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no pages are drawn and no choices are made; opening on a page and the equipment refresh only count
class TDru_ChildMenu : public Tqo_Form {
 public:
  static constexpr int32_t kSkillsPage = 1;
  int32_t Page = 0;
  int32_t EquipmentRefreshes = 0;
};

extern TDru_ChildMenu* Dru_ChildMenu;

// Opens the child window on a page (shown at the end of the frame).
void OpenChildMenu(int32_t page);
// The equipment page shows the own child's equipment again (when open).
void RefreshChildEquipment();
