// The martial-arts training window: its list and scrolling, the refill
// toggle, the refusals of a click, the training rules as a click meets
// them, the training request's bytes, the pair training's partner click,
// the skill progress, the close and the rebuild after a reconnection.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "support/MapMouse.h"
#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/RequestNotation.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/TEffectManager.h"
#include "world/map/TMapClick.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace drill_test {

using command_test::kOwnId;
using W = TDru_DrillWugon;

// Items of the tests and their kinds.
constexpr uint16_t kSword = 16001;         // category 2: held class 3
constexpr uint16_t kFreeHandBlade = 18001;  // category 1, may train the fist
constexpr uint16_t kRatioWaiver = 40787;
constexpr uint16_t kStoneWallCopy = 58184;  // profession 10's copy
constexpr uint16_t kHealPill = 30700;       // restores 300 essence
constexpr uint8_t kBag3Kind = 20;
constexpr uint8_t kHealKind = 21;

// Arts of the tests' catalogue.
constexpr uint16_t kBarredArt = 1001;     // barred for castrated characters, sword class
constexpr uint16_t kWallArt = 1051;       // profession 10's stone wall, capped at level 100
constexpr uint16_t kOtherWallArt = 1052;  // profession 10's stone wall, no cap
constexpr uint16_t kFreeArt = 3862;       // kind 2 without requirements
constexpr uint16_t kDemandingArt = 3900;  // kind 2 with requirements
constexpr uint16_t kSwordArt = 1201;      // class 3
constexpr uint16_t kFistLastArt = 1301;   // classes 3, 12
constexpr uint16_t kSwordLastArt = 1302;  // classes 12, 3
constexpr uint16_t kPairArt = 2501;

struct CatalogueArt {
  uint16_t id;
  uint8_t kind;
  std::array<uint8_t, 3> classes;
};
const CatalogueArt kCatalogue[] = {
    {kBarredArt, 3, {3, 0, 0}},   {kWallArt, 1, {}},        {kOtherWallArt, 1, {}},
    {kFreeArt, 2, {}},            {kDemandingArt, 2, {}},   {kSwordArt, 3, {3, 0, 0}},
    {kFistLastArt, 3, {3, 12, 0}}, {kSwordLastArt, 3, {12, 3, 0}}, {kPairArt, 3, {}},
};

class DrillWindow : public command_test::CommandWorld {
 protected:
  DrillWindow() {
    SetProgramStartTime();
    SetProgramRandomHook([](int32_t) { return 0; });
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    WriteItems();
    std::vector<testkit::SkillNameSpec> names;
    std::vector<testkit::SkillAttributeSpec> attributes;
    for (const CatalogueArt& a : kCatalogue) {
      names.push_back({a.id, "武" + std::to_string(a.id)});
      testkit::SkillAttributeSpec record;
      record.id = a.id;
      record.kind = a.kind;
      record.weaponClasses = a.classes;
      attributes.push_back(record);
    }
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
    // A character that meets every requirement of the tests' arts.
    PlayerManager->AddPlayer(kOwnId);
    Tqo_Role& r = *Role;
    r.SetProfession(10);
    r.Essence = 1500;
    r.MaxEssence = 2000;
    r.MaxQi = 9000;
    r.MaxSpirit = 900;
    r.LearningPoints = 100;
    r.CombatExp = 50000000;
    r.Worldliness = 30000;
    r.SectSkillLevel = 100;
    r.Concentration = 20;
    r.Agility = 25;
    for (TBasicSkill& b : r.BasicSkills) b = {150, 1};
    for (int16_t& art : r.EquippedArts) art = 1;
    Carry(kStoneWallCopy);
    Hold(kSword);
    Learn({{kSwordArt, 100}, {kFreeArt, 20}});
  }
  ~DrillWindow() override { SetProgramRandomHook(nullptr); }

