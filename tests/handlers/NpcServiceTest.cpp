// The NPC services of effect types 19 and 27: the entry rules, each row's
// checks with its refusal notice, the request it sends or the window it
// opens, and whether the effect is popped.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "games/windows/TableGameWindows.h"
#include "media/CharacterSet.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "scene/MapDecorations.h"
#include "scene/TZil_Effect.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/GameWindowHooks.h"
#include "shell/Tqo_StageCtrl.h"
#include "StageWorlds.h"
#include "support/NpcWorld.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "platform/Input.h"
#include "world/map/TMapClick.h"
#include "ui/StageWindows.h"
#include "windows/storage/LBW_BankHandle.h"
#include "windows/travel/TDru_CartSchedule.h"
#include "windows/social/TDru_billboard.h"
#include "windows/storage/LBW_BankHandle.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"
#include "windows/services/ServiceWindows.h"
#include "windows/travel/TDru_CartTicket.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/headquarters/TZil_ZoneStoreResForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/pets/Tux_Pet.h"

using namespace character_test;

namespace {

// Items of the services (kind 20: bag 3), the lay items (kind 40: bag 5)
// and the key items of the campaigns (bag 5).
constexpr uint16_t kBag3Items[] = {40787, 44015, 44025, 44170, 58216, 58240, 53071, 58384, 63055, 37287, 37293,
                                   37309, 37310, 37311, 37312, 37313, 58940, 58946, 58988, 33250, 44091, 37185};
constexpr uint16_t kBag5Items[] = {50060, 50521, 50606};

class NpcServiceTest : public handler_test::NpcStageWorld {
 public:
  NpcServiceTest() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : kBag3Items) file += testkit::ItemFileRecord(id, "item" + std::to_string(id), 20);
    for (uint16_t id : kBag5Items) file += testkit::ItemFileRecord(id, "lay", 40);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateStandardDialogs();
    InstallGameWindowHooks();
    PlayerManager->AddPlayer(kOwnId);
    CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
    // The traditional edition: the tournament services are open.
    ChineseType = 1;
    TakeQueued();
  }
  ~NpcServiceTest() override {
    Own().Id = kOwnId;
    ChineseType = savedChineseType;
  }
  const int32_t savedChineseType = ChineseType;

  // Queues a service effect behind whatever is queued.
  void Queue(uint8_t type, int32_t code, int32_t p = 0, TEffectSource source = nullptr) {
    TZil_Effect* e = SceneCtrl->AddEffect(source);
    e->EffType = type;
    e->CodeArg = code;
    e->EventArg = p;
  }
  // Runs one service as the only queued effect.
  void Run(uint8_t type, int32_t code, int32_t p = 0, TEffectSource source = nullptr) {
    SceneCtrl->ClearEffects();
    Queue(type, code, p, source);
    SceneCtrl->RunEffect();
  }
  bool Popped() const { return SceneCtrl->EffectCount == 0; }
  // `n` slots of the item in its bag.
  void Give(uint16_t id, int32_t n = 1, uint8_t key = 0) {
    Tqo_Role::TBag& bag = Role->Bags[static_cast<size_t>(ItemRecord(id).Kind() == 40 ? 5 : 3)];
    for (int32_t i = 0; i < n; ++i) {
      TBagSlot& slot = bag.Slots[static_cast<size_t>(bag.Length++)];
      slot = TBagSlot{};
      slot.ItemId = id;
      slot.Key = key;
      slot.Count = 1;
    }
  }
  // What the meridian refresh asks for: combat experience, fame, worldly
  // experience and the first four basic skills at 120.
  void MeridianRequirements() {
    Role->CombatExp = 20000000;
    Role->Fame = 500;
    Role->Worldliness = 500;
    for (size_t i = 0; i < 4; ++i) Role->BasicSkills[i].Level = 120;
  }
  // A key item of bag 5 with its key byte.
  void Key(uint16_t id, uint8_t key) {
    Tqo_Role::TBag& bag = Role->Bags[5];
    TBagSlot& slot = bag.Slots[static_cast<size_t>(bag.Length++)];
    slot = TBagSlot{};
    slot.ItemId = id;
    slot.Key = key;
    slot.Count = 1;
  }
  std::string LastNotice() const { return NoteLog->Notices.empty() ? std::string() : NoteLog->Notices.back().Text; }
  int32_t LastColour() const { return NoteLog->Notices.empty() ? -1 : NoteLog->Notices.back().Colour; }
  // The own character leads (or only belongs to) a walking group of `members`.
  void Group(bool leads, int32_t members) {
    const int32_t leader = leads ? kOwnId : 7000;
    GroupManager->AddGroup(leader, "g");
    Tqo_Group* g = GroupManager->GroupOfLeader(leader);
    if (!leads) g->AddMember(&Own());
    for (int32_t i = 0; static_cast<int32_t>(g->Count) < members; ++i) g->AddMember(&Man(7100 + i));
    GroupManager->OwnGroup = g;
  }
  void Team(bool leader) {
    Role->Team.InTeam = true;
    Role->Team.LeaderId = leader ? kOwnId : 7000;
  }
  static std::string Le32Hex(uint32_t v) {
    return testing_support::ToHex(std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                                              static_cast<char>(v >> 16), static_cast<char>(v >> 24)});
  }
  // The campaign fight request's bytes up to the seed (which the test's
  // random makes 0).
  static std::string Campaign(uint32_t troop, uint8_t field = 14) {
    return "30 00 00 00 00 01 01 00 " + testing_support::ToHex(std::string(1, static_cast<char>(field))) +
           " 00 00 " + Le32Hex(troop) + " 00 00 00 00 00 00 00 00";
  }
};

