#pragma once
// The test game server's children (docs/testkit.md "The scripted
// children").
//
// - After the world entry: the own child's record [191] 68 (id = own id +
//   30000000, named "小宝", standing 90 px below the own character, on
//   the own map, a hoe and a seed in its bags), then the child of the
//   scripted player 10003 [191] 82 ("灵儿", beside that player).
// - A work request [A4] 16 (work mode, spot, tool or hoe and seed) is
//   answered with the own child's activity [191] 76 (activity 4).
// - After the world entry also a travelling child [191] 101: "阿福", the
//   child of player 10004, on an errand (activity 5) on the demo route 101
//   through map 1000 after 3 seconds of it; with the third walk request
//   [06] comes its arrival [191] 83 at destination 1300, which takes it
//   out of the city.
// - The child management window's requests: the skills query [A4] 0D is
//   answered with the work skills [191] 73 (DemoSkills); the keep list
//   [A4] 12 and keep-all [A4] 19 [1] with [191] 86, the pickup list
//   [A4] 13 and pick-all [A4] 1A [1] with [191] 87 (the mode byte 2 that
//   comes before a list is only recorded); the rename [A4] 0C, the nanny
//   [A4] 16 and the resource destination [A4] 1E are recorded.
// - The nursery's children: [A4 06] is answered with their list [191] 67
//   (NurseryChildren: three children of stages 2, 4 and 5, the grown one
//   held at 15 sixteenths by its mother, so it is visited as stage 4),
//   then their last visits [191] 84 (NurseryVisits).
// - The equipment and sell pages: the own child carries the sample sword
//   (kSampleSword, equipment kind 2) in its first bag; [A4] 0A (piece +
//   slot byte) is answered with [191] 71 carrying the piece and the slot
//   byte as sent, [A4] 0B (piece + equipment kind) with [191] 72 carrying
//   the piece and the slot byte it was put on (the kind byte for a piece
//   the script did not see put on); [A4] 0F (route code, count, pieces) is
//   recorded and the child leaves on its errand ([191] 76, activity 5).
// - The item pages: [A4 08] (put on the child) is answered with [191] 69,
//   [A4 09] (taken from it) with [191] 70, each carrying the request's
//   whole 5-byte move records (AnswerItemMoves).
// The demo's routes (RouteFile, CityWalkFile) are route 101 (route 0 of
// city 1000, walked forward) and the waypoint list of destination 1300.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;
struct RoleItem;

// The records of the child's hoe and seed (kind 5: the child's first bag),
// the child's sample sword and the player's tablet to put on the child, for
// the sample item table's second file.
std::string ChildDemoItemFile();
// The player's own piece for the child's bags: the tablet "木牌".
std::vector<RoleItem> ChildTransferDemoBagItems();

class ChildScript {
 public:
  static constexpr int64_t kChildIdOffset = 30000000;
  static constexpr uint32_t kOtherOwner = 10003;
  static constexpr uint16_t kOtherX = 1300, kOtherY = 1090;  // below its owner
  static constexpr uint16_t kHoe = 45014, kSeed = 44203;
  static constexpr uint32_t kTravellerOwner = 10004;
  static constexpr uint16_t kDemoRoute = 101, kDemoDestination = 1300;
  static constexpr uint8_t kTravellerSeconds = 3;
  static constexpr int kWalksBeforeArrival = 3;
  static constexpr uint16_t kSampleSword = 12990;  // "童子剑", weight 3
  static constexpr uint16_t kTablet = 60101;       // "木牌", the player's, bag 1
  static constexpr uint16_t kTabletExtra = 7;
  static constexpr uint8_t kTabletKey = 200;

  void Start(TestGameServer& server);
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The 39-byte appearance record of a child.
  static std::string AppearanceRecord(uint32_t id, const std::string& name, uint8_t activity, uint16_t x, uint16_t y);
  // The 35-byte travel record of a child on an errand.
  static std::string TravelRecord(uint32_t id, const std::string& name, uint8_t activity, uint16_t routeCode,
                                  uint8_t seconds);
  // The children's route file "dat\ChildLine.dat" with the demo route
  // (docs/formats.md "The children's routes").
  static std::string RouteFile();
  // The city walk file "dat\CityChild.dat": lists 0 and 1, list 1 (the
  // destination 1300) with two points on map 1300.
  static std::string CityWalkFile();
  // The points of the demo route 101 (20 points around the start area of
  // map 1000).
  static std::vector<std::pair<int16_t, int16_t>> DemoRoutePoints();
  // The 1777-byte own-child record.
  static std::string OwnChildRecord(uint32_t id, const std::string& name, uint16_t x, uint16_t y, uint16_t map);

  // The four work skills of [191] 73 (logging, fishing, mining, farming):
  // levels 3, 1, 2, 1 with proficiency 120, 15, 40, 5.
  static std::string DemoSkills();
  // The management window's requests above; false for any other.
  bool HandleManagement(TestGameServer& server, const std::string& request);
  // The nursery's children, as 191/67 lists them.
  struct NurseryChild {
    uint16_t Id = 0;
    uint8_t Guardian = 0;  // 1 the mother
    uint8_t Sex = 1;       // 1 boy, 2 girl
    uint8_t Stage = 1;
    uint8_t TakenBack = 0;
    uint32_t Birthday = 0;
    std::string Name, Father, Mother;
    uint8_t FatherIntimacy = 0, MotherIntimacy = 0;
  };
  // The 63-byte record of 191/67 and the 18-byte visit record of 191/84.
  static std::string NurseryChildRecord(const NurseryChild& child);
  static std::string NurseryVisitRecord(uint16_t id, double father, double mother);
  static std::vector<NurseryChild> NurseryChildren();
  // The payloads after the sub-code: count + records.
  static std::string NurseryListPayload(const std::vector<NurseryChild>& children);
  static std::string NurseryVisits();
  // [A4 06]: the list, then the visits.
  bool AnswerNursery(TestGameServer& server, const ClientRequest& request);
  int NurseryRequests = 0;

  // The equipment and sell pages' requests above; false for any other.
  bool HandleEquipment(TestGameServer& server, const std::string& request);
  // The pieces the script saw put on (5-byte triple) with their slot byte.
  std::vector<std::pair<std::string, uint8_t>> WornSlots;
  // The bytes after the sub-code of every [A4] 0F.
  std::vector<std::string> SellRequests;
  // [A4 08] and [A4 09]: the records sent back as 191/69 or 191/70 (a
  // trailing partial record is not sent back); each request's bytes after
  // the opcode are kept in ItemMoveRequests.
  bool AnswerItemMoves(TestGameServer& server, const ClientRequest& request);
  std::vector<std::string> ItemMoveRequests;

  int WorkRequests = 0;
  // The management requests received, each the bytes after the opcode.
  std::vector<std::string> ManagementRequests;
  std::string LastRename;            // the text of the last [A4] 0C
  int32_t LastNanny = 0;             // the id of the last [A4] 16
  int32_t LastDestination = -1;      // the byte of the last [A4] 1E
  int WalkRequests = 0;
  bool ArrivalSent = false;
  std::string LastWorkRequest;  // the request's bytes after the sub-code
};

}  // namespace testkit
