#pragma once
// The advanced equipment repair window: a repairer with an advanced repair
// tool restores the quality of another character's (or the own) advanced
// item. The server opens it on both sides; the item's owner puts the
// damaged item into the item cell and may offer money and further items,
// either side supplies the crystals the item's recipe asks for, and each
// side agrees or cancels. Every change is a request ([A0 0C] .. [A0 11]);
// the server's replies fill the grids and the money on both sides
// (handlers/lifeskills/RepairMessages.h). One global instance, nil while no repair
// runs; modal while it is open; freed when the repair ends.
//
// The two sides are told apart by the advanced-skill object's flags
// IsRepairer (the own character started the repair) and RepairsOwnItem
// (it repairs its own item): the owner is a side whose IsRepairer is clear
// or whose RepairsOwnItem is set. The repairer's money button is disabled,
// its given-items grid locked and its money editor read-only.
//
// Layout (window coordinates): "lote06" 570 x 449 at screen (160, 30) with
// "advskl04" (154, 30) and "itmscrl" (484, 30) drawn on it; the crystal
// hint (170, 46), small font, wrapped at 128 px, 20 px a line, colour 31;
// Repair "pad015" (290, 280) and Cancel "pad016" (290, 355), 76 x 30; the
// money button "seaf46" (513, 407), 35 x 17; the close box "cls002"
// (543, 10); the inventory grid "market03" (24, 248), 232 x 168, the bag
// layout filled from the own bags 1..4 when the window is made; the item cell "itmcell" (58, 85), 44 x 44, one cell nothing is
// dragged out of; the crystal grid "advskl03" (360, 30), 126 x 168, 4 rows
// of 3 with its scroll bar on the "itmscrl" strip ("scr001" up, "scr002"
// down, "scr003" thumb; the strip's place is ours), caption
// "RepairNeedItems"; the given-items grid "advskl02" (410, 236), 84 x 162,
// 4 rows of 2, caption "GivenItems"; the money editor "seaf18" (412, 405),
// 102 x 23, at most 8 characters, 0xFFE0 on 0. The item cell, the crystal
// grid and the given-items grid share one grid kind, so nothing moves
// among them directly.
//
// Drops: onto the inventory, a crystal taken back sends [A0 0E] and a
// given item taken back [A0 0F] 2; the item cell takes the owner's drops
// (DropItemToRepair); the crystal grid takes both sides' (DropCrystal; a
// crystal it pushes out sends [A0 0E]); the given-items grid takes the
// drops of a side that is not the repairer ([A0 0F] 1; one it pushes out
// [A0 0F] 2). A refused drop is a notice and leaves the item where it was.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/crafting/TZil_ComPos.h"

class TDru_Grid;
class Tqo_Button;
class Tqo_Editor;
struct TDru_GridCell;

