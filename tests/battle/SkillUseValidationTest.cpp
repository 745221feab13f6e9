// Whether the local fighter's pending command may be prepared, with the
// notice of the first refusing check, and the choice of the hidden weapon
// a hidden-weapon skill throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"
#include "world/battle/TeamTournamentRoles.h"
#include "world/role/Tqo_Role.h"

namespace skill_use_validation_test {

class SkillUseValidationTest : public battle_end_test::BattleEndWorld {
 protected:
  SkillUseValidationTest() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {16005, 16010, 16013, 16020, 16050, 16051, 33814, 1002})
      file += testkit::ItemFileRecord(id, "item" + std::to_string(id), id == 1002 ? 2 : 9);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    fight = &Enter(1);
    TeamTournamentRoles() = TTeamTournamentRoles{};
    Ready();
  }
  ~SkillUseValidationTest() override {
    TeamTournamentRoles() = TTeamTournamentRoles{};
  }
  // A fighter that may use every command: a ticked entry on every button,
  // inner power, essence and spirit, a mercenary carried.
  void Ready() {
    Human& own = Own();
    own.inUse = 1;
    own.fighterId = character_test::kOwnId;
    own.curHp = own.maxHp = 100;
    own.camp = 1;
    own.energy = 100;
    own.cellY = own.cellX = 40;
    fight->countA = 1;
    for (auto& b : fight->buttons) b.entryCount = 1;
    Role->InnerForce = 100;
    Role->Essence = Role->MaxEssence = 100;
    Role->Spirit = Role->MaxSpirit = 100;
    Role->CurrentMercenary = 1;
  }
  Human& Own() { return fight->sideA[0]; }
  bool Validate(uint8_t command) {
    NoteLog->Notices.clear();
    fight->commandUi.pendingCommand = command;
    return fight->ValidateSkillUse();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  static std::vector<std::string> One(const std::string& text) {
    return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
  }
  // Item table record fields of an item the table holds.
  static void SetItemRequirements(uint16_t id, uint16_t hiddenLevel, uint16_t art, uint16_t artLevel, uint8_t key) {
    const uint16_t index = ItemIndexOf(id);
    ASSERT_NE(index, 0) << id;
    uint8_t* b = ItemTable[index].Bytes;
    b[TItemRecord::kRequirementValue] = static_cast<uint8_t>(hiddenLevel);
    b[TItemRecord::kRequirementValue + 1] = static_cast<uint8_t>(hiddenLevel >> 8);
    b[TItemRecord::kRequiredArt] = static_cast<uint8_t>(art);
    b[TItemRecord::kRequiredArt + 1] = static_cast<uint8_t>(art >> 8);
    b[TItemRecord::kRequiredArtLevel] = static_cast<uint8_t>(artLevel);
    b[TItemRecord::kRequiredArtLevel + 1] = static_cast<uint8_t>(artLevel >> 8);
    b[TItemRecord::kMaxDurability] = key;
  }
  static void PutBag(int32_t bag, int32_t slot, uint16_t item, int16_t extra, uint8_t key) {
    auto& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(slot)] = TBagSlot{item, extra, key, 1, 0, 0};
    b.Length = std::max(b.Length, slot + 1);
    ++b.ItemCount;
  }
  static void SetArt(size_t entry, uint16_t skill, uint16_t level) {
    Role->Arts[entry].SkillId = skill;
    Role->Arts[entry].Level = level;
  }
  TVH_Fight* fight = nullptr;
};

// --- The required cases ---------------------------------------------------------------

TEST_F(SkillUseValidationTest, TheReservedItem30004PassesParalysisAndTheSafeZoneButNotWatching) {
  struct Case {
    const char* what;
    std::function<void(TVH_Fight&, Human&)> setUp;
    bool withItem, allowed;
    const char* notice;
  } cases[] = {
      {"paralysed", [](TVH_Fight&, Human& h) { h.status[3] = 1; }, true, true, ""},
      {"paralysed", [](TVH_Fight&, Human& h) { h.status[3] = 1; }, false, false, "麻痹状态下无法使用"},
      // Rows above 89 are the safe zone of an ordinary map in war kind 5.
      {"safe zone", [](TVH_Fight& f, Human& h) { f.warKind = 5, h.cellY = 90; }, true, true, ""},
      {"safe zone", [](TVH_Fight& f, Human& h) { f.warKind = 5, h.cellY = 90; }, false, false, "安全区域中无法攻击"},
      {"watching", [](TVH_Fight& f, Human&) { f.viewMode = 6; }, true, false, "观战中无法使用"},
  };
  for (const Case& c : cases) {
    Own() = Human{};
    fight->warKind = 1, fight->viewMode = 0;
    Ready();
    c.setUp(*fight, Own());
    Own().itemInUse = c.withItem ? 30004 : 0;
    EXPECT_EQ(Validate(3), c.allowed) << c.what << " " << c.withItem;
    EXPECT_EQ(Shown(), One(c.notice)) << c.what << " " << c.withItem;
  }
}

