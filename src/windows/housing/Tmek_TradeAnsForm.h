#pragma once
// The rent and plot-sale offer window: the addressee's modal answer to a
// house owner's rent offer (offer kind 0: house map, owner, rent) or a plot
// owner's sale offer (kind 1: street, plot number, seller, price). It shows
// who offers what for how much; Accept sends the answer 1 ([9E 0C] map +
// owner + rent + 1, or [9E 1B] street + plot + seller + price + 1) and at
// once lowers the carried money by the rent or price (to 0 when it is
// more: the difference is taken in 64 bits), a rent also marking the own
// character as tenant (instalments 0) in the street-list records of the
// house; Refuse sends the answer 2 and changes nothing. Both close the
// window. While a battle runs the window closes at its next paint without
// answering.
//
// The offer kind is the housing controller's, written before ShowOffer.
// The address is the plot table's name of the offer's plot (a rent offer's
// house map decoded into the controller's current street and plot); the
// offerer's name is the players directory's. Either stays as it was when
// nothing matches. One global instance (mek_TradeAnsForm, nil while
// closed), made by the housing window hooks' ShowOffer.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_TradeAnsForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133, kBorder = 8;
  static constexpr uint16_t kTextColour = 0x001F, kAddressColour = 0xF800;
  static constexpr int32_t kLineHeight = 12, kTitleWrap = 216;
  static constexpr uint8_t kRentOffer = 0, kSaleOffer = 1;
  static constexpr uint8_t kAccept = 1, kRefuse = 2;

  Tmek_TradeAnsForm();

  // Stores the offer, finds the address and the offerer's name, focuses
  // the window and makes it modal.
  void ShowOffer(uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price);
  void Accept();
  void Refuse();
  // Clears the modal state, leaves the window manager and is freed.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  // Closes the window while a battle runs; else draws it and its children.
  void Paint(const TPaintContext& ctx) override;

  uint8_t Kind = kRentOffer;  // the offer kind at ShowOffer
  uint16_t MapOrStreet = 0;   // the house map (rent) or the street (sale)
  int32_t Price = 0;
  int32_t OffererId = 0;
  uint8_t PlotNumber = 0;  // sale offers
  std::string OffererName;
  std::string Address;
  int32_t BackPicture = -1;
  Tqo_Button* AcceptButton = nullptr;
  Tqo_Button* RefuseButton = nullptr;

 private:
  void Answer(uint8_t answer);
};

extern Tmek_TradeAnsForm* mek_TradeAnsForm;

// Made and registered when there is none; then ShowOffer.
void ShowHousingOffer(uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price);

