// The move timing table and the attack duration, speed class and wait the
// battle model takes from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SkillCatalogueWorld.h"
#include "testkit/SkillTables.h"
#include "world/arts/SkillMoveTiming.h"
#include "world/arts/SkillMoveTimingTable.h"

namespace {

using skill_test::SkillCatalogueWorld;

constexpr int32_t kBase = 47;  // 1000 div (20 ms + 1)

TEST(SkillMoveTable, IsSortedAndHoldsItsSkillsWithinTheBounds) {
  ASSERT_EQ(kSkillMoveRowCount, 1870u);
  std::map<int32_t, int32_t> movesOf;
  for (size_t i = 0; i < kSkillMoveRowCount; ++i) {
    const TSkillMoveRow& r = kSkillMoveRows[i];
    SCOPED_TRACE(r.code);
    if (i > 0) {
      ASSERT_LT(kSkillMoveRows[i - 1].code, r.code) << "sorted, one row per code";
    }
    const int32_t move = r.code % 100;
    EXPECT_TRUE((move >= 1 && move <= 29) || move == 91);
    EXPECT_LE(r.frames, 79);
    EXPECT_LE(r.rhythm, 200);
    EXPECT_LE(r.keyFrame, r.frames);
    EXPECT_LE(r.keyFrame, 66);
    if (r.code != 110807) {
      EXPECT_GE(r.frames, 1);
      EXPECT_GE(r.rhythm, 1);
    }
    ++movesOf[r.code / 100];
  }
  EXPECT_EQ(movesOf.size(), 557u);
  EXPECT_EQ(movesOf.begin()->first, 1006);
  EXPECT_EQ(movesOf.rbegin()->first, 9000);
  EXPECT_EQ(movesOf[1107], 29);
  EXPECT_EQ(std::count_if(kSkillMoveRows, kSkillMoveRows + kSkillMoveRowCount,
                          [](const TSkillMoveRow& r) { return r.code % 100 == 91; }),
            1);
}

TEST(SkillMoveTable, ThePrintedRowsAreAsTheGameHasThem) {
  struct Row {
    int32_t code, frames, rhythm, key;
  } rows[] = {
      {100601, 19, 25, 9},  {100602, 26, 25, 21}, {100705, 36, 66, 18}, {110507, 20, 40, 8},
      {110807, 0, 40, 0},   {150501, 18, 50, 12}, {330306, 19, 15, 9},  {510091, 28, 100, 11},
      {550001, 20, 15, 10}, {800601, 10, 2, 0},   {900001, 14, 142, 0}, {900004, 13, 200, 0},
  };
  for (const Row& r : rows) {
    const TSkillMoveTiming t = SkillMoveTiming(r.code);
    EXPECT_EQ(t.frames, r.frames) << r.code;
    EXPECT_EQ(t.rhythm, r.rhythm) << r.code;
    EXPECT_EQ(t.keyFrame, r.key) << r.code;
  }
  for (int32_t code = 110701; code <= 110729; ++code) EXPECT_NE(SkillMoveTiming(code).frames, 0) << code;
  EXPECT_EQ(SkillMoveTiming(110730).frames, 0);
}

TEST(SkillMoveTable, TheUltimateSkillsHaveTheirMovesAllAlike) {
  struct Skill {
    int32_t id, moves;
  } skills[] = {{5500, 15}, {5501, 15}, {5502, 15}, {5503, 15}, {5504, 15}, {5505, 15},
                {5507, 15}, {5508, 9},  {5509, 15}, {5510, 15}, {5521, 15}, {5522, 15}};
  for (const Skill& s : skills) {
    for (int32_t move = 1; move <= s.moves; ++move) {
      const TSkillMoveTiming t = SkillMoveTiming(s.id * 100 + move);
      EXPECT_EQ(t.frames, 20) << s.id * 100 + move;
      EXPECT_EQ(t.rhythm, 15) << s.id * 100 + move;
      EXPECT_EQ(t.keyFrame, 10) << s.id * 100 + move;
    }
    const TSkillMoveTiming past = SkillMoveTiming(s.id * 100 + s.moves + 1);
    EXPECT_EQ(past.frames + past.rhythm + past.keyFrame, 0) << s.id;
  }
  for (int32_t skill : {5506, 5511, 5520, 5523, 5529})
    EXPECT_EQ(SkillMoveTiming(skill * 100 + 1).rhythm, 0) << skill;
}

TEST(SkillMoveTable, AnAbsentCodeHasNoTiming) {
  for (int32_t code : {100000, 0, -1, -100601, 550810, 100600, 100604, 2147483647, -2147483647 - 1}) {
    const TSkillMoveTiming t = SkillMoveTiming(code);
    EXPECT_EQ(t.frames, 0) << code;
    EXPECT_EQ(t.rhythm, 0) << code;
    EXPECT_EQ(t.keyFrame, 0) << code;
  }
  EXPECT_EQ(SkillMoveTiming(kSkillMoveRows[0].code).frames, kSkillMoveRows[0].frames) << "the first row";
  const TSkillMoveRow& last = kSkillMoveRows[kSkillMoveRowCount - 1];
  EXPECT_EQ(SkillMoveTiming(last.code).rhythm, last.rhythm) << "the last row";
}

TEST(AttackAnimTime, FollowsTheFramesRhythmAndKeyFrame) {
  struct Case {
    int32_t code, speed, time;
  } cases[] = {
      {100000, 10, 300},  // absent
      {100000, 0, 300},
      {550810, 10, 300},
      {100601, 10, 1213},
      {100601, 0, 893},
      {100601, 5, (19 - 9) * (kBase + 5 * 5 / 10) + 9 * (kBase + 15)},
      {110807, 10, 0},  // frames 0 with a rhythm is no absent code
      {801401, 10, 300},  // skill 8014 is held to the plain time
      {900004, 10, 13 * (kBase + 180)},
      {800601, 10, 10 * (kBase + 18)},  // rhythm below 20
      {550001, 0, 20 * kBase},
      {100601, 11, 1213},  // beyond the slowest class: held to 10
      {100601, -4, 893},   // below the fastest: held to 0
  };
  for (const Case& c : cases) EXPECT_EQ(AttackAnimTime(c.code, c.speed), c.time) << c.code << "/" << c.speed;
}

TEST(AttackAnimTime, TheListedSkillsTakeThePlainTimeWhateverTheirMoves) {
  for (int32_t skill : {1124, 2209, 2403, 2509, 2613, 3009, 3306, 3833, 3926, 3930, 3941, 3957, 3969, 3974, 3977,
                        3981, 4013, 4014, 4015, 8014})
    for (int32_t move : {1, 2, 5})
      for (int32_t speed : {0, 10}) EXPECT_EQ(AttackAnimTime(skill * 100 + move, speed), 300) << skill;
}

TEST(AttackAnimTime, NeverExceedsItsCap) {
  for (size_t i = 0; i < kSkillMoveRowCount; ++i)
    for (int32_t speed = -1; speed <= 12; ++speed) {
      const int32_t t = AttackAnimTime(kSkillMoveRows[i].code, speed);
      ASSERT_GE(t, 0) << kSkillMoveRows[i].code;
      ASSERT_LE(t, 65500) << kSkillMoveRows[i].code;
    }
}

TEST(SpeedClassOf, MapsTheFighterValueToItsClass) {
  struct Case {
    int32_t value, speed;
  } cases[] = {{-1, 10}, {-100000, 10}, {0, 10},   {19, 10},  {20, 9},  {39, 9}, {40, 8},   {59, 8},
               {60, 6},  {79, 6},       {80, 4},   {99, 4},   {100, 2}, {299, 2}, {300, 0}, {600, 0},
               {601, 10}, {32767, 10}};
  for (const Case& c : cases) EXPECT_EQ(SpeedClassOf(c.value), c.speed) << c.value;
}

class SelfMadeTiming : public SkillCatalogueWorld {};

TEST_F(SelfMadeTiming, FramesComeFromTheFirstRecordsMoveBytes) {
  ServerArts({testkit::SelfMadeArt(12345, 1, "a", {10, 20, 30, 80}),
              testkit::SelfMadeArt(12346, 2, "b", {81, 0, 0, 255}),
              testkit::SelfMadeArt(12345, 3, "c", {90, 90, 90, 90})});
  EXPECT_EQ(CustomSkillFrames(12345), 24) << "the first record of the id";
  EXPECT_EQ(CustomSkillFrames(12346), 36);
  EXPECT_EQ(CustomSkillFrames(12347), 0);
  EXPECT_EQ(CustomSkillFrames(-1), 0);
}

TEST_F(SelfMadeTiming, ASelfMadeArtTakesTheSpeedTermOnlyWithShortMoves) {
  ServerArts({testkit::SelfMadeArt(12345, 1, "a", {10, 20, 30, 80}),
              testkit::SelfMadeArt(12346, 2, "b", {81, 0, 0, 0})});
  struct Case {
    int32_t code, speed, time;
  } cases[] = {
      {1234501, 10, (kBase + 30) * 24},
      {1234507, 4, (kBase + 12) * 24},
      {1234501, 0, kBase * 24},
      {1234601, 10, kBase * 30},  // a byte above 80: no speed term
      {1234701, 10, 0},           // not in the list
      {1000101, 10, 0},           // the first self-made id, not in the list
  };
  for (const Case& c : cases) EXPECT_EQ(AttackAnimTime(c.code, c.speed), c.time) << c.code;
}

TEST_F(SelfMadeTiming, WithoutTheCatalogueASelfMadeArtHasNoFrames) {
  FreeGlobal(&KFManager);
  EXPECT_EQ(CustomSkillFrames(12345), 0);
  EXPECT_EQ(AttackAnimTime(1234501, 10), 0);
}

TEST_F(SelfMadeTiming, Skill3004AnywhereInTheArtTableCounts) {
  EXPECT_FALSE(HasSkill3004());
  Role->Arts[49].SkillId = 3004;
  EXPECT_TRUE(HasSkill3004()) << "the last entry, level 0";
  Role->Arts[49].SkillId = 3005;
  EXPECT_FALSE(HasSkill3004());
  FreeGlobal(&Role);
  EXPECT_FALSE(HasSkill3004());
}

TEST_F(SelfMadeTiming, TheShownAttackWaitsByTheSpeedClass) {
  struct Case {
    const char* name;
    bool quickHands;
    int32_t code, value, time, wait;
  } cases[] = {
      {"slowest without 3004", false, 100601, 600, 1213, 1213 + 500},
      {"3004, value 600: class 0", true, 100601, 600, 893, 893 + 500 / 11},
      {"3004, value 25: class 9", true, 100601, 25,
       (19 - 9) * (kBase + 5 * 9 / 10) + 9 * (kBase + 27), (19 - 9) * (kBase + 4) + 9 * (kBase + 27) + 500 / 2},
      {"3004, value 10: class 10", true, 100601, 10, 1213, 1213 + 500 / 1},
      {"3004, a negative value: class 10", true, 100601, -5, 1213, 1213 + 500},
      {"a move without delay", false, 550001, 10, 20 * kBase, 20 * kBase + 500 / 11},
      {"an absent move", false, 100000, 10, 300, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Role->Arts = {};
    if (c.quickHands) Role->Arts[3].SkillId = 3004;
    const TShownAttackTiming t = ShownAttackTiming(c.code, c.value);
    EXPECT_EQ(t.animTime, c.time);
    EXPECT_EQ(t.wait, c.wait);
  }
}

TEST(IsNoDelaySkillMove, TheUltimateBlockAndTheListedSkills) {
  EXPECT_TRUE(IsNoDelaySkillMove(550001));
  EXPECT_TRUE(IsNoDelaySkillMove(552915));
  EXPECT_FALSE(IsNoDelaySkillMove(553001));
  EXPECT_FALSE(IsNoDelaySkillMove(549915));
  EXPECT_FALSE(IsNoDelaySkillMove(100601));
}

}  // namespace