TEST_F(SkillUseValidationTest, AFirearmInWarKind10GoesOnWithoutATickedEntry) {
  fight->warKind = 10;
  fight->buttons[3].entryCount = 0;
  Own().weaponItem = 14905;
  EXPECT_TRUE(Validate(3));
  EXPECT_TRUE(Shown().empty());
  // Without the firearm the collected notice with the sect-contest tail is shown.
  Own().weaponItem = 1002;
  EXPECT_FALSE(Validate(3));
  EXPECT_EQ(Shown(), One("尚未勾选武功或手上武器不符,门派比武须用限用武功"));
  // The firearm clears commands 3 and 19 only, and only 14901..14911.
  struct Case {
    uint8_t command;
    uint16_t weapon;
    bool allowed;
  } cases[] = {{3, 14901, true}, {3, 14911, true}, {3, 14912, false}, {3, 14900, false},
               {19, 14911, true}, {4, 14905, false}, {27, 14905, false}};
  for (const Case& c : cases) {
    fight->buttons[c.command].entryCount = 0;
    Own().weaponItem = c.weapon;
    EXPECT_EQ(Validate(c.command), c.allowed) << int{c.command} << " " << c.weapon;
  }
}

TEST_F(SkillUseValidationTest, AConfusedFighterThatMutesStatusNoticesIsRefusedSilentlyForActions) {
  Own().status[10] = 1;
  Role->MuteStatusNotices = 1;
  EXPECT_FALSE(Validate(2));
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Validate(1));  // the move keeps its notice for the wound step, which shows it
  EXPECT_EQ(Shown(), One("混乱状态下无法使用"));
  Role->MuteStatusNotices = 0;
  EXPECT_FALSE(Validate(2));
  EXPECT_EQ(Shown(), One("混乱状态下无法使用"));
}

TEST_F(SkillUseValidationTest, TheMercenaryCommandNeedsACarriedMercenary) {
  Role->CurrentMercenary = 0;
  EXPECT_FALSE(Validate(21));
  EXPECT_EQ(Shown(), One("你没有携带佣兵"));
  Role->CurrentMercenary = 2;
  EXPECT_TRUE(Validate(21));
  EXPECT_TRUE(Shown().empty());
}

// --- Every check in its order ---------------------------------------------------------

