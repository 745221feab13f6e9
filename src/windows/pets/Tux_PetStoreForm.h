#pragma once
// The pet shop: the fourteen pets on sale as icons in a 5 x 4 grid of pet
// slots (kind 0) with a scroll thumb, the own cash, the chosen pet's price
// and its animated figure; Buy sends the purchase [97 07 01] + the pet's
// number. One global window (PetStoreForm), made on first opening by the
// pet keeper's services and kept; Show resets and refills it and makes it
// focused and modal until Buy or the close box (cancel only clears the
// choice).
//
// Layout (window coordinates): "pad017" 536 x 425 at (130, 60); scroll up
// "pad018" (249, 135) and down "pad019" (249, 274), 17 x 20; the vertical
// thumb "scr003" (245, 155) over 155-255; buy "pad020" (136, 348) and
// cancel "pad021" (324, 348), 74 x 30; close box "cls002" (471, 44); the
// cash label (110, 91) and the price label (355, 270), 100 x 16,
// right-aligned 0x0841; the slots at (45 + 40 x column, 133 + 40 x row).
// The preview figure stands at (Left + 395, Top + 170) moved by its look's
// offset and steps a frame every 150 ms of game clock.
//
// A press on a slot past the last pet is ignored (the choice stays): it
// would choose an empty place that Buy would then send.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tux_PetItemImage.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;
class Tqo_ScrollButton;

class Tux_PetStoreForm : public Tqo_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kThumbMin = 155, kThumbMax = 255;
  static constexpr uint8_t kAnimationMs = 150;
  static constexpr int32_t kPreviewX = 395, kPreviewY = 170;
  // The pets on sale, in list order.
  static constexpr std::array<uint16_t, 14> kShopPets = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                                          52012, 52013, 52014, 52015, 52017, 52018, 52019};

  Tux_PetStoreForm();

  // Reset, FillList, focus, modal.
  void Show();
  // Top row, choice, preview and price cleared, the animation restarted;
  // the cash label shows the own cash, the price label nothing.
  void Reset();
  void CreateSlots();
  // The shop list refilled from the item table; row count = count div 5 +
  // 4 (+ 3 when count is a multiple of 5), 4 visible rows.
  void FillList();
  // Chooses list entry `index` (0-based): preview, price and its label.
  void SelectSlot(int32_t index);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // Sends the chosen pet's number (nothing without a choice), then Close.
  void Buy();
  // The pet number a 1-based list position is sent as.
  static int32_t PetNumberOfPosition(int32_t position);
  void ClearChoice();
  void Close();
  // The preview figure's offset from its anchor for a look.
  static TPoint PreviewOffset(int32_t look);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DrawTexts(const TPaintContext& ctx);
  void DrawPreview(const TPaintContext& ctx);

  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const override;
  void PetSlotPressed(Tux_PetItemImage& slot) override;

  int32_t TopRow = 0;
  int32_t RowCount = 0;
  uint8_t VisibleRows = kRows;
  uint8_t Choice = 0;
  int32_t PreviewLook = 0;
  uint8_t AnimationInterval = kAnimationMs;
  uint32_t AnimationTime = 0;
  uint8_t Frame = 0;
  uint8_t Direction = 5;
  int32_t Price = 0;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_Button* BuyButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_FixedLabel* CashLabel = nullptr;
  Tqo_FixedLabel* PriceLabel = nullptr;
  std::array<Tux_PetItemImage*, kColumns * kRows> Slots{};
};

// Makes the shop window on first use and shows it.
void OpenPetStore();

extern Tux_PetStoreForm* PetStoreForm;
