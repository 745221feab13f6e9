// The chat and notice handlers: how the sender is named and when a line is
// dropped, the channel lines, the item-link table, the server notices by
// kind, the status notices that carry a text and the sale announcements.
#include <gtest/gtest.h>

#include "battle/model/TVH_Fight.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "handlers/chat/ChatMessages.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/SystemLocale.h"
#include "ui/TN_CheckBox.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/assistant/TForm3.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/rewards/TDay_Login.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "world/trade/TZil_Store.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

// A chat message: channel, sender, the link table (count 0 unless given)
// and the text.
std::string Chat(uint8_t kind, int32_t sender, const std::string& text, const std::string& table = std::string(1, '\0')) {
  return std::string(1, static_cast<char>(kind)) + Int32ToBytes(static_cast<uint32_t>(sender)) + table + text;
}

std::string Link(uint16_t item) {
  return std::string(1, '\0') + static_cast<char>(item & 0xFF) + static_cast<char>(item >> 8) + std::string(3, '\x01');
}

class ChatMessages : public ::testing::Test {
 protected:
  ChatMessages() {
    world.EnterGame();
    const int32_t slot = PlayerManager->AddPlayer(777);
    SetPlayerName(*PlayerManager->PlayerAt(slot), "Ann");
  }
  // The lines the log kept since the last call: text, kind, sender.
  std::vector<std::string> Kept() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->ChatLines.size(); ++i) {
      const TChatLine line = NoteLog->ChatLines[i];
      out.push_back(line.Text + "|" + std::to_string(line.Kind) + "|" + std::to_string(line.Sender));
    }
    seen_ = NoteLog->ChatLines.size();
    return out;
  }
  void Receive(uint8_t opcode, const std::string& payload) { world.Stage().DispatchMessage(opcode, payload); }

  SessionWorld world;
  size_t seen_ = 0;
};

}  // namespace

TEST_F(ChatMessages, TheSenderIsNamedOrTheLineDropped) {
  GameSet->IgnoreIds = {"200", "901"};
  const int32_t playerSlot = PlayerManager->AddPlayer(901);
  SetPlayerName(*PlayerManager->PlayerAt(playerSlot), "Ignored");
  struct Case {
    uint8_t kind;
    int32_t sender;
    std::vector<std::string> kept;
  } cases[] = {
      {1, 200, {"<全>GM200: hi|1|200"}},   // a staff id, even on the ignore list
      {1, 777, {"<全>Ann: hi|1|777"}},
      {3, 777, {"<密>Ann: hi|3|777"}},
      {1, 4242, {}},                       // not in the players directory
      {2, 4242, {"<仙>: hi|2|4242"}},      // channel 2 takes anyone
      {1, 901, {}},                        // ignored
      {9, 777, {"<谣>: hi|9|-1"}},         // a rumour to an id above 1099: no name, no sender
      {12, 777, {"<友>Ann: hi|13|777"}},
      {30, 777, {"hi|30|777"}},            // another channel: the text alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.sender));
    Receive(4, Chat(c.kind, c.sender, "hi"));
    EXPECT_EQ(Kept(), c.kept);
  }
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
}

TEST_F(ChatMessages, LoveAndWishLinesNameTheirTarget) {
  struct Case {
    uint8_t kind;
    int32_t target;
    std::string text;
    std::vector<std::string> kept;
  } cases[] = {
      {11, 5000, "", {"<情>Ann: own, |14|777"}},
      {11, 777, "  ", {"<情>Ann送花给Ann|14|777"}},
      {11, 777, "love", {"<情>Ann封Ann说: love|14|777"}},
      {11, 9999, "love", {}},  // an unknown target: dropped
      {13, 5000, "", {"<愿>Ann默然不语地送了一个天灯给你|14|777"}},
      {13, 5000, "wish", {"<愿>Ann: own,wish|14|777"}},
      {13, 777, "wish", {"<愿>Ann为Ann许愿: wish|14|777"}},
      {13, 9999, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.text);
    Receive(4, Chat(c.kind, 777, Int32ToBytes(static_cast<uint32_t>(c.target)) + c.text));
    EXPECT_EQ(Kept(), c.kept);
  }
}