TEST_F(SkillUseValidationTest, EachCheckRefusesWithItsNoticeInItsOrder) {
  using SetUp = std::function<void(TVH_Fight&, Human&)>;
  const SetUp none = [](TVH_Fight&, Human&) {};
  struct Case {
    const char* what;
    uint8_t warKind, command;
    SetUp setUp;
    bool allowed;
    std::string notice;
  } cases[] = {
      {"plain attack", 1, 2, none, true, ""},
      {"clay figure", 1, 4, [](TVH_Fight& f, Human&) { f.puppetEffect = 1; }, false, "绝学泥偶效用仍在,不得使用此指令"},
      {"clay figure, attack", 1, 3, [](TVH_Fight& f, Human&) { f.puppetEffect = 1; }, true, ""},
      {"decided by hit points", 1, 2,
       [](TVH_Fight& f, Human& h) { f.endRules[0].ruleMode = 1, f.endCode = 11, h.curHp = 1; }, false,
       "胜败已定,无法使用此功能"},
      {"decided, still standing", 1, 2,
       [](TVH_Fight& f, Human& h) { f.endRules[0].ruleMode = 1, f.endCode = 11, h.curHp = 2; }, true, ""},
      {"decided, move", 1, 1,
       [](TVH_Fight& f, Human& h) { f.endRules[0].ruleMode = 1, f.endCode = 11, h.curHp = 1; }, true, ""},
      {"siege role passes", 5, 3, [](TVH_Fight&, Human& h) { h.warRole = 2, h.status[3] = 1; }, true, ""},
      {"sect contest maps: hidden weapon", 10, 4, [](TVH_Fight&, Human&) { SceneCtrl->MapNumber = 1717; }, false, ""},
      {"other map: hidden weapon", 10, 4, [](TVH_Fight&, Human&) { SceneCtrl->MapNumber = 1716; }, true, ""},
      {"tournament healer heals", 11, 6, [](TVH_Fight&, Human& h) { h.classIndex = 6; }, true, ""},
      {"tournament healer attacks", 11, 3, [](TVH_Fight&, Human& h) { h.classIndex = 6; }, false,
       "只有攻击型,防御型角色可以使用"},
      {"tournament healer throws", 11, 4, [](TVH_Fight&, Human& h) { h.classIndex = 6; }, false,
       "只有暗器型角色可以使用"},
      {"tournament attacker heals", 11, 6, [](TVH_Fight&, Human& h) { h.classIndex = 1; }, false,
       "只有医疗型角色可以使用"},
      {"tournament attacker, no inner power", 11, 3, [](TVH_Fight&, Human& h) { h.classIndex = 1, h.energy = 0; },
       false, "内力不足,无法使用"},
      {"tournament attacker", 11, 3, [](TVH_Fight&, Human& h) { h.classIndex = 1, h.energy = 1; }, true, ""},
      {"tournament ultimate", 11, 27, [](TVH_Fight&, Human& h) { h.classIndex = 1, h.energy = 1; }, false,
       "无法使用绝学"},
      {"tournament class outside the table", 11, 3, [](TVH_Fight&, Human& h) { h.classIndex = 37; }, false, ""},
      {"event fight, inner power 9", 13, 3, [](TVH_Fight&, Human& h) { h.classIndex = 2, h.energy = 9; }, false,
       "内力不足,无法使用"},
      {"event fight, inner power 10", 13, 3, [](TVH_Fight&, Human& h) { h.classIndex = 2, h.energy = 10; }, true, ""},
      {"event fight class outside the table", 13, 6, [](TVH_Fight&, Human& h) { h.classIndex = 24; }, false, ""},
      {"contest map: attack", 14, 3, [](TVH_Fight& f, Human&) { f.battleMapId = 211400; }, false, ""},
      {"contest map: move", 14, 1, [](TVH_Fight& f, Human&) { f.battleMapId = 211400; }, true, ""},
      {"contest map: move while the contest runs", 14, 1,
       [](TVH_Fight& f, Human&) { f.battleMapId = 211400, ControlBarState->ContestFlag = 1; }, false, ""},
      {"war mode passes", 19, 3, [](TVH_Fight&, Human& h) { h.status[10] = 1; }, true, ""},
      {"arena: formation", 23, 16, none, false, ""},
      {"arena: hidden weapon", 31, 4, none, false, ""},
      {"outcome decided", 5, 2, [](TVH_Fight& f, Human&) { f.outcomeDecided = 1; }, false,
       "总坛攻防结束,胜败已定,无法使用此功能"},
      {"outcome decided, move", 5, 1, [](TVH_Fight& f, Human&) { f.outcomeDecided = 1; }, true, ""},
      {"safe zone: formation", 5, 16, [](TVH_Fight&, Human& h) { h.cellY = 90; }, false, "安全区域内无法布阵"},
      {"safe zone: inner power 3", 5, 17,
       [](TVH_Fight& f, Human& h) { h.cellY = 90, f.commandUi.innerForceChoice = 3; }, true, ""},
      {"poison, essence 19", 1, 5, [](TVH_Fight&, Human&) { Role->Essence = 19; }, false, "精或神不足,无法使用"},
      {"poison, spirit below a thirteenth", 1, 5, [](TVH_Fight&, Human&) { Role->MaxSpirit = 1300, Role->Spirit = 99; },
       false, "精或神不足,无法使用"},
      {"medicine, spirit below a sixth", 1, 6, [](TVH_Fight&, Human&) { Role->MaxSpirit = 600, Role->Spirit = 99; },
       false, "精或神不足,无法使用"},
      {"medicine, spirit a sixth", 1, 6, [](TVH_Fight&, Human&) { Role->MaxSpirit = 600, Role->Spirit = 100; }, true,
       ""},
      {"dodge with a tally", 5, 8, [](TVH_Fight&, Human& h) { h.holdsTally = 1; }, false, "持有虎符无法闪躲"},
      {"dodge with a tally, small war", 1, 8, [](TVH_Fight&, Human& h) { h.holdsTally = 1; }, true, ""},
      {"rest while bleeding", 1, 9, [](TVH_Fight&, Human& h) { h.status[8] = 1; }, false, "流血状态无法使用"},
      {"auto, headquarters", 5, 11, none, false, "无法于总坛内使用自动功能"},
      {"auto, event fight", 13, 11, [](TVH_Fight&, Human& h) { h.classIndex = 1; }, false, "无法于此战役中使用自动功能"},
      {"auto, tournament", 11, 11, [](TVH_Fight&, Human& h) { h.classIndex = 1; }, false,
       "无法于NPC比武大会中使用自动功能"},
      {"formation already set", 1, 16,
       [](TVH_Fight& f, Human& h) { f.buttons[16].entries[1].skillId = 12, h.formation = 1201; }, false, "布阵己经完成"},
      {"formation camp rule", 1, 16,
       [](TVH_Fight& f, Human&) {
         f.formationCampRule = 1, f.countA = 2;
         f.sideA[1].camp = 1, f.sideA[1].formation = 501;
       },
       false, "此阵营己经有人布阵"},
      {"formation camp rule, other camp", 1, 16,
       [](TVH_Fight& f, Human&) {
         f.formationCampRule = 1, f.countA = 2;
         f.sideA[1].camp = 2, f.sideA[1].formation = 501;
       },
       true, ""},
      {"formation, rule off", 1, 16,
       [](TVH_Fight& f, Human&) { f.countA = 2, f.sideA[1].camp = 1, f.sideA[1].formation = 501; }, true, ""},
      {"command 26", 1, 26, none, false, ""},
      {"weapon move in effect", 1, 31, [](TVH_Fight& f, Human&) { f.AttributeWeaponFlags[1] = 1; }, false,
       "功效尚未结束无法使用"},
      {"other weapon move in effect", 1, 30, [](TVH_Fight& f, Human&) { f.AttributeWeaponFlags[1] = 1; }, true, ""},
      {"light-foot, inner power 4", 1, 18, [](TVH_Fight&, Human&) { Role->InnerForce = 4; }, false,
       "内力不足,无法使用"},
      {"light-foot, inner power 5", 1, 18, [](TVH_Fight&, Human&) { Role->InnerForce = 5; }, true, ""},
      {"attack, inner power 0", 1, 3, [](TVH_Fight&, Human&) { Role->InnerForce = 0; }, false, "内力不足,无法使用"},
      {"medicine, inner power 0", 1, 6, [](TVH_Fight&, Human&) { Role->InnerForce = 0; }, true, ""},
      {"nothing ticked replaces the collected notice", 1, 6,
       [](TVH_Fight& f, Human&) { f.buttons[6].entryCount = 0, Role->Spirit = 1; }, false, "尚未学会或未勾选医术"},
      {"nothing ticked: inner power", 10, 17, [](TVH_Fight& f, Human&) { f.buttons[17].entryCount = 0; }, false,
       "尚未学会或未勾选内功,门派比武须用限用武功"},
      {"nothing ticked: formation keeps its notice", 10, 16,
       [](TVH_Fight& f, Human&) { f.buttons[16].entryCount = 0; }, false, "尚未学会或未勾选阵法"},
      {"nothing ticked: hidden weapon", 1, 4, [](TVH_Fight& f, Human&) { f.buttons[4].entryCount = 0; }, false,
       "尚未勾选暗器武功"},
      {"nothing ticked: poison", 1, 5, [](TVH_Fight& f, Human&) { f.buttons[5].entryCount = 0; }, false,
       "尚未学会或未勾选毒术"},
      {"nothing ticked: light-foot", 1, 18, [](TVH_Fight& f, Human&) { f.buttons[18].entryCount = 0; }, false,
       "尚未学会或未勾选轻功"},
      {"arena class skill needs no ticked entry", 15, 6, [](TVH_Fight& f, Human&) { f.buttons[6].entryCount = 0; },
       true, ""},
      {"an ultimate without a ticked entry stays refused", 1, 27,
       [](TVH_Fight& f, Human&) { f.buttons[27].entryCount = 0; }, false, "尚未勾选武功或手上武器不符"},
      {"coma", 1, 2, [](TVH_Fight&, Human& h) { h.status[9] = 1; }, false, "昏迷状态下无法使用"},
      {"paralysis before confusion", 1, 2, [](TVH_Fight&, Human& h) { h.status[3] = h.status[10] = 1; }, false,
       "麻痹状态下无法使用"},
      {"confusion, flee", 1, 10, [](TVH_Fight&, Human& h) { h.status[10] = 1; }, false, "混乱状态下无法使用"},
      {"confusion and sealed acupoints, move", 1, 1, [](TVH_Fight&, Human& h) { h.status[10] = h.status[6] = 1; },
       false, "混乱状态下无法使用"},
      {"internal injury", 1, 3, [](TVH_Fight&, Human& h) { h.status[2] = 1; }, false, "内伤状态无法使用"},
      {"internal injury, plain attack", 1, 2, [](TVH_Fight&, Human& h) { h.status[2] = 1; }, true, ""},
      {"qi deviation", 1, 17, [](TVH_Fight&, Human& h) { h.status[4] = 1; }, false, "走火入魔状态无法使用"},
      {"sealed acupoints replace the injury", 1, 3, [](TVH_Fight&, Human& h) { h.status[2] = h.status[6] = 1; }, false,
       "封穴状态下无法使用"},
      {"sealed acupoints, inner power", 1, 17, [](TVH_Fight&, Human& h) { h.status[6] = 1; }, true, ""},
      {"fracture", 1, 2, [](TVH_Fight&, Human& h) { h.status[23] = 151; }, false, "骨折状态无法使用"},
      {"heavy wound below a fracture", 1, 2, [](TVH_Fight&, Human& h) { h.status[23] = 150; }, true, ""},
      {"an ultimate at level 0", 1, 27,
       [](TVH_Fight& f, Human& h) { f.buttons[27].entries[1] = {"", 5505, 0}, h.energy = 9999, Role->KillingSpirit = 9999; },
       false, "等级不符"},
      {"an ultimate short of killing spirit", 1, 27,
       [](TVH_Fight& f, Human& h) { f.buttons[27].entries[1] = {"", 5505, 150}, h.energy = 250, Role->KillingSpirit = 499; },
       false, "杀气不足"},
      {"an ultimate short of inner power", 1, 27,
       [](TVH_Fight& f, Human& h) { f.buttons[27].entries[1] = {"", 5505, 150}, h.energy = 249, Role->KillingSpirit = 500; },
       false, "内力不足"},
      {"an ultimate paid for", 1, 27,
       [](TVH_Fight& f, Human& h) { f.buttons[27].entries[1] = {"", 5505, 150}, h.energy = 250, Role->KillingSpirit = 500; },
       true, ""},
  };
  for (const Case& c : cases) {
    fight->sideA[1] = Human{};
    Own() = Human{};
    fight->warKind = c.warKind, fight->viewMode = 0, fight->puppetEffect = 0, fight->endCode = 0;
    fight->endRules[0].ruleMode = 0, fight->outcomeDecided = 0, fight->formationCampRule = 0;
    fight->battleMapId = 0, fight->AttributeWeaponFlags = {};
    fight->commandUi.innerForceChoice = 0;
    SceneCtrl->MapNumber = 0;
    ControlBarState->ContestFlag = 0;
    TeamTournamentRoles().Records[0][12] = 1, TeamTournamentRoles().Records[5][12] = 6;
    Ready();
    c.setUp(*fight, Own());
    EXPECT_EQ(Validate(c.command), c.allowed) << c.what;
    EXPECT_EQ(Shown(), One(c.notice)) << c.what;
  }
}

