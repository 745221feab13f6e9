#pragma once
// The ancient-weapon attribute upgrade window ("属性升级") of a guild
// headquarters: the item grid lists on its first page the own ancient
// weapons ("上古武器") of the first bag that belong to the headquarters
// map the own character stands on, and on its fourth page the attribute
// crystals ("属性水晶", items 44076..44086) of the fourth bag; the player
// drags one weapon into the weapon cell and one crystal into the crystal
// cell and confirms: [31 72] + the weapon's extra value + the crystal's
// item id is sent (only with both chosen) and the window closes either
// way. The server decides the result.
//
// The ancient weapons are six groups of five ids (11180.., 12181..,
// 13105.., 14095.., 15119.., 18120..); the place in its group names the
// headquarters map of a weapon: 9607, 9608, 9606, 9610, 9609. The weapon
// cell takes only a weapon dragged from the first page ("请挑选上古武器"
// otherwise) that the server announced as upgradable (the session's
// AncientWeapons, entries 1..40, by extra value and item id; a weapon
// missing there is refused without a notice).
//
// One global instance (rov_WeapPowerAdd), nil while closed; the
// headquarters action menu makes it when there is none and shows it.
// Layout: 483 x 363 at (277, 24), picture "psn001"; the item grid
// "market03" at (64, 131) with four pages; the weapon cell 38 x 38 at
// (110, 322), the crystal cell at (204, 322); confirm "famark24" (100, 385),
// close "advskl01" (200, 385).
#include <cstdint>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
struct TDru_GridCell;

class Trov_WeapPowerAdd : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 277, kTop = 24, kWidth = 483, kHeight = 363;
  static constexpr uint16_t kFirstCrystal = 44076, kLastCrystal = 44086;
  static constexpr int32_t kWeaponPage = 1, kCrystalPage = 4, kPages = 4;

  // A chosen piece; Chosen false while the cell is empty.
  struct TChoice {
    bool Chosen = false;
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };

  Trov_WeapPowerAdd();

  // FillGrid, then focus and modal.
  void Show();
  // The item grid's four pages: page 1 the first bag's ancient weapons of
  // the current map, in slot order; pages 2 and 3 empty; page 4 the fourth
  // bag's attribute crystals, in slot order.
  void FillGrid();
  // The drop tests of the weapon cell, the crystal cell and the item grid
  // (see the top of this file); the item grid takes every piece back and
  // clears the choice of its kind.
  bool AcceptWeapon(const TDru_GridCell& item);
  bool AcceptCrystal(const TDru_GridCell& item);
  bool ItemReturned(const TDru_GridCell& item);
  // The confirm button: the request when both are chosen, then Close.
  void Confirm();
  // The close button: modal state released, out of the window manager,
  // freed after the running handler, the global cleared at once.
  void Close();

  // The headquarters map of an ancient weapon; 0 for another item.
  static int32_t AncientWeaponMap(uint16_t itemId);
  static bool IsAncientWeapon(uint16_t itemId) { return AncientWeaponMap(itemId) != 0; }
  static bool IsCrystal(uint16_t itemId) { return itemId >= kFirstCrystal && itemId <= kLastCrystal; }
  // Whether the session's upgradable weapons hold the piece.
  static bool IsAnnounced(uint16_t itemId, uint16_t extra);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TChoice Weapon, Crystal;
  TDru_Grid* ItemGrid = nullptr;
  TDru_Grid* WeaponCell = nullptr;
  TDru_Grid* CrystalCell = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CloseButton = nullptr;

 private:
  void SetUpGrids();
  int32_t picture_ = -1;
};

extern Trov_WeapPowerAdd* rov_WeapPowerAdd;