TEST_F(ChatMessages, NearbyLinesOnTheContestMapsHideTheSpeaker) {
  struct Case {
    uint16_t map;
    std::string kept;
  } cases[] = {
      {17333, "<轻>Ann: hi|7|777"},
      {17334, "<轻>蒙面人: hi|7|777"},
      {17336, "<轻>蒙面人: hi|7|777"},
      {17337, "<轻>Ann: hi|7|777"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    OwnMan()->MapNo = c.map;
    Receive(4, Chat(7, 777, "hi"));
    EXPECT_EQ(Kept(), std::vector<std::string>{c.kept});
  }
  // Other channels keep their names there.
  Receive(4, Chat(1, 777, "hi"));
  EXPECT_EQ(Kept(), std::vector<std::string>{"<全>Ann: hi|1|777"});
}

TEST_F(ChatMessages, TeamLinesOnTheContestMapsReachOnlyTheOwnContestTeam) {
  const int32_t strangerSlot = PlayerManager->AddPlayer(778);
  SetPlayerName(*PlayerManager->PlayerAt(strangerSlot), "Bo");
  PlayerManager->OwnContestTeam = "red";
  PlayerManager->PlayerOfId(777)->ContestTeam = "red";
  PlayerManager->PlayerOfId(778)->ContestTeam = "blue";
  struct Case {
    uint16_t map;
    int32_t sender;
    std::vector<std::string> kept;
  } cases[] = {
      {17334, 777, {"<伺服器>Ann: hi|6|777"}},
      {17336, 777, {"<伺服器>Ann: hi|6|777"}},
      {17335, 778, {}},   // another contest team: dropped
      {17335, 4242, {}},  // an unknown sender: dropped
      {17333, 778, {"<队>Bo: hi|6|778"}},
      {17337, 777, {"<队>Ann: hi|6|777"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " " + std::to_string(c.sender));
    OwnMan()->MapNo = c.map;
    Receive(4, Chat(6, c.sender, "hi"));
    EXPECT_EQ(Kept(), c.kept);
  }
}

TEST_F(ChatMessages, TheLinkTableDecidesWhichLinksShowAndACutTableDropsTheMessage) {
  Receive(4, Chat(1, 777, "a" + Link(1) + "b" + Link(2), std::string(1, '\x01') + Link(1).substr(1)));
  // The table's link shows (as a name, empty without an item table), the
  // other goes.
  EXPECT_EQ(Kept(), (std::vector<std::string>{"<全>Ann: a【】b|1|777"}));
  const uint32_t failed = world.Stage().FailedMessages;
  Receive(4, Chat(1, 777, "", std::string(1, '\x03') + Link(1).substr(1)));
  Receive(4, std::string("\x01\x09\x03", 3));
  Receive(4, Chat(11, 777, "ab"));  // a love message without its target
  EXPECT_EQ(world.Stage().FailedMessages, failed + 3);
  EXPECT_TRUE(Kept().empty());
}

TEST_F(ChatMessages, ServerNoticesByKind) {
  struct Case {
    std::string payload;
    std::vector<std::string> kept;
    bool fails;
  } cases[] = {
      {"\x01welcome", {"每日公告: welcome|10|-1"}, false},
      {"\x03saving", {"系统讯息: saving|12|-1"}, false},
      {"\x0D" "big news", {"big news|14|-1"}, false},
      {"\x02kill", {}, false},
      {"\x09other", {}, false},
      {std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(2), {}, false},
      {std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(2) + Int32ToBytes(3), {}, false},
      {std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(static_cast<uint32_t>(-2)), {}, true},
      {std::string("\x04", 1) + Int32ToBytes(1), {}, true},
      {"", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::ToHex(c.payload));
    const uint32_t failed = world.Stage().FailedMessages;
    Receive(20, c.payload);
    EXPECT_EQ(Kept(), c.kept);
    EXPECT_EQ(world.Stage().FailedMessages, failed + (c.fails ? 1 : 0));
  }
}

TEST_F(ChatMessages, TheValuesNoticeOpensTheDailyLoginWhileKeyFiveHoldsAValueAndSwitchTenIsClear) {
  // The prize and flag codes of the contest message (169, code 151): 49
  // sets keyed value (index, key, value), 47 sets switch (number, on).
  const auto keyed = [&](uint8_t index, uint8_t key, uint16_t value) {
    Receive(169, std::string{static_cast<char>(151), 49, static_cast<char>(index), static_cast<char>(key),
                             static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)});
  };
  const auto switchTen = [&](bool on) { Receive(169, std::string{static_cast<char>(151), 47, 10, 0, on ? '\x01' : '\x00'}); };
  const std::string values = std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(0) + Int32ToBytes(3);
  const auto opened = [] { return Day_Login != nullptr && Day_Login->Visible; };
  struct Case {
    const char* what;
    uint8_t key;
    uint16_t value;
    bool shown;
    bool opens;
  } cases[] = {
      {"no keyed value", 0, 0, false, false},
      {"key 5 with a value", 5, 300, false, true},
      {"key 5 with a value, already shown", 5, 300, true, false},
      {"key 5 with no value", 5, 0, false, false},
      {"another key with a value", 7, 300, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (Day_Login) Day_Login->SetVisible(false);
    keyed(2, c.key, c.value);
    switchTen(c.shown);
    Receive(20, values);
    EXPECT_EQ(opened(), c.opens);
  }
}

TEST_F(ChatMessages, StatusNoticesWithATextAndSaleAnnouncements) {
  Receive(26, "\x64" "greetings");
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "greetings");
  Receive(26, "\x66" "to the log");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"to the log|10|-1"}));
  Receive(26, "\x01" "someone");  // an unused code
  EXPECT_EQ(NoteLog->SystemMessages.size(), 1u);
  Receive(120, "cheap");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"<卖>: cheap|15|-1"}));
}