  void WriteItems() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kSword, "剑", 2);
    file += testkit::ItemFileRecord(kFreeHandBlade, "刀", 1);
    file += testkit::ItemFileRecord(kRatioWaiver, "令", kBag3Kind);
    file += testkit::ItemFileRecord(kStoneWallCopy, "抄本", kBag3Kind);
    file += testkit::ItemFileRecord(kHealPill, "丹", kHealKind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    constexpr int32_t kEssenceEffect = 22, kAmount = 300;
    TItemRecord& pill = ItemTable[ItemIndexOf(kHealPill)];
    std::memcpy(pill.Bytes + TItemRecord::kEffect1Type, &kEssenceEffect, 4);
    std::memcpy(pill.Bytes + TItemRecord::kEffect1Type + 4, &kAmount, 4);
  }

  // The arts (id, level) in the first skill slots, proficiency 7 each.
  static void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, 7, id};
  }
  // An item in the next slot of bag 3.
  static void Carry(uint16_t item) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, 200, 1, 0, 0};
  }
  static void Hold(uint16_t weapon) { Role->Equipment[6].ItemId = weapon; }

  static W& Open() {
    CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
    Dru_DrillWugon->Open();
    return *Dru_DrillWugon;
  }
  // Opens the window over one art of the level and picks its row.
  W& Pick(uint16_t art, uint16_t level) {
    Learn({{art, level}});
    if (Dru_DrillWugon) Dru_DrillWugon->Open();
    else Open();
    Wait(W::kRequestGapMs);
    ClickRow(0);
    return *Dru_DrillWugon;
  }
  static TPoint RowPoint(int32_t row) {
    return {W::kLeft + W::kRowLeft + 20, W::kTop + W::kRowTop + W::kRowPitch * row + 5};
  }
  static TPoint TogglePoint() { return {W::kLeft + W::kToggleLeft + 5, W::kTop + W::kToggleTop + 5}; }
  static void ClickAt(TPoint p) { testing_support::ClickAt(p.X, p.Y); }
  static void ClickRow(int32_t row) { ClickAt(RowPoint(row)); }

  // The training request [63] with the sequence number `seq`.
  static std::string Training(uint16_t art, uint8_t classByte, uint16_t item = 0, int64_t seq = 1) {
    testkit::NotationContext c;
    c.nextSeq = seq;
    return testkit::EncodeRequest("[63] + uint16 " + std::to_string(art) + " + uint8 " + std::to_string(classByte) +
                                      " + seq + chk + uint16 " + std::to_string(item),
                                  c);
  }
  std::vector<std::string> Sent() { return TakeRequests(); }
  std::string LastNotice() {
    const std::vector<std::string> n = TakeNotices();
    return n.empty() ? std::string() : n.back();
  }
};

// --- The list ----------------------------------------------------------------------------------

TEST_F(DrillWindow, OpenListsTheArtsInSlotOrderAndFocusesTheWindow) {
  Role->Arts = {};
  Role->Arts[3] = {0, 40, 900, kSwordArt};
  Role->Arts[7] = {0, 12, 5, kFreeArt};
  Role->Arts[9] = {0, 300, 77, kPairArt};
  W& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(w.SkillIds, (std::vector<uint16_t>{kSwordArt, kFreeArt, kPairArt}));
  EXPECT_EQ(w.Levels, (std::vector<uint16_t>{40, 12, 300}));
  EXPECT_EQ(w.Proficiencies, (std::vector<int32_t>{900, 5, 77}));
  EXPECT_EQ(w.Names, (std::vector<std::string>{"武1201", "武3862", "武2501"}));
  EXPECT_EQ(w.RowCount, 3);
  EXPECT_EQ(w.ShownCount, 3);
  EXPECT_EQ(w.ThumbStep, 222);
  EXPECT_EQ(w.SelectedRow, -1);
  EXPECT_EQ(w.Idle, 1);
  EXPECT_EQ(w.RefillCaption, "自动补精");
}

