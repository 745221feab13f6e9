#pragma once
// The pet errands window: a pet with life skills buys in town (mode 0),
// sells (1), deposits at the bank (2), has items repaired (3), gives items
// to a friend (4) or looks for a friend (5). One errand shows at a time
// (the arrows step through the six, wrapping); the player drags entries
// from the left list (the shop catalogue in mode 0, the pet's items in
// modes 1-4) into the right list, with running totals of money and weight,
// and OK sends one errand request [97 1E] and marks the pet busy.
//
// One global window (PetLifeSkillForm), made by the pet skill levels window
// when missing; modal while open. Closing (the close box, cancel, or OK)
// takes it out of the window manager and frees it at the end of the frame;
// the close box and cancel also clear the pet's six busy flags. The friend
// search pop-up (one at a time, however often its button is pressed) is
// freed with it.
//
// Modes and the errand kinds they send: 0 kind 2, 1 kind 1, 2 kind 3,
// 3 kind 4, 4 kind 5, 5 kind 6. A mode is learned when the following pet's
// life-skill value of its kind is above 0.
//
// Money arithmetic is whole-number: a purchase costs 11 x price / 10 and a
// sale brings 7 x price / 10, an exact half rounded to the even neighbour;
// a negative price counts as 0. Money, totals and limits are compared as
// 64-bit sums.
//
// Layout (window coordinates): "pad027" 469 x 465 at (130, 10); close box
// "cls002" (430, 36); OK "pad020" (110, 396) and cancel "pad021" (312, 396),
// 77 x 34; previous "arr201" (226, 150) and next "arr202" (226, 176),
// 35 x 20; friend list "ivt005" (411, 67) 17 x 20; the name editor (280,
// 61) 140 x 32, 16 bytes, yellow; the left slots (kind 6) at (68 + 40 c,
// 106 + 40 r) and the right slots (kind 7) at (276 + 40 c, 106 + 40 r),
// 3 x 6; the scroll bars "scr001"/"scr002"/"seaf04" at (195, 101) and
// (400, 101), 26 x 237, 20-pixel arrows and thumb, steps 1 and 4. The
// texts and pictures of Draw are at screen positions.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tux_PetItemImage.h"
#include "world/pets/Rux_ItemType.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_ScrollBar;
class Tux_Pet;

class Trov_PetLifeSkillForm : public Tqo_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kModes = 6;
  static constexpr int32_t kColumns = 3;
  static constexpr int32_t kCatalogueRows = 80, kListRows = 34;
  static constexpr int32_t kCatalogueEntries = kColumns * kCatalogueRows;  // 240 places
  static constexpr int32_t kCatalogueLimit = 238;  // the last row takes one entry
  static constexpr int32_t kListEntries = kColumns * kListRows;           // 102 places
  static constexpr int32_t kItemLimit = 100;
  static constexpr int32_t kSlotRows = 6;
  static constexpr int64_t kPetMoneyLimit = 1000000;
  static constexpr int32_t kLeft = 130, kTop = 10, kWidth = 469, kHeight = 465;

  Trov_PetLifeSkillForm();

  // The lists emptied, mode 0, learned flags from the pet, then the mode of
  // the first busy flag (kinds 2, 1, 3, 4, 5, 6); Fill; focused and modal.
  void Show();
  void Fill();
  void PrevMode();
  void NextMode();
  void ResetLists();
  void SetLeftRange();
  void ResetRightRange();
  void LeftScrollChanged();
  void RightScrollChanged();
  // Into the first empty catalogue place in reading order (the last row
  // only in its first column); a full catalogue ignores the entry.
  void AddCatalogueEntry(uint16_t itemNumber, int32_t price, uint8_t key, const std::string& name);
  // The session's errand copy of the pet's items, with names and prices.
  void LoadPetItems();
  void ReturnToLeft(const Rux_ItemType& entry);
  void AddToRight(const Rux_ItemType& entry);
  static bool IsSellable(uint16_t itemNumber);
  // A slot's release after a drag: moves its entry between the lists.
  void DropHandler(Tux_PetItemImage* slot);
  void DropLeft(int32_t column, int32_t row);
  void DropRight(int32_t column, int32_t row);
  void Confirm();
  void Cancel();
  void Close();
  void OpenFriendList();
  // The name editor's text becomes friend `index` of the friend list, as
  // the list keeps it; an index outside the list does nothing.
  void SetFriendName(int32_t index);
  // Keeps the first set busy flag of the pet (kinds 2, 1, 3, 4, 5, 6).
  void SyncBusyFlags();
  // The friend-list button disabled and hidden.
  void HideFriendButton();

  // The errand kind of a mode (0 for another mode), and its name.
  static int32_t KindOfMode(int32_t mode);
  static const char* ModeName(int32_t mode);
  // 11 x price / 10 and 7 x price / 10, halves to even; 0 for a negative price.
  static int64_t PurchaseCost(int32_t price);
  static int64_t SaleYield(int32_t price);
  // Whether an item number is one of the shop catalogue's 243.
  static bool IsCatalogueNumber(uint16_t itemNumber);
  // The 5-byte entries of the chosen list in reading order.
  std::string ChosenItemText() const;
  // The place of (column, row) of a list with `rows` rows; -1 outside.
  static int32_t PlaceOf(int32_t column, int32_t row, int32_t rows);

  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Mode = 0;
  std::array<uint8_t, kModes> Learned{};
  std::array<Rux_ItemType, kCatalogueEntries> Catalogue{};
  std::array<Rux_ItemType, kListEntries> PetList{};
  std::array<Rux_ItemType, kListEntries> ChosenList{};
  int32_t LeftTop = 0, RightTop = 0;
  int32_t CatalogueCount = 0;
  int32_t PetItemCount = 0;
  int32_t ChosenCount = 0;
  int32_t ChosenWeight = 0;
  uint32_t Money = 0;
  uint32_t Total = 0;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_Button* FriendButton = nullptr;
  Tqo_Editor* NameEditor = nullptr;
  Tqo_ScrollBar* LeftScroll = nullptr;
  Tqo_ScrollBar* RightScroll = nullptr;
  std::array<Tux_PetItemImage*, kColumns * kSlotRows> LeftSlots{};
  std::array<Tux_PetItemImage*, kColumns * kSlotRows> RightSlots{};
  int32_t FramePicture = -1;  // "yes003"
  int32_t IconPicture = -1;   // "pad026"

 private:
  bool ModeLearned() const { return Mode >= 0 && Mode < kModes && Learned[static_cast<size_t>(Mode)] != 0; }
  // The friend's player id from the name editor; false (the editor
  // emptied, a notice) for an empty or unknown name.
  bool LookUpFriend(int32_t& playerId);
  void StartErrand(int32_t kind);
  // Lists and counts emptied, the pop-up freed, out of the window manager,
  // freed at the end of the frame.
  void Finish();
  Rux_ItemType* LeftEntry(int32_t column, int32_t row);
  Rux_ItemType* RightEntry(int32_t column, int32_t row);
};

extern Trov_PetLifeSkillForm* PetLifeSkillForm;