class Tmek_HighLevelSkillRepair : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 160, kTop = 30, kWidth = 570, kHeight = 449;
  static constexpr int32_t kHintX = 170, kHintY = 46, kHintWrap = 128, kHintLineHeight = 20;
  static constexpr uint16_t kHintColour = 31;
  static constexpr uint8_t kRepairGridKind = 2;  // the item cell's, the crystals' and the given items'
  // More crystal entries than this refuse a further crystal.
  static constexpr size_t kMaxCrystalEntries = 12;
  static constexpr size_t kMoneyDigits = 8;
  static constexpr int32_t kAgree = 1, kCancel = 2;
  static constexpr int32_t kGivenAdded = 1, kGivenRemoved = 2;

  // Builds the layout; the recipe table is made when it does not exist
  // yet; the repairer's side gets its money button disabled, its given
  // items locked and its money editor read-only.
  Tmek_HighLevelSkillRepair();

  // Focuses the window (the repairer) or the money editor (the owner),
  // then makes the window modal.
  void ShowRepair();
  // The Cancel button and the close box: the command panel's skill-test
  // flag cleared, the window closed, the cancel answer [A0 11] 2 sent and
  // both repair flags cleared.
  void CancelRepair();
  // The Repair button: an empty item cell notices "你尚未放入要修复的物品";
  // a skill-tested tool on the own item below the recipe's level notices
  // "技能等级不足.."; otherwise the agreement [A0 11] 1 and the window closes
  // (the flags stay until the server's end reply).
  void ConfirmRepair();
  // The money button: a whole number of at most 8 digits is offered ([A0
  // 10]) when the own money (unsigned) reaches it; more than the own money
  // notices "你身上钱不够" and sets the editor to "0"; other text sends
  // nothing.
  void SendMoneyOffer();

  // The item cell's drop (the item's triple): the recipe copy is cleared
  // and then taken from the item's recipe (by its recipe group); an item
  // whose record's class byte (176) is not 11 notices
  // "此物品非进阶武器防具饰品工具 无法修复"; one whose record byte 173 equals
  // its key is undamaged ("此物品尚未损害 无法修复", the copy cleared again);
  // a recipe class code below 210000 notices "此物品非进阶物品 无法修复".
  // Otherwise [A0 0C] with the recipe number and true.
  bool DropItemToRepair(uint16_t item, uint16_t extra, uint8_t key);
  // The crystal grid's drop: without a recipe "尚未放入所要修的物品", a
  // crystal the recipe does not take "修复所需物品不符", more than 12
  // entries (emptied ones count) "修复晶已经足够"; otherwise [A0 0D] and true.
  bool DropCrystal(uint16_t crystal, uint16_t extra, uint8_t key);
  // Whether the recipe copy takes the crystal (advanced_repair::CrystalFits).
  bool CrystalFits(uint16_t crystal) const;
  // The hint drawn while it is not empty (advanced_repair::CrystalHintText).
  std::string CrystalHintText() const;
  // Whether the third-tier skill entry of the recipe's product reaches the
  // recipe's required level; false for a product of no entry.
  bool RepairLevelEnough() const;
  // Whether the own side is the item's owner.
  static bool IsOwner();

  // The server's replies while the window exists: the item placed (its
  // recipe copied), a crystal added or removed, a given item added (1) or
  // removed (2), the money shown.
  void PlaceItem(uint16_t item, uint16_t extra, uint8_t key);
  void AddCrystal(uint16_t crystal, uint16_t extra, uint8_t key);
  void RemoveCrystal(uint16_t crystal, uint16_t extra, uint8_t key);
  void ChangeGivenItem(uint8_t action, uint16_t item, uint16_t extra, uint8_t key);
  void ShowMoney(uint32_t amount);
  // The recipe copy becomes that of the item's recipe (by its recipe
  // group), or all zero when it has none; the recipe's number.
  int32_t CopyRecipeOf(uint16_t item);
  void ClearRecipe() { Recipe = TRecipe{}; }
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler (the global is cleared at once).
  void Close();

  void Draw(const TPaintContext& ctx) override;
  // The window, its children, then the hint.
  void Paint(const TPaintContext& ctx) override;

  // The recipe copy of the item in the cell (all zero: none examined).
  TRecipe Recipe;
  TDru_Grid* Inventory = nullptr;
  TDru_Grid* ItemCell = nullptr;
  TDru_Grid* CrystalGrid = nullptr;
  TDru_Grid* GivenGrid = nullptr;
  Tqo_Editor* MoneyEditor = nullptr;
  Tqo_Button* RepairButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* MoneyButton = nullptr;
  Tqo_Button* CloseBox = nullptr;
  int32_t BackgroundPicture = -1;
  std::array<int32_t, 2> DecorationPictures{-1, -1};

 private:
  void SetUpGrids();
  // The inventory's four tabs: a cell per slot of own bags 1..4.
  void FillInventory();
  // The inventory's drop: a crystal or a given item back from its grid is
  // taken back from the repair.
  static bool TakeBack(const TDru_GridCell& item, const std::string& source);
};

extern Tmek_HighLevelSkillRepair* mek_HighLevelSkillRepair;