TEST_F(DrillWindow, OnTheBannedMapOnlyHighTrainableArtsAreListed) {
  Own().SetMapNo(10718);
  // 1006 may be trained there, 1026 may not; 1006 below level 200 is left out.
  Role->Arts = {};
  Role->Arts[0] = {0, 199, 0, 1006};
  Role->Arts[1] = {0, 250, 0, 1026};
  Role->Arts[2] = {0, 200, 0, 1007};
  W& w = Open();
  EXPECT_EQ(w.SkillIds, (std::vector<uint16_t>{1007}));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(DrillWindow, OnTheBannedMapArtsAllBelowLevelTwoHundredCloseTheWindow) {
  Own().SetMapNo(10718);
  Role->Arts = {};
  Role->Arts[0] = {0, 199, 0, 1006};
  Role->AutoMode = 1;
  Open();
  EXPECT_EQ(LastNotice(), "『修练等级不符』！");
  EXPECT_EQ(Dru_DrillWugon, nullptr);
  EXPECT_EQ(Role->AutoMode, 0) << "closed as the close box closes it";
  Frame();
}

TEST_F(DrillWindow, NineRowsOrFewerKeepTheThumbAtItsMinimum) {
  for (int32_t rows : {0, 5, 9}) {
    SCOPED_TRACE(rows);
    Role->Arts = {};
    for (int32_t i = 0; i < rows; ++i) Role->Arts[static_cast<size_t>(i)] = {0, 10, 0, kSwordArt};
    W& w = Open();
    EXPECT_EQ(w.ShownCount, rows);
    testing_support::ClickCentreOf(*w.DownButton);
    EXPECT_EQ(w.TopRow, 0);
    EXPECT_EQ(w.Thumb->Top, 78);
  }
}

TEST_F(DrillWindow, TwelveRowsScrollThreeRowsWithTheThumbFollowing) {
  Role->Arts = {};
  for (int32_t i = 0; i < 12; ++i) Role->Arts[static_cast<size_t>(i)] = {0, static_cast<uint16_t>(i), 0, kSwordArt};
  W& w = Open();
  EXPECT_EQ(w.ShownCount, 9);
  EXPECT_EQ(w.ThumbStep, 74);
  // The travel is 78..250: a third of 172 a row.
  const int32_t thumbs[] = {135, 192, 250, 250};
  for (int32_t step = 0; step < 4; ++step) {
    w.ScrollDown();
    EXPECT_EQ(w.TopRow, std::min(step + 1, 3));
    EXPECT_EQ(w.Thumb->Top, thumbs[step]);
  }
  // The first visible row is now row 3 of the list.
  ClickRow(0);
  EXPECT_EQ(w.SelectedRow, 3);
}

// --- A click's refusals ---------------------------------------------------------------------------

TEST_F(DrillWindow, ASecondClickWithinFiveSecondsOfARequestDoesNothing) {
  W& w = Pick(kSwordArt, 100);
  ASSERT_EQ(Sent(), (std::vector<std::string>{Training(kSwordArt, 2)}));
  EXPECT_EQ(w.Idle, 0);
  Wait(W::kRequestGapMs - 1);
  TakeNotices();
  ClickRow(1);
  ClickAt(TogglePoint());
  EXPECT_EQ(w.SelectedRow, 0) << "not even the pick is cleared";
  EXPECT_EQ(w.RefillOn, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  Wait(1);
  ClickRow(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kSwordArt, 2, 0, 2)}));
}

