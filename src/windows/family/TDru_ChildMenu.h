#pragma once
// The child management window: everything the player does to the own child
// (the child that walks along, world/children/TDru_ChildManager.h) goes through one
// window fixed at creation to a page kind, which never changes:
//
//   1 status, 2 skills with the kept resources and the pickup items (three
//   sub-pages), 3 equipment, 4 selling through the child, 5 putting own
//   items on the child, 6 taking items from it, 7 the resources the child
//   keeps when it works, 8 the items it picks up in battle, 9 the player's
//   own resource filter (kept in the options, never sent).
//
// Kind 3 (ChildMenu_Equipment.cpp): the child's four bags and eight one-cell
// slot grids (numbers 1-4 and 6-9 taking equipment kinds 1-8; there is no
// slot 5). A drop on a slot or a right-click on an equipment piece sends
// A4 sub 10, a right-click on a worn piece A4 sub 11 within the child's load
// and places; nothing moves until the server confirms (191/71 and 72),
// and for 500 ms after each such request right-clicks and slot drops are
// ignored. Kind 4: the child's bags and a sell list; confirm marks the
// entries sold (16), stores the city's three route codes, sends A4 sub 15
// when any item was chosen and starts the child's walk in every case.
// Kinds 5 and 6 (ChildMenu_Transfer.cpp) move items between the player and
// the child (their block below), checked against the receiving side's load
// and count taken at opening.
//
// One instance at most (Dru_ChildMenu); OpenChildMenu does nothing while
// it exists. Opening reads the child's data, gives the window the focus and
// makes it modal; Close leaves modality, takes the window out of the
// window manager and frees it after the running handler. Kinds 1 to 8 read
// the own child's data every frame: a frame without an own child closes
// the window (logged).
//
// Kinds 7 to 9 are lists of item names with a check box each. Kind 7: four
// work-skill tabs, at most ten ticked ("最多只能设定10项"), a fifth tab
// asking to keep everything (A4 sub 25 [1]); confirm sends A4 sub 25 [2]
// then sub 18 with ten 16-bit ids and stores them in the child's keep list.
// Kind 8: the 90 default items with the stored pickup ids ticked (stored
// ids not among them on top); its count of ticked rows starts at 0, so the
// stored ones do not count until a row is toggled; "全部保留" asks to pick
// up everything (A4 sub 26 [1]), "输入物品名称" adds an item by its exact
// name; confirm sends sub 26 [2] then sub 19 with ten ids. Kind 9: four
// tabs of base entries shown as rows and extra entries never shown, whose
// flags are read from and written to the options' two keep blocks; no
// limit; confirm rebuilds the options' list of discarded resources.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/children/TDru_ChildManager.h"

class TDru_Grid;
struct TDru_GridCell;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_RandomPath;
class Tqo_ScrollBar;

class TDru_ChildMenu : public Tqo_Form {
 public:
  static constexpr int32_t kStatusPage = 1;
  static constexpr int32_t kSkillsPage = 2;
  static constexpr int32_t kEquipmentPage = 3;
  static constexpr int32_t kSellPage = 4;
  static constexpr int32_t kPutPage = 5;
  static constexpr int32_t kTakePage = 6;
  static constexpr int32_t kKeepPage = 7;
  static constexpr int32_t kPickupPage = 8;
  static constexpr int32_t kMaterialFilterPage = 9;  // the player's own resource filter
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kListLimit = 10;
  static constexpr int32_t kVisibleRows = 12;
  static constexpr int32_t kDefaultPickupCount = 90;

  // The sub-codes of the family 0xA4 the children windows send.
  static constexpr int32_t kRenameSub = 12;       // the name as typed
  static constexpr int32_t kSkillsQuerySub = 13;  // no payload; answered by 191/73
  static constexpr int32_t kKeepListSub = 18;     // ten 16-bit ids
  static constexpr int32_t kPickupListSub = 19;   // ten 16-bit ids
  static constexpr int32_t kNannySub = 22;        // the spouse's id, 32-bit
  static constexpr int32_t kKeepModeSub = 25;     // 1 keep all, 2 keep the list
  static constexpr int32_t kPickupModeSub = 26;   // 1 pick up all, 2 the list

  // One tab of kinds 7 and 9 (kind 8 uses the first only): parallel ids and
  // flags; the first Shown entries are the tab's rows, the rest (kind 9's
  // extra entries) are never shown.
  struct TFilterTab {
    std::vector<uint16_t> Ids;
    std::vector<uint8_t> Flags;
    size_t Shown = 0;
  };

  // The base ids of a tab (1..4) of kind 7 or 9 and kind 9's extra ids;
  // empty for another tab or kind.
  static std::vector<uint16_t> BaseIds(int32_t kind, int32_t tab);
  static std::vector<uint16_t> ExtraIds(int32_t tab);
  static const std::array<uint16_t, kDefaultPickupCount>& DefaultPickupIds();