TEST_F(SkillUseValidationTest, TheSafeZoneResetsTheAttackingInnerPowerChoice) {
  fight->warKind = 5;
  Own().cellY = 90;  // the safe zone of an ordinary map
  for (uint8_t choice : {4, 5, 6}) {
    fight->commandUi.innerForceChoice = choice;
    EXPECT_FALSE(Validate(17)) << int{choice};
    EXPECT_EQ(Shown(), One("安全区域中无法攻击"));
    EXPECT_EQ(fight->commandUi.innerForceChoice, 0);
  }
  Own().cellY = 89;  // out of the zone
  fight->commandUi.innerForceChoice = 4;
  EXPECT_TRUE(Validate(17));
  EXPECT_EQ(fight->commandUi.innerForceChoice, 4);
}

TEST_F(SkillUseValidationTest, TheKillArenaPanelButtonFlipsItsFlagAndEndsTheValidation) {
  SceneCtrl->MapNumber = 1750;
  EXPECT_FALSE(Validate(28));
  EXPECT_EQ(fight->killArenaExpanded, 1);
  EXPECT_FALSE(Validate(28));
  EXPECT_EQ(fight->killArenaExpanded, 0);
  EXPECT_FALSE(Validate(29));
  EXPECT_EQ(fight->killArenaExpanded, 0);
  EXPECT_TRUE(Shown().empty());
  SceneCtrl->MapNumber = 1752;  // elsewhere the buttons are ordinary commands
  EXPECT_TRUE(Validate(28));
  EXPECT_EQ(fight->killArenaExpanded, 0);
}

