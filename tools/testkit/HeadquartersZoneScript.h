#pragma once
// The test game server's headquarters zone: entering the grounds 9601 or
// the hall 9701 sends the zone's layout [B4 08] (3-byte entries of kind,
// u, v): a stone wall run along u, a wooden and a stone tower, a stone
// gate, a double bed and a locked and an unlocked cabinet. The rest
// request of a bed [94 06] is answered with the notice kRestNotice.
//
// The layout editor: the edit request [93 04] + map is answered with
// [B4 05 01] and stock entries (kind, uint16 count) for the grounds' and
// the named zones' categories; a layout [93 05] + map + entries with
// [B4 06 01] and that layout as [B4 08]; "#hqbusy" sends [B4 05 02] + the
// own id (someone editing). A cabinet's open request [93 09] is answered
// with [B4 09 00 00] (allowed), the take request [93 0A] with [B4 0A] and
// two stored goods.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class HeadquartersZoneScript {
 public:
  static constexpr uint8_t kHeadquarters = 180, kLayout = 8;
  static constexpr uint8_t kRestFamily = 0x94, kRest = 0x06;
  static constexpr uint8_t kItemFamily = 0x93, kEdit = 0x04, kSendLayout = 0x05, kOpenBox = 0x09, kTake = 0x0A;
  static constexpr uint8_t kEditor = 5, kLayoutResult = 6, kBoxAnswer = 9, kGoods = 10;
  static constexpr uint16_t kGrounds = 9601, kHall = 9701;
  static const char* const kRestNotice;

  // The layout entries of the demo zone.
  static std::string LayoutEntries();
  // The stock of the opening: kind, count.
  static std::string StockEntries();
  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);
  void SceneEntered(TestGameServer& server);

  int LayoutsSent = 0;
  int RestsAnswered = 0;
  int EditsOpened = 0;
  int LayoutsAccepted = 0;
};

}  // namespace testkit
