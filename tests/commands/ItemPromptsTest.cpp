// The answers the command panel gives the item prompts (auction look-up,
// text firework, wish, hunt order), its two confirmations (record point,
// self-challenge) and its rule look-ups (jail scenes, weapon classes).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/CharacterSet.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "testkit/WorldTableWriters.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

constexpr const char* kHistory = "prlfile\\LookUpItem.txt";
constexpr int32_t kAuctionSearchCode = 8011;  // the panel code of command 8017

class ItemPrompts : public CommandWorld {
 protected:
  ~ItemPrompts() override { SetProgramRandomHook(nullptr); }
  // The item table of the tests: each (id, name, kind) one record.
  struct TItem {
    uint16_t id;
    const char* name;
    uint8_t kind;
  };
  void LoadItems(std::initializer_list<TItem> items) {
    std::string file = testkit::ItemFileHeader();
    for (const TItem& item : items) file += testkit::ItemFileRecord(item.id, item.name, item.kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  void SetTransferClass(const char* name, uint8_t transferClass) {
    const int32_t index = FirstItemIndexByName(name);
    ASSERT_GE(index, 0) << name;
    ItemTable[index].Bytes[TItemRecord::kTransferClass] = transferClass;
  }
};

}  // namespace

TEST_F(ItemPrompts, TheAuctionLookUpTrimsOnlyTheCancelAndKeepsAKnownNameOutOfTheHistory) {
  LoadItems({{30001, "Sword", 1}, {30002, "Gem", 1}, {30004, "old", 1}});
  SetTransferClass("Gem", 9);
  // LF endings and capitals: a rewrite would show.
  const std::string history = "Old\nSWORD";
  data_.Write(kHistory, history);
  struct Case {
    const char* text;
    std::vector<std::string> requests;
    std::vector<std::string> notices;
  } cases[] = {
      {" 0 ", {Request("[94 11] + uint16 0")}, {}},
      {"Sword ", {}, {"无此物品"}},
      {" Sword", {}, {"无此物品"}},
      {"Gem", {}, {"所查询的物品是不可拍卖的"}},
      {"Sword", {Request("[94 11] + uint16 30001")}, {}},  // in the history as "SWORD"
      {"old", {Request("[94 11] + uint16 30004")}, {}},    // in the history as "Old"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CommandForm->OnAuctionLookUpName(true, c.text);
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(data_.Read(kHistory), history);
  }
  EXPECT_EQ(CommandForm->LookUpName, "old");
  CommandForm->OnAuctionLookUpName(false, "Gem");
  CommandForm->OnAuctionLookUpName(true, "");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemPrompts, OnlyTransferClasses4589And12MayNotBeAuctioned) {
  LoadItems({{30002, "Gem", 1}});
  for (uint8_t transferClass = 0; transferClass <= 13; ++transferClass) {
    SCOPED_TRACE(transferClass);
    SetTransferClass("Gem", transferClass);
    CommandForm->OnAuctionLookUpName(true, "Gem");
    const bool refused = transferClass == 4 || transferClass == 5 || transferClass == 8 || transferClass == 9 ||
                         transferClass == 12;
    EXPECT_EQ(TakeNotices(), refused ? std::vector<std::string>{"所查询的物品是不可拍卖的"} : std::vector<std::string>{});
    EXPECT_EQ(TakeRequests().size(), refused ? 0u : 1u);
  }
  EXPECT_EQ(data_.Read(kHistory), "Gem\r\n");  // made by the first look-up, then left
}

TEST_F(ItemPrompts, TheLookUpCommandLeavesAnOpenSuggestionDialogToItsAnswer) {
  Role->Money = 10000;
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, uint8_t{TDru_TextInputForm::kFriends});
  TDru_TextInputForm* open = Dru_TextInputForm;
  Wait(1001);  // past the action limiter
  CommandForm->ExecuteCommand(kAuctionSearchCode);
  EXPECT_EQ(Dru_TextInputForm, open);
  EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kFriends);
  Dru_TextInputForm->Close();
}

