#pragma once
// The sample data and the loopback server's part of the martial-arts window
// (docs/testkit.md "Sample data: the martial-arts window"): its pictures,
// the demo role's learned and active arts (three categories: two sword
// arts, a blade art and an inner-power art of the sample skill tables) and
// the answer to the choice of an active art.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

// The window backgrounds "wug001".."wug015" and "wug036" (450 x 400, the
// panel from (70, 60) on, transparent above and left of it, the category's
// name at its top), the frames "frm002" and "frm002s", the card strips
// "wug021".."wug035" with their "s" variants, "wuspec" and "wuonly" (three
// 24 x 24 frames), the row marker "wug041" (10 x 10) and the arrows
// "arr003"-"arr006".
std::vector<UiPicture> MartialArtsPictures(const TLabelPainter& label = nullptr);

// The demo role's arts (id, level): 华山剑法 and 太极剑法 (sword), 五虎断门刀
// (blade) and 纯阳内功 (inner power).
std::vector<std::pair<uint16_t, uint16_t>> DemoRoleArts();
// Its fifteen active-art slots: 华山剑法 in the sword slot 2 and 五虎断门刀 in
// the blade slot 0.
std::array<uint16_t, 15> DemoRoleActiveArts();

// The choice of an active art [61] (slot, skill id): answered with [110]
// (slot, skill id) as the server's confirmation, which the client stores.
// The battle's hot keys (Ctrl+F1..F12, Alt+F1..F12) choose their skill with
// the same request, in a battle: the answer is the skill refresh on which
// the client assigns the skills to its command buttons again. False for
// any other request.
class MartialArtsScript {
 public:
  static constexpr uint8_t kSelectSkill = 0x61;
  static constexpr uint8_t kSkillSwitched = 110;

  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The (slot, skill id) of every choice answered.
  std::vector<std::pair<uint8_t, uint16_t>> Choices;
};

}  // namespace testkit
