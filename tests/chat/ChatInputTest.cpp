// The chat input of the bottom bar: the rate limit, the channels of the
// three server modes with their requests and echo lines, the drink and
// repeat rules, the jail, the forbidden-word filter and the input ring.
#include "ChatTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "text/DGL_DirtyWord.h"
#include "ui/Tqo_Editor.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace chat_test;

namespace {

constexpr uint16_t kJailMap = 98;

class ChatInput : public ChatWorld {
 protected:
  ChatInput() {
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
    PublicChatAllowed = 1;
    ChatAllowed = 1;
    OwnMan()->SetPlayerName("Me");
    OwnMan()->MapNo = 100;
    Role->Hydration = 100;
    Wait(5000);
  }
  ~ChatInput() override {
    PublicChatAllowed = 0;
    ChatAllowed = 0;
  }

  Tqo_ControlForm& Bar() const { return *ControlForm; }
  Tqo_Editor& Editor() { return *ControlForm->ChatEditor; }

  // Types the text on the channel, waits past the interval and presses
  // Enter; the requests queued, as hexadecimal texts.
  std::vector<std::string> Say(int32_t channel, const std::string& text) {
    Bar().ChannelButton->ChannelIndex = channel;
    Editor().SetText(text);
    Wait(Tqo_ControlForm::kChatIntervalMs);
    TakeQueuedHex();
    Bar().SendChatInput();
    return TakeQueuedHex();
  }
  std::string LastEcho() const {
    std::string last;
    for (const TChatLine& line : NoteLog->ChatLines) last = line.Text;
    return last;
  }
  std::string LastNotice() const {
    std::string last;
    for (const TSystemMessage& m : NoteLog->SystemMessages) last = m.Text;
    return last;
  }
  size_t NoticeCount() const {
    size_t n = 0;
    for (const TSystemMessage& m : NoteLog->SystemMessages) n += m.Text.empty() ? 0 : 1;
    return n;
  }
  // The ring slot written last.
  const std::string& LastStored() const {
    const int32_t last = Bar().RingIndex == 0 ? Tqo_ControlForm::kInputRing - 1 : Bar().RingIndex - 1;
    return Bar().InputRing[static_cast<size_t>(last)];
  }
};

std::string Hex(const std::string& bytes) { return testing_support::ToHex(bytes); }

}  // namespace

TEST_F(ChatInput, TwoEntersCountAgainstTheIntervalEvenAcrossTheClocksWrap) {
  struct Case {
    uint32_t sinceLast;
    size_t sent;
  } cases[] = {{1999, 0}, {2000, 1}, {2001, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceLast);
    Bar().LastChatTime = GameClockMs() - c.sinceLast;
    Bar().ChannelButton->ChannelIndex = Tqo_ControlForm::kNear;
    Editor().SetText("hi");
    TakeQueuedHex();
    Bar().SendChatInput();
    EXPECT_EQ(TakeQueuedHex().size(), c.sent);
    EXPECT_EQ(NoticeCount(), 0u);
  }
  // Two Enters through the editor 1999 ms apart send once.
  Bar().LastChatTime = GameClockMs() - 5000;
  for (uint32_t gap : {0u, 1999u}) {
    Wait(gap);
    Editor().SetText("twice?");
    Bar().SendChatInput();
  }
  EXPECT_EQ(TakeQueuedHex().size(), 1u);
  // The last Enter just before the 32-bit clock wrapped: the unsigned
  // difference counts on across the wrap.
  Bar().LastChatTime = 0xFFFFFFFFu - 100;
  ASSERT_GE(GameClockMs(), 2000u);
  Editor().SetText("wrap");
  Bar().SendChatInput();
  EXPECT_EQ(TakeQueuedHex().size(), 1u);
}

