// The thinking monsters of the demo battle over the loopback: this client
// is the battle's thinker, so it decides for the wolf and the boar; their
// steps (212) and actions (215) go to the test server, which checks and
// relays them. Once the battle screen draws, the monsters walk up to the
// own fighter and strike it, and the server's hit points show the blow.
// "#battle auto": switching automatic mode on brings the own fighter its
// stand-in (kind 38179), which the client decides for under the own id: it
// rests in its owner's place (222) and a right click on the battle field
// ends automatic mode; once the own fighter is confused the stand-in fights
// by itself and its steps go out as the own fighter's (211).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "core/ProgramRandom.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleCompanion.h"
#include "testkit/BattleFighterList.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"

namespace battle_ai_demo {

using session_test::BattleBarUp;
using session_test::BattleScreenFrame;
using testkit::DemoBattleFighters;

constexpr uint8_t kAutoCommand = 11;
constexpr uint8_t kRestCode = 9;
constexpr size_t kConfusion = 10;
constexpr uint8_t kRight = 1;
constexpr int32_t kOwnMaxHitPoints = DemoBattleFighters::kOwnHitPoints;

// The decisions draw from a generator of the test's own, so that they
// repeat from run to run whatever else reseeds the program's source (the
// session world's draws all give 0, which would keep every monster where it
// stands: set after the world).
class ScopedDraws {
 public:
  explicit ScopedDraws(uint32_t seed) : engine_(seed) {
    SetProgramRandomHook([this](int32_t range) {
      return std::uniform_int_distribution<int32_t>(0, range - 1)(engine_);
    });
  }
  ~ScopedDraws() { SetProgramRandomHook(nullptr); }
  ScopedDraws(const ScopedDraws&) = delete;
  ScopedDraws& operator=(const ScopedDraws&) = delete;