TEST_F(ChatMessages, AWhisperRemembersItsPartnerAndAProbeIsAnsweredUnseen) {
  Receive(4, Chat(3, 777, "psst"));
  ASSERT_EQ(TalkerPop->TalkerCount, 1);
  EXPECT_EQ(TalkerPop->TalkerIds[0], 777);
  EXPECT_EQ(TalkerPop->TalkerNames[0], "Ann");
  Kept();
  world.TakeQueued();
  Receive(4, std::string(1, '\x03') + Int32ToBytes(777) + kChatProbeWord);
  EXPECT_TRUE(Kept().empty());
  EXPECT_EQ(world.TakeQueued(), (std::vector<std::string>{std::string(kChatProbeReply, 2)}));
  // The probe word on another channel is a plain line.
  Receive(4, Chat(1, 777, kChatProbeWord));
  EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(ChatMessages, FightAndColouredNoticesGoToTheSecondLog) {
  const size_t deaths = GameSet->DeathNotes.size(), kills = GameSet->KillerNotes.size();
  Receive(20, "\x02你杀死了狼");
  EXPECT_EQ(GameSet->KillerNotes.size(), kills + 1);
  EXPECT_EQ(GameSet->DeathNotes.size(), deaths);
  EXPECT_TRUE(GameSet->KillerNotes.back().ends_with(":你杀死了狼"));
  Receive(20, "\x02你杀死狼，狼将你杀死");
  EXPECT_EQ(GameSet->KillerNotes.size(), kills + 2);
  EXPECT_EQ(GameSet->DeathNotes.size(), deaths + 1);
  ASSERT_EQ(NoteForm2->LineCount, 2);
  EXPECT_EQ(NoteForm2->Lines[0].Kind, 21);
  for (uint8_t kind = 5; kind <= 12; ++kind) Receive(20, std::string(1, static_cast<char>(kind)) + "x");
  ASSERT_EQ(NoteForm2->LineCount, 10);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(NoteForm2->Lines[static_cast<size_t>(2 + i)].Kind, 21 + i);
  EXPECT_TRUE(Kept().empty());
  // The logs keep the last 50 lines.
  for (int i = 0; i < 60; ++i) Receive(20, "\x02你杀死" + std::to_string(i));
  EXPECT_EQ(GameSet->KillerNotes.size(), 50u);
  EXPECT_TRUE(GameSet->KillerNotes.back().ends_with(":你杀死59"));
}

TEST_F(ChatMessages, SystemNoticesSetTheServerTimeAndTheSavingFlag) {
  ServerSaving = 0;
  Receive(20, "\x03系统存档中");
  EXPECT_EQ(ServerSaving, 1);
  Receive(20, "\x03系统存档结束");
  EXPECT_EQ(ServerSaving, 0);
  Receive(20, "\x03系统存档中, 系统存档结束");
  EXPECT_EQ(ServerSaving, 1);
  // "目前伺服器的时间为" is 18 bytes; the first "/" at byte 22.
  Receive(20, "\x03目前伺服器的时间为2026/12/14 08:00");
  EXPECT_EQ(ServerTimeText, "2026/12/14 08:00");
  Receive(20, "\x03目前伺服器的时间为26/12/14");
  EXPECT_EQ(ServerTimeText, "2026/12/14 08:00");
}

TEST_F(ChatMessages, TheValuesNoticeTakesTheThirdValueOrZero) {
  Receive(20, std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(2) + Int32ToBytes(33));
  EXPECT_EQ(MsgSender->ServerValue, 33);
  Receive(20, std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(2));
  EXPECT_EQ(MsgSender->ServerValue, 0);
}

TEST_F(ChatMessages, TheFightAssessmentNamesTheAssessedCharacter) {
  CommandForm->AssessedName = "Bob";
  struct Case {
    uint8_t n;
    std::string notice;
  } cases[] = {{1, "Bob 简直就是不堪一击!"}, {2, "你赤手空拳就可以打败 Bob 这种对手"},
               {6, "Bob 看起来跟你旗鼓相当"}, {9, "你为什么不干脆先帮自己挖好坟墓呢?"},
               {0, ""}, {10, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.n));
    NoteLog->Notices.clear();
    Receive(117, std::string(1, static_cast<char>(c.n)));
    if (c.notice.empty()) {
      EXPECT_TRUE(NoteLog->Notices.empty());
    } else {
      ASSERT_EQ(NoteLog->Notices.size(), 1u);
      EXPECT_EQ(NoteLog->Notices[0].Text, c.notice);
    }
  }
  Receive(94, "hello traveller");
  EXPECT_EQ(TalkForm->Pages[0], "hello traveller");
}

