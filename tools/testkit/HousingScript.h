#pragma once
// The test game server's housing: the village street 21000 with its owned
// plots, the own character's plot list, a plot purchase and the rent and
// plot-sale offers of the scripted player 10002.
//
// - The own-plot list request [9E 18] is answered with the own-plot list
//   [BC 1F]: entries of street (int16), plot number and house style (uint8
//   each): the own empty plot 4 of 21000, the own house of style 3 on plot
//   7 of 21001, then the plots bought since (at most six in all).
// - Entering map 21000 (or the demo house 23001) sends its street list [BC 10]: the street (int16),
//   then 30-byte entries (owner id, tenant id as int32, plot number,
//   style, the ground-floor and upper-floor door states and a third state
//   byte, the signboard kind, the owner name as a length byte and 16 bytes):
//   plot 2 sold empty to 10002, plot 3 the house of 10002 (style 1, doors
//   open) with signboard 3 ("杂货店招牌"), plot 4 the own empty plot, then
//   the plots bought, and the demo house (plot 1, its ground door closed).
// - A purchase [9E 01] + street (int16) + plot number of 21000 that nobody
//   owns is answered with the street (int16) and that plot's entry [BC 22]
//   (owner the own id, no house), after the purchase result [BC 01] (street,
//   plot, result 1, the money 950000), and remembered for the lists; a plot that is owned, or another
//   street, gets no answer. A purchase of another length is a fault.
// - "#plotsold": [BC 22] for the sold plot 2 with owner 0 (the street view
//   and the owned-plot list lose it), of 21003 while the server's map is
//   21003, else of 21000.
// - Entering the village street 21003 sends its street list [BC 10] of four
//   plots (ShowStreetPlots): plot 1 the own house (style 1) with signboard
//   kind 3 and its ground door closed, plot 2 sold empty to 10002, plot 3
//   the house of 10002 (style 2, doors open), plot 4 the own empty plot,
//   then the plots of 21003 bought. A free plot of 21003 is bought as one
//   of 21000 ([BC 01], then [BC 22] of 21003).
// - "#rentoffer" (typed as world or near chat, not echoed): 10002 offers
//   its house 23005 (21000 door 3) for a rent of 50000: [BC 0B] + map
//   (int16) + owner id + rent (int32 each). "#saleoffer": 10002 offers its
//   empty plot 2 of 21000 for 1200000: [BC 23] + street (int16) + plot
//   number + seller id + price (int32 each).
// - The answers [9E 0C] (map, owner, rent, answer byte) and [9E 1B]
//   (street, plot, seller, price, answer byte) are printed ("[9E 0C] ...")
//   and kept in Printed; none is answered. An answer of another length is
//   a fault of the run (still printed).
// - The authorised names request [9E 07] is answered with the house permit
//   list [BC 07]: a 16-bit word (0), the flag 1 (the organisation is
//   authorised) and three names, a length byte before each.
// - "#tax": the next own-plot list puts the own house (style 3 on 21001
//   plot 7) first, so that the tax menu's first row is a house.
// - The plot sale offer [9E 1A] (street, plot, buyer, price), the sale of
//   an empty plot to the system [9E 19] and the land tax [9E 1E] (street
//   and plot each) and the house tax [9E 0F] (item, ground-floor map,
//   class) are printed and kept in Printed, and answered with a notice
//   (kAnswerNotices); one of another length is a fault (still printed).
// - Entering the demo house also sends its furnishings [BB 03]: style 1,
//   3 instalments left and (kind, u, v) triples: a wardrobe at (20, 22), a
//   bed at (23, 25), a rug at (22, 20), a storage chest at (18, 19) and the
//   Go board at (17, 20) (kDemoFurnishings).
// - The decoration request [9D 01] is answered with the start of editing
//   [BB 01] + map (int16) + 1, two stock pairs (row + 1, int16 count: two
//   wardrobes, one bed) and the chest (furnishing 4) holding items; the
//   layout [9D 02] + triples with [BB 02] + result 1 (printed, kept in
//   Printed); a storage furnishing's contents [9D 05] + number with [BB 04]
//   + map and two (first kind, int16 count) pairs; the cancel [9D 03] is
//   printed. The role carries the furniture item 49501 (the wardrobe).
//
// The house stalls and the game board:
// - The purchase stall's open request [9E 10] is answered with the
//   purchase list [BC 11]: two offers (slot, item int16, quantity int16,
//   sum int32): slot 1 wants 3 of item 28101 for 3000, slot 2 one of 28102
//   for 500 (kStallOffers). An offer [9E 11] + slot + item + quantity +
//   sum is answered with [BC 12] + 1 + slot + item + quantity + the money
//   left (the scripted StallMoney, 1,000,000 at the start, less each sum;
//   printed). The stall's close [9E 1D]
//   is printed.
// - The game board's use by a visitor [9E 21] is answered with [BC 2B] +
//   result 1 + StallMoney.
// - The vending stall holds three goods at the start (kVendingGoods: item,
//   second word, flag, price). Its open request [9E 14] is answered with
//   the vending list [BC 18] (9 bytes a good: item int16, second word
//   int16, flag, price int32); a good put on it [9E 15] + position + item
//   + second word + flag + price with [BC 1A] + 1 + 0 + item + second word
//   + flag + price (0 and nothing kept once it holds thirty); a good taken
//   back [9E 16] + position with [BC 1B] + position + item + second word +
//   flag; a purchase [9E 17] + (position, item, second word, flag) per
//   good with [BC 1C], the goods bought leaving the stall. Each of these
//   and the close [9E 1C] is printed.
// - "#visit": the demo house becomes 10002's (again "#visit": the own
//   character's), so the own character visits it and the vending list
//   opens the buyer's window; in the demo house the street list and the
//   furnishings are sent again, which makes the client load the house anew.
// - House services: the paid rest [9E 23] is answered with [BC 2A] result
//   1 and the money left (kMoneyAfterRest); "#porter" sends the porter's
//   delivery [BC 2D] + item 28007 (kPorterGoods); "#taxdue" sends the land
//   tax reminder [BB 0E] for plot 4 of 21000 with 3 days left.
// - Logistics centre: the list request [9E 28] is answered with [BC 2E]
//   and three item records (kDepotItems: item, second value, count each);
//   "#logistics" sends the same list unasked (the demo has no logistics
//   menu at hand); the store offer [9E 2A] is answered with the bank items
//   [BC 30] (the same three);
//   a deposit [9E 29] (key int32, count int16) with [BC 2F] result 1 (one
//   of another length is a fault).
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class HousingScript {
 public:
  static constexpr uint8_t kHomeFamily = 0x9E, kBuyPlot = 0x01, kRentAnswer = 0x0C, kSaleAnswer = 0x1B,
                           kPlotList = 0x18;
  static constexpr uint8_t kLandAndHouse = 188, kRentOffer = 0x0B, kStreetList = 0x10, kOwnPlots = 0x1F,
                           kOnePlot = 0x22, kSaleOffer = 0x23;
  static constexpr uint16_t kStreet = 21000, kOwnHouseStreet = 21001, kShowStreet = 21003;
  static constexpr uint8_t kShowStreetHouseStyle = 2;
  static constexpr int32_t kNeighbour = 10002;
  static constexpr uint8_t kSoldPlot = 2, kHousePlot = 3, kOwnPlot = 4, kOwnHousePlot = 7;
  static constexpr uint8_t kHouseStyle = 1, kOwnHouseStyle = 3;
  static constexpr uint16_t kOfferedHouse = 23005;  // 21000, door 3, ground floor
  static constexpr int32_t kRent = 50000, kSalePrice = 1200000;
  static constexpr size_t kEntryBytes = 30, kSignboardBytes = 16;
  static constexpr size_t kBuyBytes = 5, kRentAnswerBytes = 13, kSaleAnswerBytes = 14;
  // The house of 10002 shows signboard kind 3, whose name is kSignboard.
  static const char* const kSignboard;
  static constexpr uint8_t kSignboardKind = 3;
  static const char* const kNeighbourName;
  // The purchase result [BC 01] (street, plot, result, money) before the
  // bought plot's record; "#plotsold" sends [BC 22] with owner 0 for the
  // sold plot.
  static constexpr uint8_t kBuyResult = 0x01;
  static constexpr int32_t kMoneyAfterPurchase = 950000;
  static constexpr uint8_t kPermitListRequest = 0x07, kPermitList = 0x07;
  // The names the permit list answers with.
  static const char* const kPermittedNames[3];
  static constexpr uint8_t kPlotSaleOffer = 0x1A, kSellToSystem = 0x19, kLandTax = 0x1E, kHouseTax = 0x0F;
  static constexpr size_t kPlotSaleOfferBytes = 13, kPlotBytes = 5, kHouseTaxBytes = 7;
  // The notice answering each of them.
  static const char* const kSaleOfferNotice;
  static const char* const kSoldToSystemNotice;
  static const char* const kLandTaxNotice;
  static const char* const kHouseTaxNotice;

  // The demo house: the own house of style 1 on plot 1 of 21000, whose
  // ground floor is 23001, with its upper floor's door closed (the
  // staircase is drawn).
  static constexpr uint8_t kDemoHousePlot = 1, kDemoHouseStyle = 1, kDoorClosed = 2;
  static constexpr uint16_t kDemoHouse = 23001;
  static constexpr uint8_t kFurnishingFamily = 0x9D, kDecorate = 0x01, kLayout = 0x02, kCancelLayout = 0x03,
                           kStorage = 0x05;
  static constexpr uint8_t kHouseFurniture = 187;
  static constexpr uint16_t kFurnitureItem = 49501;
  // The demo house's furnishings: (kind, u, v).
  static const uint8_t kDemoFurnishings[5][3];
  // House services and the logistics centre.
  static constexpr uint8_t kRestAccepted = 0x23, kDepotList = 0x28, kDeposit = 0x29, kBankList = 0x2A;
  static constexpr uint8_t kRestResult = 42, kPorterDelivery = 45, kDepotItems = 46, kDepotStored = 47,
                           kBankItems = 48, kTaxDue = 14;
  static constexpr int32_t kMoneyAfterRest = 940000;
  static constexpr uint16_t kPorterGoods = 28007;
  static constexpr size_t kDepositBytes = 8;
  // The logistics centre's items: (item, second value, count).
  static const uint16_t kDepotRecords[3][3];

  static constexpr uint8_t kOpenPurchaseStall = 0x10, kWantItem = 0x11, kClosePurchaseStall = 0x1D, kUseGameBoard = 0x21;
  static constexpr uint8_t kPurchaseList = 0x11, kOfferAnswer = 0x12, kGameBoardAnswer = 0x2B;
  static constexpr size_t kWantItemBytes = 11;
  struct TStallOffer {
    uint8_t Slot;
    uint16_t Item;
    uint16_t Quantity;
    int32_t Sum;
  };
  static const TStallOffer kStallOffers[2];

  static constexpr uint8_t kOpenVendingStall = 0x14, kPutGood = 0x15, kTakeBackGood = 0x16, kBuyGoods = 0x17,
                           kCloseVendingStall = 0x1C;
  static constexpr uint8_t kVendingList = 0x18, kGoodAdded = 0x1A, kGoodTakenBack = 0x1B, kGoodsBought = 0x1C;
  static constexpr size_t kPutGoodBytes = 12, kTakeBackGoodBytes = 3, kBoughtGoodBytes = 6, kMostGoods = 30;
  struct TStallGood {
    uint16_t Item = 0;
    uint16_t SecondWord = 0;
    uint8_t Flag = 0;
    int32_t Price = 0;
  };
  static const TStallGood kVendingGoods[3];

  // One owned plot of the street list.
  struct TStreetPlot {
    int32_t Owner = 0;
    uint8_t Plot = 0;
    uint8_t Style = 0;
    std::string OwnerName;  // the record's name: a length byte and 16 bytes
    uint8_t UpperDoor = 0;  // 0: as the ground floor's (open)
    uint8_t SignKind = 0;   // the signboard kind, 0 none
    uint8_t GroundDoor = 0;  // 0: open on a house
  };

  // The requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The home-furnishing requests (0x9D); false for any other sub-code.
  bool HandleFurnishing(TestGameServer& server, const std::string& request);
  // The vending stall's requests (0x9E 0x14-0x17, 0x1C); false for any other.
  bool HandleVending(TestGameServer& server, const std::string& request);
  // "#rentoffer", "#saleoffer", "#plotsold", "#tax", "#visit", "#porter",
  // "#taxdue" and "#logistics"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // Sends the street list when the server's map is the street.
  void SceneEntered(TestGameServer& server);

  // The street list's entry of a plot (30 bytes).
  static std::string StreetEntry(const TStreetPlot& plot);
  // The street's owned plots as the lists give them (the scripted ones,
  // then the plots bought).
  std::vector<TStreetPlot> StreetPlots(const TestGameServer& server) const;
  // The plots the street list sends: StreetPlots and the demo house. It is
  // sent on entering the street and the demo house.
  std::vector<TStreetPlot> ListedPlots(const TestGameServer& server) const;
  // The plots the street list of 21003 sends (see above).
  std::vector<TStreetPlot> ShowStreetPlots(const TestGameServer& server) const;

  // Prints a request and answers it with `notice` when it has `bytes`
  // bytes; true.
  bool PrintAndNotice(TestGameServer& server, const std::string& request, size_t bytes, const char* notice);

  std::vector<uint8_t> Bought;       // plots of 21000 bought, in order
  std::vector<uint8_t> ShowStreetBought;  // plots of 21003 bought, in order
  std::vector<std::string> Printed;  // the answers as printed
  int PlotListsSent = 0;
  int PermitListsSent = 0;
  bool TaxListNext = false;  // "#tax": the next own-plot list has the house first
  int StreetListsSent = 0;
  uint32_t StallMoney = 1000000;  // the money the stall answers report
  std::vector<TStallGood> StallGoods{std::begin(kVendingGoods), std::end(kVendingGoods)};
  bool Visiting = false;  // "#visit": the demo house is 10002's
};

}  // namespace testkit