// One row of a table: the set-up, then the notice and its colour, the
// requests sent (hex; a fight request compared up to its sequence bytes)
// and whether the effect was popped.
struct ServiceCase {
  const char* name;
  uint8_t type;
  int32_t code;
  int32_t p;
  std::function<void(NpcServiceTest&)> setUp;
  std::string notice;
  int32_t colour;
  std::vector<std::string> sent;
  bool popped;
};

}  // namespace

// Prefix comparison of the sent requests: the fight request carries a
// sequence number and check byte after the fields the rows set.
static void ExpectSent(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i].substr(0, expected[i].size()), expected[i]);
}

class NpcServiceTable : public NpcServiceTest {
 protected:
  void Check(const ServiceCase& c) {
    SCOPED_TRACE(c.name);
    NoteLog->Notices.clear();
    if (c.setUp) c.setUp(*this);
    Run(c.type, c.code, c.p);
    EXPECT_EQ(LastNotice(), c.notice);
    if (!c.notice.empty()) {
      EXPECT_EQ(LastColour(), c.colour);
    }
    ExpectSent(TakeQueued(), c.sent);
    EXPECT_EQ(Popped(), c.popped);
  }
};

TEST_F(NpcServiceTable, EntryRulesComeBeforeTheRows) {
  // A game master is refused code 20 without a word; code 84 goes on to its
  // own checks. A merchant's code 28 ends before the wedding checks.
  Own().Id = 341;
  Role->Money = 5000;
  Run(19, 20);
  EXPECT_TRUE(Popped());
  EXPECT_EQ(LastNotice(), "");
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  Run(19, 84);
  EXPECT_EQ(LastNotice(), "你不是组织成员");
  Role->SetOrgId(12);
  Run(19, 84);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"98 5E"}));
  // The second family: codes 12 and 2 pass, code 1 does not.
  Run(27, 2, 4);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"92 01 04"}));
  Run(27, 1);
  EXPECT_EQ(Tux_MercenaryFormWindow, nullptr);
  EXPECT_TRUE(Popped());
  Run(27, 12, 1);
  EXPECT_FALSE(Popped());
  Own().Id = kOwnId;

  Own().SetPlayerLook(11);
  Run(19, 28);
  EXPECT_EQ(LastNotice(), "你不是组织成员");  // nothing new
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Popped());
  Run(27, 39, 2);
  EXPECT_TRUE(TakeQueued().empty());
  Own().SetPlayerLook(0);

  // Codes without a row are popped.
  for (int32_t code : {2, 22, 54, 98, 151, 184, 237, 5000, -1}) {
    Run(19, code);
    EXPECT_TRUE(Popped()) << code;
  }
  for (int32_t code : {0, 7, 13, 40, 53, -3}) {
    Run(27, code);
    EXPECT_TRUE(Popped()) << code;
  }
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(NpcServiceTable, ChecksNoticesRequestsAndPopsOfTheFirstFamily) {
  auto money = [](uint32_t m) { return [m](NpcServiceTest&) { Role->Money = m; }; };
  const ServiceCase cases[] = {
      {"rest keeps the effect", 19, 0, 0, nullptr, "", 0, {"57 03"}, false},
      {"board 56 01", 19, 1, 0, nullptr, "", 0, {"56 01"}, true},
      {"post office", 19, 3, 0, nullptr, "", 0, {"3B"}, true},
      {"open bank", 19, 8, 0, nullptr, "", 0, {"23"}, true},
      {"board 9", 19, 13, 0, nullptr, "", 0, {"56 09"}, true},
      {"mercenary command without one", 19, 23, 0, nullptr, "目前无佣兵跟随,无法使用此指令", 0, {}, true},
      {"mercenary command", 19, 23, 0, [](NpcServiceTest&) { Role->CurrentMercenary = 1; Role->Mercenaries[1].Kind = 3; }, "", 0, {"97 02"}, true},
      {"lottery ticket missing", 19, 25, 0, nullptr, "您的身上没有字花", 0, {}, true},
      {"wedding without money", 19, 28, 0, money(1999), "钱不够", 0, {}, true},
      {"wedding", 19, 28, 0, money(2000), "", 0, {"8A 01"}, true},
      {"wedding when married", 19, 28, 0,
       [](NpcServiceTest&) {
         Role->Money = 2000;
         Role->SpouseName = " x ";
       },
       "已婚者不能预约婚礼", 0, {}, true},
      {"marriage 09", 19, 29, 0, nullptr, "", 0, {"8A 09"}, true},
      {"marriage 0D", 19, 39, 0, nullptr, "", 0, {"8A 0D"}, true},
      {"pet heal without a pet", 19, 45, 0, nullptr, "目前无Q宝跟随,无法使用此指令", 0, {}, true},
      {"pet heal", 19, 45, 0,
       [](NpcServiceTest&) {
         Role->CurrentPet = 1;
         Role->Money = 500;
       },
       "", 0, {"97 13"}, true},
      {"pet heal poor", 19, 45, 0, [](NpcServiceTest&) { Role->CurrentPet = 1; Role->Money = 499; },
       "银两不足,无法使用此功能", 0, {}, true},
      {"pet rest", 19, 46, 0, [](NpcServiceTest&) { Role->CurrentPet = 2; Role->Money = 100; }, "", 0, {"97 14"}, true},
      {"org 94 08", 19, 48, 0, nullptr, "", 0, {"94 08"}, true},
      {"9B 01", 19, 49, 0, nullptr, "", 0, {"9B 01 01"}, true},
      {"9B 02", 19, 50, 0, nullptr, "", 0, {"9B 02 01"}, true},
      {"record without the book", 19, 57, 0, nullptr, "身上无武功手札", 0, {}, true},
      {"record short of money", 19, 57, 0,
       [](NpcServiceTest& t) {
         t.Give(40787);
         Role->Money = 49999;
       },
       "钱不够，纪录费用：50000", 0, {}, true},
      {"horse fetch", 19, 67, 0, nullptr, "", 0, {"9F 03"}, true},
      {"horse stable without one", 19, 68, 0, nullptr, "无马匹跟随", 0, {}, true},
      {"9721", 19, 81, 0, nullptr, "", 0, {"97 21"}, true},
      {"paid divorce poor", 19, 83, 0, money(2999999), "身上钱不够", 0, {}, true},
      {"divorce with a spouse of blanks", 19, 21, 0,
       [](NpcServiceTest&) {
         Role->SpouseId = 7001;
         Role->SpouseName = "  ";
       },
       "你不是已婚者", 0, {}, true},
      {"divorce without a spouse id", 19, 21, 0, [](NpcServiceTest&) { Role->SpouseName = "wife"; }, "你不是已婚者", 0,
       {}, true},
      {"98 5C", 19, 85, 0, nullptr, "", 0, {"98 5C"}, true},
      {"sign-up without a group", 19, 86, 0, nullptr, "你尚未组队无法报名", 0, {}, true},
      {"cancel without a group", 19, 87, 0, nullptr, "你尚未组队无法取消报名", 0, {}, true},
      {"sign-up as a member", 19, 86, 0, [](NpcServiceTest& t) { t.Group(false, 3); }, "你不是队长", 0, {}, true},
      {"sign-up as leader", 19, 86, 0, [](NpcServiceTest& t) { t.Group(true, 3); }, "", 0, {"9B 0B"}, true},
      {"cancel as leader", 19, 87, 0, [](NpcServiceTest& t) { t.Group(true, 3); }, "", 0, {"9B 0C"}, true},
      {"team sign-up 16", 19, 90, 0, [](NpcServiceTest& t) { t.Group(true, 2); }, "", 0, {"9B 10"}, true},
      {"nothing 89", 19, 89, 0, nullptr, "", 0, {}, true},
  };
  for (const ServiceCase& c : cases) {
    Check(c);
    // Each case starts from a plain character.
    Role->Money = 0;
    Role->CurrentPet = 0;
    Role->CurrentMercenary = 0;
    Role->SpouseId = 0;
    Role->SpouseName.clear();
    Role->Bags[3].Length = 0;
    GroupManager->Clear();
    GroupManager->OwnGroup = nullptr;
  }
}