TEST_F(SkillUseValidationTest, WarKind26SendsTheNextFightSettingForCommand34) {
  CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  fight->warKind = 26;
  TakeQueued();
  struct Case {
    uint8_t setting, sent;
  } cases[] = {{0, 1}, {1, 2}, {2, 0}, {7, 0}};
  for (const Case& c : cases) {
    CommandPanelState->FightSetting = c.setting;
    EXPECT_FALSE(Validate(34));
    EXPECT_EQ(TakeQueued(), std::vector<std::string>{std::string({char{49}, static_cast<char>(151), static_cast<char>(c.sent)})})
        << int{c.setting};
  }
  EXPECT_TRUE(Validate(3));
  EXPECT_TRUE(TakeQueued().empty());
}

// --- The hidden weapon ----------------------------------------------------------------

TEST_F(SkillUseValidationTest, TheHiddenWeaponIsChosenByKindLevelAndBagOrder) {
  struct Bag {
    int32_t bag, slot;
    uint16_t item;
    int16_t extra;
    uint8_t key;
  };
  struct Case {
    const char* what;
    int32_t skill;
    std::vector<Bag> bags;
    uint16_t hiddenLevel;                // the own "基本暗器" level
    std::vector<std::pair<uint16_t, uint16_t>> arts;  // skill, level
    uint8_t result;
    uint16_t item;
    int16_t extra;
    uint8_t key;
    int32_t pieces;
  } cases[] = {
      {"any hidden weapon: the first in bag order", 1000,
       {{3, 4, 16005, 7, 1}, {3, 1, 16010, 8, 2}, {4, 0, 16005, 9, 3}}, 25, {{1000, 14}}, 0, 16010, 8, 110, 4},
      {"an earlier bag comes first", 1000, {{3, 0, 16010, 8, 2}, {2, 9, 16005, 5, 1}}, 20, {}, 0, 16005, 5, 100, 3},
      {"a level too low skips the weapon", 1000, {{3, 0, 16010, 8, 2}, {3, 1, 16005, 5, 1}}, 19, {}, 0, 16005, 5, 100,
       2},
      {"the level reached", 1000, {{3, 0, 16010, 8, 2}}, 20, {}, 0, 16010, 8, 110, 3},
      {"a required item is no plain hidden weapon", 1000, {{3, 0, 16013, 8, 2}}, 90, {}, 2, 0, 0, 0, 0},
      {"nothing carried", 1000, {}, 90, {}, 2, 0, 0, 0, 0},
      {"the required item", 3309, {{3, 0, 16005, 1, 1}, {3, 2, 16013, 4, 6}}, 0, {{3309, 60}}, 0, 16013, 4, 130, 1},
      {"the required item's skill too low", 3309, {{3, 0, 16013, 4, 6}}, 0, {{3309, 49}}, 2, 0, 0, 0, 0},
      {"skill 3616 stands in for 3607", 3613, {{3, 0, 16020, 3, 6}}, 0, {{3616, 10}}, 0, 16020, 3, 140, 1},
      {"no other art stands in", 3616, {{3, 0, 16020, 3, 6}}, 0, {{3613, 10}}, 2, 0, 0, 0, 0},
      {"skill 3616 below the level", 3607, {{3, 0, 16020, 3, 6}}, 0, {{3616, 9}}, 2, 0, 0, 0, 0},
      {"skills 1331 and 1337 throw item 33814", 1337, {{3, 0, 33814, 2, 6}}, 0, {}, 0, 33814, 2, 150, 1},
      {"the throwing art takes its item as it lies", 3941, {{3, 0, 16050, 11, 77}}, 0, {}, 0, 16050, 11, 77, 1},
      {"the throwing art without its item", 3942, {{3, 0, 16050, 11, 77}}, 90, {}, 1, 0, 0, 0, 0},
  };
  SetItemRequirements(16005, 0, 0, 0, 100);
  SetItemRequirements(16010, 20, 0, 0, 110);
  SetItemRequirements(16013, 0, 3309, 50, 130);
  SetItemRequirements(16020, 0, 3607, 10, 140);
  SetItemRequirements(33814, 0, 0, 0, 150);
  SetItemRequirements(16050, 500, 0, 0, 160);  // no level test for the throwing arts
  for (const Case& c : cases) {
    for (auto& bag : Role->Bags) bag = Tqo_Role::TBag{};
    Role->Arts = {};
    for (const Bag& b : c.bags) PutBag(b.bag, b.slot, b.item, b.extra, b.key);
    for (size_t i = 0; i < c.arts.size(); ++i) SetArt(i, c.arts[i].first, c.arts[i].second);
    Role->BasicSkills[14].Level = c.hiddenLevel;
    uint16_t item = 0;
    int16_t extra = 0;
    uint8_t key = 0;
    int32_t pieces = 0;
    ASSERT_EQ(fight->FindHiddenWeapon(c.skill, item, extra, key, pieces), c.result) << c.what;
    if (c.result != 0) continue;
    EXPECT_EQ(item, c.item) << c.what;
    EXPECT_EQ(extra, c.extra) << c.what;
    EXPECT_EQ(key, c.key) << c.what;
    EXPECT_EQ(pieces, c.pieces) << c.what;
  }
}

