// The practices of the advanced-skill object: the practice books' kinds,
// grades and bands, the life-skill items and the third-tier skill books
// with their tests, the practice cursor, the repetition on its intervals,
// the progress and result messages of message 189.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Cursor.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace skill_practice_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Skill = Tmek_HighLevelSkill;

constexpr uint16_t kGem = 44210;

std::string Bytes(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }
// A practice result's fields: item, extra, count, grade, kind, level,
// experience.
std::string Result(uint16_t item, uint16_t extra, uint8_t count, uint8_t grade, uint8_t kind, uint8_t level,
                   int32_t exp) {
  return Le16(item) + Le16(extra) + Byte(count) + Byte(grade) + Byte(kind) + Byte(level) +
         Le32(static_cast<uint32_t>(exp));
}

class SkillPracticeTest : public handler_test::BagStageWorld {
 protected:
  SkillPracticeTest() {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
    Named({kGem, 20, 0, 0, 1}, "进阶宝石");
    R().Essence = 100;
    Advance(1000);
    TakeQueued();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  // The inventory's start of a practice item.
  void Start(uint16_t item) {
    CommandPanelState->UsedItemNumber = item;
    S().WorkStart = GameClockMs();
    if (item <= 58900) S().PracticeFromBook(item);
    else S().PracticeLifeSkill(item);
  }
  Skill& S() { return *mek_HighLevelSkill; }

 private:
  size_t seen_ = 0;
};

TEST_F(SkillPracticeTest, APracticeBookNamesItsKindGradeAndBand) {
  struct Case {
    uint16_t book;
    uint8_t kind, grade;
    uint16_t lowest, highest;
  };
  const Case cases[] = {
      {58685, 7, 1, 91, 100},  // the seventh book of smelting grade 1: band 10
      {58679, 7, 1, 31, 40},   {58699, 7, 3, 91, 100}, {58700, 8, 1, 31, 40}, {58776, 4, 2, 91, 100},
      {58784, 11, 0, 1, 10},   {58793, 11, 0, 91, 100}, {58794, 5, 0, 31, 40}, {58800, 5, 0, 91, 100},
      {58810, 10, 0, 91, 100},  // group 0, id mod 10 = 0: band 10 of fishing
      {58811, 6, 1, 1, 10},     // group 1: band 1 of mining grade 1
      {58900, 9, 3, 91, 100},
  };
  for (const Case& c : cases) {
    R().SecondTierSkills = {};
    R().SecondTierSkills[3] = {c.grade, c.kind, c.lowest, 0};
    for (uint16_t level : {c.lowest, c.highest}) {
      R().SecondTierSkills[3].Level = level;
      Start(c.book);
      EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0xA0, 0x06, c.grade, c.kind})}) << c.book << " " << level;
      EXPECT_NE(S().WorkStart, 0u) << c.book;
      EXPECT_EQ(S().PractisedRecord, 4);
      EXPECT_TRUE(Notices().empty()) << c.book;
    }
    for (int32_t level : {c.lowest - 1, c.highest + 1}) {
      R().SecondTierSkills[3].Level = static_cast<uint16_t>(level);
      Start(c.book);
      EXPECT_TRUE(TakeQueued().empty()) << c.book << " " << level;
      EXPECT_EQ(S().WorkStart, 0u);
      EXPECT_EQ(Notices(), std::vector<std::string>{"修练书的等级不符"}) << c.book << " " << level;
    }
  }
}

TEST_F(SkillPracticeTest, APracticeBookIsRefusedWithoutItsRecordOrEnergy) {
  Start(58685);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚无此进阶技能"});
  EXPECT_EQ(S().WorkStart, 0u);
  R().SecondTierSkills[0] = {2, 7, 95, 0};  // another grade of the kind
  Start(58685);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚无此进阶技能"});
  R().SecondTierSkills[1] = {1, 7, 95, 0};
  R().Essence = 39;
  Start(58685);
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足 无法修炼"});
  EXPECT_EQ(S().WorkStart, 0u);
  EXPECT_EQ(S().PractisedRecord, 2);
  R().Essence = 40;
  Start(58685);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(TakeQueued().size(), 1u);
}