TEST_F(NpcServiceTable, ChecksNoticesRequestsAndPopsOfTheSecondHalf) {
  auto online = [](int32_t units) { return [units](NpcServiceTest&) { Session->OnlineCounter = units; }; };
  const ServiceCase cases[] = {
      {"campaign locked by key", 19, 124, 0, [](NpcServiceTest& t) { t.Key(51869, 6); },
       "已开启过此战役,尚需等待 30分,方可在启动", 2, {}, true},
      {"campaign locked by the second key", 19, 124, 0, [](NpcServiceTest& t) { t.Key(51870, 1); },
       "已开启过此战役,尚需等待 5分,方可在启动", 2, {}, true},
      {"campaign short of hours", 19, 124, 0, online(1199), "上线时数,需大于25小时才能开启此战役", 0, {}, true},
      {"campaign", 19, 124, 0, online(1200), "", 0, {Campaign(819100)}, true},
      {"campaign 134", 19, 134, 0, online(1200), "", 0, {Campaign(380200)}, true},
      {"campaign 175 second key", 19, 175, 0, [](NpcServiceTest& t) { t.Key(64111, 2); },
       "已开启过此战役,尚需等待 10分,方可在启动", 2, {}, true},
      {"campaign 177 raw", 19, 177, 0, online(1200), "", 0, {"D1 01 03"}, true},
      {"battlefield 15", 19, 125, 0, online(1200), "", 0, {Campaign(999911, 15)}, true},
      {"raw 31 15", 19, 117, 0, nullptr, "", 0, {"31 15"}, true},
      // The meridian refresh refuses while an inner art that touches the
      // pools is the one placed in the martial-arts window.
      {"meridians with a pool art", 19, 118, 0,
       [](NpcServiceTest& t) {
         t.MeridianRequirements();
         Role->EquippedArts[Tqo_Role::kInnerForceClass - 1] = 2202;
       },
       "勾选影响精气神的内功,无法舒精活脉", 0, {}, true},
      {"meridians", 19, 118, 0,
       [](NpcServiceTest& t) {
         t.MeridianRequirements();
         Role->EquippedArts[Tqo_Role::kInnerForceClass - 1] = 1501;
       },
       "", 0, {"9E 38"}, true},
      {"raw D1 01 02", 19, 158, 0, nullptr, "", 0, {"D1 01 02"}, true},
      {"raw 31 CC", 19, 236, 0, nullptr, "", 0, {"31 CC"}, true},
      {"98 B1", 19, 110, 0, nullptr, "", 0, {"98 B1"}, true},
      {"group refuses 112", 19, 112, 0, [](NpcServiceTest& t) { t.Group(true, 2); }, "组队状况下,不能使用此指令", 0, {},
       true},
      {"owl for a merchant only", 19, 114, 0, nullptr, "不是商人 无法购买枭", 0, {}, true},
      {"profession 9B 08", 19, 121, 0, nullptr, "", 0, {"9B 08 65 00 00 00"}, true},
      {"feature switch", 19, 136, 0, [](NpcServiceTest&) { GameSet->FeatureSwitchB = 1; }, "此功能暂不开放", 0, {},
       true},
      {"feature open", 19, 136, 0, nullptr, "", 0, {"31 58"}, true},
      {"no attribute weapon", 19, 143, 0, nullptr, "请先装备属性武器", 0, {}, true},
      {"attribute weapon in no raised entry", 19, 143, 0,
       [](NpcServiceTest& t) {
         Role->Equipment[6].ItemId = 15903;
         Role->Equipment[6].Extra = 77;
         Role->Money = 300000;
         t.Give(44015);
         Session->RaisedWeapons[1].Serial = 12;
         Session->RaisedWeapons[2].Serial = 13;
       },
       "", 0, {}, true},
      {"attribute weapon raised", 19, 143, 0,
       [](NpcServiceTest& t) {
         Role->Equipment[6].ItemId = 15903;
         Role->Equipment[6].Extra = 0x1234;
         Role->Money = 300000;
         t.Give(44015);
         Session->RaisedWeapons[1].Serial = 12;
         Session->RaisedWeapons[2].Serial = 0x1234;
       },
       "", 0, {"31 39 34 12"}, true},
      {"shark 9F 08", 19, 146, 0, [](NpcServiceTest&) { Role->Money = 10000; }, "", 0, {"9F 08"}, true},
      {"rest lock 3 hours", 19, 154, 0, [](NpcServiceTest& t) { t.Key(64019, 0); },
       " 休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！", 0, {}, true},
      {"edition flag 3", 19, 173, 0, [](NpcServiceTest&) { ProgramSettings->EditionFlag3 = 1; }, "", 0, {"31 44"}, true},
      {"challenge in a team", 19, 176, 0, [](NpcServiceTest& t) { t.Team(true); }, "不可组队", 0, {}, true},
      {"challenge short of hours", 19, 176, 0,
       [](NpcServiceTest&) {
         Role->CombatExp = 4999999;
         Role->Fame = Role->Worldliness = 49999;
         Role->Money = 249999;
       },
       "上线时间不足25小时", 0, {}, true},
      {"ancient weapon missing", 19, 183, 0, nullptr, "请先装备上古武器", 0, {}, true},
      {"group event short of hours", 19, 217, 0, online(575), "上线时数不足", 0, {}, true},
      {"group event of five", 19, 217, 0,
       [](NpcServiceTest& t) {
         Session->OnlineCounter = 576;
         t.Team(true);
         t.Group(true, 5);
         t.Give(58946);
       },
       "组队人数未满七人", 0, {}, true},
      {"group event of six", 19, 217, 0,
       [](NpcServiceTest& t) {
         Session->OnlineCounter = 576;
         t.Team(true);
         t.Group(true, 6);
         t.Give(58946);
       },
       "", 0, {"31 B0"}, true},
      {"group event without the item", 19, 217, 0,
       [](NpcServiceTest& t) {
         Session->OnlineCounter = 576;
         t.Team(true);
         t.Group(true, 6);
       },
       "你身上没有此活动物品", 0, {}, true},
      {"merit by key", 19, 222, 0, [](NpcServiceTest& t) { t.Key(64637, 0); }, "", 0, {"31 B6 01"}, true},
      {"merit short of combat experience", 19, 222, 0, [](NpcServiceTest&) { Role->CombatExp = 4999999; },
       "实战不足500万", 0, {}, true},
      {"merit by the 64-bit total", 19, 222, 0,
       [](NpcServiceTest&) {
         Session->CombatExperienceUnits = 1;
         Role->Money = 50000;
       },
       "上线时间不足25小时", 0, {}, true},
      {"merit", 19, 222, 0,
       [](NpcServiceTest&) {
         Role->CombatExp = 5000000;
         Role->Money = 50000;
         Session->OnlineCounter = 1200;
       },
       "", 0, {"31 B6 01"}, true},
      {"org 94 15", 19, 234, 0, nullptr, "", 0, {"94 15"}, true},
  };
  for (const ServiceCase& c : cases) {
    Check(c);
    Role->Money = 0;
    Role->CombatExp = 0;
    Role->Fame = Role->Worldliness = 0;
    Role->Equipment[6] = TRoleEquipment{};
    Role->Bags[3].Length = Role->Bags[5].Length = 0;
    Role->Team = TOwnTeam{};
    Session->OnlineCounter = 0;
    Session->CombatExperienceUnits = 0;
    GameSet->FeatureSwitchB = 0;
    ProgramSettings->EditionFlag3 = 0;
    GroupManager->Clear();
    GroupManager->OwnGroup = nullptr;
  }
}

