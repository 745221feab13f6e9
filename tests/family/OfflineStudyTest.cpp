// The offline-study window: its list and scrolling, the study rules a
// clicked row meets (castration, the sect arts with their token, minimums
// and level caps, the arts of kind 2, the basic-skill rule), the confirm
// with its item and request, and the openers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/NpcServiceHooks.h"
#include "session/TGameSession.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TFal_Scroll.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace offline_study_test {

using W = TFal_LogoutStudy;

constexpr uint16_t kToken = 58184;  // sect 1's token
constexpr uint16_t kWaiver = 40787;
constexpr uint16_t kStudyItem = 37368;
constexpr uint8_t kBag3Kind = 20;

constexpr uint16_t kSectArt = 1050;      // sect 1, kind 1, capped above 200; basic 3
constexpr uint16_t kCap100Art = 1051;    // sect 1, kind 1, capped above 100; basic 3
constexpr uint16_t kForeignArt = 1125;   // sect 2, kind 1; basic 3
constexpr uint16_t kFreeArt = 3862;      // kind 2 without minimums
constexpr uint16_t kKindTwoArt = 3900;   // kind 2 with minimums; basic 6
constexpr uint16_t kSwordArt = 1201;     // kind 3; basics 3 then 8
constexpr uint16_t kBarredArt = 1001;    // barred for castrated characters
constexpr uint16_t kNoBasicArt = 1202;   // no basic arts
constexpr uint16_t kPairArt = 2501;

struct CatalogueArt {
  uint16_t id;
  uint8_t kind;
  std::array<uint8_t, 3> basics;
};
const CatalogueArt kCatalogue[] = {
    {kSectArt, 1, {3, 0, 0}},   {kCap100Art, 1, {3, 0, 0}}, {kForeignArt, 1, {3, 0, 0}},
    {kFreeArt, 2, {}},          {kKindTwoArt, 2, {6, 0, 0}}, {kSwordArt, 3, {3, 8, 0}},
    {kBarredArt, 3, {3, 0, 0}}, {kNoBasicArt, 3, {}},        {kPairArt, 3, {}},
};

class OfflineStudy : public command_test::CommandWorld {
 protected:
  OfflineStudy() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    std::string file = testkit::ItemFileHeader();
    for (uint16_t item : {kToken, kWaiver, kStudyItem}) file += testkit::ItemFileRecord(item, "物", kBag3Kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    std::vector<testkit::SkillNameSpec> names;
    std::vector<testkit::SkillAttributeSpec> attributes;
    for (const CatalogueArt& a : kCatalogue) {
      names.push_back({a.id, "武" + std::to_string(a.id)});
      testkit::SkillAttributeSpec record;
      record.id = a.id;
      record.kind = a.kind;
      record.weaponClasses = a.basics;
      attributes.push_back(record);
    }
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
    // A sect-1 character that meets every minimum.
    Tqo_Role& r = *Role;
    r.SetProfession(10);
    r.MaxEssence = 900;
    r.MaxQi = 9000;
    r.MaxSpirit = 900;
    r.CombatExp = 50000000;
    r.Worldliness = 30000;
    r.SectSkillLevel = 100;
    r.Concentration = 20;
    r.Agility = 25;
    for (TBasicSkill& b : r.BasicSkills) b = {150, 1};
    Carry(kToken);
  }
  static void Carry(uint16_t item) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, 200, 1, 0, 0};
  }
  static void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, static_cast<int32_t>(10 * level), id};
  }
  static W& Open() {
    if (!LogoutStudy) CreateGlobalWindow(LogoutStudy, "LogoutStudy", false);
    LogoutStudy->Show();
    return *LogoutStudy;
  }
  static void ClickRow(int32_t row) {
    testing_support::ClickAt(W::kLeft + 40, W::kTop + W::kRowTop + W::kRowPitch * row + 5);
  }
  // Lists the one art, clicks it; whether it stayed selected.
  bool Pick(uint16_t art, uint16_t level) {
    Learn({{art, level}});
    Open();
    ClickRow(0);
    return LogoutStudy->Selected == 0;
  }
};

