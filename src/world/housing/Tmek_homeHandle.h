#pragma once
// The housing controller: the client's side of the land plots and houses of
// the seventeen street maps (villages 21000..21009, towns 22000..22006).
// It keeps the plot the player last clicked, the owned-plot records of the
// current street and the player's own plots (both as the server reports
// them), the house the player is in, the door a house is left by, and the
// small state bytes through which the housing dialogs and the house stalls
// talk to each other. Street clicks, labels, house-map arithmetic and door
// lookups are its routines; the windows it opens are reached through the
// housing window family's hooks (world/housing/HousingWindowHooks.h).
//
// Map numbers are unsigned 16-bit: a house map of street 21000 + s is
// 23000 + 100 s + f, of street 22000 + s 24000 + 100 s + f, with f = 2 d - 1
// for the ground floor and 2 d for the upper floor behind door d.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/HomeTables.h"

class Tmek_homeHandle {
 public:
  // The street list holds at most this many records (its loops count in a
  // byte); the own-plot list six.
  static constexpr size_t kMaxStreetRecords = 255;
  static constexpr size_t kOwnPlotCount = 6;
  static constexpr size_t kStreetEntryBytes = 30;
  static constexpr size_t kSignboardBytes = 16;

  // Create: the selection cleared, the lists empty.
  Tmek_homeHandle();

  // --- Selection and clicks ------------------------------------------------
  // Clears the selected table number, plot number, owner id and has-house flag.
  void ResetSelection();
  // A press on a street map at map pixel (x, y): selects the first plot of the
  // current street whose click area holds the point (left and top inclusive),
  // sets the click-consumed flag and opens the plot's menu.
  void ClickPlot(int32_t x, int32_t y);
  // On the selected plot: an unowned plot asks for the own-plot list (9E 18)
  // and the purchase confirmation; an own empty plot the empty-plot menu
  // (menu kind 5); another player's empty plot the notice "此空地不属于你的";
  // a plot with a house nothing.
  void OpenPlotMenu();
  // Confirmation purpose 0, then the confirmation dialog shown modally.
  void AskBuyPlot();
  // The house-building window on the first style of the selected plot's
  // group; then the front entry of the scene's effect queue goes.
  void OpenHouseBuilding();
  // Looks the selected plot up in the street list: its owner id becomes the
  // selected owner id and the has-house flag tells whether it has a house.
  bool FindOwnedPlot();
  // A right click on furnishing `index` (0..119) of the current home by the
  // house's user: the building kind of its kind code, the chosen slot, and
  // the furniture-authorisation menu (menu kind 3) or the use-price input
  // (input purpose 6).
  void ClickBuilding(uint8_t index);

  // --- House maps ----------------------------------------------------------
  // The ground-floor map of door `door` (outside 1..23: door 1) of `street`
  // (a street that is neither a village nor a town has base 0, giving
  // 2 door - 1). The upper floor is the result + 1.
  static uint16_t HouseMapNumber(int16_t street, uint8_t door);
  // The street and plot number of a house map into CurrentStreet and
  // CurrentPlot (a map of neither kind leaves the street as it was).
  void DecodeHouseMap(uint16_t map);
  // The upper-floor door state of the street-list record whose ground-floor
  // map is `map`; 0 when none.
  uint8_t FloorInfo(uint16_t map) const;
  // For an odd (ground-floor) house map: the layout kind and variant of its
  // house's style and the door point before it (DoorX, DoorY) with its
  // street (DoorStreet). An even map changes nothing; a door outside its
  // street's door table leaves the door point as it was (logged).
  void LocateHouseDoor(uint16_t map);
  // The current house: the first street-list record holding the current map
  // as either floor map, then its style's and plot's values.
  void LoadCurrentHouse();
  // Some street-list record has `map` as its ground-floor map and a house.
  bool IsHouseMap(int32_t map) const;

  // --- Lists ---------------------------------------------------------------
  // Each record's label anchor (the left and top of its plot's click area)
  // and signboard position (its door point + (25, -218)).
  void PlaceLabels();
  void PlaceSignboards();
  // Replaces the street list with `entries` of 30 raw bytes each (owner id,
  // tenant id, plot number, style, the two door states, the signboard kind
  // (thirdState), the owner name: a length byte and 16 bytes) of `street`;
  // entries past 255 are dropped (logged).
  void ReplaceStreetList(int16_t street, const std::vector<std::array<uint8_t, kStreetEntryBytes>>& entries);
  // Merges one such entry of `street` into the street list (it becomes the
  // only raw entry): an empty list gets it as its one record, whatever its
  // owner; else every record of the same plot number is replaced, or removed
  // when the entry's owner is 0 (nobody owns the plot); an owned plot with no
  // record is appended while the list has room (logged when it has none).
  // A record made here holds the owner name without its first byte.
  void MergeStreetEntry(int16_t street, const std::array<uint8_t, kStreetEntryBytes>& entry);
  // Rewrites the own-plot records from the own-plot list (at most six are
  // read; the rest are dropped, logged); their floor maps are computed.
  struct TOwnPlotEntry {
    int16_t Street = 0;
    uint8_t Plot = 0;
    uint8_t Style = 0;
  };
  void ReplaceOwnPlots(const std::vector<TOwnPlotEntry>& entries);
  // In every street-list record whose floor map is `map`: `tenant` becomes
  // its tenant and its instalments left 0 (an accepted rent offer).
  void MarkRented(uint16_t map, int32_t tenant);
  // At least 3 of the six own-plot records hold a plot.
  bool OwnPlotsFull() const;
  // Some own-plot record holds a house.
  bool OwnPlotsHaveHouse() const;
  // The name of signboard kind 1..6 ("门派招牌" ...); empty for another kind.
  // A record's signboardText is its kind's name.
  static std::string SignboardName(uint8_t kind);
  // `id` is the own character's player id.
  static bool IsOwnId(int32_t id);