TEST_F(SkillPracticeTest, AStartShowsThePracticeCursorAndABookResetsTheMode) {
  R().SecondTierSkills[0] = {1, 7, 95, 0};
  S().Step = Skill::kSkillPractice;  // left by a failed life-skill practice
  Start(58685);
  EXPECT_EQ(S().Step, Skill::kBookPractice);
  EXPECT_EQ(Cursor->Kind, Skill::kPracticeCursor);
  EXPECT_TRUE(Cursor->ActionMode);
  EXPECT_EQ(R().WorkActivity, 2);
}

TEST_F(SkillPracticeTest, LifeSkillItemsTestTheirBandTotalAndEnergy) {
  R().WorkSkills[4].Level = 70;
  Start(58905);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0x9E, 0x31, 4, 0})});
  EXPECT_EQ(S().Step, Skill::kSkillPractice);
  EXPECT_EQ(S().PracticeSkill, 4);
  EXPECT_EQ(S().PracticeLevel, 0);
  EXPECT_EQ(Cursor->Kind, Skill::kPracticeCursor);
  EXPECT_TRUE(Notices().empty());

  Start(58916);  // the same skill's 71..100 item
  EXPECT_EQ(Notices(), std::vector<std::string>{"修练技能等级不符"});
  EXPECT_EQ(S().WorkStart, 0u);
  EXPECT_TRUE(TakeQueued().empty());
  R().WorkSkills[4].Level = 71;
  Start(58916);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0x9E, 0x31, 4, 1})});
  R().WorkSkills[0].Level = 29;
  Start(58901);
  EXPECT_EQ(Notices(), std::vector<std::string>{"修练技能等级不符"});

  R().WorkSkills[0].Level = 100;
  R().WorkSkills[1].Level = 100;
  R().WorkSkills[2].Level = 129;  // 400 with the 71 of skill 4
  Start(58916);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已超过技能修练等级"});
  R().WorkSkills[2].Level = 128;
  R().Essence = 39;
  Start(58916);
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足 无法修炼"});
  R().Essence = 40;
  Start(58916);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(S().PracticeBook, 0);
}

