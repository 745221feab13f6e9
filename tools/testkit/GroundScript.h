#pragma once
// The test game server's ground: a few items and one corpse near the
// arrival point of the world entry, the answers to the own pick-ups and
// drops, and the upkeep message every minute (docs/testkit.md "The
// scripted ground").
//
// - After the world entry: the ground list [61] of GroundDemoItems() around
//   the arrival point, and the corpse list [66] with one nameless corpse.
// - A pick-up [0F] of a listed item is answered with [16] (the request's
//   ground record) and the item leaves the list, or with [168] for the
//   scripted too-heavy item (it stays). A pick-up of the corpse (extra 1:
//   item id, extra, key 0, Y, X) is answered with [53], the corpse gone.
// - A drop [0D] is answered with [13]: the own id and the request's record.
// - Every kUpkeepMs after the world entry: [138] 02, the upkeep tick.
// - The ancient-weapon attribute raise [31 72] + serial + 44097 without
//   its attribute byte (the client found no record of the worn weapon) is
//   answered with the status notice [26] 100 kNoAttributeText.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

// An item of the sample data that lies on the demo ground, with its icon
// number ("jg" + 5 digits in "pic\items.mrg") and weight.
struct GroundDemoItem {
  uint16_t id;
  const char* name;
  uint8_t kind;
  uint16_t icon;
  uint8_t weight;
};
// The ground items' records, the corpse icon item 40193 among them.
const std::vector<GroundDemoItem>& GroundDemoItems();
// Their item records as the supplement item file "Dat\Item4.dat" holds them
// (scrambled, no header record).
std::string GroundDemoItemFile();
// The items of the shortcut demo the role starts with or finds: the axe
// for the trees, a pill and a firework (the herb of the ground is the
// medicine, the child's seed the seed).
const std::vector<GroundDemoItem>& ShortcutDemoItems();
constexpr uint16_t kDemoAxe = 45010;
constexpr uint16_t kDemoPill = 58514;
constexpr uint16_t kDemoFirework = 37007;
// The item the server refuses to let the player pick up (too heavy).
constexpr uint16_t kHeavyGroundItem = 30902;
constexpr uint16_t kCorpseIconItem = 40193;

class GroundScript {
 public:
  static constexpr int64_t kUpkeepMs = 60000;
  struct Lying {
    uint16_t id, extra;
    uint8_t key;
    uint16_t x, y;
  };

  // The world was entered at the server's arrival point: the lists go out.
  void Start(TestGameServer& server);
  // Handles [0F] and [0D]; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The upkeep message when its minute has passed.
  void Step(TestGameServer& server, int64_t nowMs);

  static constexpr size_t kAttributeRequestBytes = 6;
  static constexpr uint16_t kAncientAttributeItem = 44097;
  static constexpr const char* kNoAttributeText = "尚未设定武器属性";

  std::vector<Lying> Items;
  bool CorpseLying = false;
  uint16_t CorpseX = 0, CorpseY = 0;
  int PickUps = 0, Refusals = 0, Drops = 0, Upkeeps = 0, AttributeAnswers = 0;
  int64_t NextUpkeepMs = -1;
};

}  // namespace testkit