TEST_F(ChatMessages, StatusCodesShowTheirNoticeAndDoTheirEffect) {
  const auto lastNotice = [] { return NoteLog->Notices.empty() ? std::string() : NoteLog->Notices.back().Text; };
  Receive(26, "\x03" "Bob");
  EXPECT_EQ(lastNotice(), "信件已成功寄给：Bob");
  Receive(26, "\x2B");
  EXPECT_EQ(lastNotice(), "无法学习");

  // 58: every bag-3 slot holding a lottery ticket is emptied.
  Role->SetBagSlot(3, 40322, 0, 200, 0);
  Role->SetBagSlot(3, 40321, 1, 200, 0);
  Role->SetBagSlot(3, 40322, 4, 200, 0);
  for (int32_t slot : {0, 1, 4}) Role->Bags[3].Slots[static_cast<size_t>(slot)].State = Tqo_Role::kNormal;
  Receive(26, "\x3A");
  EXPECT_EQ(lastNotice(), "字花已过期");
  EXPECT_EQ(Role->Bags[3].Slots[0].ItemId, 0);
  EXPECT_EQ(Role->Bags[3].Slots[1].ItemId, 40321);
  EXPECT_EQ(Role->Bags[3].Slots[4].ItemId, 0);

  // 79: the wedding fee, never below 0.
  for (const auto& [before, after] : {std::pair{150u, 0u}, std::pair{1000u, 800u}, std::pair{200u, 0u}}) {
    Role->Money = before;
    Receive(26, "\x4F");
    EXPECT_EQ(Role->Money, after) << before;
  }

  // 11 and the escort failures close the dialogue window.
  TalkForm->Visible = true;
  Receive(26, "\x0B");
  EXPECT_EQ(lastNotice(), "您送错地方了");
  EXPECT_FALSE(TalkForm->Visible);
}