TEST_F(SkillUseValidationTest, TheChosenHiddenWeaponFillsTheReservedItemOrTellsWhyNot) {
  SetItemRequirements(16010, 0, 0, 0, 110);
  PutBag(3, 0, 16010, 8, 2);
  Role->BasicSkills[14].Level = 30;
  EXPECT_TRUE(fight->SelectHiddenWeapon(1000));
  const Human& own = Own();
  EXPECT_EQ(own.itemInUse, 16010);
  EXPECT_EQ(own.itemExtra, 8);
  EXPECT_EQ(own.itemKey, 110);
  EXPECT_EQ(own.itemPieces, 4);
  EXPECT_EQ(own.itemIndex, ItemIndexOf(16010));
  EXPECT_EQ(own.itemClass, 9);
  EXPECT_TRUE(Shown().empty());

  struct Case {
    int32_t skill;
    const char* notice;
  } cases[] = {{3309, "暗器数量不足"}, {7999, "暗器数量不足"}, {8000, ""}, {3941, ""}, {3942, ""}};
  for (auto& bag : Role->Bags) bag = Tqo_Role::TBag{};
  for (const Case& c : cases) {
    NoteLog->Notices.clear();
    Own().itemInUse = 0;
    EXPECT_FALSE(fight->SelectHiddenWeapon(c.skill)) << c.skill;
    EXPECT_EQ(Shown(), One(c.notice)) << c.skill;
    EXPECT_EQ(Own().itemInUse, 0) << c.skill;
  }
}

TEST_F(SkillUseValidationTest, TheRequiredItemIsLookedForAfterTheBagsAreCompacted) {
  SetItemRequirements(16013, 0, 0, 0, 130);
  // A gap before the item: compacting moves it to the first slot, and the
  // hidden weapon is found there.
  PutBag(3, 3, 16013, 4, 6);
  uint16_t item = 0;
  int16_t extra = 0;
  uint8_t key = 0;
  int32_t pieces = 0;
  ASSERT_EQ(fight->FindHiddenWeapon(3309, item, extra, key, pieces), 0);
  EXPECT_EQ(item, 16013);
  EXPECT_EQ(Role->Bags[3].Slots[0].ItemId, 16013);
}

}  // namespace skill_use_validation_test
