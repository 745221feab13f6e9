#pragma once
// The crafting recipe window (290, 64, "Get003"): the products the current
// tool or crafting kind can make, 14 a page, the selected recipe's
// requirement lines, and the make, automatic and cancel buttons. One global
// instance (Zil_ComChooseForm2), made by OpenRecipeWindow or the category
// chooser's OK (the recipe table is made with it when none exists, and
// freed by its destructor, its cancel button and the makes that close it).
//
// SetKind fills the rows (FillRecipes: focused and modal, the kind's
// products, at most 256) and their tooltip marks (byte 173 of each
// product's item record). Selecting a row whose list position (page x 14 +
// row) differs from the described one makes its product current and
// writes the recipe's lines into the detail list; the detail list is drawn
// only while the selected row lies within the rows. Page down stops at
// page ceil(rows / 14) - 1, page up at 0; each clears the selection.
//
// Making (MakeClick, one unit) and automatic crafting (AutoClick: the
// question of how many units the bags allow, then one unit at once and one
// more each time the work cursor of kind 48 has run 2500 ms, until a check
// fails or cancel) check the player first, with their notices: merchant
// "商人,不能使用此指令", twenty own ancient weapons "「超过数量上限」", a practice
// entry at its highest level "技能等级已是最高级，无需再练习", a beast item
// 49058 + g (make button) with its four places used "「超过数量上限」" or
// the sea holy beast below level g "蛟龙圣兽等级不足", spirit
// "(神不足)脑中一片混乱...", organisation rank "组织位阶不够", materials
// "原料不够" (the make button also counts the bag entries holding each
// material; with item 58099 and recipes 1064..1179, 1185..1195 the
// material store may stand in), skills "技能不足", load "负重超载,无法合成".
// Then the product decides: equipment that consumes a carried piece hides
// the window and offers the candidates ("选择装备"; staged products send
// [96 C9] + the piece, the others [1B] with it); headquarters products
// 49000..49499 send the item operation of type 3 and close; staged recipes
// (first requirement 210000..240000) may ask about the charm (item 58419,
// "你身上有鬼首明符要使用它吗?": yes sends [9E 39] first) and stay open;
// the rest send [1B] + recipe number + seq + chk + 0, 0, 0 and close.
// A make that closed the window blocks the next make for 1500 ms.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class TZil_ListBox3;
class TZil_ListBox4;

class TZil_ComChooseForm2 : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 64, kWidth = 400, kHeight = 360;
  static constexpr int32_t kMaxRows = 256;
  static constexpr int32_t kNoDescribedRow = 255;
  static constexpr uint32_t kMakeBlockMs = 1500;
  static constexpr int32_t kWorkCursorKind = 48;

  TZil_ComChooseForm2();
  ~TZil_ComChooseForm2() override;

  void SetKind(int32_t kind);
  void FillRecipes(int32_t kind);
  void FillRowMarks();
  // A row named `name`, or the product item's name when it is empty.
  void AddRecipeRow(int32_t itemIndex, uint16_t product, int32_t& counter, const std::string& name = {});
  int32_t RowCount() const;
  int32_t LastPage() const;
  void PageUp();
  void PageDown();
  void CancelClick();
  // The recipe list's selection of list position `position`.
  void SelectPosition(int32_t position);
  // Makes the product current and writes its requirement lines.
  void DescribeRecipe(uint16_t product);

  void MakeClick();
  void AutoClick();
  void AutoAnswer(bool yes);
  void AutoCharmAnswer(bool yes);
  void MakeNextUnit();
  void CharmAnswer(bool yes);
  void ShowEquipmentChoice();
  void CollectFirstBagCandidates(uint16_t baseId);
  void CollectSecondBagCandidates(uint16_t baseId);
  void EquipmentChosen(int32_t row);
  // Frees the table, notes the craft time, releases the modal state, frees
  // the window at the end of the frame and refreshes the remembered slot.
  void Closing();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // The answer to "你身上有紫罗兰精油要使用它吗?", asked when a secret book
  // is used with violet oil carried (the book waits in the yes/no dialog's
  // pending fields). Yes waives the study points of the book's study test;
  // when the test passes and the book is still in the bags, it is studied
  // with the oil (yes) or without it, and the command panel notes the book.
  // A failed test takes the waiver back. The window itself need not exist.
  static void VioletOilAnswer(bool yes, int32_t tag);

  uint8_t AutoFlag = 0;
  std::string WorkCursorFile;
  uint8_t CharmFlag = 0;
  std::array<uint8_t, 55> CurrentRecipe{};
  int32_t Kind = 0;
  int32_t Page = 0;
  int32_t RowsPerPage = 14;
  int32_t CurrentProduct = 0;
  int32_t DescribedRow = kNoDescribedRow;
  uint8_t IgnoreMaterials = 0;
  std::array<uint16_t, kMaxRows> Products{};
  std::array<uint8_t, kMaxRows> RowMarks{};
  Tqo_Button* PageUpButton = nullptr;
  Tqo_Button* PageDownButton = nullptr;
  Tqo_Button* MakeButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* AutoButton = nullptr;
  TZil_ListBox3* RecipeList = nullptr;
  TZil_ListBox4* DetailList = nullptr;
  int32_t PictureId = -1;
  int32_t Describes = 0;  // how often a recipe was described (the list's reselection test)
  bool Busy = false;      // a crafting request waits for the server
  // The candidates of the equipment choice (item number, second value,
  // flag byte, name); the line hover shows their tooltips.
  struct TEquipmentRecord {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Flags = 0;
    std::string Name;
  };
  std::vector<TEquipmentRecord> Equipment;

 private:
  bool CommonMaterialsOk(bool countEntries);
  bool SkillsOk(bool autoOffOnSkillFailure, bool autoOffOnAttributeFailure, bool silentSkillFailure);
  bool RankOk();
  int32_t RecipeNumber() const;
};

extern TZil_ComChooseForm2* Zil_ComChooseForm2;

// Creates the recipe window when none exists and sets the kind.
void PrepareRecipeWindow(int32_t kind);
// Opens the recipe window for the kind: created hidden on first use, the
// kind set, shown and focused at the end of the frame.
void OpenRecipeWindow(int32_t kind);

// Sets the crafting window hooks (world/crafting/CraftWindowHooks.h) to open this
// window and the category chooser (TZil_ComChooseForm1.h), and the finish
// step of the work cursor (kind 48), until the stage ends.
void InstallCraftWindowHooks();