TEST_F(ChatInput, EveryChannelSendsItsRequestAndEchoes) {
  AddPlayer(kOwnId, "Me");
  AddPlayer(77, "Ann");
  PlayerManager->PlayerOfId(kOwnId)->SectId = 12;
  PlayerManager->PlayerOfId(kOwnId)->OrgId = 300;
  Role->Team.InTeam = true;
  Bar().WhisperTargetId = 77;
  GameSet->FriendNames = {"Ann"};
  GameSet->FriendTags = {"“"};
  struct Case {
    int32_t channel;
    std::string request;
    std::string echo;
  } cases[] = {
      {0, "02 01 00 " + Hex("hey"), "<全>Me: hey"},
      {1, "03 4D 00 00 00 00 " + Hex("hey"), "<密>Me->Ann: hey"},
      {2, "04 01 4D 00 00 00 00 " + Hex("hey"), "<轻>Me: hey"},  // Ann stands in view
      {3, "02 04 00 " + Hex("hey"), "<门>Me: hey"},
      {4, "02 05 00 " + Hex("hey"), "<组>Me: hey"},
      {5, "02 06 00 " + Hex("hey"), "<队>Me: hey"},
      {6, "04 FF 01 4D 00 00 00 00 " + Hex("hey"), "<友>Me: hey"},
      {7, "C7 04 " + Hex("hey"), "<客>Me: hey"},
      {8, "02 02 00 " + Hex("hey"), "<仙>Me: hey"},
  };
  qo_Mans->AddMan(77);
  qo_Mans->ManAt(qo_Mans->IndexOfId(77))->SetX(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    GameSet->LastWorldText.clear();
    EXPECT_EQ(Say(c.channel, "hey"), (std::vector<std::string>{c.request}));
    EXPECT_EQ(LastEcho(), c.echo);
    EXPECT_EQ(Editor().Text, "");
    EXPECT_EQ(LastStored(), "hey");
  }
  EXPECT_EQ(LastNotice(), "");  // the whisper switch is open by default
}

TEST_F(ChatInput, ContestWorldChatCostsDrinkAboveOneHundredCombatExp) {
  Commute->ContestMode = 1;
  struct Case {
    uint32_t exp;
    uint8_t drink;
    uint8_t kept;
    size_t sent;
    uint8_t drinkAfter;
    const char* notice;
  } cases[] = {
      {100, 0, 0, 1, 0, ""},             // free, never refused
      {101, 4, 0, 0, 4, "饮水度不足"},  // refused
      {101, 5, 0, 1, 0, ""},             // paid
      {101, 5, 1, 1, 5, ""},             // the drink-kept flag: free
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp * 1000 + c.drink * 10 + c.kept);
    const size_t notices = NoticeCount();
    Role->CombatExp = c.exp;
    Role->Hydration = c.drink;
    mek_HighLevelSkill->DrinkKept = c.kept;
    const std::string text = "line" + std::to_string(n++);
    EXPECT_EQ(Say(Tqo_ControlForm::kWorld, text).size(), c.sent);
    EXPECT_EQ(Role->Hydration, c.drinkAfter);
    EXPECT_EQ(NoticeCount() - notices, std::string(c.notice).empty() ? 0u : 1u);
    if (NoticeCount() > notices) {
      EXPECT_EQ(LastNotice(), c.notice);
    }
    EXPECT_EQ(LastStored(), text) << "a drink refusal still stores the input";
    EXPECT_EQ(Editor().Text, "");
  }
  // The masked near echo.
  Say(Tqo_ControlForm::kNear, "psst");
  EXPECT_EQ(LastEcho(), "<轻>蒙面人: psst");
}

TEST_F(ChatInput, NormalSectChatNeedsAndCostsTwoDrink) {
  AddPlayer(kOwnId, "Me");
  PlayerManager->PlayerOfId(kOwnId)->SectId = 12;
  Role->Hydration = 1;
  EXPECT_TRUE(Say(Tqo_ControlForm::kSect, "a").empty());
  EXPECT_EQ(LastNotice(), "饮水度不足");
  Role->Hydration = 3;
  EXPECT_EQ(Say(Tqo_ControlForm::kSect, "b").size(), 1u);
  EXPECT_EQ(Role->Hydration, 1);
  Role->Hydration = 0;
  Say(Tqo_ControlForm::kWorld, "c");
  EXPECT_EQ(Role->Hydration, 0);
}