  // --- Labels (view origin subtracted) ---------------------------------------
  // "此空地已售出" over every sold plot without a house.
  void DrawSoldLabels(int32_t viewLeft, int32_t viewTop) const;
  // Every record's signboard text, standing vertically.
  void DrawSignboards(int32_t viewLeft, int32_t viewTop) const;
  // The hovered house's owner label and address (also fills the record's
  // owner name).
  void DrawPlotLabels(int32_t viewLeft, int32_t viewTop);

  // --- Selected plot ----------------------------------------------------------
  int32_t SelectedTable = 0;  // plot table number 1..384, 0 none
  int16_t SelectedStreet = 0;
  int16_t SelectedPlot = 0;  // plot number, 0 none
  int32_t SelectedOwnerId = 0;
  uint8_t SelectedHasHouse = 0;
  uint8_t ClickConsumed = 0;  // the last press selected a plot: no walk

  // --- Current house (LoadCurrentHouse) -----------------------------------
  uint8_t CurrentRecord = 0;  // index in StreetList
  uint16_t CurrentStreet = 0;
  uint8_t CurrentPlot = 0;
  int32_t CurrentOwnerId = 0;
  int32_t CurrentTenantId = 0;  // 0: not rented
  uint8_t CurrentStyle = 0;
  // The loan instalments still to pay, as the server last reported them.
  uint8_t InstalmentsLeft = 0;
  uint8_t CurrentGroundDoor = 0;  // 1 open, 2 closed
  uint8_t CurrentUpperDoor = 0;
  uint8_t CurrentThirdState = 0;
  uint8_t CurrentFloors = 0;
  int32_t CurrentTotalPrice = 0;
  int32_t CurrentHouseTax = 0;
  int32_t CurrentLoanInstalment = 0;
  std::string CurrentStyleName;
  std::string CurrentAddress;
  std::string CurrentSignboard;

  // --- Lists -----------------------------------------------------------------
  // The owned plots of the current street and beside them the server's raw
  // entries, record n from entry n.
  std::vector<Rmek_EmptySpace> StreetList;
  std::vector<std::array<uint8_t, kStreetEntryBytes>> StreetEntries;
  // The own character's plots (plot number 0: an empty record).
  std::array<Rmek_EmptySpace, kOwnPlotCount> OwnPlots{};

  // --- Dialog selectors ----------------------------------------------------
  uint8_t InputPurpose = 0;    // the input dialog's
  uint8_t ConfirmPurpose = 0;  // the confirmation dialog's: 0 buy plot, 2 loan, 3..5 stalls
  uint8_t MenuKind = 0;        // the choice menu's
  uint8_t FurnitureCellMode = 0;
  uint8_t CellsActive = 0;
  // The entries the furniture cells show in modes 2 and 3 (the purchase
  // stall's or the buyer's picked goods, 0..11; the stall window serving
  // the cells fills them), and the stall scratch a pressed cell copies its
  // entry into for the confirmation dialog.
  struct TStallCell {
    uint16_t ItemId = 0, SecondWord = 0;
    uint8_t Flag = 0;
    int32_t Extra = 0;
    int32_t Slot = 0;
    std::string Name;
    int32_t Quantity = 0, Amount = 0;
  };
  std::array<TStallCell, 12> StallCells{};
  TStallCell StallChoice;
  uint8_t NameListAction = 0;  // 1 authorise the typed names, 2 withdraw them
  uint8_t OfferKind = 0;       // the offer window's: 0 rent, 1 sale

  // --- Door lookup ---------------------------------------------------------
  uint8_t LayoutKind = 0;
  uint8_t LayoutVariant = 0;
  uint16_t DoorStreet = 0;  // the street the looked-up house stands on
  int32_t DoorX = 0;
  int32_t DoorY = 0;

  // --- Rent and sale scratch -------------------------------------------------
  int32_t RenterId = 0;
  int32_t RentPrice = 0;
  int32_t BuyerId = 0;
  int32_t SalePrice = 0;

  // --- Furnishing click ------------------------------------------------------
  uint8_t ChosenFurnishing = 0;  // furnishing index + 1, 0 none
  int32_t BuildingKind = 0;      // 1..22

  // --- Stall scratch ---------------------------------------------------------
  // The chosen entry of the purchase stall.
  int16_t WantedItemId = 0;
  int32_t WantedQuantity = 0;
  int32_t WantedAmount = 0;
  std::string WantedName;
  uint8_t WantedSlot = 0;
  // The vending stall.
  uint8_t VendingOwner = 0;
  int16_t ChosenItemId = 0;
  int16_t ChosenSecondWord = 0;
  uint8_t ChosenFlag = 0;
  uint8_t GoodsCount = 0;
  std::string ChosenRowName;
  uint8_t ChosenPosition = 0;

  // --- Flags -------------------------------------------------------------------
  uint8_t OnStreet = 0;          // the current map is a street map
  uint8_t ListOpensTaxMenu = 0;  // the next own-plot list opens the tax menu
  uint8_t GameBoardInUse = 0;    // the house game board started the running mini-game
  uint8_t DoorHovered = 0;       // the mouse is over a house door (cleared every update)
  int16_t HoveredHouseMap = 0;
};

extern Tmek_homeHandle* mek_homeHandle;