TEST_F(OfflineStudy, TwelveArtsWithThePairArtListElevenAndScrollOverThree) {
  Role->Arts = {};
  for (size_t i = 0; i < 12; ++i)
    Role->Arts[i + 2] = {0, static_cast<uint16_t>(i + 1), static_cast<int32_t>(i), i == 4 ? kPairArt : kSwordArt};
  W& w = Open();
  EXPECT_EQ(w.SkillIds.size(), 11u);
  EXPECT_EQ(std::count(w.SkillIds.begin(), w.SkillIds.end(), kPairArt), 0);
  EXPECT_EQ(w.Levels.front(), 1);
  EXPECT_EQ(w.Levels.back(), 12);
  EXPECT_EQ(w.Names.front(), "武1201");
  EXPECT_EQ(w.Scroll->Max, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  for (int32_t step = 0; step < 4; ++step) w.Scroll->Step(1);
  EXPECT_EQ(w.Scroll->Position, 2);
  ClickRow(8);
  EXPECT_EQ(w.Selected, 10);
  // A row past the list takes no click.
  w.Scroll->SetPosition(0);
  Learn({{kSwordArt, 10}});
  w.Show();
  EXPECT_EQ(w.Scroll->Max, 0);
  ClickRow(1);
  EXPECT_EQ(w.Selected, -1);
}

TEST_F(OfflineStudy, ASectArtWithItsTokenAndEveryMinimumIsAccepted) {
  EXPECT_TRUE(Pick(kSectArt, 150));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(OfflineStudy, AboveItsCapTheSectArtIsNoticedAndTheBasicRuleDecides) {
  // Level 201 lies above the ratio test's reach; experience 5 x 201 x 201.
  // The sect arts' minimum experience fails first; the basic rule's own
  // test then decides.
  Role->CombatExp = 202005;
  EXPECT_TRUE(Pick(kSectArt, 201));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"实战经验不足"}));
  Role->CombatExp = 202004;
  EXPECT_FALSE(Pick(kSectArt, 201));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"实战经验不足", "实战经验不足"}));
  Role->CombatExp = 50000000;
  EXPECT_TRUE(Pick(kSectArt, 201));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"武功等级过高，无法再练"});
  Role->BasicSkills[2] = {0, 0};
  EXPECT_FALSE(Pick(kSectArt, 201));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"武功等级过高，无法再练", "无符合的基本武功"}));
  Role->BasicSkills[2] = {150, 1};
  EXPECT_TRUE(Pick(kCap100Art, 100));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Pick(kCap100Art, 101));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"武功等级过高，无法再练"});
}

TEST_F(OfflineStudy, SectArtShortfallsAreNoticedBeforeTheBasicRule) {
  struct Case {
    const char* what;
    void (*set)(Tqo_Role&);
    uint16_t art;
    std::string notice;
  } cases[] = {
      {"another sect's art", [](Tqo_Role&) {}, kForeignArt, "非自身门派武功"},
      {"no token", [](Tqo_Role& r) { r.Bags[3] = {}; }, kSectArt, "非自身门派武功"},
      {"no sect", [](Tqo_Role& r) { r.SetProfession(0); }, kSectArt, "非自身门派武功"},
      {"essence", [](Tqo_Role& r) { r.MaxEssence = 887; }, kSectArt, "精最大值不够喔"},
      {"qi", [](Tqo_Role& r) { r.MaxQi = 8887; }, kSectArt, "气最大值不够喔"},
      {"spirit", [](Tqo_Role& r) { r.MaxSpirit = 887; }, kSectArt, "神最大值不够喔"},
      {"sect skill", [](Tqo_Role& r) { r.SectSkillLevel = 99; }, kSectArt, "门派技能等级不足"},
      {"inner", [](Tqo_Role& r) { r.BasicSkills[5].Level = 99; }, kSectArt, "基本内功等级不足"},
      {"body", [](Tqo_Role& r) { r.BasicSkills[7].Level = 99; }, kSectArt, "基本身法等级不足"},
      {"parry", [](Tqo_Role& r) { r.BasicSkills[13].Level = 99; }, kSectArt, "拆招卸力等级不足"},
      {"dodge", [](Tqo_Role& r) { r.BasicSkills[12].Level = 99; }, kSectArt, "闪躲纵跃等级不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(*Role);
    // The basic-skill rule then accepts: basic 3 stands at 150.
    EXPECT_TRUE(Pick(c.art, 150));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    if (LogoutStudy) LogoutStudy->Close();
    Frame();
    Role->MaxEssence = 900;
    Role->MaxQi = 9000;
    Role->MaxSpirit = 900;
    Role->SectSkillLevel = 100;
    for (TBasicSkill& b : Role->BasicSkills) b = {150, 1};
    Role->SetProfession(10);
    Role->Bags[3] = {};
    Carry(kToken);
  }
}

TEST_F(OfflineStudy, KindTwoArts) {
  EXPECT_TRUE(Pick(kFreeArt, 300)) << "without basic arts, accepted at once";
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Pick(kKindTwoArt, 150));
  EXPECT_TRUE(TakeNotices().empty());
  Role->CombatExp = 9999999;
  // The basic rule then accepts: 5 x 150 x 150 is far below.
  EXPECT_TRUE(Pick(kKindTwoArt, 150));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"实战经验不足"});
  Role->CombatExp = 50000000;
  Role->Concentration = 19;
  EXPECT_TRUE(Pick(kKindTwoArt, 150));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"定力不足"});
  Role->Concentration = 20;
  Role->Worldliness = 26999;
  Role->BasicSkills[5] = {0, 0};
  EXPECT_FALSE(Pick(kKindTwoArt, 150));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"基本内功等级不足", "无符合的基本武功"}));
}

