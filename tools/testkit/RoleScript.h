#pragma once
// The own character's role data the loopback server sends: the bag entries,
// the nine equipment places, the 879-byte role block and its 22-byte tail of
// the world entry [30], and the attribute message [123] by which the
// scripted role's essence changes every few seconds (docs/testkit.md
// "The scripted own role").
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/MartialArtsDemo.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

struct RoleItem {
  uint16_t id = 0;
  uint16_t extra = 0;
  uint8_t key = 0;
};

// The values of a role block that the scripts set; every other field is 0
// (good-evil and art tendency 0, sent raised by 2000).
struct RoleValues {
  uint16_t maxEssence = 0, essence = 0;
  int32_t maxQi = 0, qi = 0;
  uint16_t maxSpirit = 0, spirit = 0;
  int32_t innerForce = 0, maxInnerForce = 0;
  std::array<uint8_t, 7> attributes{};  // arm strength, courage, comprehension, fortune, concentration, agility, constitution
  uint16_t learningPoints = 0;
  uint32_t combatExperience = 0;
  uint32_t worldExperience = 0;  // 江湖历练
  // The online time in steps of 75 seconds (48 an hour).
  int32_t onlineCounter = 0;
  uint16_t literacy = 0;  // the reading skill's level
  uint32_t money = 0, fame = 0;
  uint8_t sex = 0;
  int16_t goodEvil = 0;
  uint8_t look = 0, battleLook = 0;
  std::array<int16_t, 21> conditions{};  // status values 0..20
  // Learned arts (id, level), at most 16.
  std::vector<std::pair<uint16_t, uint16_t>> arts;
  // The fifteen active-art slots (skill ids, 0 none).
  std::array<uint16_t, 15> activeArts{};
  // The levels of the basic skills of classes 1..15 (class c at c - 1).
  std::array<uint16_t, 15> basicSkills{};
  // The levels of the eleven life skills (woodcutting, craftsman, weaving,
  // tailoring, hunting, mining, smithing, swordsmith, farming, fishing,
  // cooking); their experience is 0.
  std::array<uint8_t, 11> workSkills{};
};

std::string RoleBlock(const RoleValues& values);
// The tail: headquarters level, a feature switch, a byte, a date, two
// values, a 16-bit value and the combat-experience overflow units; all 0
// but the headquarters level (the server's siege switch: from 1 the
// headquarters guard's siege times are open) and the second value, which
// carries whether the play assistant is enabled.
std::string RoleTail(int32_t plugInEnabled = 0, uint8_t headquartersLevel = 0);
// The own role data of the world entry around the identity block: count and
// entries, the nine equipment entries (before the block), then the role
// block and the tail (after it).
std::string RoleDataBeforeIdentity(const std::vector<RoleItem>& bags, const std::array<RoleItem, 9>& equipment);
// [123] records: code, then the 5-byte wide value.
std::string AttributePayload(const std::vector<std::pair<uint8_t, int64_t>>& pairs);

// The scripted own role: the bags, equipment and values every scripted
// character enters with, and the essence that goes down and up by 5 every
// kEssenceStepMs once the world is entered.
class RoleScript {
 public:
  static constexpr int64_t kEssenceStepMs = 3000;
  RoleScript();
  // Puts the role data into the server's world entry; the essence changes
  // start at the next Step. A role past its third rebirth first gains the
  // three practice arts of testkit/GrowthDemo.h (once).
  void Start(TestGameServer& server);
  void Step(TestGameServer& server, int64_t nowMs);
  // The use request [0B]: answered with [11] (item id, extra, key) and an
  // essence 20 higher [123], up to the maximum. The elixir request [9E 50]
  // (kind, 01, item, extra, key): answered with the status notice [26] 100
  // of the kind's started text (kElixirStartedTexts). The targeted tool
  // use [5F] (item, second, third): answered with the status notice
  // "开始使用工具 " + the item number. The token request [98 96] (kind, 00,
  // third): answered with the status notice "令牌已兑换(种类 " + the kind +
  // ")", numbers in decimal; a [98 96] whose second byte is not 0 is a
  // costume choice (its entries count from 1), left to the stable script.
  // The choice of an active art [61] goes to Arts. False for other
  // requests.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The started texts of the elixir kinds 1..11, kind k at k - 1; a kind
  // outside them is answered with the first.
  static const char* const kElixirStartedTexts[11];

  std::vector<RoleItem> Bags;
  std::array<RoleItem, 9> Equipment{};
  RoleValues Values;
  int32_t PlugInEnabled = 0;  // the play assistant, in the tail
  uint8_t HeadquartersLevel = 1;  // the sieges open, in the tail
  // The scripted character is past its third rebirth. No message carries
  // the flag to the client (the client sets it by its own third turn), so
  // a demo that shows the practice settings sets the client's flag itself.
  bool ThirdRebirth = false;
  bool Started = false;
  int64_t NextStepMs = -1;
  int32_t Steps = 0;
  int32_t ItemUses = 0;
  int32_t ElixirUses = 0;
  // The targeted tool uses: the five bytes after [5F] of each.
  std::vector<std::string> ToolUses;
  // The token requests: the three bytes after [98 96] of each.
  std::vector<std::string> TokenUses;
  MartialArtsScript Arts;
};

}  // namespace testkit
