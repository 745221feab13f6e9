// The holy-beast records the server sends (169 sub-code 51: beast, line,
// level) as the headquarters menu reads them: its beast entry asks for an
// upgraded beast (a line), its ring entry for the beast's level 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/HeadquartersWorld.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/headquarters/Trov_ZoneCompound_Pop.h"
#include "world/role/Tqo_Role.h"

namespace headquarters_beast_records_test {

using P = Trov_ZoneCompound_Pop;

constexpr int32_t kBuilding = 95;
constexpr int32_t kBeastEntry = 3, kRingEntry = 4;  // 0-based

class HeadquartersBeastRecords : public headquarters_world::HeadquartersWorld {
 protected:
  HeadquartersBeastRecords() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
    Session->HeadquartersRecords = {};
    GoTo(9606);  // headquarters 1
    Role->ClearBags();
  }
  // The server's record of beast 1.
  static void BeastRecord(uint8_t line, uint8_t level) {
    StageCtrl->DispatchMessage(169, std::string{51, 1, static_cast<char>(line), static_cast<char>(level)});
  }
  // Entry i (0-based) of a freshly opened menu clicked.
  void ClickEntry(int32_t i) {
    Frame();
    ASSERT_TRUE(OpenHeadquartersMenu(kBuilding));
    MoveTo(0, 0);
    ClickAt(P::kLeft + P::kEntryX + 4, P::kTop + P::kEntryY + P::kEntryPitch * i + 5);
    Frame();
  }
};

TEST_F(HeadquartersBeastRecords, TheLineDecidesWhetherTheBeastIsUpgraded) {
  BeastRecord(0, 5);  // not upgraded, whatever its level
  ClickEntry(kBeastEntry);
  EXPECT_EQ(Notices(), std::vector<std::string>{"圣兽尚未升级"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(rov_NewHoly, nullptr);

  BeastRecord(2, 1);  // the 月 line, level 1
  ClickEntry(kBeastEntry);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("[9B 21]")});
  ASSERT_NE(rov_NewHoly, nullptr);
  EXPECT_EQ(rov_NewHoly->BeastLine, 2);
  EXPECT_EQ(rov_NewHoly->Level, 1);
  rov_NewHoly->Close();
  Frame();
}

TEST_F(HeadquartersBeastRecords, TheLevelDecidesWhichRingsCount) {
  const std::string claim = Request("[94 14]");
  struct Case {
    const char* name;
    uint8_t line, level;
    uint16_t carried;  // 23057 only of the pair, 23060 also the single ring
    bool sent;
  } cases[] = {
      {"level 5: the pair's first ring does not count", 1, 5, 23057, true},
      {"level 1: the pair's first ring counts", 2, 1, 23057, false},
      {"level 5: its single ring counts", 3, 5, 23060, false},
      {"not upgraded, level 5", 0, 5, 23057, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ClearBags();
    Carry(2, c.carried);
    BeastRecord(c.line, c.level);
    ClickEntry(kRingEntry);
    EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{claim} : std::vector<std::string>{});
    EXPECT_EQ(Notices(), c.sent ? std::vector<std::string>{} : std::vector<std::string>{"已领过总坛戒指"});
  }
}

}  // namespace headquarters_beast_records_test