TEST_F(NpcServiceTable, ChecksNoticesRequestsAndPopsOfTheSecondFamily) {
  const ServiceCase cases[] = {
      {"bid", 27, 2, 7, nullptr, "", 0, {"92 01 07"}, true},
      {"not the leader's bid", 27, 3, 2, nullptr, "非帮主", 0, {}, true},
      {"org bid without an org", 27, 4, 3, nullptr, "你不是组织成员", 0, {}, true},
      {"9B 08 low byte", 27, 10, 0x1234, nullptr, "", 0, {"9B 08 34 00 00 00"}, true},
      {"tool group 1", 27, 33, 1, nullptr, "", 0, {"A3 12 7F E3 00 00 C8 01"}, true},
      {"tool group 6", 27, 33, 6, nullptr, "", 0, {"A3 12 7F E3 00 00 C8 20"}, true},
      {"tool group 7 empty", 27, 33, 7, nullptr, "", 0, {"A3 12"}, true},
      {"express 2A", 27, 36, 1, nullptr, "", 0, {"9E 2A"}, true},
      {"express 28", 27, 36, 5, nullptr, "", 0, {"9E 28"}, true},
      {"express other", 27, 36, 9, nullptr, "", 0, {}, true},
      {"famous war 1", 27, 37, 1, nullptr, "", 0, {"31 1C 01"}, true},
      {"famous war 4", 27, 37, 4, nullptr, "", 0, {"31 1C 06"}, true},
      {"campaign p 1 only pops", 27, 39, 1, nullptr, "", 0, {}, true},
      {"campaign p 2 locked", 27, 39, 2, [](NpcServiceTest& t) { t.Key(51858, 3); },
       "已开启过此战役,尚需等待 15分,方可在启动", 2, {}, true},
      {"campaign p 2", 27, 39, 2, [](NpcServiceTest&) { Session->OnlineCounter = 1200; }, "", 0,
       {Campaign(480200)}, true},
      {"sea siege not own", 27, 44, 1, nullptr, "你不是海上总坛组织人员", 0, {}, true},
      {"sea siege not started", 27, 44, 2, nullptr, "总坛攻防战尚未开始", 0, {}, true},
      {"A6 08 02", 27, 45, 2, nullptr, "", 0, {"A6 08 02"}, true},
      {"9E 55 07", 27, 48, 7, nullptr, "", 0, {"9E 55 07"}, true},
      {"9E 55 refused", 27, 48, 8, nullptr, "", 0, {}, true},
      {"31 AE 03", 27, 49, 1, nullptr, "", 0, {"31 AE 03 88 13 00 00 58 02 00 00 01 00"}, true},
      {"slot ticket missing", 27, 50, 1, nullptr, "身上无拉霸卷", 0, {}, true},
      {"ball short", 27, 51, 1, nullptr, "金钱不足", 0, {}, true},
      {"31 C0 02", 27, 51, 2, nullptr, "", 0, {"31 C0 02"}, true},
      {"treasure box missing", 27, 52, 1, nullptr, "身上无聚宝盒", 0, {}, true},
      {"treasure box", 27, 52, 2,
       [](NpcServiceTest& t) {
         t.Give(33250);
         Role->Money = 400000;
       },
       "", 0, {"31 C1 02"}, true},
      {"treasure box short", 27, 52, 3,
       [](NpcServiceTest& t) {
         t.Give(33250);
         Role->Money = 799999;
       },
       "金钱不足", 0, {}, true},
  };
  for (const ServiceCase& c : cases) {
    Check(c);
    Role->Money = 0;
    Role->Bags[3].Length = Role->Bags[5].Length = 0;
    Session->OnlineCounter = 0;
  }
}