  // A kind outside 1..9 is taken as 1.
  explicit TDru_ChildMenu(int32_t kind = kStatusPage);
  ~TDru_ChildMenu() override;

  // Fills the page's texts and lists from the own child (or, kind 9, the
  // options), then focus and modality; kind 2 hides its previous arrow.
  void Open();
  // Leaves modality, withdraws the window and frees it after the running
  // handler; the global is cleared.
  void Close();


  // Item places of the child by the carried bag item: 308 (58413), 208
  // (58415), 58; and the load limit the status page shows: 300, 200, 50.
  static int32_t SlotCapacity();
  static int32_t LoadLimit();
  // Whether an item may not go into the child's storage.
  static bool IsNotStorable(uint16_t itemId);

  // Kind 2's arrows.
  void PreviousSubPage();
  void NextSubPage();

  // Kinds 7 to 9.
  void FillFilterList();
  void FillPickupList();
  void ConfirmKeepList();
  void ConfirmPickupList();
  void SaveResourceFilter();
  void ClearTab();
  void ClearPickupList();
  void OnKeepAllAnswer(bool yes);
  void OnPickAllAnswer(bool yes);
  void OnItemNameEntered(bool ok, const std::string& text);
  int32_t CountKeepSelected() const;
  int32_t CountPickupSelected() const;
  // Row r (0-based) of the scroll bar's window: its entry toggles within
  // the kind's limit. A row past the list changes nothing.
  void ToggleRow(int32_t row);
  // The first entry shown (the scroll bar's position).
  int32_t FirstShownRow() const;
  // The current tab's (or kind 8's) list.
  TFilterTab& CurrentList();
  const TFilterTab& CurrentList() const;

  // The texts of a frame with the mouse at (mouseX, mouseY) (screen).
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  const int32_t Kind;
  int32_t SubPage = 1;     // kind 2: 1..3
  int32_t CurrentTab = 1;  // kinds 7, 9: 1..4
  bool Closed = false;

  // Page 1.
  std::string ChildName;
  std::string SexText;
  std::string BirthdayText;
  std::string GuardianText;
  std::string ItemCountText;
  std::string LoadText;
  std::string PortraitName;
  // Page 2.
  std::vector<std::string> KeptNames;
  std::vector<std::string> PickupNames;
  // Pages 5 and 6: the receiving side's load and item count at opening.
  int32_t ReceivingLoad = 0;
  int32_t ReceivingCount = 0;
  // Kinds 7 to 9.
  std::array<TFilterTab, kTabs> Lists{};
  std::vector<std::string> RowNames;
  uint8_t SelectedCount = 0;

  // --- Kinds 3 and 4: equipment and selling (ChildMenu_Equipment.cpp) ----------
  static constexpr int32_t kSlotGrids = 8;
  static constexpr int32_t kEquipSub = 10;    // item triple + slot byte
  static constexpr int32_t kUnequipSub = 11;  // item triple + equipment kind
  static constexpr int32_t kSellSub = 15;     // route code, count, records
  static constexpr uint32_t kEquipGuardMs = 500;
  // The slot number (1-4, 6-9) of slot grid 0..7 and the equipment kind it
  // takes (1..8); 0 for another grid.
  static int32_t SlotNumber(int32_t grid);
  static int32_t SlotKind(int32_t grid);
  // The slot grid of a confirmation's slot index (slot byte - 1): indices
  // 0-4 are grids 0-4, 5-8 grids 4-7 (slot bytes 5 and 6 share a grid);
  // -1 for an index outside 0-8.
  static int32_t GridOfSlotIndex(int32_t index);
  // The equipment kind byte of an item's record (0: not equipment).
  static uint8_t EquipmentKind(uint16_t itemId);

  // Page 3. The server's confirmations take the slot byte - 1; an index
  // that names no slot changes nothing.
  void OnEquipConfirmed(uint16_t itemId, uint16_t extra, int32_t slotIndex, uint8_t key);
  void OnUnequipConfirmed(int32_t slotIndex);
  bool CanEquipInSlot(int32_t grid, uint16_t itemId) const;
  // Always false: the piece moves when the server confirms.
  bool OnSlotDrop(int32_t grid, const TDru_GridCell& item);
  void OnChildItemRightClick(const TDru_GridCell& cell, int32_t cellIndex);
  void OnSlotItemClick(int32_t grid, const TDru_GridCell& cell);
  // Page 4.
  bool AcceptsForSale(uint16_t itemId) const;
  void OnSellItemClick(const TDru_GridCell& cell, int32_t cellIndex);
  void OnSellItemBack(const TDru_GridCell& cell, int32_t cellIndex);
  void CancelSell();
  void ConfirmSell();