TEST_F(OfflineStudy, TheOnlineTimeArtNeedsFifteenHundredHours) {
  const uint16_t kOnlineArt = 3972;
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes({{.id = kOnlineArt, .kind = 2}}));
  Session->OnlineCounter = 1500 * 48 - 1;  // 48 units of 75 s an hour
  EXPECT_FALSE(Pick(kOnlineArt, 10));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你在线时间还不够喔！"});
  Session->OnlineCounter = 1500 * 48;
  EXPECT_TRUE(Pick(kOnlineArt, 10));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(OfflineStudy, LevelNinetyNeedsBasicSixtyAndExperienceFortyThousandFiveHundred) {
  struct Case {
    uint16_t basic;
    uint32_t combat;
    bool waiver;
    bool accepted;
    std::vector<std::string> notices;
  } cases[] = {
      {59, 40500, false, false, {"基本武功等级不足"}},
      {60, 40499, false, false, {"实战经验不足"}},
      {60, 40500, false, true, {}},
      {1, 0, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basic);
    Role->BasicSkills[2] = {c.basic, 0};
    Role->CombatExp = c.combat;
    Role->Bags[3] = {};
    if (c.waiver) Carry(kWaiver);
    EXPECT_EQ(Pick(kSwordArt, 90), c.accepted);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(OfflineStudy, TheBasicRuleTakesTheFirstTrainedCandidate) {
  // Basic 3 untrained, basic 8 trained: 8 decides.
  Role->BasicSkills[2] = {0, 0};
  Role->BasicSkills[7] = {60, 0};
  EXPECT_TRUE(Pick(kSwordArt, 90));
  Role->BasicSkills[7] = {59, 0};
  EXPECT_FALSE(Pick(kSwordArt, 90));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"基本武功等级不足"});
  // Without levels the first with progress is chosen: basic 3 at level 0.
  Role->BasicSkills[2] = {0, 5};
  Role->BasicSkills[7] = {0, 5};
  EXPECT_FALSE(Pick(kSwordArt, 90));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"基本武功等级不足"});
}

TEST_F(OfflineStudy, SilentRefusals) {
  EXPECT_FALSE(Pick(kNoBasicArt, 10)) << "an art without basic arts";
  EXPECT_FALSE(Pick(4444, 10)) << "an art the catalogue does not know";
  W& w = Open();
  EXPECT_FALSE(w.CanStudy(kPairArt, 10));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(OfflineStudy, ACastratedCharacterIsRefusedTheListedArts) {
  Role->Castrated = 1;
  EXPECT_FALSE(Pick(kBarredArt, 10));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"自宫者不能再自修此武功"});
  Role->Castrated = 0;
  EXPECT_TRUE(Pick(kBarredArt, 10));
}

TEST_F(OfflineStudy, ConfirmUsesTheStudyItemBeforeTheRequestAndCloses) {
  Carry(kStudyItem);
  EXPECT_TRUE(Pick(kSwordArt, 90));
  LogoutStudy->Confirm();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0], Request("[31 A8] + uint16 1201")) << "the item's use goes first";
  EXPECT_EQ(sent[1], Request("[31 A8] + uint16 1201"));
  EXPECT_EQ(LogoutStudy, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

TEST_F(OfflineStudy, ConfirmWithoutTheItemSendsTheRequestAlone) {
  EXPECT_TRUE(Pick(kSwordArt, 90));
  testing_support::ClickCentreOf(*LogoutStudy->ConfirmButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A8] + uint16 1201")});
  Frame();
}

TEST_F(OfflineStudy, ConfirmWithoutASelectionDoesNothing) {
  Learn({{kSwordArt, 90}});
  W& w = Open();
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(LogoutStudy, &w);
  // A refused row leaves no selection either.
  Role->BasicSkills[2] = {1, 0};
  ClickRow(0);
  EXPECT_EQ(w.Selected, -1);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(OfflineStudy, TheNpcServiceOpensTheWindowAndTheCloseBoxFreesIt) {
  Learn({{kSwordArt, 90}});
  InstallServiceWindowHooks();
  ServiceWindowHooks.ShowLogoutStudy();
  ASSERT_NE(LogoutStudy, nullptr);
  EXPECT_TRUE(LogoutStudy->Visible);
  EXPECT_EQ(LogoutStudy->SkillIds, std::vector<uint16_t>{kSwordArt});
  MoveTo(W::kLeft + 40, W::kTop + W::kRowTop + 5);
  Frame();
  EXPECT_GT(LitPixels(W::kLeft, W::kTop, W::kWidth, W::kHeight), 0);
  testing_support::ClickCentreOf(*LogoutStudy->CloseBox);
  Frame();
  EXPECT_EQ(LogoutStudy, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

}  // namespace offline_study_test