 private:
  std::mt19937 engine_;
};

bool Noticed(const std::string& text) {
  for (const auto& line : NoteLog->SystemMessages)
    if (line.Text == text) return true;
  return false;
}

struct TMonster {
  int32_t id, reach;
};
// The monsters and how near each strikes (its NPC row's reach).
constexpr TMonster kMonsters[] = {
    {DemoBattleFighters::NpcFighterId(0, DemoBattleFighters::kWolfKind), 1},
    {DemoBattleFighters::NpcFighterId(1, DemoBattleFighters::kBoarKind), 2},
};

int32_t SlotOf(int32_t id) {
  for (int32_t slot = 0; slot < 2; ++slot)
    if (kMonsters[slot].id == id) return slot;
  return -1;
}

TEST(BattleAIDemo, TheMonstersWalkUpToTheOwnFighterAndStrikeIt) {
  session_test::BattleDemoWorld demo;
  ScopedDraws draws(20240611);
  session_test::SessionWorld& world = demo.world;
  testkit::BattleScript& battle = demo.accounts.Battles;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  const int32_t ownId = static_cast<int32_t>(demo.server.CharacterId);
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 200)) << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  ASSERT_EQ(f.isThinker, 1);
  const Human& own = f.sideA[0];
  // The NPC rows make both monsters seek a fighter of the own side from
  // where the battle put them and strike from the next cell (the wolf) or
  // from two cells (the boar).
  int32_t startDistance[2] = {};
  for (int32_t slot = 0; slot < 2; ++slot) {
    const Human& m = f.sideB[static_cast<size_t>(slot)];
    ASSERT_EQ(m.fighterId, kMonsters[slot].id);
    startDistance[slot] = TVH_Fight::GridDistance(m.cellX, m.cellY, own.cellX, own.cellY);
    EXPECT_GT(startDistance[slot], kMonsters[slot].reach) << slot;
    int32_t nearest = startDistance[slot];
    for (int32_t a = 1; a < f.countA; ++a) {
      const Human& mate = f.sideA[static_cast<size_t>(a)];
      nearest = std::min(nearest, TVH_Fight::GridDistance(m.cellX, m.cellY, mate.cellX, mate.cellY));
    }
    EXPECT_GE(m.aiParams[fighter_ai::kSightRange], nearest) << slot;
    EXPECT_EQ(m.aiParams[fighter_ai::kEngageRange], kMonsters[slot].reach) << slot;
    EXPECT_EQ(m.aiParams[fighter_ai::kSeeksTargets], 1) << slot;
    EXPECT_EQ(m.aiParams[fighter_ai::kHoldPosition], 0) << slot;
    EXPECT_EQ(m.aiParams[fighter_ai::kPassive], 0) << slot;
  }

  // Nobody clicks: the monsters come by themselves (the mates, who stand
  // nearer to them, fall first) until one strikes the own fighter.
  const auto struck = [&] {
    return std::any_of(battle.Strikes.Actions.begin(), battle.Strikes.Actions.end(),
                       [](const testkit::BattleStrikes::TAction& a) { return a.struckOwn; });
  };
  ASSERT_TRUE(world.StepUntil(struck, 200, BattleScreenFrame) || world.StepUntil(struck, 200, BattleScreenFrame))
      << world.ErrorLog();
  ASSERT_NE(VH_Fight, nullptr);
  // Copies: the server's logs grow while the test steps on.
  const testkit::BattleStrikes::TAction blow =
      *std::find_if(battle.Strikes.Actions.begin(), battle.Strikes.Actions.end(),
                    [](const testkit::BattleStrikes::TAction& a) { return a.struckOwn; });
  const int32_t slot = SlotOf(blow.actor);
  ASSERT_GE(slot, 0) << "actor " << blow.actor;
  const Human& striker = f.sideB[static_cast<size_t>(slot)];

  // The striker came by the steps it sent: its last one put it within its
  // reach of the own fighter, nearer than it started.
  std::optional<testkit::StepRelay::TStep> last;
  for (const auto& s : battle.Steps.Log)
    if (s.opcode == testkit::StepRelay::kNpcStep && s.id == striker.fighterId) last = s;
  ASSERT_TRUE(last.has_value()) << "the striker never stepped";
  EXPECT_EQ(last->row, striker.cellY);
  EXPECT_EQ(last->column, striker.cellX);
  const int32_t distance = TVH_Fight::GridDistance(striker.cellX, striker.cellY, own.cellX, own.cellY);
  EXPECT_LT(distance, startDistance[slot]);
  EXPECT_GE(distance, 1);
  EXPECT_LE(distance, kMonsters[slot].reach);

  // The blow is aimed at the own fighter's cell, and its hit points show it.
  EXPECT_EQ(blow.aimRow, own.cellY);
  EXPECT_EQ(blow.aimColumn, own.cellX);
  EXPECT_GE(blow.state, 2);
  EXPECT_LE(blow.state, 6);
  const int32_t afterBlow = kOwnMaxHitPoints - kOwnMaxHitPoints * testkit::BattleStrikes::kNpcLossPercent / 100;
  const int32_t hitPoints = battle.Strikes.HitPoints(ownId);
  EXPECT_GE(hitPoints, 1);
  EXPECT_LE(hitPoints, afterBlow);
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && own.curHp == battle.Strikes.HitPoints(ownId); }, 100,
                              BattleScreenFrame))
      << world.ErrorLog();
  EXPECT_LT(own.curHp, kOwnMaxHitPoints);

  // Every monster step and action came as the thinker's command and passed
  // the server's checks; the server's own walk of the wolf gave way.
  for (const auto& s : battle.Steps.Log) {
    if (s.opcode == testkit::StepRelay::kNpcStep) {
      EXPECT_GE(SlotOf(s.id), 0) << s.id;
    }
  }
  for (const auto& a : battle.Strikes.Actions) EXPECT_GE(SlotOf(a.actor), 0) << a.actor;
  EXPECT_EQ(battle.Steps.Refused, 0);
  EXPECT_EQ(battle.Strikes.Refused, 0) << battle.Strikes.LastRefusal;
  const bool wolfStepped = std::any_of(battle.Steps.Log.begin(), battle.Steps.Log.end(), [](const auto& s) {
    return s.opcode == testkit::StepRelay::kNpcStep && s.id == kMonsters[0].id;
  });
  ASSERT_TRUE(wolfStepped);
  EXPECT_FALSE(battle.Walker.Walking());
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST(BattleAIDemo, AutomaticModeBringsTheStandInThatActsUnderTheOwnIdAndAClickEndsIt) {
  session_test::BattleDemoWorld demo;
  ScopedDraws draws(7);
  session_test::SessionWorld& world = demo.world;
  testkit::BattleScript& battle = demo.accounts.Battles;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  const int32_t ownId = static_cast<int32_t>(demo.server.CharacterId);
  TBattleInput battleInput;
  battleInput.Attach();
  demo.Type("#battle auto");
  ASSERT_TRUE(world.StepUntil(BattleBarUp, 100, BattleScreenFrame)) << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  ASSERT_EQ(f.buttons[kAutoCommand].name, "自动");
  ASSERT_TRUE(battle.Companion.Armed());

  // Automatic mode: the client says so and the server sends the stand-in,
  // which takes the own fighter's place. The bar keeps the automatic
  // command hidden: the play assistant (or a hotkey) gives it, as here.
  f.commandUi.hoveredButton = kAutoCommand;
  f.ExecuteButtonCommand(0);
  EXPECT_EQ(f.autoActive, 1);
  EXPECT_TRUE(Noticed("自动功能开启"));
  const int32_t slot = testkit::BattleCompanion::kSlot;
  const Human& own = f.sideA[0];
  const Human& standIn = f.sideB[static_cast<size_t>(slot)];
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && own.companionSlot == slot; }, 100, BattleScreenFrame))
      << world.ErrorLog();
  EXPECT_EQ(battle.Companion.Arrivals, 1);
  EXPECT_EQ(standIn.fighterId, testkit::BattleCompanion::Id());
  EXPECT_EQ(standIn.characterId, testkit::BattleCompanion::kKind);
  EXPECT_EQ(standIn.ownerId, ownId);
  EXPECT_EQ(standIn.ownerSlot, 0);
  EXPECT_EQ(own.placement, 1) << "the own fighter is hidden behind its stand-in";
  EXPECT_EQ(standIn.placement, 0);
  EXPECT_EQ(standIn.cellY, own.cellY);
  EXPECT_EQ(standIn.cellX, own.cellX);

  // Without confusion the client lets the stand-in rest in its owner's
  // place: the rest goes out under the own id.
  const size_t arrived = battle.Strikes.Standings.size();
  const auto restedAfter = [&](size_t from) {
    for (size_t i = from; i < battle.Strikes.Standings.size(); ++i)
      if (battle.Strikes.Standings[i].id == ownId && battle.Strikes.Standings[i].code == kRestCode) return true;
    return false;
  };
  ASSERT_TRUE(world.StepUntil([&] { return restedAfter(arrived); }, 100, BattleScreenFrame)) << world.ErrorLog();

  // A right click on the field ends automatic mode; the idle stand-in's
  // client then nudges the server.
  MenuHandler->MouseDown(kRight, 0, 400, 200);
  MenuHandler->MouseUp(kRight, 0, 400, 200);
  EXPECT_EQ(f.autoActive, 0);
  EXPECT_TRUE(Noticed("自动功能取消"));
  ASSERT_TRUE(world.StepUntil([&] { return battle.Companion.Nudges > 0; }, 100, BattleScreenFrame))
      << world.ErrorLog();

  // Confused, the own fighter lets its stand-in fight by itself: the stand-in
  // walks towards the monsters, its steps go out as the own fighter's (211
  // under the own id) and the hidden own fighter follows it.
  const uint8_t fromRow = standIn.cellY, fromColumn = standIn.cellX;
  const size_t before = battle.Steps.Log.size();
  demo.Type("#confusion 1");
  const auto ownStepAfter = [&] {
    for (size_t i = before; i < battle.Steps.Log.size(); ++i)
      if (battle.Steps.Log[i].opcode == testkit::StepRelay::kOwnStep) return true;
    return false;
  };
  ASSERT_TRUE(world.StepUntil(ownStepAfter, 100, BattleScreenFrame)) << world.ErrorLog();
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_NE(own.status[kConfusion], 0);
  for (size_t i = before; i < battle.Steps.Log.size(); ++i) {
    const auto& s = battle.Steps.Log[i];
    if (s.opcode == testkit::StepRelay::kOwnStep) {
      EXPECT_EQ(s.id, ownId);
    }
  }
  EXPECT_TRUE(standIn.cellY != fromRow || standIn.cellX != fromColumn);
  EXPECT_EQ(own.cellY, standIn.cellY);
  EXPECT_EQ(own.cellX, standIn.cellX);

  EXPECT_EQ(battle.Steps.Refused, 0);
  EXPECT_EQ(battle.Strikes.Refused, 0) << battle.Strikes.LastRefusal;
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_ai_demo
