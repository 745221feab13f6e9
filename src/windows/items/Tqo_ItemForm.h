#pragma once
// The inventory window (150, 30, 523 x 458): four bag tabs of twenty slots
// with a scroll bar and a remembered first row per bag, eight equipment
// slots, with the belt bag (item 40943) seven pockets, the sort button, the
// hundred-pocket bag button (while item 58276 is held) and the combat
// values. Layout 2 ("frm004") is the normal one, layout 1 ("Nfrm004") the
// belt bag's: tabs, slots, equipment slots, scroll bar and sort button 13
// (equipment 35) pixels higher, the pockets shown. Slots dragged onto
// equipment, pockets, shortcut slots or the map are handled here; the rules
// other windows ask (what blocks an action, room on the ground) and the
// study, practice and confirmation rules of the item-use paths
// (ItemForm_Books.cpp) belong to the same object.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_EquipImage;
class Tqo_GrBasic;
class Tqo_Image;
class Tqo_ItemImage;
class Tqo_ScrollBar;
class Tqo_TabButton;
class TDru_Form;
class TDru_PocketImage;

class Tqo_ItemForm : public Tqo_Form {
 public:
  static constexpr uint16_t kBeltBagItem = 40943;
  static constexpr uint16_t kExtraBagItem = 62803;
  static constexpr uint16_t kHundredPocketBag = 58276;
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kSlots = 20;
  static constexpr int32_t kSlotsPerRow = 5;
  static constexpr int32_t kEquipSlots = 8;
  static constexpr int32_t kPockets = 7;
  // The equipment places of the eight slots (there is no place 5 here).
  static constexpr std::array<int32_t, kEquipSlots> kEquipPlaces{1, 2, 3, 4, 6, 7, 8, 9};

  Tqo_ItemForm();

  // The inherited show or hide; the bag button then shows only while item
  // 58276 is held.
  void SetVisible(bool visible) override;
  // Background, combat values, the bag button's hint, then the pockets and
  // the bag button placed by the stored layout.
  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; the map 1750/1751 tab rule, Draw, the hover, the
  // children.
  void Paint(const TPaintContext& ctx) override;

  // Lays the window out: 1 extended (with the belt bag), 2 normal; other
  // values do nothing. Moves the tabs, slots, equipment slots, scroll bar
  // and sort button only; outside callers set LayoutPicture themselves and
  // leave LayoutByte alone.
  void ApplyBagLayout(uint8_t layout);
  // The layout by the belt bag: "Nfrm004" and 1 while the role holds one,
  // else "frm004" and 2; the layout is stored.
  void UpdateBagLayout();
  // ExtraBagFlag: whether the bags hold item 62803.
  void UpdateExtraBagFlag();
  // On maps 1750 and 1751 tabs 3 and 4 fall back to tab 1; each bag's last
  // first row ((items held + 4) / 5 - 1, not below 0), each first row held
  // to it; the scroll bar shows the current tab's.
  void RefreshScrollRange();
  // A tab button was pressed (it copied its tag into Tag first).
  void TabClicked();
  // Runs on every tab press; nothing today.
  void TabHook() {}
  // The scroll bar's position becomes the current tab's first row.
  void ScrollChanged();
  // The close box: a pending battle command is cancelled.
  void Closed();
  // The sort button.
  void SortClicked();
  // The bag button: the shared list of kind (255, 121) unless on maps 1744
  // and 1755 ("特殊场景不能使用此物品"); the window hides.
  void OpenHundredPocketBag();
  void HundredPocketEnter() { BagHint = true; }
  void HundredPocketLeave() { BagHint = false; }
  void DrawHundredPocketHint(const TPaintContext& ctx);
  // A bag slot was double-clicked: its item number is remembered.
  void RememberDblClickedItem(int32_t tag);
  // Whether the last double-clicked item may go onto the shortcut bar.
  bool CanPutOnShortcut();
  // The number dialog's answer: up to `count` (at most the selected item's
  // maximum) entries of the selected item onto the next free shortcut
  // slots; the page shown before is shown again.
  void PutItemsOnShortcuts(bool ok, int32_t count);

  // A bag slot's drag ended over `target` (nullptr: over the map).
  void SlotDropped(Tqo_Image* slot, Tqo_GrBasic* target);
  // An equipment slot's or a pocket's drag ended: onto an empty bag slot
  // the item is taken off or out.
  void EquipSlotDropped(Tqo_Image* slot, Tqo_GrBasic* target);
  void PocketSlotDropped(Tqo_Image* slot, Tqo_GrBasic* target);

  // Why an action of a kind cannot start now (0: it can). Kind 1: 1 riding
  // a horse, 2 a carriage, 3 at sea, 4 a scene mode other than 0 and 1;
  // kind 2: 1 a child along, 2 a horse led, 3 a pet out, 4 a mercenary out,
  // 5 an escort item, 6 a walking group; other kinds 0. The first match.
  uint8_t ActionBlockCode(uint8_t kind) const;
  // Whether n more items may lie on the ground of the scene.
  bool GroundItemRoomFor(int32_t n) const;

