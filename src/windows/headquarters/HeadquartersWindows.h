#pragma once
// The windows of the headquarters business: the organisation goods
// window, the layout editor's window, the storage list, a cabinet's
// store-or-take menu (the sea headquarters' depot list is
// windows/headquarters/TGYT_InquireDepotForm.h, the
// bidding list is windows/headquarters/TDru_OrgCompetePrice.h). Each
// is one global made when first needed (stage lifetime, registered with
// the window manager).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tqo_Button;
class Tqo_CloseButton;
struct TPaintContext;

#include "scene/TZil_AltarFile.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_ListBox.h"
#include "windows/services/ServiceWindows.h"
#include "windows/headquarters/TGYT_InquireDepotForm.h"

// The layout editor's stock list (rows 18 pixels apart).
class TZil_ListBox5 : public Tqo_ListBox {
 public:
  explicit TZil_ListBox5(Tqo_GrBasic* parent = nullptr) : Tqo_ListBox(parent) { RowHeight = 18; }
};

// The headquarters layout editor's window at (660, 70) on "Hsu001": the
// zone's category rows with their stock (name padded to 12 bytes, then the
// count), list up and down, finish, undo, delete, move, walk mask and
// close; on 9606..9613 the list buttons are hidden and undo and move become
// save and load (the saved layouts of scene/TZil_AltarFile.h, chosen
// through the chooser window). The tool, the stock and Editing are the
// zone model's (scene/TZil_KDraw.h); this window shows and sets them. A
// failed save leaves the window open with "总坛布置储存失败" and sends nothing.
class TZil_ZoneWorkForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 660, kTop = 70, kWidth = 140, kHeight = 265;
  static constexpr int32_t kNamePad = 12;
  static constexpr int32_t kChooserRows = 5;
  TZil_ZoneWorkForm();
  ~TZil_ZoneWorkForm() override;
  // The list's up and down buttons, which the maps 9606..9613 do not show.
  void HideListButtons();
  void FillList();
  // List row -> the category of zone row TopRow + row.
  void SelectRow(int32_t row);
  void ListUp();
  void ListDown();
  void FinishClick();
  void UndoClick();
  void DeleteClick();
  void MoveClick();
  void WalkMaskClick();
  void CloseClick();
  void SaveClick();
  void LoadClick();
  void Finish();
  void Cancel();
  // The chooser's row and answer.
  void ChooserRow(int32_t slot);
  void ChooserAnswer(bool ok, int32_t index);
  // The zone of the saved layouts: own map - 9606.
  static int32_t Zone();
  void Paint(const TPaintContext& ctx) override;

  int32_t TopRow = 0;
  int32_t SelectedSlot = -1;
  std::vector<int32_t> Materials;
  bool ShowingMaterials = false;
  bool ListButtonsHidden = false;
  bool ChooserOpen = false;
  TZil_AltarFile Altar;
  TZil_ListBox5* List = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_Button* FinishButton = nullptr;
  Tqo_Button* UndoButton = nullptr;
  Tqo_Button* SaveButton = nullptr;
  Tqo_Button* DeleteButton = nullptr;
  Tqo_Button* MoveButton = nullptr;
  Tqo_Button* LoadButton = nullptr;
  Tqo_Button* WalkMaskButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void EndWindow();
  void OpenChooser(uint8_t tool, const char* title);
  int32_t picture_ = -1;
};

// The storage window's and the box menu's lists (rows 18 pixels apart).
class TZil_ListBox6 : public Tqo_ListBox {
 public:
  explicit TZil_ListBox6(Tqo_GrBasic* parent = nullptr) : Tqo_ListBox(parent) { RowHeight = 18; }
};
class TZil_ListBox7 : public Tqo_ListBox {
 public:
  explicit TZil_ListBox7(Tqo_GrBasic* parent = nullptr) : Tqo_ListBox(parent) { RowHeight = 18; }
};

// The headquarters stock of the zone the player stands in, as the server
// reports it (180/7): one row per entry whose kind has a category name:
// the name padded to 20 bytes, the first number padded to 14 characters,
// then the first less the second padded to 14. At (67, 68), "alf001".
class TZil_ZoneStoreForm : public Tqo_Form {
 public:
  static constexpr size_t kMaxEntries = 71;
  static constexpr int32_t kLeft = 67, kTop = 68, kWidth = 580, kHeight = 340;
  struct TEntry {
    uint8_t Kind = 0;
    uint16_t First = 0;
    uint16_t Second = 0;
    bool operator==(const TEntry&) const = default;
  };
  TZil_ZoneStoreForm();
  // Adds an entry; false (nothing added) once 71 are held.
  bool AddEntry(uint8_t kind, uint16_t first, uint16_t second);
  // The category name shown for a kind (75 as 76, 77 as 78): the named
  // zones' table first, then the grounds', then the halls' 34 rows; empty
  // when none names it.
  static std::string KindName(int32_t kind);
  // The rows from TopRow on.
  void FillList();
  void ListUp();
  void ListDown();
  void CloseWindow();
  void Paint(const TPaintContext& ctx) override;

  std::vector<TEntry> Entries;
  int32_t TopRow = 0;
  TZil_ListBox6* List = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  int32_t picture_ = -1;
};

// A cabinet's menu at the mouse point: "储存物品" opens the bank's item
// window, "领取物品" sends [93 0A] + 1 after a locked cabinet (0 after an
// unlocked one), "取消" nothing; any row removes the menu.
class TZil_BoxSelectMenu : public Tqo_Form {
 public:
  static constexpr int32_t kWidth = 120, kHeight = 90;
  TZil_BoxSelectMenu();
  void MoveTo(int32_t x, int32_t y);
  void Choose(int32_t row);
  void Paint(const TPaintContext& ctx) override;
  TZil_ListBox7* List = nullptr;

 private:
  int32_t picture_ = -1;
};

extern TZil_ZoneWorkForm* Zil_ZoneWorkForm;
extern TZil_ZoneStoreForm* Zil_ZoneStoreForm;
extern TZil_BoxSelectMenu* Zil_BoxSelectMenu;