// --- Rows worth a closer look ----------------------------------------------------------------------

TEST_F(NpcServiceTest, RecordingAMartialArtCostsByLevelAndAsksThroughThePanel) {
  Give(40787);
  Role->Money = 100000;
  struct Case {
    uint16_t level;
    const char* cost;
  } cases[] = {{0, "50000"}, {9, "40000"}, {10, "30000"}, {109, "5000"}, {110, "5000"}, {65535, "5000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Role->Level = c.level;
    Run(19, 57);
    EXPECT_EQ(OKCancelForm->Prompt, std::string("记录武功要花银两") + c.cost + "，要记录吗？");
    EXPECT_EQ(OKCancelForm->IntTag, 0);
    EXPECT_TRUE(Popped());
    OKCancelForm->Confirm();
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"98 05"}));
  }
  Role->Level = 10;
  Role->Money = 29999;
  Run(19, 57);
  EXPECT_EQ(LastNotice(), "钱不够，纪录费用：30000");
}

TEST_F(NpcServiceTest, MarriageAndShipAnswersAndClicksReachThePanelsOwnCommands) {
  // The yes of each question sends the panel's own request.
  const int32_t spouse = 7001;
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(spouse)), "wife");
  Role->SpouseId = spouse;
  Role->SpouseName = "wife";
  Run(19, 21);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"8A 0B " + Le32Hex(spouse)}));
  Role->Money = 3000000;
  Run(19, 83);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"8A 12"}));
  Run(19, 133);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"9E 48"}));

  // The armed map clicks act on the character under the cursor: a press on
  // the map through the window manager. The world's recording sink draws no
  // figures, so the hover is given as a frame with the mouse on the spouse
  // would leave it.
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  CreateGlobal(StageLifetime(), MapClick, "MapClick");
  const auto pressOnSpouse = [&] {
    if (!Cursor->ClickHandlerArmed()) return false;
    MenuHandler->MouseMove(0, 700, 60);
    MenuHandler->HoverObject = &Man(spouse);
    MenuHandler->SceneChangeTime = static_cast<uint32_t>(Now()) - 100000;
    MenuHandler->MouseDown(platform::mbLeft, 0, 700, 60);
    MenuHandler->MouseUp(platform::mbLeft, 0, 700, 60);
    return !Cursor->ClickHandlerArmed();
  };
  Run(19, 36);
  ASSERT_TRUE(pressOnSpouse());
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"8A 0E " + Le32Hex(spouse)}));
  Role->SpouseId = 0;
  Role->SpouseName.clear();
  Run(19, 20);
  EXPECT_EQ(LastNotice(), "请慎重点选你的结婚对象");
  ASSERT_TRUE(pressOnSpouse());
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"8A 06 " + Le32Hex(spouse)}));
  EXPECT_EQ(LastNotice(), "讯息已送出等待回应");
  // A sect that turns a married member rebel asks first; yes arms the same click.
  PlayerManager->PlayerOfId(kOwnId)->SectId = 23;
  Run(19, 20);
  EXPECT_EQ(OKCancelForm->Prompt, "贵门派结婚会触发叛派，确定要结婚吗？");
  OKCancelForm->Confirm();
  ASSERT_TRUE(pressOnSpouse());
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"8A 06 " + Le32Hex(spouse)}));
  MenuHandler->HoverObject = nullptr;
}

