#pragma once
// The child window: the own child's status, skills, item filters and
// loads, read from the children's registry (world/TDru_ChildManager.h).
// Created hidden on first use; today it remembers which page was asked for
// and the pieces its equipment page shows.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "world/TDru_ChildManager.h"

// Least version: no pages are drawn and no choices are made; opening on a page is kept and the equipment page only keeps its pieces
class TDru_ChildMenu : public Tqo_Form {
 public:
  static constexpr int32_t kSkillsPage = 1;
  static constexpr int32_t kEquipmentPage = 3;
  static constexpr int32_t kMaterialFilterPage = 9;  // the raw-material filter the options open
  static constexpr int32_t kEquipmentPlaces = 9;  // the child's slots 1-9 at places 0-8
  int32_t Page = 0;
  // The equipment page shows a piece at a place, or clears one; places
  // outside 0-8 change nothing.
  void OnEquipConfirmed(uint16_t itemId, uint16_t extra, int32_t place, uint8_t key);
  void OnUnequipConfirmed(int32_t place);
  std::array<TChildItem, kEquipmentPlaces> ShownEquipment{};
};

extern TDru_ChildMenu* Dru_ChildMenu;

// Opens the child window on a page (shown at the end of the frame).
void OpenChildMenu(int32_t page);
// The own child's slot (1-9) took on or lost a piece: the open equipment
// page shows it at place slot - 1. Slot 0 names no place and changes nothing.
void ShowChildPiece(uint8_t slot, const TChildItem& piece);
void ClearChildPiece(uint8_t slot);