TEST_F(DrillWindow, TheRefusalsBeforeThePick) {
  struct Case {
    const char* label;
    void (*set)();
    const char* notice;
    uint8_t idle;  // Idle afterwards (it starts at 0 here)
  } cases[] = {
      {"battle", [] { SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode; }, "战斗中不得执行本指令", 0},
      {"unconscious", [] { Role->Conditions[Tqo_Role::kComaCondition] = 31; }, "昏迷中......", 1},
      {"self-training effect",
       [] {
         CreateGlobal(StageLifetime(), EffectManager, "EffectManager");
         Role->StateFlags = 1u << 7;
       },
       "[自修效果]使用期间内，无法自修", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    W& w = Open();
    Wait(W::kRequestGapMs);
    w.SelectedRow = 1;
    w.Idle = 0;
    c.set();
    ClickRow(0);
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_EQ(w.SelectedRow, -1);
    EXPECT_EQ(w.Idle, c.idle);
    EXPECT_TRUE(Sent().empty());
    SceneCtrl->SceneMode = 0;
    Role->Conditions[Tqo_Role::kComaCondition] = 0;
    Role->StateFlags = 0;
  }
  // Thirty is not unconscious yet.
  Role->Conditions[Tqo_Role::kComaCondition] = 30;
  ClickRow(0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(DrillWindow, AClickBesideTheRowsOnlyClearsThePick) {
  W& w = Open();
  Wait(W::kRequestGapMs);
  w.SelectedRow = 1;
  // Right of the rows, and below the two listed rows.
  ClickAt({W::kLeft + W::kRowRight + 1, RowPoint(0).Y});
  ClickAt(RowPoint(2));
  EXPECT_EQ(w.SelectedRow, -1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

// --- The refill toggle ----------------------------------------------------------------------------

TEST_F(DrillWindow, SwitchingTheRefillOnShowsTheBoxThenTheNotice) {
  W& w = Open();
  Wait(W::kRequestGapMs);
  w.Idle = 0;
  w.SelectedRow = 1;
  ClickAt(TogglePoint());
  EXPECT_TRUE(MessageForm->Visible);
  EXPECT_EQ(MessageForm->Text, "请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精");
  EXPECT_TRUE(TakeNotices().empty()) << "the notice waits for the box";
  EXPECT_EQ(w.RefillOn, 1);
  EXPECT_EQ(w.RefillCaption, "取消补精");
  EXPECT_EQ(Role->AutoMode, 1);
  EXPECT_EQ(Session->Resume.TrainingToggle, 1);
  EXPECT_EQ(Session->Resume.TrainingRefillRequested, 1);
  EXPECT_EQ(w.Idle, 0) << "the toggle leaves Idle";
  EXPECT_EQ(w.SelectedRow, -1) << "only the click's first step clears the pick";
  MessageForm->Close();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"自动补精启动，若要停止请按「取消补精」"}));
  EXPECT_TRUE(Sent().empty()) << "the essence is not low";
}

TEST_F(DrillWindow, SwitchingTheRefillOffShowsNoBox) {
  W& w = Open();
  Wait(W::kRequestGapMs);
  ClickAt(TogglePoint());
  MessageForm->Close();
  TakeNotices();
  const int shown = MessageForm->ShownCount;
  w.Idle = 0;
  ClickAt(TogglePoint());
  EXPECT_EQ(MessageForm->ShownCount, shown);
  EXPECT_FALSE(MessageForm->Visible);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.RefillOn, 0);
  EXPECT_EQ(w.RefillCaption, "自动补精");
  EXPECT_EQ(Role->AutoMode, 0);
  EXPECT_EQ(Session->Resume.TrainingToggle, 0);
  EXPECT_EQ(w.Idle, 0);
}

TEST_F(DrillWindow, SwitchingTheRefillOnWithLowEssenceUsesAHealingItemAtOnce) {
  GameSet->ShortcutSlots = {};
  // Page 1, entry 0: the healing pill.
  const uint8_t entry[TShortcut::kBytes] = {kHealPill & 0xFF, kHealPill >> 8, 4, 0, 200, 1, 0, 0, 0, 1};
  std::memcpy(GameSet->ShortcutSlots.data(), entry, sizeof entry);
  Role->Essence = 100;  // below 300 of 2000
  Open();
  Wait(W::kRequestGapMs);
  ClickAt(TogglePoint());
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x0B);
  EXPECT_EQ(sent[0].substr(1, 2), std::string("\xEC\x77", 2)) << "item 30700";
}

// --- Picking a row ---------------------------------------------------------------------------------

TEST_F(DrillWindow, PickingARowSavesThePointAndSendsTheRequest) {
  Learn({{kFreeArt, 20}, {kSwordArt, 100}});
  W& w = Open();
  Wait(W::kRequestGapMs);
  const TPoint p = RowPoint(1);
  ClickAt(p);
  EXPECT_EQ(w.SelectedRow, 1);
  EXPECT_EQ(w.ClickX, p.X);
  EXPECT_EQ(w.ClickY, p.Y);
  EXPECT_EQ(Session->Resume.TrainingScrollTop, 0);
  EXPECT_EQ(Session->Resume.TrainingClickX, p.X);
  EXPECT_EQ(Session->Resume.TrainingClickY, p.Y);
  EXPECT_EQ(w.Idle, 0);
  EXPECT_EQ(w.LastSendTime, GameClockMs());
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kSwordArt, 2)}));
}

TEST_F(DrillWindow, APressOnTheMapEndsTheWaitForTheRequest) {
  InstallDrillWindowHooks();
  Learn({{kSwordArt, 100}});
  W& w = Open();
  Wait(W::kRequestGapMs);
  ClickAt(RowPoint(0));
  ASSERT_EQ(w.Idle, 0);
  TMapClick map;
  testing_support::ScopedMapPresses presses;
  ASSERT_TRUE(testing_support::ClickMapPoint(40, 40));
  EXPECT_EQ(w.Idle, 1);
}

TEST_F(DrillWindow, TheRequestsBytes) {
  Pick(kFreeArt, 20);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& m = sent[0];
  ASSERT_EQ(m.size(), 11u);
  EXPECT_EQ(static_cast<uint8_t>(m[0]), 0x63);
  EXPECT_EQ(m.substr(1, 2), std::string("\x16\x0F", 2)) << "3862, low byte first";
  EXPECT_EQ(static_cast<uint8_t>(m[3]), 5) << "the class byte of the arts of kinds 1 and 2";
  EXPECT_EQ(m.substr(4, 4), std::string("\x01\x00\x00\x00", 4)) << "the sequence number";
  EXPECT_EQ(static_cast<uint8_t>(m[8]), testkit::NotationCheck(m.substr(0, 8), 0));
  EXPECT_EQ(m.substr(9, 2), std::string("\x00\x00", 2)) << "no practice item";
}