TEST_F(NpcServiceTest, ASimplifiedEditionOnlyPopsTheTournamentSignUp) {
  ChineseType = 0;
  Group(false, 3);
  Run(19, 86);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Popped());
  ChineseType = 1;
  Run(19, 86);
  EXPECT_EQ(LastNotice(), "你不是队长");
}

TEST_F(NpcServiceTest, TheElixirConversionListsTheElixirsNotHeld) {
  for (uint16_t id : {37309, 37310, 37311, 37312, 37313}) Give(id);
  Run(19, 216);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_TRUE(Dru_Form->Lines.empty());
  EXPECT_EQ(Dru_Form->UserValue1, 5);
  EXPECT_EQ(Dru_Form->Title, "选择要转换的五行内丹");
  Dru_Form->Close();
  Role->Bags[3].Length = 0;
  Give(37310);
  Run(19, 216);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"item37309", "item37311", "item37312", "item37313"}));
  EXPECT_EQ(Dru_Form->UserValue1, 2);
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(3);
  EXPECT_EQ(Dru_Form->ServiceChoices.back(), "OnElixirConversionChoice 3");
  Dru_Form->Close();
  // A charged force slot refuses.
  Role->ForceSlots[4] = 1;
  Run(19, 216);
  EXPECT_EQ(LastNotice(), "请先卸劲");
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(NpcServiceTest, ListDialogSetUpsOfTheServices) {
  Run(19, 208);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"}));
  EXPECT_EQ(Dru_Form->BackPicture, "add005");
  EXPECT_EQ(Dru_Form->Left, 280);
  EXPECT_EQ(Dru_Form->Title, "您要使用下列哪一项功能");
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"31 AA 01", "31 AA 03"}));
  Dru_Form->Close();
  Run(27, 33, 3);
  EXPECT_EQ(Dru_Form->Lines.size(), 27u);
  EXPECT_EQ(Dru_Form->Lines.front(), "进阶渔夫工具组");
  EXPECT_EQ(Dru_Form->Mode, 2);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Popped());
  Dru_Form->Close();
  Run(19, 227);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"根骨令牌", "胆识令牌"}));
  Dru_Form->Close();
  Run(19, 215);
  EXPECT_EQ(Dru_Form->Lines.size(), 5u);
  EXPECT_EQ(Dru_Form->Title, "选择五行内丹");
}

