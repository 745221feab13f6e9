// The server's 217 and 218 during a battle: 217's records are read and
// matched to the fighters, 218 is ignored; neither changes the battle
// beyond the change flags every battle message sets.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "battle/protocol/BattleSceneReportMessages.h"
#include "media/TsoundForm.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "support/CharacterWorld.h"

namespace scene_report_messages_test {

constexpr int32_t kNpcId = 100000000 + 2 * 100000 + 700;

class EchoWorld : public session_test::BattleMessageWorld {
 protected:
  EchoWorld() {
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    Put(f.sideA[0], character_test::kOwnId, 1, 20, 30);
    Put(f.sideB[2], kNpcId, 2, 40, 40);
    f.RecountFighters();
    f.BuildCombinedList();
  }
  static void Put(Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    h.inUse = 1;
    h.fighterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.curHp = 50;
  }
  // What a message could change: the fighters' places, values and the counts.
  static std::string Snapshot(const TVH_Fight& f) {
    std::string s;
    auto side = [&](const std::array<Human, TVH_Fight::kSideSlots>& fighters) {
      for (const Human& h : fighters)
        s += std::to_string(h.inUse) + "," + std::to_string(h.fighterId) + "," + std::to_string(h.cellX) + "," +
             std::to_string(h.cellY) + "," + std::to_string(h.curHp) + "," + std::to_string(h.facing) + "," +
             std::to_string(h.drawX) + "," + std::to_string(h.stepTargetX) + ";";
    };
    side(f.sideA);
    side(f.sideB);
    s += std::to_string(f.countA) + "," + std::to_string(f.countB) + "," + std::to_string(f.fighterLimit);
    return s;
  }
  static std::string Record(int32_t id, int32_t value) { return Int32ToBytes(id) + Int32ToBytes(value); }
};

TEST_F(EchoWorld, TheServers217IsMatchedToTheFightersAndChangesNothing) {
  TVH_Fight& f = *VH_Fight;
  struct Case {
    const char* what;
    std::string payload;
    int32_t matched;
  } cases[] = {
      {"two known fighters and an unknown one",
       std::string(1, '\x05') + Record(character_test::kOwnId, 9) + Record(kNpcId, -1) + Record(77, 3), 2},
      {"a record cut short is left unread", std::string(1, '\x01') + Record(kNpcId, 1) + Int32ToBytes(kNpcId), 1},
      {"no records", std::string(1, '\x00'), 0},
      {"empty", std::string(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchExitCellEcho(f, c.payload), c.matched) << c.what;
    const std::string before = Snapshot(f);
    HandleBattleMessage(217, c.payload);
    EXPECT_EQ(Snapshot(f), before) << c.what;
  }
}

TEST_F(EchoWorld, TheServers218IsIgnored) {
  TVH_Fight& f = *VH_Fight;
  const std::string before = Snapshot(f);
  for (const std::string& payload : {std::string(), std::string(40, '\xFF'), Int32ToBytes(kNpcId)}) {
    HandleBattleMessage(218, payload);
    EXPECT_EQ(Snapshot(f), before);
  }
}

}  // namespace scene_report_messages_test
