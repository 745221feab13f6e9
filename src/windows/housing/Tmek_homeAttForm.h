#pragma once
// The house attribute window: the control panel of the house the player
// stands in (its owner, or its tenant when rented). It shows the house
// picture (the style's cell of "home07" at screen (192, 120)), the owner,
// style, address, total price, house tax, loan instalment and instalments
// left of the housing controller's current house; lists the furniture items
// the own character carries (rebuilt from the bags every frame, at most
// 240, four a row, three rows shown) in twelve furniture cells, whose left
// press starts the decoration with that furniture kind; and has the rent,
// sell (after a yes/no question, [9E 03]), authorise, withdraw, loan,
// signboard and the two door buttons ([9E 0A 01], [9E 0A 02]).
//
// One global (HomeAttForm), made by the house command (or hidden by the
// signboard menu, which writes the chosen signboard kind here for the input
// dialog) at (135, 58), 535 x 421, on "pad001", registered, shown modally;
// freed by its close box, by a furniture choice and when the map becomes a
// street map (HousingWindowHooks.CloseAttributeWindow). Pictures with an
// "s" suffix are used in the simplified-character setting; there the loan
// button stands at y 362, otherwise at 364.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/housing/Tmek_FurnitureItemImage.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class Tmek_homeAttForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 135, kTop = 58, kWidth = 535, kHeight = 421;
  static constexpr int32_t kMaxFurniture = 240, kColumns = 4, kVisibleRows = 3;
  static constexpr int32_t kThumbTop = 250, kThumbBottom = 305, kThumbLeft = 293, kThumbRight = 448;

  Tmek_homeAttForm();

  // Focused and modal.
  void Show();
  // The modal state cleared, the window withdrawn and freed.
  void Close();
  // The furniture items of the bags in bag order (at most 240), then the
  // row total: count div 4 + 3 when count mod 4 is not 0, else + 2.
  void RebuildFurnitureList();
  void ScrollUp();
  void ScrollDown();
  void PageBack();
  void PageForward();
  void PlaceVerticalThumb();
  void PlaceHorizontalThumb();

  void RentOut();
  void SellHouse();
  void Authorise();
  void Withdraw();
  void PayLoan();
  void Signboard();
  void OpenDoor();
  void CloseDoor();

  void Paint(const TPaintContext& ctx) override;

  std::array<TFurnitureEntry, kMaxFurniture> Furniture{};
  int32_t FurnitureCount = 0;
  int32_t TopRow = 0, RowTotal = 3;
  uint8_t VisibleRows = kVisibleRows;
  uint8_t Page = 1, PageCount = 1;
  // The signboard kind chosen on the signboard menu (0..5 a signboard
  // picture, 6 none), which the input dialog sends with the text.
  uint8_t ChosenSignKind = 0;
  int32_t HousePicture = -1;

  Tqo_Button* RentButton = nullptr;
  Tqo_Button* SellButton = nullptr;
  Tqo_Button* AuthoriseButton = nullptr;
  Tqo_Button* WithdrawButton = nullptr;
  Tqo_Button* LoanButton = nullptr;
  Tqo_Button* SignboardButton = nullptr;
  Tqo_Button* DoorButton1 = nullptr;
  Tqo_Button* DoorButton2 = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* VerticalThumb = nullptr;
  Tqo_Button* PageBackButton = nullptr;
  Tqo_Button* PageForwardButton = nullptr;
  Tqo_ScrollButton* HorizontalThumb = nullptr;
  std::array<Tmek_FurnitureItemImage*, 12> Cells{};

 private:
  void DrawTexts(const TPaintContext& ctx);
};

extern Tmek_homeAttForm* HomeAttForm;

// The house command: the window made when there is none, then shown.
void OpenHomeAttForm();
// The attribute window closed when it exists.
void CloseHomeAttForm();
// The attribute window's chosen signboard kind; 0 while there is no window.
uint8_t ChosenSignboardKind();
// Writes it, making the window (hidden, registered) when there is none.
void SetChosenSignboardKind(uint8_t kind);