TEST_F(DrillWindow, APracticeItemsWindowCarriesTheItemAndLeavesOnceTheRequestIsQueued) {
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  Dru_DrillWugon->PracticeItem = 58000;
  Dru_DrillWugon->Open();
  W* w = Dru_DrillWugon;
  Wait(W::kRequestGapMs);
  ClickRow(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kSwordArt, 2, 58000)}));
  EXPECT_EQ(Dru_DrillWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(w));
  Frame();
}

// --- The training rules ------------------------------------------------------------------------------

TEST_F(DrillWindow, ACastratedCharacterIsRefusedTheBarredArtBeforeAnyOtherCheck) {
  Role->Castrated = 1;
  Role->LearningPoints = 0;
  Role->Essence = 0;
  Carry(58265);
  Pick(kBarredArt, 10);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"自宫者不能再自修此武功"}));
  EXPECT_TRUE(Sent().empty()) << "not even the study-point item is used";
  // Not castrated, the art trains.
  Role->Castrated = 0;
  Role->Essence = 500;
  Role->LearningPoints = 5;
  Wait(W::kRequestGapMs);
  ClickRow(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kBarredArt, 2)}));
}

TEST_F(DrillWindow, WithoutStudyPointsTheFirstStudyItemIsUsedAndTheClickGoesOn) {
  Role->LearningPoints = 0;
  Carry(48027);
  Carry(63524);
  Pick(kSwordArt, 100);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x0B);
  EXPECT_EQ(sent[0].substr(1, 2), std::string("\x24\xF8", 2)) << "63524 comes before 48027";
  EXPECT_EQ(sent[1], Training(kSwordArt, 2, 0, 2));
}

