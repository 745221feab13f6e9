#pragma once
// The purchase stall of a house ("收购摊"): the catalogue of every item kind
// that may be wanted (built from the item table when shown) beside the
// twelve current offers. The stall master (the house's current user,
// TROV_KBuildingNPC::IsResident) clicks a catalogue row to post an offer
// through the quantity-and-sum input (Tmek_InPutQForm); visitors sell into
// an offer through its cell (Tmek_FurnitureItemImage, mode 2). One global
// instance (mek_RegraterForm, nil while closed), made by the purchase list
// (BC 11), modal while shown, freed by Close, which sends [9E 1D].
//
// Layout: "home10" 571 x 418 at (135, 58), "home20" at its (288, 79); close
// box "cls002" (463, 36); page buttons "pad002" (356, 83) and "pad003"
// (356, 329), 16 x 20; thumb "scr003" (351, 107), 10 x 10, 107..306; the
// offer cells 36 x 36 at (403 + 40 c, 88 + 40 r), c 0..1, r 0..5, cell
// (c, r) showing offer 2 r + c. Ten catalogue rows of 27 pixels from the
// window's y 87; a row's name box is x 134..224, 16 high.
//
// The offers are mirrored into the housing controller's StallCells, which
// the cells read. The slot table holds s in cell s - 1 while slot s
// (1..12) is taken; an offer is posted into the lowest free slot.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/housing/Tmek_homeHandle.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class Tmek_FurnitureItemImage;

// One catalogue entry.
struct Rmek_BeRegraterType {
  std::string Name;  // at most 12 bytes
  uint16_t ItemId = 0;
  uint16_t SecondWord = 0;  // always 0 in the catalogue
  uint8_t Uses = 0;
  int32_t BasePrice = 0;
  int32_t Quantity = 0;  // the offer's, 0 unless on offer
  int32_t Amount = 0;
  uint8_t OnOffer = 0;
};

class Tmek_RegraterForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 135, kTop = 58, kWidth = 571, kHeight = 418;
  static constexpr size_t kMaxEntries = 2500;
  static constexpr size_t kMaxOffers = 12;
  static constexpr int32_t kRows = 10;
  static constexpr int32_t kThumbMin = 107, kThumbMax = 306;
  static constexpr int32_t kMaxQuantity = 200;
  static constexpr int32_t kMaxSum = 6000000;
  using TOffer = Tmek_homeHandle::TStallCell;  // Flag: uses, Extra: base price

  Tmek_RegraterForm();
  ~Tmek_RegraterForm() override;

  // An item id the catalogue takes (the wantable ranges).
  static bool IsWantableItem(uint16_t id);
  // The catalogue name of an item-table name: after the first ")", else
  // from two bytes after the first "_" (a start at or past the end keeps
  // the whole name); at most 12 bytes, never half a character.
  static std::string CatalogueName(const std::string& name);
  // 1-based position of `part` in `text`; 0 when either is empty, part is
  // longer, or it does not occur.
  static int32_t FindText(const std::string& text, const std::string& part);

  void ClearEntries();
  // The next catalogue entry; false (logged) with 2500 already.
  bool AddEntry(const std::string& name, uint16_t item, int32_t basePrice, uint8_t uses, uint16_t secondWord);
  // The catalogue from the item table, the offers merged, MarkSlots.
  void BuildCatalogue();
  void MarkSlots();
  // The catalogue built, the rows shown taken; focused and modal.
  void Show();
  // Cell mode back to 1, withdrawn and freed, then [9E 1D].
  void Close();
  void PageUp();
  void PageDown();
  void ThumbMoved();
  void PlaceThumb();

  // --- The purchase-stall messages ----------------------------------------
  // BC 11: one more offer record (false, logged, with twelve in use).
  bool AppendOffer(uint8_t slot, uint16_t item, int32_t quantity, int32_t sum);
  // BC 12 (ok 1): the new offer and the chosen entry's quantity and amount;
  // `before` is the money carried before the message.
  void AcceptOffer(uint8_t slot, uint16_t item, int32_t quantity, int64_t before, int64_t after);
  // BC 13: the offer of `slot` removed (later ones move up), the catalogue
  // entry of `chosenItem` cleared, the slot freed.
  void WithdrawOffer(uint8_t slot, uint16_t chosenItem);
  // Slot-table cell of `slot` (1..12) freed / the lowest free slot taken
  // (0 when none is free).
  void FreeSlot(uint8_t slot);
  uint8_t TakeFreeSlot();
  // The number of catalogue entries on offer.
  int32_t OffersOnCatalogue() const;
  // The offers copied into the controller's cells.
  void PublishOffers() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<Rmek_BeRegraterType> Catalogue;
  std::array<TOffer, kMaxOffers> Offers{};
  uint8_t OfferCount = 0;
  std::array<int32_t, kMaxOffers> Slots{};
  int32_t Count = 0;
  int32_t TopRow = 0;
  int32_t RowsShown = 0;
  int32_t Chosen = -1;
  int32_t SecondPicture = -1;
  std::array<Tmek_FurnitureItemImage*, kMaxOffers> Cells{};
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* PageUpButton = nullptr;
  Tqo_Button* PageDownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern Tmek_RegraterForm* mek_RegraterForm;

// Closes the purchase-stall window when it is open (after a sale).
void CloseRegraterForm();
