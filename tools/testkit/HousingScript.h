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
//   and the owned-plot list lose it).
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
#include <cstdint>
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
  static constexpr uint16_t kStreet = 21000, kOwnHouseStreet = 21001;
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
  // "#rentoffer" and "#saleoffer"; false for any other text.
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

  // Prints a request and answers it with `notice` when it has `bytes`
  // bytes; true.
  bool PrintAndNotice(TestGameServer& server, const std::string& request, size_t bytes, const char* notice);

  std::vector<uint8_t> Bought;       // plots of 21000 bought, in order
  std::vector<std::string> Printed;  // the answers as printed
  int PlotListsSent = 0;
  int PermitListsSent = 0;
  bool TaxListNext = false;  // "#tax": the next own-plot list has the house first
  int StreetListsSent = 0;
};

}  // namespace testkit