TEST_F(DrillWindow, WithoutStudyPointsOrItemsOrEssenceTheClickIsRefused) {
  Role->Essence = 9;
  Pick(kSwordArt, 100);
  EXPECT_EQ(LastNotice(), "精不足");
  Role->Essence = 10;
  Role->LearningPoints = 0;
  Carry(58264);  // not a study-point item of the window
  Wait(W::kRequestGapMs);
  ClickRow(0);
  EXPECT_EQ(LastNotice(), "学习点数不足");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DrillWindow, AStoneWallArtPickedAgainSkipsItsChecks) {
  W& w = Pick(kWallArt, 50);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kWallArt, 5)}));
  EXPECT_EQ(w.LastSkill, kWallArt);
  // Without the copy, the maxima or below the cap: the same art goes again.
  Role->Bags[3] = {};
  Role->MaxQi = 0;
  Learn({{kWallArt, 150}});
  w.Open();
  Wait(W::kRequestGapMs);
  ClickRow(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kWallArt, 5, 0, 2)}));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(DrillWindow, AnArtOfKindOneOrTwoInBetweenReplacesTheLastArtAnotherKindLeavesIt) {
  W& w = Pick(kWallArt, 50);
  ASSERT_EQ(w.LastSkill, kWallArt);
  Pick(kSwordArt, 100);
  EXPECT_EQ(w.LastSkill, kWallArt) << "the weapon-class rule leaves it";
  Pick(kFreeArt, 20);
  EXPECT_EQ(w.LastSkill, kFreeArt);
  Sent();
  // Back to the stone-wall art: checked again, and the copy is missing.
  Role->Bags[3] = {};
  Pick(kWallArt, 50);
  EXPECT_EQ(LastNotice(), "缺少石壁抄本");
  EXPECT_EQ(w.LastSkill, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DrillWindow, TheStoneWallChecksComeInOrder) {
  struct Case {
    const char* label;
    void (*set)();
    uint16_t level;
    const char* notice;
  } cases[] = {
      {"a profession without a stone wall", [] { Role->SetProfession(13); }, 50, "缺少石壁抄本"},
      {"another sect's art", [] { Role->SetProfession(11); }, 50, "缺少石壁抄本"},
      {"no copy", [] { Role->Bags[3] = {}; }, 50, "缺少石壁抄本"},
      {"spirit", [] { Role->MaxSpirit = 887; }, 50, "神最大值不够喔"},
      {"dodge", [] { Role->BasicSkills[12].Level = 99; }, 50, "闪躲纵跃等级不足"},
      {"over the cap", [] {}, 101, "武功等级过高，无法再练"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Role->SetProfession(10);
    Role->Bags[3] = {};
    Carry(kStoneWallCopy);
    Role->MaxSpirit = 900;
    Role->BasicSkills[12].Level = 150;
    c.set();
    W& w = Pick(kWallArt, c.level);
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(w.LastSkill, 0);
  }
  // At the cap the art trains.
  Role->SetProfession(10);
  Role->Bags[3] = {};
  Carry(kStoneWallCopy);
  Role->MaxSpirit = 900;
  Role->BasicSkills[12].Level = 150;
  Pick(kWallArt, 100);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(DrillWindow, PassingTheRequirementsCountsAsARequestEvenWhenTheCapRefuses) {
  W& w = Pick(kWallArt, 101);
  EXPECT_EQ(LastNotice(), "武功等级过高，无法再练");
  EXPECT_EQ(w.Idle, 0);
  EXPECT_EQ(w.LastSendTime, GameClockMs());
  // So the next click within five seconds is ignored.
  Wait(W::kRequestGapMs - 1);
  ClickRow(0);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(DrillWindow, TheOnlineTimeRefusalKeepsTheLastArt) {
  W& w = Pick(kFreeArt, 20);
  ASSERT_EQ(w.LastSkill, kFreeArt);
  Role->Arts = {};
  Role->Arts[0] = {0, 20, 0, 3972};
  std::vector<testkit::SkillAttributeSpec> attributes;
  for (const CatalogueArt& a : kCatalogue) {
    testkit::SkillAttributeSpec record;
    record.id = a.id;
    record.kind = a.kind;
    record.weaponClasses = a.classes;
    attributes.push_back(record);
  }
  testkit::SkillAttributeSpec online;
  online.id = 3972;
  online.kind = 2;
  attributes.push_back(online);
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
  Session->OnlineCounter = 71999;  // 1499 hours
  w.Open();
  Wait(W::kRequestGapMs);
  ClickRow(0);
  EXPECT_EQ(LastNotice(), "你在线时间还不够喔！");
  EXPECT_EQ(w.LastSkill, kFreeArt);
  Session->OnlineCounter = 72000;
  Wait(W::kRequestGapMs);
  ClickRow(0);
  EXPECT_EQ(w.LastSkill, 3972);
  EXPECT_EQ(Sent().back(), Training(3972, 5, 0, 2));
}

TEST_F(DrillWindow, TheWeaponClassRuleAsAClickMeetsIt) {
  struct Case {
    const char* label;
    uint16_t art, level;
    uint16_t weapon;
    void (*set)();
    int32_t classByte;  // -1: refused with the notice
    const char* notice;
  } cases[] = {
      {"bare-handed, the sword class last", kSwordLastArt, 100, 0, [] {}, -1, "练习武功必须搭配相对应的武器"},
      {"bare-handed, the fist class last", kFistLastArt, 100, 0, [] {}, 11, ""},
      {"the sword held", kSwordArt, 100, kSword, [] {}, 2, ""},
      {"a blade for a sword art", kSwordArt, 100, kFreeHandBlade, [] {}, -1, "练习武功必须搭配相对应的武器"},
      {"the fist with a blade that leaves the hand free", kFistLastArt, 100, kFreeHandBlade, [] {}, 11, ""},
      {"the fist with a sword", kFistLastArt, 100, kSword, [] {}, -1, "练习武功必须搭配相对应的武器"},
      {"not equipped", kSwordArt, 100, kSword, [] { Role->EquippedArts[2] = 0; }, -1, "必须先装备该武功才可以练习"},
      {"level 194, basic 129", kSwordArt, 194, kSword, [] { Role->BasicSkills[2].Level = 129; }, -1, "基本武功等级不足"},
      {"level 194, basic 130", kSwordArt, 194, kSword, [] { Role->BasicSkills[2].Level = 130; }, 2, ""},
      {"level 195, basic 1", kSwordArt, 195, kSword, [] { Role->BasicSkills[2].Level = 1; }, 2, ""},
      {"short of 5 x level x level", kSwordArt, 100, kSword, [] { Role->CombatExp = 49999; }, -1, "实战经验不足"},
      {"the waiver held", kSwordArt, 194, kSword,
       [] {
         Role->BasicSkills[2].Level = 1;
         Role->CombatExp = 0;
         Carry(kRatioWaiver);
       },
       2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (TBasicSkill& b : Role->BasicSkills) b = {150, 1};
    for (int16_t& art : Role->EquippedArts) art = 1;
    Role->CombatExp = 50000000;
    Role->Bags[3] = {};
    Hold(c.weapon);
    c.set();
    Pick(c.art, c.level);
    if (c.classByte < 0) {
      EXPECT_EQ(LastNotice(), c.notice);
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      const std::vector<std::string> sent = Sent();
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(static_cast<uint8_t>(sent[0][3]), c.classByte);
    }
  }
}

// --- Pair training -------------------------------------------------------------------------------------

TEST_F(DrillWindow, PairTrainingNeedsAGardenMap) {
  W& w = Pick(kPairArt, 10);
  EXPECT_EQ(LastNotice(), "在菜园场景内才可以练习");
  EXPECT_EQ(w.LastSendTime, GameClockMs()) << "the pair art counts as a request";
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  Own().SetMapNo(9522);
  Role->CombatExp = 499;  // 5 x 10 x 10 needed
  Pick(kPairArt, 10);
  EXPECT_EQ(LastNotice(), "实战经验不足");
  EXPECT_TRUE(Sent().empty());
  // The study-point item is used, but its points have not come yet.
  Role->CombatExp = 500;
  Role->LearningPoints = 0;
  Carry(58265);
  Pick(kPairArt, 10);
  EXPECT_EQ(LastNotice(), "没有学习点数不能学");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x0B);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
}

TEST_F(DrillWindow, ThePartnerClickInvitesAKnownPlayer) {
  Own().SetMapNo(9501);
  Pick(kPairArt, 10);
  EXPECT_EQ(LastNotice(), "请点选一起修练玉女心经的对象");
  EXPECT_EQ(Cursor->Kind, 6);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  // A click on the own character, on the window or on bare ground: nothing.
  testing_support::MapMouse mouse(data_.Path());
  testing_support::MapMouse::GiveFigure(Own());
  // Both characters left of the window.
  Own().PlaceAt(150, 300, 4);
  for (int where = 0; where < 3; ++where) {
    SCOPED_TRACE(where);
    Pick(kPairArt, 10);
    ASSERT_TRUE(Cursor->ClickHandlerArmed());
    if (where == 0) {
      mouse.FrameOn(Own());
      EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&Own()));
      mouse.ClickOn(Own());
    } else if (where == 1) {
      const TPoint at = testing_support::CentreOf(*Dru_DrillWugon);
      mouse.FrameAt(at.X, at.Y);
      ASSERT_NE(MenuHandler->HoverObject, nullptr);
      EXPECT_TRUE(MenuHandler->HoverObject->AsWidget()->IsInside(Dru_DrillWugon));
      mouse.ClickAt(at.X, at.Y);
    } else {
      mouse.ClickMapPoint(700, 60);
      EXPECT_EQ(MenuHandler->HoverObject, nullptr);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(CommandForm->PendingPartner, 0);
    Cursor->Reset();
  }

  Pick(kPairArt, 10);
  Tqo_Man& partner = AddMan(6001, 230, 300, "伙伴");
  testing_support::MapMouse::GiveFigure(partner);
  mouse.FrameOn(partner);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&partner));
  mouse.ClickOn(partner);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request("[94 01] + uint32 6001")}));
  EXPECT_EQ(LastNotice(), "讯息已送出等待回应");
  EXPECT_EQ(CommandForm->PendingPartner, 6001);
}