TEST_F(ItemPrompts, CancellingTheFireworkTextPutsTheFireworkBackIntoItsShortcutSlot) {
  Cursor->PendingShortcut = 3;
  Role->Shortcuts[3] = {};
  CommandForm->OnFireworkText(true, "");  // OK without a text does nothing
  EXPECT_EQ(Role->Shortcuts[3], TShortcut{});
  EXPECT_EQ(CommandForm->FireworkText, "");
  CommandForm->OnFireworkText(false, "");
  TShortcut back{};
  back.ItemId = 37012;
  back.Extra = 0;
  back.Key = 200;
  back.Count = 1;
  EXPECT_EQ(Role->Shortcuts[3], back);
  // Without a pending slot nothing is put back.
  Role->Shortcuts[3] = {};
  Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  CommandForm->OnFireworkText(false, "");
  for (const TShortcut& s : Role->Shortcuts) EXPECT_EQ(s, TShortcut{});
}

TEST_F(ItemPrompts, AWishOfBlanksIsNoWishAndEveryAnswerNarrowsTheEditorAgain) {
  ASSERT_NE(TextInputForm, nullptr);
  struct Case {
    bool ok;
    std::string text;
    std::string wish;  // empty: none taken
  } cases[] = {
      {false, "wish", ""},
      {true, "   ", ""},
      {true, " 　 　", ""},  // full-width blanks too
      {true, " a " + std::string(40, 'w'), " a " + std::string(29, 'w')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CommandPanelState->PendingText.clear();
    Cursor->Kind = 0;
    TextInputForm->Editor->SetMaxLength(32);
    CommandForm->OnWishText(c.ok, c.text);
    EXPECT_EQ(CommandPanelState->PendingText, c.wish);
    EXPECT_EQ(Cursor->Kind, c.wish.empty() ? 0 : 58);
    EXPECT_EQ(TextInputForm->Editor->MaxLength, 16);
  }
}

TEST_F(ItemPrompts, TheHuntOrderWantsTheExactNameAndNotTheOwn) {
  ASSERT_NE(Own().Player, nullptr);
  SetPlayerName(*Own().Player, "Me");
  AddMan(7001, 10, 10, "ANN");
  AddMan(7002, 20, 20, "Ann");
  AddMan(7003, 30, 30, "Ann");
  CommandForm->HuntItemId = 48036;
  CommandForm->HuntItemSerial = 7;
  CommandForm->HuntItemKey = 100;
  TakeRequests();
  TakeNotices();
  struct Case {
    const char* name;
    std::vector<std::string> requests;
    std::vector<std::string> notices;
  } cases[] = {
      {"Me", {}, {}},  // the own name: nothing, not even a notice
      {"ann", {}, {"ann不在线上..."}},
      {"me", {}, {"me不在线上..."}},
      {"Ann", {Request("[9E 57] + uint32 7002 + uint16 48036 + uint16 7 + uint8 100")}, {}},
      {"ANN", {Request("[9E 57] + uint32 7001 + uint16 48036 + uint16 7 + uint8 100")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandForm->OnHuntTargetName(true, c.name);
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
  CommandForm->OnHuntTargetName(false, "Ann");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(CommandForm->HuntTargetId, 7001);
}

TEST_F(ItemPrompts, RecordingThePointIsSentOnlyOnYes) {
  CommandForm->OnRecordPointConfirmed(false);
  EXPECT_TRUE(TakeRequests().empty());
  CommandForm->OnRecordPointConfirmed(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 05]")});
}

TEST_F(ItemPrompts, SelfChallengeYesSetsTheWeaponClassAndAsksForTheFightAgainstOneself) {
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  const std::string fight =
      Request("[30] + uint32 0 + [01 01 00 09 01 03] + uint32 11002 + uint32 65535 + uint16 0 + uint16 0");
  struct Case {
    int32_t tag;
    uint8_t weaponClass;
  } cases[] = {{0, 11}, {1, 14}, {2, 12}, {3, 15}, {4, 13}, {11, 18}, {5, 0}, {10, 0}, {12, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    CommandPanelState->SelfArtWeaponClass = 99;
    SceneCtrl->FightRequestPending = 0;
    CommandForm->OnSelfChallengeAnswer(true, c.tag);
    EXPECT_EQ(CommandPanelState->SelfArtWeaponClass, c.weaponClass);
    const std::vector<std::string> sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Request("[96 0D] + uint8 " + std::to_string(c.tag & 0xFF)));
    EXPECT_EQ(sent[1].substr(0, fight.size()), fight);
    EXPECT_EQ(sent[1].size(), fight.size() + 5) << "the sequence number and the check byte";
    EXPECT_EQ(SceneCtrl->FightRequestPending, 1);
  }
}

TEST_F(ItemPrompts, SelfChallengeNoCallsTheCreationOffAndClosesTheWizard) {
  CreateGlobalWindow(Dru_MainWugon, "Dru_MainWugon", false, 1, -1);
  CommandPanelState->SelfArtWeaponClass = 0;
  CommandForm->OnSelfChallengeAnswer(false, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[96 0A]")});
  EXPECT_EQ(Dru_MainWugon, nullptr);
  EXPECT_EQ(CommandPanelState->SelfArtWeaponClass, 0);
  EXPECT_EQ(SceneCtrl->FightRequestPending, 0);
  // Without the wizard only the call-off goes.
  CommandForm->OnSelfChallengeAnswer(false, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[96 0A]")});
}

TEST_F(ItemPrompts, TheSeventeenJailScenes) {
  const std::vector<int32_t> jails = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                      3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  std::vector<int32_t> found;
  for (int32_t map = -100; map <= 20000; ++map)
    if (Tqo_CommandForm::IsJailScene(map)) found.push_back(map);
  EXPECT_EQ(found, jails);
}

TEST_F(ItemPrompts, TheWeaponClassOfAnItemIsItsWeaponKindPlusTen) {
  LoadItems({{11001, "sword", 1}, {12001, "spear", 2}, {13001, "blade", 3}, {14001, "whip", 4},
             {15001, "staff", 5}, {16001, "darts", 6}, {17001, "cloth", 0}, {103, "fist", 3}});
  struct Case {
    uint16_t item;
    uint8_t weaponClass;
  } cases[] = {{11001, 11}, {12001, 12}, {13001, 13}, {14001, 14}, {15001, 15},
               {16001, 0},  {17001, 0},  {0, 0},      {9999, 0},   {103, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Tqo_CommandForm::WeaponClassOf(c.item), c.weaponClass);
    // The battle model's weapon class is the same mapping but for the
    // bare-hand items 101..105.
    EXPECT_EQ(TVH_Fight::WeaponClassOfItem(c.item), c.item == 103 ? 0 : c.weaponClass);
  }
}

TEST_F(ItemPrompts, TheFirstItemOfANameIsFoundByItsExactBytesWithinTheTable) {
  LoadItems({{30001, "Sword", 1}, {30002, "Gem", 1}, {30003, "Sword", 2}});
  const int32_t sword = FirstItemIndexByName("Sword");
  ASSERT_GE(sword, 1);
  EXPECT_EQ(ItemTable[sword].Id(), 30001) << "the first of two records of the name";
  EXPECT_EQ(FirstItemIndexByName("Gem"), sword + 1);
  for (const char* other : {"sword", "Sword ", "Swor", "Gems"}) EXPECT_EQ(FirstItemIndexByName(other), -1) << other;
  // A count past the table's last record reads no further than it.
  const char kLast[] = "\x05Last!";
  std::copy(kLast, kLast + 6, ItemTable[kMaxItemRecords].Bytes + TItemRecord::kName);
  const uint16_t count = ItemCount;
  ItemCount = 65535;
  EXPECT_EQ(FirstItemIndexByName("Last!"), kMaxItemRecords);
  EXPECT_EQ(FirstItemIndexByName("None"), -1);
  ItemCount = count;
}

TEST_F(ItemPrompts, TheSimplifiedSettingsBig5AnswerIsLookedUpAndKeptAsTyped) {
  LoadItems({{28001, "金创药", 18}});
  const int32_t type = ChineseType;
  ChineseType = 0;  // simplified: the dialog answered in BIG5
  CommandForm->OnAuctionLookUpName(true, GbToBig5Text("金创药", true));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[94 11] + uint16 28001")});
  EXPECT_EQ(CommandForm->LookUpName, "金创药");
  EXPECT_EQ(data_.Read(kHistory), "金创药\r\n");
  ChineseType = 1;  // traditional: the answer is taken as it comes
  CommandForm->OnAuctionLookUpName(true, "金创药");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[94 11] + uint16 28001")});
  ChineseType = type;
}