TEST_F(NpcServiceTest, WindowsAreMadeWhenAbsentAndRecordWhatTheyShow) {
  Run(19, 14);
  ASSERT_NE(Dru_billboard, nullptr);
  EXPECT_EQ(Dru_billboard->Kind, 1);
  EXPECT_TRUE(MenuHandler->HasWindow(Dru_billboard));
  Run(19, 18);  // the board already open: pop only
  EXPECT_EQ(Dru_billboard->Kind, 1);
  Run(19, 37);  // no pop: the window pops when it closes
  ASSERT_NE(Zil_ZoneStoreResForm, nullptr);
  EXPECT_FALSE(Popped());
  Run(19, 99);
  ASSERT_NE(SelectNumForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, SelectNumForm);
  EXPECT_FALSE(Popped());
  Run(19, 100);
  EXPECT_FALSE(Popped());
  Run(19, 102);
  EXPECT_EQ(DeleteRoleForm->LastCall(), "Show 6");
  Run(19, 122);
  ASSERT_NE(FactionRaceForm, nullptr);
  EXPECT_EQ(FactionRaceForm->SectCode, 101);
  EXPECT_TRUE(FactionRaceForm->Visible);
  // The appearance window starts from the own portrait and figure.
  Own().SetPlayerLook(4);
  Own().SetPlayerBattleLook(130);
  Run(19, 35);
  ASSERT_NE(FaceOffForm, nullptr);
  EXPECT_EQ(FaceOffForm->Portrait, 4);
  EXPECT_EQ(FaceOffForm->Figure, 130);
  EXPECT_EQ(FaceOffForm->Kind, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, FaceOffForm);
  Run(27, 9, 33);
  EXPECT_EQ(FactionRaceForm->SectCode, 33);
  EXPECT_EQ(FactionRaceForm->SectName, "星宿派");
  // The ticket office of station 4 (西夏站): the effect's argument is the
  // station, and the window is modal until it closes.
  Run(27, 5, 4);
  ASSERT_NE(Dru_CartTicket, nullptr);
  EXPECT_EQ(Dru_CartTicket->Station, 4);
  EXPECT_EQ(Dru_CartTicket->StationName, "西夏站");
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_CartTicket);
  Dru_CartTicket->Close();
  EXPECT_EQ(Dru_CartTicket, nullptr);
  Run(27, 32);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "产婆功能");
  Dru_Form->Close();
  // The timetable keeper's effect hands its station through: a boat
  // station shows its first boat line at once.
  Run(27, 6, 15);
  ASSERT_NE(Dru_CartSchedule, nullptr);
  EXPECT_EQ(Dru_CartSchedule->Station, 15);
  EXPECT_EQ(Dru_CartSchedule->Shown, 5);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_CartSchedule);
  Dru_CartSchedule->Close();
  // The socketing window is made anew each time: the second does not
  // keep what the first held.
  Run(19, 150);
  ASSERT_NE(Fal_Inlay, nullptr);
  Fal_Inlay->PipsLeft = 99;
  Run(19, 150);
  ASSERT_NE(Fal_Inlay, nullptr);
  EXPECT_EQ(Fal_Inlay->Kind, 1);
  EXPECT_EQ(Fal_Inlay->PipsLeft, 0);
  EXPECT_TRUE(Fal_Inlay->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Fal_Inlay);
  Run(19, 63);
  ASSERT_NE(Dru_MainSelForm, nullptr);
  EXPECT_EQ(Dru_MainSelForm->LastCall(), "Fill 1 2");
  Run(19, 38);
  ASSERT_NE(PetStoreForm, nullptr);
  Role->CurrentPet = 1;
  Run(19, 38);
  EXPECT_EQ(LastNotice(), "身上已有一只Q宝,无法再购买,请先寄养");
  // Handler objects of the bank, the escort agency and the post office.
  Run(19, 10);
  EXPECT_EQ(TakeQueued().size(), 1u);
  EXPECT_EQ(BankHandle->Mode, 1);
  const bool ownTalk = !TalkForm && CreateGlobalWindow(TalkForm, "TalkForm", false);
  Run(19, 6);
  ASSERT_NE(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdHandle->Mode, 3);
  ASSERT_NE(TalkForm, nullptr);
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "镖局包裹");
  EXPECT_EQ(TalkForm->ChoiceCount, 4);
  // The valuable job menu first checks the escort conditions.
  Run(19, 26);
  EXPECT_EQ(LastNotice(), "实战经验不足100000,无法运送贵重镖");
  EXPECT_EQ(TalkForm->ChoiceCount, 4);  // the plain job menu still shows
  Role->CombatExp = 100000;
  Role->Fame = 100;
  Role->Worldliness = 100;
  Run(19, 26);
  EXPECT_EQ(TalkForm->ChoiceCount, 3);
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "镖局镖车");
  if (ownTalk) FreeGlobal(&TalkForm);
  // The hand-in choice without a job item carried ends the visit it made.
  Run(19, 12);
  EXPECT_EQ(PostOfficeHandle, nullptr);
  EXPECT_EQ(PostOfficeJobWindow, nullptr);
  EXPECT_EQ(LastNotice(), "您的身上没有打工物品");
}

TEST_F(NpcServiceTest, TheWardenAsksForHisTownsJail) {
  Tqo_NPC& npc = Standing(1, 59005, 500, 500);
  // Town 21's jail, a jail-less town (-1 as all bits set) and an unknown town.
  for (auto [town, bytes] : {std::pair{21, "8B 01 5D 28"}, std::pair{13, "8B 01 FF FF"}, std::pair{40, "8B 01 00 00"}}) {
    npc.Town = town;
    Run(19, 32, 0, TEffectSource::OfNpc(&npc));
    EXPECT_EQ(PureListForm->Mode, 0);
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{bytes})) << town;
  }
  EXPECT_EQ(PureListForm->JailScene, 0);
  EXPECT_FALSE(PureListForm->Visible);
}