// --- Progress, close and resume -------------------------------------------------------------------------

TEST_F(DrillWindow, ProgressUpdatesTheRowAndRefillsWhileTheRefillIsOn) {
  GameSet->ShortcutSlots = {};
  const uint8_t entry[TShortcut::kBytes] = {kHealPill & 0xFF, kHealPill >> 8, 4, 0, 200, 1, 0, 0, 0, 1};
  W& w = Open();
  struct Case {
    uint8_t autoMode;
    uint16_t essence;
    size_t used;
  } cases[] = {{1, 100, 1}, {1, 600, 0}, {2, 100, 0}, {0, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.autoMode});
    std::memcpy(GameSet->ShortcutSlots.data(), entry, sizeof entry);
    Role->PendingHealReplies = 0;
    Role->AutoMode = c.autoMode;
    Role->Essence = c.essence;
    w.UpdateProgress(kFreeArt, 21, 4000);
    EXPECT_EQ(w.Levels, (std::vector<uint16_t>{100, 21}));
    EXPECT_EQ(w.Proficiencies, (std::vector<int32_t>{7, 4000}));
    EXPECT_EQ(Sent().size(), c.used);
  }
  // An art the list lacks changes no row.
  w.UpdateProgress(4000, 1, 1);
  EXPECT_EQ(w.Levels, (std::vector<uint16_t>{100, 21}));
}

