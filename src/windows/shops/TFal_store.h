#pragma once
// The item mall ("商城"): one full-screen window (800 x 600 at the origin)
// that sells the catalogue's items for game points. The left column shows
// the character (portrait, name, game points, seven attributes, load and
// the membership title), the right the tabs (0 the bulletin page, 1..4 the
// first four brackets of the catalogue), the series bar of four buttons
// with its group arrows, ten item cells with their prices and buy buttons
// (or seven bulletin bars on page 0), the item-page arrows and the three
// featured items; below left the basket of at most 50 units in a 5 x 4
// grid with its scroll bar, the buy and the clear-basket buttons.
//
// One global instance, made once (the catalogue message or the first
// opener) and kept: closing only hides it. Every opening sends [31 77],
// resets the view to the bulletin page and empties the basket. A buy
// button asks the quantity; the units join the basket after the basket
// (50 units), load and game-point checks. Buying condenses the basket into
// (item id, units) pairs in the order of first appearance and sends
// [9F 33] + the pairs, first asking whether to use the "八折" coupon (item
// 63068) when the character holds one; the window then hides. The server
// decides the purchase (its answer is a notice of the activity message).
//
// The page index (BuildPages) counts series and items in bytes: a bracket
// of more than 255 series or a series of more than 255 items keeps the
// first 255 (logged). An empty catalogue gives one empty bracket and only
// the bulletin page can be chosen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;
class Tqo_Button;
class TFal_AddButton;
class TFal_ItemImage;
class TFal_Scroll;
class TFal_ShowBar;
class TFal_ShowHint;
class TFal_StrBtn;
class TFal_TabButton;
struct TFal_Series;

// One page of the index: page 0 the bulletin page, page p the bracket
// p - 1. SeriesPages[s] (s from 1) is (last item page, item count) of
// series s; page 0 uses only SeriesPages[1].first, its last bulletin page.
struct FFal_Page {
  uint8_t LastGroup = 0;
  uint8_t SeriesCount = 0;
  std::vector<std::pair<uint8_t, uint8_t>> SeriesPages;
};

struct TFal_BasketEntry {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint16_t Price = 0;
};

class TFal_store : public Tqo_Form {
 public:
  static constexpr int32_t kTabs = 5;
  static constexpr int32_t kSeriesButtons = 4;
  static constexpr int32_t kItemCells = 10;
  static constexpr int32_t kBulletinBars = 7;
  static constexpr int32_t kFeatured = 3;
  static constexpr int32_t kBasketCells = 20;
  static constexpr int32_t kBasketUnits = 50;
  static constexpr int32_t kInfoLines = 11;
  static constexpr uint16_t kCouponItem = 63068;
  static constexpr uint16_t kMembershipFirst = 62961;
  static constexpr uint16_t kPageIndicatorColour = 43029;
  static constexpr uint16_t kPriceColour = 0xFFE0;

  TFal_store();

  // The page index from the catalogue (BracketList) and the bulletins.
  void BuildPages();
  // [31 77], shown, modal and focused, RefreshPage.
  void Open();
  // Hidden, the modal window cleared.
  void Hide();
  void RefreshPage();
  void SelectPage(int32_t page);
  void RefreshSeriesBar();
  void SelectSeries(int32_t button);
  void RefreshItems();
  // Tag 1 left, 2 right.
  void ChangeSeriesGroup(int32_t tag);
  void ChangeItemPage(int32_t tag);
  void ShowBulletin(int32_t bar);
  void AskBuyQuantity(int32_t cell);
  // N units of the remembered item; -1 cancelled.
  void AddToBasket(int32_t units);
  // Basket cell tag 1..20.
  void RemoveBasketEntry(int32_t tag);
  void RefreshBasket();
  void ClearBasket();
  void BuyBasket();
  void BuyWithCoupon(bool yes, const std::string& pairs);
  // Replaces the bulletins with the file's (nothing when it is missing).
  void LoadBulletin(const std::string& fileName);
  // Basket entries of the item (0 for id 0).
  int32_t BasketCountOf(uint16_t itemId) const;

  // The condensed pairs text of the basket (item id, units; 16-bit little-
  // endian each), in the order of first appearance. Empties the basket's
  // ids as it goes.
  std::string CondenseBasket();
  // The membership title index 1..8 (0 none) of the character.
  int32_t MembershipLevel() const;
  // The last item page of the current series (page 0: the last bulletin
  // page).
  int32_t LastItemPage() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // --- State ---------------------------------------------------------------
  std::vector<FFal_Page> Pages;
  int32_t CurrentPage = 0;
  int32_t CurrentGroup = 0;
  int32_t CurrentSeries = 1;  // within the bracket, from 1
  int32_t ItemPage = 0;       // page 0: the bulletin page
  bool Built = false;
  std::array<std::string, kInfoLines> InfoLines;
  int32_t PendingItem = -1;  // index within the series of the open prompt
  std::string PendingPairs;  // waiting for the coupon answer
  int32_t PortraitPicture = -1;
  uint32_t KeptLoad = 0;
  int32_t SelectedBulletin = -1;

  std::array<TFal_BasketEntry, kBasketUnits> Basket{};
  int32_t BasketCount = 0;
  uint64_t BasketPoints = 0;
  uint64_t BasketWeight = 0;

  // --- Controls ------------------------------------------------------------
  Tqo_CloseButton* CloseBox;
  Tqo_Button* BuyButton;
  Tqo_Button* ClearButton;
  std::array<TFal_TabButton*, kTabs> Tabs{};
  std::array<TFal_AddButton*, 2> GroupArrows{};
  std::array<TFal_StrBtn*, kSeriesButtons> SeriesButtons{};
  std::array<TFal_ItemImage*, kItemCells> ItemCells{};
  std::array<TFal_AddButton*, kItemCells> BuyButtons{};
  std::array<std::string, kItemCells> PriceTexts;
  std::array<int32_t, kItemCells> PriceShift{};
  std::array<TFal_ShowBar*, kBulletinBars> BulletinBars{};
  std::array<TFal_AddButton*, 2> PageArrows{};
  std::array<TFal_ItemImage*, kFeatured> FeaturedCells{};
  std::array<TFal_ItemImage*, kBasketCells> BasketCells{};
  TFal_Scroll* BasketScroll;
  TFal_ShowHint* BulletinHint;

 private:
  void MakeControls();
  int32_t PortraitFor() const;
  // The catalogue's current series, or nullptr.
  const TFal_Series* CurrentSeriesData() const;
  void SetItemControlsVisible(bool items);
};

extern TFal_store* Fal_store;

// Makes the mall when there is none (its pages built and registered), then
// opens it: the command panel, the NPC service, the card market.
void OpenItemMall();
// The catalogue message's step once the catalogue is stored: the window
// made and its pages built when absent, then opened. The pages of a window
// that exists are rebuilt from the new catalogue.
void ShowMallCatalogue();
// Sets StoreWindowHooks (the NPC services' step) to OpenItemMall, cleared
// when the stage ends.
void InstallStoreWindowHooks();