TEST_F(ChatInput, InAJailOnlyWhisperNearAndFriendsWork) {
  AddPlayer(kOwnId, "Me");
  AddPlayer(77, "Ann");
  PlayerManager->PlayerOfId(kOwnId)->SectId = 12;
  Role->Team.InTeam = true;
  Bar().WhisperTargetId = 77;
  OwnMan()->MapNo = kJailMap;
  const std::string refused = "被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道";
  for (int32_t channel : {0, 3, 5}) {
    SCOPED_TRACE(channel);
    EXPECT_TRUE(Say(channel, "out").empty());
    EXPECT_EQ(LastNotice(), refused);
    EXPECT_EQ(Editor().Text, "out");
  }
  for (int32_t channel : {1, 2, 7}) {
    SCOPED_TRACE(channel);
    const size_t notices = NoticeCount();
    EXPECT_EQ(Say(channel, "in").size(), 1u);
    EXPECT_EQ(NoticeCount(), notices);
  }
}

TEST_F(ChatInput, FriendsChatEchoesButSendsNothingWhileTheTalkFriendsAreOffline) {
  GameSet->FriendNames = {"Ann", "Bob"};
  GameSet->FriendTags = {"“", ""};
  EXPECT_TRUE(Say(Tqo_ControlForm::kFriends, "anyone?").empty());
  EXPECT_EQ(LastEcho(), "<友>Me: anyone?");
  GameSet->FriendTags = {"", ""};
  EXPECT_TRUE(Say(Tqo_ControlForm::kFriends, "hello").empty());
  EXPECT_EQ(LastNotice(), "请在好友名单设定交谈的朋友");
  EXPECT_EQ(LastStored(), "hello");
}