TEST_F(ChatMessages, SynthesisCodesTouchTheAssistantOnlyWhileItSynthesises) {
  TForm3 assistant;
  TForm3* const saved = Form3;
  Form3 = &assistant;
  Receive(26, "\x68" "made one");
  EXPECT_EQ(NoteLog->Notices.back().Text, "made one");
  EXPECT_EQ(assistant.SuccessCount, 0);
  EXPECT_EQ(assistant.SuccessText, "");
  assistant.SynthesisItem = 7;
  assistant.chk1->SetChecked(true);
  Receive(26, "\x68" "made two");
  EXPECT_EQ(assistant.SuccessCount, 1);
  EXPECT_EQ(assistant.SuccessText, LocalizeText("成功：") + LocalizeText("1"));
  Receive(26, "\x29");  // too low a level: synthesis stops
  EXPECT_FALSE(assistant.chk1->Checked);
  Form3 = saved;
}

TEST_F(ChatMessages, NoRoomStopsOnlyTheAutomaticWorkOfModeOne) {
  // Mode 2 goes on; mode 1 stops (its tool is not carried, so it does not
  // start again).
  Role->AutoSkillMode = 2;
  Receive(26, "\x27");
  EXPECT_EQ(NoteLog->Notices.back().Text, "空间或负重不足");
  EXPECT_EQ(Role->AutoSkillMode, 2);
  Role->AutoSkillMode = 1;
  Role->AutoSkillC = 12345;
  Receive(26, "\x27");
  EXPECT_EQ(Role->AutoSkillMode, 0);
}

TEST_F(ChatMessages, NoRoomMakesTheShopPricesCurrentAgain) {
  Receive(26, "\x27");  // no stock: only the notice
  EXPECT_EQ(NoteLog->Notices.back().Text, "空间或负重不足");
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  Zil_Store->PricesCurrent = 0;
  Receive(26, "\x28");  // another code leaves it held
  EXPECT_EQ(Zil_Store->PricesCurrent, 0);
  Receive(26, "\x27");
  EXPECT_EQ(Zil_Store->PricesCurrent, 1);
}