TEST_F(SkillPracticeTest, SkillBooksAskTheLevelOfTheirNumber) {
  struct Case {
    uint16_t book;
    size_t skill;
    uint16_t lowest;
  };
  const Case cases[] = {
      {63182, 5, 0}, {63183, 5, 10}, {63190, 5, 80}, {63191, 5, 90},  // the first group: mining
      {63192, 6, 0}, {63193, 6, 10},  // the second group: smithing
      {63281, 1, 90}, {63292, 5, 0}, {63400, 10, 80}, {63511, 10, 90},
  };
  for (const Case& c : cases) {
    R().SecondLifeSkills = {};
    R().SecondLifeSkills[c.skill].Level = c.lowest;
    Start(c.book);
    EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0x9E, 0x59, static_cast<uint8_t>(c.book & 0xFF),
                                                           static_cast<uint8_t>(c.book >> 8)})})
        << c.book;
    EXPECT_EQ(S().PracticeBook, c.book);
    R().SecondLifeSkills[c.skill].Level = static_cast<uint16_t>(c.lowest + 9);
    EXPECT_TRUE(S().CanContinueSkillBook(c.book)) << c.book;
    R().SecondLifeSkills[c.skill].Level = static_cast<uint16_t>(c.lowest + 10);
    Start(c.book);
    EXPECT_EQ(Notices(), std::vector<std::string>{"修练书的等级不符"}) << c.book;
    EXPECT_EQ(S().WorkStart, 0u);
    EXPECT_EQ(S().PracticeBook, 0);
  }
  R().SecondLifeSkills[5].Level = 0;
  R().Essence = 24;
  Start(63182);
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足 无法修炼"});
  R().Essence = 25;
  Start(63182);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(SkillPracticeTest, ASkillBookRepeatsByItsSeriesWhileItsTestsPass) {
  struct Case {
    uint16_t book;
    size_t skill;
    uint16_t level;
    uint32_t interval;
  };
  const Case cases[] = {{63182, 5, 0, 20000}, {63400, 10, 80, 15000}, {63402, 5, 0, 5000}};
  for (const Case& c : cases) {
    R().SecondLifeSkills = {};
    R().SecondLifeSkills[c.skill].Level = c.level;
    Start(c.book);
    TakeQueued();
    Advance(c.interval);
    S().ContinuePractice();
    EXPECT_TRUE(TakeQueued().empty()) << c.book << ": not before more than the interval";
    Advance(1);
    S().ContinuePractice();
    EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0x9E, 0x58, static_cast<uint8_t>(c.book % 256)})})
        << c.book;
    EXPECT_EQ(S().WorkStart, GameClockMs());
  }
  // 63400's repeat carried 0xA8; a level left behind ends the practice.
  R().SecondLifeSkills[5].Level = 10;
  Advance(5001);
  S().ContinuePractice();
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"修练书的等级不符"});
  EXPECT_EQ(S().WorkStart, 0u);
  EXPECT_EQ(S().PracticeBook, 0);
  Advance(20001);
  S().ContinuePractice();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(SkillPracticeTest, LifeSkillsAndBooksRepeatEveryEightSeconds) {
  R().WorkSkills[4].Level = 70;
  Start(58905);
  TakeQueued();
  S().PracticeBook = 58905;  // no skill book: the life-skill branch clears it
  Advance(8000);
  S().ContinuePractice();
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(S().PracticeBook, 0);
  Advance(1);
  S().ContinuePractice();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0x9E, 0x30, 4})});
  EXPECT_EQ(S().WorkStart, GameClockMs());

  R().SecondTierSkills[0] = {1, 7, 95, 0};
  Start(58685);
  TakeQueued();
  Advance(8001);
  S().ContinuePractice();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0xA0, 0x06, 1, 7})});
  EXPECT_EQ(S().WorkStart, GameClockMs());
  // A repeat refused stops the practice; the interval does not restart it.
  R().Essence = 10;
  Advance(8001);
  S().ContinuePractice();
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足 无法修炼"});
  EXPECT_EQ(S().WorkStart, 0u);
  EXPECT_EQ(Cursor->Kind, Skill::kPracticeCursor);
  Advance(8001);
  S().ContinuePractice();
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Cursor->Kind, 0) << "the next step puts the practice cursor back";
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_EQ(R().WorkActivity, 0);
}

TEST_F(SkillPracticeTest, TheProgressUpdatesTheRecordAndStopsForLackOfEnergy) {
  R().SecondTierSkills[2] = {1, 7, 95, 10};
  R().SecondTierSkills[5] = {1, 7, 40, 10};
  Start(58685);
  Cursor->SetKind(0);
  OnResourceArea(Byte(8) + Byte(1) + Byte(7) + Byte(96) + Le32(500) + Le16(80));
  EXPECT_EQ(R().SecondTierSkills[2].Level, 96);
  EXPECT_EQ(R().SecondTierSkills[2].Experience, 500);
  EXPECT_EQ(R().SecondTierSkills[5].Level, 40) << "the first match only";
  EXPECT_EQ(R().Essence, 80);
  EXPECT_NE(S().WorkStart, 0u);
  EXPECT_TRUE(Notices().empty());
  Cursor->SetKind(Skill::kPracticeCursor);
  OnResourceArea(Byte(8) + Byte(3) + Byte(3) + Byte(1) + Le32(1) + Le16(39));
  EXPECT_EQ(R().Essence, 39);
  EXPECT_EQ(S().WorkStart, 0u);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"精不足 无法修炼", "进阶技能 修练中..."}));
  const std::string whole = Byte(8) + Byte(1) + Byte(7) + Byte(1) + Le32(1) + Le16(90);
  EXPECT_THROW(OnResourceArea(whole.substr(0, whole.size() - 1)), TProtocolError);
  EXPECT_EQ(R().SecondTierSkills[2].Level, 96) << "a cut progress stores nothing";
  EXPECT_EQ(R().Essence, 39);
}