  // --- Study, practice and confirmation rules (ItemForm_Books.cpp) ---------
  // Each check tells its first failing test and returns false; success
  // spends 精 and 神 and arms the study (65, 67) or practice (47) cursor.
  static bool CanStudyBook(uint16_t skill);
  static bool CanStudyNpcSectBook(uint16_t skill);
  // Grade 0..2 of the practice table; another grade refuses (logged).
  static bool CanPractise(uint8_t grade);
  // The use of a sect copy: the copy's own sect sends [A3 01]; any other
  // sect, or a number that is no sect copy, is told "此抄本非所属门派的物品".
  static void SectCopyOwnerCheck(uint16_t item);
  // The yes/no answers of the use paths (tag: the bag-3 slot). Each does
  // nothing when declined; the values they change stay in their ranges
  // (study points 0..65535, killing spirit without wrap).
  static void ConfirmStoreKillingSpirit(bool ok, int32_t slot);
  static void ConfirmTakeKillingSpirit(bool ok, int32_t slot);
  static void ConfirmUseCommandSlot(bool ok, int32_t slot);
  static void ConfirmOpenChestClassicKey(bool ok, int32_t tag);
  static void ConfirmOpenChestUltimateKey(bool ok, int32_t tag);
  static void ConfirmOpenChestGoldenKey(bool ok, int32_t tag);
  static void ConfirmSwapStudyPoints(bool ok, int32_t slot);
  static void ConfirmStoreStudyPoints10000(bool ok, int32_t slot);
  static void ConfirmTakeStudyPoints10000(bool ok, int32_t slot);
  static void ConfirmStoreStudyPoints25000(bool ok, int32_t slot);
  static void ConfirmTakeStudyPoints25000(bool ok, int32_t slot);
  static void ConfirmUseItem(bool ok, int32_t slot);
  // The study-point and killing-spirit stores (48026, 48027, 58181, 58182,
  // 58264, 58265, 58399, 58400, 63523, 63524): a value outside the store's
  // bound is refused, else the question is asked and its yes (one of the
  // answers above) uses the item and moves the value.
  struct TValueStore {
    uint16_t Item;
    bool Spirit;    // the killing spirit, else the study points
    int32_t Below;  // refused below this (or -1)
    int32_t Above;  // refused above this (or -1)
    const char* Refusal;
    const char* Question;
    void (*Answer)(bool ok, int32_t slot);
  };
  // The store of an item; nil for another item.
  static const TValueStore* ValueStoreOf(uint16_t item);
  // The store's refusal for the own character's value now; nil when it may
  // ask (and without a character).
  static const char* ValueStoreRefusal(const TValueStore& store);

  // --- Children -------------------------------------------------------------
  std::array<Tqo_TabButton*, kTabs> Tabs{};
  std::array<Tqo_ItemImage*, kSlots> Slots{};
  std::array<Tqo_EquipImage*, kEquipSlots> EquipSlots{};
  std::array<TDru_PocketImage*, kPockets> Pockets{};
  Tqo_ScrollBar* ScrollBar = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* SortButton = nullptr;
  Tqo_Button* BagButton = nullptr;

  // --- State ----------------------------------------------------------------
  std::string LayoutPicture = "frm004";
  int32_t BackgroundPicture = -1;  // the id of LayoutPicture
  uint8_t LayoutByte = 2;          // the stored layout: places pockets and bag button
  uint8_t AppliedLayout = 0;       // the last layout applied, 0 none yet
  int32_t TabRowTop = 139;
  uint8_t ExtraBagFlag = 0;
  uint8_t CurrentTab = 1;  // 1-4, the bag shown
  // Indexed by bag number 1-4.
  std::array<int32_t, 5> FirstRow{};
  std::array<int32_t, 5> LastFirstRow{};
  bool BagHint = false;
  uint16_t LastDblClickedItem = 0;
  // The item a double click selected (a bag slot's or a shortcut slot's):
  // the shortcut bar's quantity dialog and the item-use dispatcher read it.
  uint16_t SelectedItemId = 0;
  int16_t SelectedExtra = 0;
  uint8_t SelectedKey = 0;
  uint8_t SelectedBag = 0;
  int32_t SelectedMaxCount = 0;

 private:
  void SetCurrentTab(int32_t tab);
};

extern Tqo_ItemForm* ItemForm;

// Sets the inventory window hooks (world/items/InventoryWindowHooks.h) to reach
// this window while it exists, until the stage ends.
void InstallInventoryWindowHooks();

// The contents list of a pack item in the shared list dialog: one line
// "name x count" per component of its record (up to 15, to the first 0),
// then shown in the mode. The dialog keeps the pack's number for its answer.
void ShowPackContents(TDru_Form* dialog, uint8_t mode, uint16_t item);
// The answer: [A2 33] + the pack's number (16 bits) + the line (one byte).
// Nothing without a remembered pack or for a line outside 1..the lines shown.
void SendPackChoice(TDru_Form* dialog, int32_t line);