  TDru_Grid* BagGrid = nullptr;
  std::array<TDru_Grid*, kSlotGrids> SlotGrids{};
  TDru_Grid* SellGrid = nullptr;
  Tqo_Button* SellConfirmButton = nullptr;
  Tqo_Button* SellCancelButton = nullptr;
  bool EquipRequested = false;
  uint32_t LastEquipRequest = 0;
  // The bag tab (1..4) and cell of the pending equip request; 0 and -1 when none.
  int32_t PendingTab = 0;
  int32_t PendingCell = -1;

 private:
  void BuildEquipmentPage();
  void BuildSellPage();
  bool EquipGuardActive() const;
  void TakeEquipTime();
  void FillChildBagGrid(TDru_Grid& grid) const;
  void AddEquipmentTexts(std::vector<TDrawnText>& texts) const;

 public:
  // --- End of kinds 3 and 4 --------------------------------------------------------

  int32_t PortraitPicture = -1;
  int32_t TrackPicture = -1;   // "inf003"
  int32_t MarkerPicture = -1;  // "inf006"
  int32_t StripPicture = -1;   // "Life01"
  int32_t CheckPicture = -1;   // "Skl007"
  std::array<int32_t, 4> CornerPictures{-1, -1, -1, -1};
  int32_t ScrollFramePicture = -1;  // "itmscrl"
  std::unique_ptr<Tqo_RandomPath> Path;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* PreviousArrow = nullptr;
  Tqo_Button* NextArrow = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* ClearButton = nullptr;
  Tqo_ScrollBar* ScrollBar = nullptr;


  // --- Pages 5 and 6: moving items between the player and the child -----------
  // (ChildMenu_Transfer.cpp) The left grid holds the giving side's four bag
  // tabs (the player's on page 5, the child's on page 6), filled once when
  // the page is built: a server message that changes the bags while the page
  // is open does not refill it; the server decides on the records sent, and
  // a reopened page shows the new bags. The selection grid is one tab of
  // five columns. Pieces move by right-click (one piece, or a quantity
  // asked for) or by a drag; every refusal leaves both grids unchanged.
  // Confirm sends one ItemMoveRecord per filled selection cell (A4 sub 8 on
  // page 5, sub 9 on page 6; nothing when empty) and closes.
  static constexpr int32_t kPutItemsSub = 8;
  static constexpr int32_t kTakeItemsSub = 9;
  static constexpr int32_t kQuantityEditorBytes = 3;
  struct TPendingMove {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
    int32_t Tab = 0;  // 1..4 of the left grid; 1 for the selection
    int32_t Cell = -1;
  };
  void OnSourceItemClick(uint16_t itemId, uint16_t extra, int32_t cell, uint8_t key);
  void OnTargetItemClick(uint16_t itemId, uint16_t extra, int32_t cell, uint8_t key);
  void OnSourceQuantity(bool ok, int32_t number);
  void OnTargetQuantity(bool ok, int32_t number);
  void ConfirmTransfer();
  void CancelTransfer();
  // Page 5: the selection + the child's load at opening + the weight above
  // the page's limit: 350 with the big bag 58413, else 250 with 58415, else
  // 50 (50 above the status page's limit when a bag is carried).
  bool IsOverweight(int32_t weight) const;
  int32_t CountSelected(uint16_t itemId, uint8_t key) const;
  int32_t CountInBags(uint16_t itemId, uint8_t key) const;
  int32_t CountInSource(uint16_t itemId) const;
  int32_t SourceWeight() const;
  TDru_Grid* SourceGrid = nullptr;
  TDru_Grid* SelectionGrid = nullptr;
  TPendingMove Pending;
  int32_t Available = 0;
  bool PiecesMoved = false;
  Tqo_Button* CancelTransferButton = nullptr;

 private:
  void BuildTransferPage();
  void AddTransferTexts(std::vector<TDrawnText>& texts) const;
  bool MoveToSelection(const TPendingMove& move, int32_t count);
  bool MoveBack(const TPendingMove& move, int32_t count);
  void AskTransferQuantity(const std::string& prompt, bool source);
  void FillStatus();
  void FillNameLists();
  void ShowRows();
  void ResetScrollBar();
  void Reopen();
  void CloseLater();
  void DrawStatus(const TPaintContext& ctx) const;
  void AddStatusTexts(std::vector<TDrawnText>& texts) const;
  void AddSkillTexts(std::vector<TDrawnText>& texts) const;
  void AddListTexts(std::vector<TDrawnText>& texts, int32_t mouseX, int32_t mouseY) const;
  void ListMouseDown(int32_t x, int32_t y);
};

extern TDru_ChildMenu* Dru_ChildMenu;

// Opens the child management window in a page kind; nothing while one
// exists.
void OpenChildMenu(int32_t page);
// The own child's slot (1-9) took on or lost a piece: the open equipment
// page shows it in the slot grid of that slot (slot bytes 5 and 6 share one).
// Slot 0 or above 9 names no slot and changes nothing.
void ShowChildPiece(uint8_t slot, const TChildItem& piece);
void ClearChildPiece(uint8_t slot);