TEST_F(SkillPracticeTest, APracticeResultTellsTheRiseOfTheCraftPractice) {
  R().SecondTierSkills[6] = {1, 4, 55, 1000};
  S().CraftPracticePending = 1;
  OnResourceArea(Byte(19) + Result(0, 0, 0, 1, 4, 57, 1250));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"等级上升2", "经验值上升250"}));
  EXPECT_EQ(R().SecondTierSkills[6].Level, 57);
  EXPECT_EQ(R().SecondTierSkills[6].Experience, 1250);
  EXPECT_EQ(S().CraftPracticePending, 0);

  S().CraftPracticePending = 1;
  OnResourceArea(Byte(19) + Result(0, 0, 0, 1, 4, 57, 1250));
  EXPECT_EQ(Notices(), std::vector<std::string>{"练习技能"});
  S().CraftPracticePending = 1;
  OnResourceArea(Byte(19) + Result(0, 0, 0, 1, 4, 57, -5));  // a negative experience is no rise
  EXPECT_EQ(Notices(), std::vector<std::string>{"练习技能"});
  EXPECT_EQ(R().SecondTierSkills[6].Experience, -5);

  OnResourceArea(Byte(19) + Result(0, 0, 0, 1, 4, 60, 9000));
  EXPECT_EQ(Notices(), std::vector<std::string>{"合成失败"});
  EXPECT_EQ(R().SecondTierSkills[6].Level, 57);
  S().CraftPracticePending = 1;
  OnResourceArea(Byte(19) + Result(0, 0, 0, 1, 4, 100, 9000));
  EXPECT_EQ(Notices(), std::vector<std::string>{"技能等级已是最高级，无需再练习"});
  EXPECT_EQ(S().CraftPracticePending, 0);
  EXPECT_EQ(R().SecondTierSkills[6].Level, 57);
  S().CraftPracticePending = 1;
  OnResourceArea(Byte(19) + Result(0, 0, 0, 2, 4, 60, 9000));  // no record of the grade
  EXPECT_TRUE(Notices().empty());
}

TEST_F(SkillPracticeTest, AResultWithAnItemAddsItAndUpdatesTheRecord) {
  R().SecondTierSkills[3] = {2, 8, 30, 5};
  Advance(700);
  OnResourceArea(Byte(19) + Result(kGem, 3, 2, 2, 8, 31, 77));
  EXPECT_EQ(Notices(), std::vector<std::string>{"得到 进阶宝石"});
  EXPECT_EQ(R().SlotCountOfItem(kGem) > 0, true);
  EXPECT_EQ(R().SecondTierSkills[3].Level, 31);
  EXPECT_EQ(R().SecondTierSkills[3].Experience, 77);
  EXPECT_EQ(S().RaisedSlot, 4);
  EXPECT_EQ(S().RaisedTime, GameClockMs());

  // Five bytes carry the item alone.
  OnResourceArea(Byte(19) + Result(kGem, 3, 1, 2, 8, 99, 99).substr(0, 5));
  EXPECT_EQ(Notices(), std::vector<std::string>{"得到 进阶宝石"});
  EXPECT_EQ(R().SecondTierSkills[3].Level, 31);
  // Cut anywhere else, nothing changes.
  const int32_t slots = R().SlotCountOfItem(kGem);
  for (size_t cut : {4u, 6u, 11u}) {
    EXPECT_THROW(OnResourceArea(Byte(19) + Result(kGem, 3, 1, 2, 8, 99, 99).substr(0, cut)), TProtocolError) << cut;
    EXPECT_TRUE(Notices().empty()) << cut;
  }
  EXPECT_EQ(R().SlotCountOfItem(kGem), slots);
  EXPECT_EQ(R().SecondTierSkills[3].Level, 31);
}

