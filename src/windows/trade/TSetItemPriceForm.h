#pragma once
// The portable stall's price list, one class for both stall editions: a
// row for every stall place with an item (the whole name, " X " and the
// count), priced places in red. A left click on a row asks its unit price
// (the unit-price input, windows/trade/TInputPriceForm.h), a right click on a
// priced row asks whether its sale is to be cancelled. A price sent waits
// in the edition's pending prices (world/trade/PortableStall.h) until the
// server confirms it; the rows keep the old price until then
// (RefreshPrice).
//
// The editions differ as data: the request sub-code (22 or 43), the
// trade-level limit of the priced places (first edition only), the rule of
// the pending prices (one per item, or a queue), and the cancel question's
// text. Each edition has its one global instance (SetItemPriceForm,
// F_SetItemPriceForm), opened by its stall window and handing the
// modality back to it when it closes.
//
// Layout: "lote04", 317 x 449 at 300,50; close box "cls002" at 291,10; the
// list at 29,80 with hover on.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/role/Tqo_Role.h"

enum class TStallEdition : uint8_t;
class TN_ListBox;
class Tqo_CloseButton;

class TSetItemPriceForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 50, kWidth = 317, kHeight = 449;
  static constexpr int32_t kRows = Tqo_Role::kStallPlaces;

  explicit TSetItemPriceForm(TStallEdition edition);

  // The edition's instance, nullptr while closed.
  static TSetItemPriceForm* Instance(TStallEdition edition);
  // Creates the edition's instance when none exists and adds it to the
  // window manager; the instance.
  static TSetItemPriceForm* OpenInstance(TStallEdition edition);
  // When the instance exists: the stall window that opened it modal again,
  // its modal state cleared, removed from the window manager, freed and
  // the global cleared.
  static void CloseInstance(TStallEdition edition);

  // Remembers the stall window (may be nullptr), Refresh, focus and modal.
  void ShowFor(Tqo_Form* stallWindow);
  // No hovered row; the rows rebuilt from the own character's stall places.
  void Refresh();
  // A left click on a row: the trade-level limit (first edition), then the
  // unit-price input for the row.
  void AskPrice(int32_t row);
  // The unit-price input's answer: request 22 / 43 unless nothing changed.
  void PriceEntered(int32_t row, uint16_t priceItemId, uint16_t count, uint32_t money);
  // A right click: for a priced row the cancel question.
  void AskCancelSale(int32_t row);
  void CancelSaleAnswered(bool yes, int32_t row);
  // The price texts under the list for the row under the mouse (-1 none).
  void RowHover(int32_t row);
  // The server confirmed a price of the item: the first pending price of
  // the item copied into its row, the row coloured by whether it is priced
  // now. The pending entry stays.
  void RefreshPrice(uint16_t itemId, uint16_t extra);
  // The close box.
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TStallEdition Edition;
  // The stall window that opened the list, nullptr when none did.
  Tqo_Form* StallWindow = nullptr;
  std::array<TStallEntry, kRows> Rows{};
  TN_ListBox* List = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t HoveredRow = -1;
  std::string PriceCaption;
  std::string PriceText;

 private:
  // The row's record, nullptr for a row the list does not hold.
  TStallEntry* RowRecord(int32_t row);
  void SendPrice(const TStallEntry& row, uint16_t priceItemId, uint16_t count, uint32_t money);
  bool closing_ = false;
};

// The first edition's price list.
class TN_SetItemPriceForm : public TSetItemPriceForm {
 public:
  TN_SetItemPriceForm();
  static void CloseInstance();
};

// The second edition's price list.
class TF_SetItemPriceForm : public TSetItemPriceForm {
 public:
  TF_SetItemPriceForm();
};

extern TN_SetItemPriceForm* SetItemPriceForm;
extern TF_SetItemPriceForm* F_SetItemPriceForm;