TEST_F(NpcServiceTest, RowsReadTheSourceOnlyWhenItIsAnNpc) {
  Tqo_NPC& npc = Standing(1, 59005, 500, 500);
  npc.Town = 11;
  // The jail list reads the NPC's town; without an NPC nothing is asked.
  Run(19, 32);
  EXPECT_EQ(PureListForm->Title, "狱中玩家名单");
  EXPECT_TRUE(TakeQueued().empty());
  Run(19, 34, 0, TEffectSource::OfNpc(&npc));
  EXPECT_EQ(PureListForm->Mode, 2);
  EXPECT_EQ(PureListForm->JailScene, 2505);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"8B 01 C9 09"}));
  // A map object as the source is no NPC.
  Run(19, 126, 0, TEffectSource::OfSlot(3));
  EXPECT_TRUE(TakeQueued().empty());
  Run(19, 126, 0, TEffectSource::OfNpc(&npc));
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"31 0C 01"}));
  // 59005 has no duel troop.
  Run(19, 128, 0, TEffectSource::OfNpc(&npc));
  EXPECT_TRUE(TakeQueued().empty());
  Tqo_NPC& duel = Standing(2, 59014, 500, 500);
  Run(19, 128, 0, TEffectSource::OfNpc(&duel));
  ExpectSent(TakeQueued(), {Campaign(57011, 3)});
  // The trap stands at the NPC's second and first position values.
  Tqo_NPC& trap = Standing(3, 41234, 300, 700);
  trap.Flag17 = 1;
  Run(27, 47, 5, TEffectSource::OfSlot(3));
  EXPECT_EQ(mek_MovinGjiguan, nullptr);
  Run(27, 47, 5, TEffectSource::OfNpc(&trap));
  ASSERT_NE(mek_MovinGjiguan, nullptr);
  EXPECT_EQ(mek_MovinGjiguan->Kind, 3);
  EXPECT_EQ(mek_MovinGjiguan->X, 700);
  EXPECT_EQ(mek_MovinGjiguan->Y, 300);
  EXPECT_EQ(trap.Flag17, 0);
  mek_MovinGjiguan->Kind = 9;
  Run(27, 47, 6, TEffectSource::OfNpc(&trap));
  EXPECT_EQ(mek_MovinGjiguan->Kind, 9);
  EXPECT_TRUE(Popped());
}

TEST_F(NpcServiceTest, PopRulesOfTheSecondFamily) {
  // Code 37 with p 5 ends the effect and the one behind it.
  Queue(27, 37, 5);
  Queue(14, 1);
  Queue(14, 2);
  SceneCtrl->RunEffect();
  ASSERT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(SceneCtrl->Effects.front()->CodeArg, 2);
  Run(27, 37, 5);
  EXPECT_TRUE(Popped());
  // Code 33 ends its effect before its request.
  Queue(27, 33, 7);
  Queue(14, 1);
  SceneCtrl->RunEffect();
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"A3 12"}));
}

TEST_F(NpcServiceTest, TimedWorkPopsWhenItsActionEnds) {
  Run(27, 12, 30);
  EXPECT_EQ(Cursor->Kind, 53);
  EXPECT_EQ(Cursor->Kind53Duration, 30000u);
  EXPECT_EQ(SceneCtrl->TimedActionDuration(), 30000u);
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
  EXPECT_FALSE(Popped());
  Advance(30000);
  SceneCtrl->Update();
  EXPECT_FALSE(Popped());
  Advance(1);
  SceneCtrl->Update();
  EXPECT_TRUE(Popped());
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(NpcServiceTest, TheBidSiteStaysWithinTheSites) {
  OrgManager->AddOrg(9);
  Tqo_Organization* org = OrgManager->OrgOfId(9);
  org->Places[0] = {kOwnId, 1};
  PlayerManager->PlayerAt(PlayerManager->IndexOfId(kOwnId))->OrgId = 9;
  Role->SetOrgId(9);
  for (int32_t p : {4, 12, 300, -1}) {
    SCOPED_TRACE(p);
    Run(27, 3, p);
    EXPECT_EQ(TextInputForm->Prompt, "请输入要竞标的价钱");
    testing_support::AnswerTextInput(*TextInputForm, true, "500");
    const std::vector<std::string> sent = TakeQueued();
    if (p == 4) {
      EXPECT_EQ(sent, (std::vector<std::string>{"92 02 04 F4 01 00 00 00 00 00 00"}));
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

TEST_F(NpcServiceTest, AGameMastersCampaignFightIsNotSentButTheEffectEnds) {
  Session->OnlineCounter = 1200;
  Role->RoleId = kFirstGmPlayerId;
  Run(19, 124);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Popped());
  Role->RoleId = kOwnId;
  Run(19, 124);
  ExpectSent(TakeQueued(), {Campaign(819100)});
}

TEST_F(NpcServiceTest, AShipRequestThatEndsTheEffectItselfIsNotFollowedByASecondPop) {
  Queue(19, 59);
  Queue(14, 1);
  SceneCtrl->RunEffect();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"9C 32 01"}));
  ASSERT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(SceneCtrl->Effects.front()->EffType, 14);
}

// Leaving a house goes to its street before its door: on the ground floor
// and from the upper floor alike (the ground floor's door), with the layout
// of the house's style.
TEST_F(NpcServiceTest, LeavingAHouseGoesBeforeItsDoorOnTheStreet) {
  std::array<uint8_t, Tmek_homeHandle::kStreetEntryBytes> entry{};
  entry[0] = 1;
  entry[8] = 4;   // door 4
  entry[9] = 12;  // a big town house: layout kind 5, variant 1
  mek_homeHandle->ReplaceStreetList(22003, {entry});
  for (uint16_t map : {uint16_t{24307}, uint16_t{24308}}) {
    mek_homeHandle->DoorX = mek_homeHandle->DoorY = 0;
    SceneCtrl->MapNumber = map;
    Run(19, 58);
    const std::vector<std::string> sent = TakeQueued();
    // [08] + sequence + street 22003 + (1736, 885) + direction.
    bool found = false;
    for (const std::string& r : sent)
      if (r.rfind("08 ", 0) == 0 && r.find("F3 55 C8 06 75 03") != std::string::npos) found = true;
    EXPECT_TRUE(found) << map;
    EXPECT_EQ(mek_homeHandle->LayoutKind, 5);
    EXPECT_EQ(mek_homeHandle->LayoutVariant, 1);
  }
}
