// What the scene entry cancels: entering a war-mode scene of the team war
// (maps 17011..17090) runs the scene-change reset ([A0 19] sent, the
// cursor's pending action cancelled with [98 06]); any entry closes a task
// pop-up of kinds 3 and 4 and leaves the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/Lifetime.h"
#include "handlers/world/CharacterMessages.h"
#include "ui/Tqo_Cursor.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

namespace {

class SceneEntryReset : public handler_test::NpcStageWorld {
 protected:
  SceneEntryReset() {
    if (!Cursor) CreateGlobal(StageLifetime(), Cursor, "Cursor");
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    TakeQueued();
  }
  // The scene entry at (1000, 1000) facing 4.
  static std::string Entry(uint16_t map) {
    return std::string{static_cast<char>(map & 0xFF), static_cast<char>(map >> 8), '\xE8', '\x03', '\xE8', '\x03', 4};
  }
  // How many requests sent start with the hex bytes.
  int SentStarting(const std::vector<std::string>& sent, const std::string& hex) {
    return static_cast<int>(
        std::count_if(sent.begin(), sent.end(), [&hex](const std::string& s) { return s.rfind(hex, 0) == 0; }));
  }
};

TEST_F(SceneEntryReset, TheTeamWarScenesRunTheResetAndOtherScenesDoNot) {
  const struct {
    uint16_t map;
    bool reset;
  } cases[] = {{17011, true}, {17090, true}, {17091, false}, {17001, false}, {1101, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Cursor->PendingAction1 = true;
    OnSceneEnter(Entry(c.map));
    const std::vector<std::string> sent = TakeQueued();
    EXPECT_EQ(SentStarting(sent, "A0 19"), c.reset ? 1 : 0);
    EXPECT_EQ(SentStarting(sent, "98 06"), c.reset ? 1 : 0);
    EXPECT_EQ(Cursor->PendingAction1, !c.reset);
  }
}

TEST_F(SceneEntryReset, TheEntryClosesOnlyTheTaskPopupsOfKinds3And4) {
  const struct {
    int32_t kind;
    bool closes;
  } cases[] = {{3, true}, {4, true}, {5, false}, {0, false}, {251, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Pop5Window().Show(2, c.kind);
    OnSceneEnter(Entry(1101));
    EXPECT_EQ(Rov_Pop_5 == nullptr, c.closes);
    ClosePop5();
  }
}

}  // namespace
