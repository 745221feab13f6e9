#pragma once
// The pet backpack storage: the own character's four bags on the left (20
// kind-3 slots of the tab's bag, five to a row), the pet's 4 x 25 grid on
// the right (24 kind-5 slots, six rows shown). A click on a filled slot
// moves the item to the other side at once (bags and the window's grid),
// within both carrying limits, and records it in the give list (bags to
// pet) or the take list (pet to bags). OK pairs the lists and sends the
// net moves ([97 1D] first, then [97 1C]); cancel and the close box put the
// bags back as they were when the window opened. The money icon opens the
// money transfer (Trov_InputEditForm). Modal; one global window
// (PetBankForm) made by the pet status window and freed at the end of the
// frame that closes it.
//
// Pairing cancels a withdrawal against a deposit of the same instance
// (item number, extra word and key byte), so what is sent are only the
// real moves.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tux_PetItemImage.h"
#include "world/pets/Rux_ItemType.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollBar;
class Tqo_TabButton;

class Trov_PetBankForm : public Tqo_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kLeft = 100, kTop = 30, kWidth = 549, kHeight = 435;
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kBagColumns = 5, kBagRows = 4;
  static constexpr int32_t kPetColumns = 4, kPetRows = 25, kPetVisibleRows = 6;
  static constexpr int32_t kPetPlaces = kPetColumns * kPetRows;
  static constexpr int32_t kMaxPetItems = 100;
  static constexpr int32_t kMaxHeldItems = 300;

  Trov_PetBankForm();

  // The lists and the grid emptied, the figure restarted, the grid loaded
  // from the session, the money direction deposit; focused and modal.
  void Show();
  // The session's first copy of the pet's items into the grid (number,
  // extra, key, tail), counting the items and their weight.
  void LoadPetGrid();
  // Each bag's maximum top row from its used slots; the bag bar follows
  // the current tab.
  void RefreshBagRanges();
  void ResetPetScroll();
  void BagScrollChanged();
  void PetScrollChanged();
  // A tab was pressed (it set the window's tag).
  void ShowTab();
  // A filled slot was released.
  void DropHandler(Tux_PetItemImage& slot);
  // Moves the item of a bag slot (tab 1..4, slot 0..514) onto the pet after
  // the deposit tests; false when refused.
  bool Deposit(int32_t tab, int32_t bagSlot);
  // Moves the grid entry at (column, row) into the bags; false when
  // refused.
  bool Withdraw(int32_t column, int32_t row);
  void AddToPet(uint16_t item, uint16_t extra, uint8_t key, uint8_t tail);
  // A withdrawal and a deposit of the same instance cancel: both entries
  // are cleared.
  void PairMoves();
  void Confirm();
  // Puts the bags back as they were when the window opened.
  void RevertMoves();
  void CancelPressed();
  void CloseBoxPressed();
  // The modal state released, the window out of the manager and freed at
  // the end of the frame (it runs inside its own buttons' handlers).
  void Close();
  void RefreshPetInfo();
  void DrawPetFigure(const TPaintContext& ctx);
  // The figure's interval by the sick flag and the mood; one frame step
  // when it passed (frame 7 wraps to 0 and turns the direction).
  void StepFigure();
  static int32_t FigureInterval(uint8_t sick, uint8_t mood);
  // The figure's offset from (145, 145) for a look id.
  static TPoint FigureOffset(int32_t look);
  // The pet grid holds the pet backpack.
  bool GridHasBackpack() const;
  // The grid entry at (column, row), nullptr outside 4 x 25.
  Rux_ItemType* GridEntry(int32_t column, int32_t row);
  // The weight byte of an item's record (0 without one).
  static int32_t ItemWeight(uint16_t item);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const override;

  std::array<int32_t, kTabs + 1> BagTopRow{};
  std::array<int32_t, kTabs + 1> BagMaxRow{};
  int32_t PetTopRow = 0;
  std::array<Rux_ItemType, kPetPlaces> PetGrid{};
  int32_t PetItemCount = 0;
  int32_t PetLoad = 0;
  int32_t PlayerLoad = 0;
  std::vector<Rux_ItemType> GiveList;
  std::vector<Rux_ItemType> TakeList;
  uint8_t MoneyWithdraw = 0;
  uint8_t MoneyDeposit = 1;
  int32_t FigureLook = 0;
  uint8_t FigureDirection = 5;
  uint8_t FigureFrame = 0;
  int32_t FigureIntervalMs = 150;
  uint32_t FigureTime = 0;
  uint8_t PetMood = 0;
  uint8_t PetSick = 0;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  std::array<Tqo_TabButton*, kTabs> Tabs{};
  std::array<Tux_PetItemImage*, kBagColumns * kBagRows> BagSlots{};
  std::array<Tux_PetItemImage*, kPetColumns * kPetVisibleRows> PetSlots{};
  Tqo_ScrollBar* BagScroll = nullptr;
  Tqo_ScrollBar* PetScroll = nullptr;
  int32_t PortraitPicture = -1, TrackPicture = -1, MoneyIconPicture = -1, MoneyMarkPicture = -1;

 private:
  int32_t CurrentTab() const;
  bool closing_ = false;
};

// The storage window's hooks of the model (the backpack bonus); set with
// the game stage's windows.
void InstallPetBankHooks();

extern Trov_PetBankForm* PetBankForm;