TEST_F(DrillWindow, TheCloseBoxEndsTheTraining) {
  W& w = Open();
  Role->AutoMode = 1;
  Cursor->SetKind(45);
  Session->Resume.Kind = TResumeRecord::kTraining;
  testing_support::ClickCentreOf(*w.CloseBox);
  EXPECT_EQ(Dru_DrillWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(Role->AutoMode, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kNone);
  Frame();
  // Another kind of resume is not the window's to forget.
  W& again = Open();
  Session->Resume.Kind = TResumeRecord::kFurnace;
  again.Close();
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kFurnace);
  Frame();
}

TEST_F(DrillWindow, AfterAReconnectionTheRebuiltWindowPicksTheSameRowAgain) {
  Role->Arts = {};
  for (int32_t i = 0; i < 12; ++i) Role->Arts[static_cast<size_t>(i)] = {0, 10, 0, static_cast<uint16_t>(i == 5 ? kFreeArt : kSwordArt)};
  W& w = Open();
  Wait(W::kRequestGapMs);
  ClickAt(TogglePoint());
  MessageForm->Close();
  testing_support::ClickCentreOf(*w.DownButton);

  w.ScrollDown();
  ClickRow(3);  // list row 5
  ASSERT_EQ(Sent(), (std::vector<std::string>{Training(kFreeArt, 5)}));
  // The connection is lost: the stage ends the window, not its close.
  Session->Resume.Kind = TResumeRecord::kTraining;
  FreeGlobal(&Dru_DrillWugon);
  EXPECT_EQ(Session->Resume.TrainingToggle, 1);
  EXPECT_EQ(Session->Resume.TrainingScrollTop, 2);
  W& rebuilt = Open();
  rebuilt.ResumeTraining(Session->Resume.TrainingToggle);
  EXPECT_EQ(rebuilt.RefillOn, 1);
  EXPECT_EQ(rebuilt.RefillCaption, "取消补精");
  EXPECT_EQ(rebuilt.TopRow, 2);
  EXPECT_EQ(rebuilt.SelectedRow, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Training(kFreeArt, 5, 0, 2)}));
  EXPECT_FALSE(MessageForm->Visible) << "the resumed refill asks nothing";
  // A saved refill byte of 0 resumes nothing.
  FreeGlobal(&Dru_DrillWugon);
  Open().ResumeTraining(0);
  EXPECT_EQ(Dru_DrillWugon->RefillOn, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DrillWindow, AHugeSavedTopRowStopsAtTheLastPage) {
  Role->Arts = {};
  for (int32_t i = 0; i < 11; ++i) Role->Arts[static_cast<size_t>(i)] = {0, 10, 0, kSwordArt};
  Session->Resume.TrainingScrollTop = 2147483647;
  Session->Resume.TrainingClickX = 0;
  W& w = Open();
  w.ResumeTraining(1);
  EXPECT_EQ(w.TopRow, 2);
  EXPECT_TRUE(Sent().empty()) << "no saved point";
}

// --- Drawing -----------------------------------------------------------------------------------------

TEST_F(DrillWindow, ThirdRebirthPracticeArtsAreMarkedInRed) {
  constexpr uint16_t kRed = 0xF800;
  Learn({{kSwordArt, 100}, {kFreeArt, 20}});
  Open();
  MoveTo(10, 590);  // away from the rows
  const TPoint first = RowPoint(0), second = RowPoint(1);
  auto redIn = [&](TPoint p) {
    int n = 0;
    for (int32_t y = p.Y - 5; y < p.Y + 12; ++y)
      for (int32_t x = W::kLeft + W::kRowLeft; x < W::kLeft + 150; ++x) n += frame_.Pixel(x, y) == kRed;
    return n;
  };
  EXPECT_EQ(redIn(first), 0);
  EXPECT_EQ(redIn(second), 0);
  CommandForm->PracticeSkills = {0, kFreeArt, 0};
  Frame();
  EXPECT_EQ(redIn(first), 0);
  EXPECT_GT(redIn(second), 0);
}

}  // namespace drill_test