TEST_F(ChatInput, RefusalsThatStopKeepTheTextInTheEditor) {
  struct Case {
    const char* what;
    int32_t channel;
    void (*set)();
  } cases[] = {
      {"muted", Tqo_ControlForm::kNear, [] { ChatAllowed = 0; }},
      {"public muted", Tqo_ControlForm::kWorld, [] { PublicChatAllowed = 0; }},
      {"no team", Tqo_ControlForm::kTeam, [] { Role->Team.InTeam = false; }},
      {"no sect", Tqo_ControlForm::kSect, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    const int32_t ring = Bar().RingIndex;
    EXPECT_TRUE(Say(c.channel, "kept").empty());
    EXPECT_EQ(Editor().Text, "kept");
    EXPECT_EQ(Bar().RingIndex, ring);
    ChatAllowed = 1;
    PublicChatAllowed = 1;
  }
  // The service channel works while muted.
  ChatAllowed = 0;
  EXPECT_EQ(Say(Tqo_ControlForm::kService, "help").size(), 1u);
  // No whisper target: a notice, and the input is stored.
  ChatAllowed = 1;
  Bar().WhisperTargetId = 0;
  EXPECT_TRUE(Say(Tqo_ControlForm::kWhisper, "psst").empty());
  EXPECT_EQ(LastNotice(), "未选定交谈对象");
  EXPECT_EQ(LastStored(), "psst");
  EXPECT_EQ(Editor().Text, "");
  // A coma above 70: a notice before anything counts.
  Role->Conditions[Tqo_Role::kComaCondition] = 71;
  EXPECT_TRUE(Say(Tqo_ControlForm::kNear, "zzz").empty());
  EXPECT_EQ(LastNotice(), "昏迷中......");
  EXPECT_EQ(Editor().Text, "zzz");
}

TEST_F(ChatInput, TheFourthSameWorldLineIsRefused) {
  std::vector<size_t> sent;
  for (const char* text : {"abc", "abc ", "abc", "abc", "other", "abc"}) sent.push_back(Say(0, text).size());
  EXPECT_EQ(sent, (std::vector<size_t>{1, 1, 1, 0, 1, 1}));
}

TEST_F(ChatInput, LinksTravelInTheBlockAndKeepThePerChannelFilterOff) {
  // 203 letters "A": the check before sending removes 101, the editor's
  // filter 101 more; the per-channel filter would take the last one.
  DirtyWords->Add("A");
  const std::string many(203, 'A');
  const std::string link = Link(kSword, 7, 1);
  struct Case {
    bool links;
    int32_t channel;
    uint8_t wcg;
    std::string request;
  } cases[] = {
      {false, 0, 0, "02 01 00"},
      {true, 0, 0, "02 01 01 E9 03 07 00 01 " + Hex(link + "A")},
      {true, 7, 0, "C7 04 " + Hex(link + "A")},
      {true, 0, 1, "31 2E 01 " + Hex(link + "A")},
      {true, 2, 1, "31 2E 03 " + Hex(link + "A")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    Commute->WcgMode = c.wcg;
    GameSet->LastWorldText.clear();
    Bar().ChannelButton->ChannelIndex = c.channel;
    Editor().SetText(c.links ? link + many : many);
    EXPECT_EQ(Editor().ItemLinks.size(), c.links ? 1u : 0u);
    Wait(Tqo_ControlForm::kChatIntervalMs);
    TakeQueuedHex();
    Bar().SendChatInput();
    EXPECT_EQ(TakeQueuedHex(), (std::vector<std::string>{c.request}));
  }
}

TEST(ChatFilter, OnlyWholeCharactersAreRemoved) {
  testing_support::ScopedProgramLogs logs;
  CreateGlobal(ProgramLifetime(), Session, "Session");
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  // "中" is D6 D0 and "文" CE C4: D0 CE spans the boundary between them.
  DirtyWords->Add("\xD0\xCE");
  DirtyWords->Add("文");
  DirtyWords->Add("BAD");
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"中文", "中"},                   // 文 removed; the span across the boundary stays
      {"中\xD0\xCE", "中"},             // a whole match after a character
      {"a中文文b", "a中b"},
      {"xBADy", "xy"},
      {"\xD6\xD0\xCE", "\xD6\xD0\xCE"},  // D0 CE starts on a trail byte: kept
      {"clean", "clean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tqo_ControlForm::FilterDirtyWords(c.text, c.text), c.expected);
  }
  // Nothing is removed on servers of groups 3 and 4.
  EndAllLifetimes();
}

TEST_F(ChatInput, UpShowsTheLastInputAndWrapsToEmptySlots) {
  Say(Tqo_ControlForm::kNear, "first");
  Bar().RecallPrevInput();
  EXPECT_EQ(Editor().Text, "first");
  Bar().RecallPrevInput();
  EXPECT_EQ(Editor().Text, "");
  EXPECT_EQ(Bar().RingIndex, 19);
  Bar().RecallNextInput();
  EXPECT_EQ(Editor().Text, "first");
  Bar().RecallNextInput();
  EXPECT_EQ(Editor().Text, "");
}

TEST_F(ChatInput, ChannelsAndTheWhisperTarget) {
  AddPlayer(77, "Ann");
  Bar().SetWhisperTarget(99);  // unknown: nothing
  EXPECT_EQ(Bar().WhisperTargetId, 0);
  Bar().SetWhisperTarget(77);
  EXPECT_EQ(Bar().WhisperTargetId, 77);
  EXPECT_EQ(Bar().SelectedChannel(), Tqo_ControlForm::kWhisper);
  EXPECT_EQ(LastEcho(), "交谈对象设为 Ann");
  Bar().WhisperTargetId = 0;
  Bar().SetWhisperTargetByName(false, "Ann");
  EXPECT_EQ(Bar().WhisperTargetId, 0);
  Bar().SetWhisperTargetByName(true, "nobody");
  EXPECT_EQ(LastNotice(), "nobody 不在游戏中");
  Bar().SetWhisperTargetByName(true, "ann");
  EXPECT_EQ(Bar().WhisperTargetId, 77);
  // In WCG mode outside the lobby the whisper is channel 3 "点人密频".
  Commute->WcgMode = 1;
  Bar().SetWhisperTarget(77);
  EXPECT_EQ(Bar().SelectedChannel(), 3);
  EXPECT_EQ(Bar().ChannelButton->Caption, "点人密频");
  Commute->WcgMode = 0;
  Bar().SelectChannel(8);
  EXPECT_EQ(Bar().SelectedChannel(), 8);
}
