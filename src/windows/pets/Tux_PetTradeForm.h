#pragma once
// The pet trade: one player (the owner, mode 1) gives the current pet, the
// other (the partner, mode 2) gives items and money for it. Both sides see
// the same window: the pet's figure and values on three pages, the two
// names, the partner's offered items in a 2 x 6 grid of kind-2 slots with a
// thumb, and the offered money. The server runs the trade and reports every
// change (message 183, 27-31); the window mirrors it, keeps the partner's
// offered items out of the partner's bags while they are offered and moves
// money and items when the trade completes.
//
// One global window (PetTradeForm), made by the trade-opened message on
// first use and kept; every trade starts from Init (ShowMode).
//
// Both lists hold 350 entries; an entry keeps its place, a removal leaves a
// gap the next addition fills. An addition to a full list is dropped and
// logged; every walk over "0 to the count" stops at the last entry. Cash
// moves of a completed trade stay within 0 and the 32-bit maximum.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tux_PetItemImage.h"
#include "world/role/Tqo_Role.h"

class Tqo_Button;
class Tqo_FixedLabel;
class Tqo_ScrollButton;
class Tux_ItemSelectForm;

// One offered item.
struct TPetTradeEntry {
  uint16_t ItemNumber = 0;  // 0 = empty
  uint16_t Extra = 0;
  uint8_t Key = 0;
  int32_t Value = 0;
  std::string Name;
  uint8_t State = 0;  // the state the item goes into a bag with
};

class Tux_PetTradeForm : public Tqo_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kLeft = 150, kTop = 50, kWidth = 536, kHeight = 425;
  static constexpr int32_t kListSize = 350;
  static constexpr int32_t kColumns = 2, kRows = 6;
  static constexpr int32_t kListThumbMin = 136, kListThumbMax = 289;
  static constexpr int32_t kPageThumbMin = 97, kPageThumbMax = 262;
  static constexpr uint8_t kPages = 3;
  static constexpr uint16_t kFirstPetKind = 52001, kLastPetKind = 52019;
  static constexpr uint8_t kModeOwner = 1, kModePartner = 2;
  // The bag state of an item chosen for the trade.
  static constexpr uint8_t kHeldState = 21;

  using TList = std::array<TPetTradeEntry, kListSize>;

  // Create: the layout, Init, CreateSlots; visible.
  Tux_PetTradeForm();

  void Init();
  void CreateSlots();
  // Init, the mode stored, focused and modal.
  void ShowMode(uint8_t mode);
  void SetPet(uint16_t kind, uint8_t tameness, int32_t growth, uint8_t fullness, uint8_t fatigue, uint8_t learning,
              uint8_t strength, uint8_t stamina, uint8_t speed, uint8_t moodPoints, uint8_t sick, uint8_t growthPoints,
              const std::string& ownerName, const std::string& partnerName);
  // The owner's pet offered ([97 17 01] and one entry); nothing without a
  // current pet.
  void SendOffer();
  // The server's entries (sub-code 28): a pet kind goes to the pet list,
  // anything else to the partner list (and, for the partner, out of the
  // own bags).
  void AddItem(uint16_t item, uint16_t extra, uint8_t key, int32_t value, const std::string& name);
  void RemoveItem(uint16_t item, uint16_t extra, uint8_t key);
  void SetMoney(uint32_t amount);
  // The completed trade by mode: cash and items into the own role.
  void ApplyTrade();
  // ReturnOfferedItems, then the result flag cleared.
  void Reset();
  // The modal state released, hidden at the end of the frame.
  void Close();
  // The partner's request to take an offered entry back; nothing for the
  // owner, past the list or for an empty entry.
  void TakeBackEntry(int32_t index);
  // The first slot below the bag's mark of the item's bag held for the
  // trade with this item, extra word and key goes back to state 0; its
  // index, -1 when none.
  int32_t ReleaseHold(uint16_t item, uint16_t extra, uint8_t key);
  void ClearLists();
  // Mode 2: every offered item back into the own bags, the list emptied.
  void ReturnOfferedItems();
  static bool IsPetKind(uint16_t item);

  void CloseClicked();
  void ConfirmClicked();
  void RevokeClicked();
  void MoneyClicked();
  // The number dialog's answer; a negative number (also a text that is not
  // one) sends nothing.
  void MoneyEntered(bool ok, int32_t amount);
  void ItemsClicked();
  void PageBack();
  void PageForward();
  void PageThumbMoved();
  void PlacePageThumb();
  void ListScrollUp();
  void ListScrollDown();
  void ListThumbMoved();
  void PlaceListThumb();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DrawFigure(const TPaintContext& ctx);
  void DrawValues(const TPaintContext& ctx);
  // The figure's interval: 400 ms sick, else by mood (2: 100, 3: 50, 4:
  // 300, others 150).
  static uint32_t FigureInterval(uint8_t sick, uint8_t mood);
  // The figure's offset from the window's corner for a look.
  static TPoint FigureOffset(int32_t look);
  // The x of a name centred in a field starting at `left`, `width` wide.
  static int32_t CentredNameX(int32_t left, int32_t width, const std::string& name);

  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const override;
  void PetSlotRightPressed(Tux_PetItemImage& slot) override;

  Tqo_Button* CloseButton = nullptr;
  Tqo_Button* PageBackButton = nullptr;
  Tqo_Button* PageForwardButton = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* RevokeButton = nullptr;
  Tqo_Button* MoneyButton = nullptr;
  Tqo_ScrollButton* PageThumb = nullptr;
  Tqo_Button* ItemButton = nullptr;
  Tqo_Button* ListUpButton = nullptr;
  Tqo_Button* ListDownButton = nullptr;
  Tqo_ScrollButton* ListThumb = nullptr;
  Tqo_FixedLabel* MoneyLabel = nullptr;
  int32_t StripPicture = -1;

  int32_t TopRow = 0;
  int32_t RowCount = 0;
  int32_t VisibleRows = 0;
  std::array<Tux_PetItemImage*, kColumns * kRows> Slots{};
  uint8_t Page = 1;
  uint8_t PageCount = kPages;
  int32_t Look = 0;
  uint32_t AnimationInterval = 150;
  uint32_t AnimationTime = 0;
  uint8_t Frame = 0;
  uint8_t Direction = 5;
  std::string OwnerName;
  std::string PartnerName;
  uint8_t Mode = 0;
  uint32_t Money = 0;
  TList PartnerList{};
  int32_t PartnerCount = 0;
  TList PetList{};
  int32_t PetCount = 0;
  TPetRecord Pet;
  Tux_ItemSelectForm* SelectForm = nullptr;
  uint8_t ResultFlag = 0;
  uint8_t Editable = 0;
  // 1 after the other side confirmed the trade (the trade state message).
  uint8_t PartnerConfirmed = 0;

 private:
  void RefreshRows();
};

// Made on first use (registered, shown) and kept for the stage.
Tux_PetTradeForm& PetTradeFormOnce();

extern Tux_PetTradeForm* PetTradeForm;