TEST_F(SkillPracticeTest, ItemNamesInTheResultAreCutOnACharacter) {
  std::string name;
  for (int i = 0; i < 40; ++i) name += "宝";
  Named({kGem, 20, 0, 0, 1}, name.substr(0, 120));
  OnResourceArea(Byte(19) + Result(kGem, 0, 1, 0, 0, 0, 0).substr(0, 5));
  const std::vector<std::string> notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_LE(notices[0].size(), std::string("得到 ").size() + 69);
  EXPECT_EQ((notices[0].size() - std::string("得到 ").size()) % std::string("宝").size(), 0u);
}

// The life-skill progress's stop rules: the total, the band flag's levels
// and the energy, the last independent of the first two.
TEST_F(SkillPracticeTest, TheLifeSkillProgressStopsByTotalBandAndEnergy) {
  struct Case {
    int32_t otherLevels;  // the sum of the other ten skills
    uint8_t band, level;
    uint16_t energy;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {230, 0, 70, 50, {}},
      {229, 0, 71, 50, {"修练技能等级不符"}},
      {229, 0, 71, 30, {"修练技能等级不符", "精不足 无法修炼"}},
      {200, 1, 99, 50, {}},
      {200, 1, 100, 50, {"修练技能等级不符"}},
      {330, 0, 70, 50, {"已超过技能修练等级"}},
      {330, 0, 90, 30, {"已超过技能修练等级", "精不足 无法修炼"}},
      {100, 0, 40, 39, {"精不足 无法修炼"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " band " + std::to_string(c.band));
    R().WorkSkills = {};
    R().WorkSkills[9].Level = static_cast<uint8_t>(c.otherLevels / 2);
    R().WorkSkills[10].Level = static_cast<uint8_t>(c.otherLevels - c.otherLevels / 2);
    S().PracticeLevel = c.band;
    S().Step = Skill::kSkillPractice;
    S().WorkStart = GameClockMs();
    Cursor->SetKind(0);
    OnLandAndHouse(Byte(54) + Byte(4) + Byte(c.level) + Le32(1234) + Le16(c.energy));
    EXPECT_EQ(R().WorkSkills[4].Level, c.level);
    EXPECT_EQ(R().WorkSkills[4].Exp, 1234);
    EXPECT_EQ(R().Essence, c.energy);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(S().WorkStart == 0, !c.notices.empty());
    if (!c.notices.empty()) EXPECT_EQ(S().Step, Skill::kBookPractice);
  }
}

TEST_F(SkillPracticeTest, ALifeSkillProgressOutOfItsFieldsStoresNothing) {
  R().WorkSkills = {};
  S().WorkStart = GameClockMs();
  Cursor->SetKind(Skill::kPracticeCursor);
  OnLandAndHouse(Byte(54) + Byte(0) + Byte(31) + Le32(7) + Le16(60));
  EXPECT_EQ(Notices(), std::vector<std::string>{"生活技能 修练中..."});
  const std::string bad[] = {
      Byte(54) + Byte(11) + Byte(31) + Le32(7) + Le16(60),          // no skill 11
      Byte(54) + Byte(1) + Byte(31) + Le32(0x80000000u) + Le16(60),  // negative experience
      Byte(54) + Byte(1) + Byte(31) + Le32(7) + Byte(60),            // cut short
  };
  for (const std::string& message : bad) EXPECT_THROW(OnLandAndHouse(message), TProtocolError);
  EXPECT_EQ(R().WorkSkills[1].Level, 0);
  EXPECT_EQ(R().Essence, 60);
  EXPECT_NE(S().WorkStart, 0u);
}

}  // namespace skill_practice_test