TEST_F(ChatMessages, EscortCodesEndTheirSessions) {
  const auto lastNotice = [] { return NoteLog->Notices.empty() ? std::string() : NoteLog->Notices.back().Text; };
  const auto open = [](bool escort, bool post) {
    if (escort) CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle");
    else FreeGlobal(&BodyGaurdHandle);
    if (post) CreateGlobal(StageLifetime(), PostOfficeHandle, "PostOfficeHandle");
    else FreeGlobal(&PostOfficeHandle);
  };
  struct Case {
    std::string payload;
    bool escort, post;
    std::string notice;
    bool escortAfter, postAfter, talkShown;
  } cases[] = {
      {"\x0B", true, true, "您送错地方了", false, true, false},   // only the escort session ends
      {"\x0B", false, true, "您送错地方了", false, false, false},  // without one, the post office's
      {"\x0C", true, true, "无法领取", false, true, true},
      {"\x10", false, false, "您没有任何物品", false, false, false},
      {"\x11", true, false, "托镖失败,您的钱不够", false, false, false},
      {"\x14", true, false, "您的身上已经有打工物品", false, false, true},
      {"\x16", true, true, "您的押金不够喔", false, true, false},
      {"\x0E\x01\x02\x03\x04\x05\x01", true, false, "托镖成功", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.payload));
    open(c.escort, c.post);
    TalkForm->Visible = true;
    NoteLog->Notices.clear();
    Receive(26, c.payload);
    EXPECT_EQ(lastNotice(), c.notice);
    EXPECT_EQ(BodyGaurdHandle != nullptr, c.escortAfter);
    EXPECT_EQ(PostOfficeHandle != nullptr, c.postAfter);
    EXPECT_EQ(TalkForm->Visible, c.talkShown);
  }
  // Code 14 cut short of its fields is dropped whole.
  open(true, false);
  NoteLog->Notices.clear();
  const uint64_t failed = world.Stage().FailedMessages;
  Receive(26, "\x0E\x01\x02");
  EXPECT_TRUE(NoteLog->Notices.empty());
  EXPECT_EQ(world.Stage().FailedMessages, failed + 1);
  EXPECT_NE(BodyGaurdHandle, nullptr);
  open(false, false);
}

TEST_F(ChatMessages, AFailedCraftingFreesTheRecipeWindow) {
  TZil_ComChooseForm2 recipes;
  TZil_ComChooseForm2* const saved = Zil_ComChooseForm2;
  Zil_ComChooseForm2 = &recipes;
  recipes.Busy = true;
  Receive(26, "\x29");
  EXPECT_FALSE(recipes.Busy);
  EXPECT_EQ(NoteLog->Notices.back().Text, "等级或原料不够,无法合成");
  Zil_ComChooseForm2 = saved;
}

TEST_F(ChatMessages, FriendOptionAndPrivilegedViewChangeTheLine) {
  GameSet->FriendChatOn = 0;
  Receive(4, Chat(12, 777, "hi"));
  EXPECT_TRUE(Kept().empty());
  GameSet->FriendChatOn = 1;
  Receive(4, Chat(12, 777, "hi"));
  EXPECT_EQ(Kept(), std::vector<std::string>{"<友>Ann: hi|13|777"});

  struct Case {
    uint8_t gm;
    int32_t ownId;
    std::string kept;
  } cases[] = {{1, 1100, "<全>777 Ann: hi|1|777"}, {1, 1101, "<全>Ann: hi|1|777"}, {0, 1000, "<全>Ann: hi|1|777"}};
  const int32_t ownId = Session->OwnId;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    Role->GmFlag = c.gm;
    Session->OwnId = c.ownId;
    Receive(4, Chat(1, 777, "hi"));
    EXPECT_EQ(Kept(), std::vector<std::string>{c.kept});
  }
  Role->GmFlag = 0;
  Session->OwnId = ownId;
}

// The mark is the battle model's watch flag: with the escorted goods
// (item 51323) in the bag the robber may not flee.
TEST_F(ChatMessages, Code101MarksTheEscortRobberyOnlyInABattleWithoutANotice) {
  if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
  NoteLog->Notices.clear();
  Receive(26, "\x65");  // no battle model: nothing to mark
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  const auto bag = Role->Bags[1];
  Role->Bags[1].Length = 1;
  Role->Bags[1].Slots[0].ItemId = 51323;
  EXPECT_FALSE(VH_Fight->HoldsItem51323());
  Receive(26, "\x65");
  EXPECT_EQ(VH_Fight->itemWatchFlag, 1);
  EXPECT_TRUE(VH_Fight->HoldsItem51323());
  EXPECT_TRUE(NoteLog->Notices.empty());
  Role->Bags[1] = bag;
  FreeGlobal(&VH_Fight);
}
