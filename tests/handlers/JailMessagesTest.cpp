// Message 175, the jail: the list fills and shows the jail window in its
// mode (names from the players directory), a list without a whole record
// hides it with the empty-jail notice, a negative field ends the list, the
// break-out mode's three-day check; the rescue results with their notices
// and the list asked for again; the public-enemy answer and the news of
// having been rescued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/social/JailMessages.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace jail_messages_test {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using W = Tux_PureListForm;

constexpr int32_t kAnnId = 6000, kStranger = 6999;
constexpr int32_t kJail = 2446;

class JailMessages : public command_test::CommandWorld {
 protected:
  JailMessages() {
    AddMan(kAnnId, 300, 300, "Ann");
    if (PlayerManager->IndexOfId(kOwnId) < 0) PlayerManager->AddPlayer(kOwnId);
  }
  // A list message of the (id, release time) records.
  static std::string List(const std::vector<std::pair<int32_t, int32_t>>& records) {
    std::string m = Byte(1) + Le16(0x1234);
    for (auto [id, time] : records) m += Le32(static_cast<uint32_t>(id)) + Le32(static_cast<uint32_t>(time));
    return m;
  }
  static std::string ListRequest(int32_t jail) { return Request("[8B 01] + uint16 " + std::to_string(jail)); }
};

TEST_F(JailMessages, TheListFillsTheWindowAndShowsItInItsMode) {
  OnJail(List({{kAnnId, 96}, {kStranger, 0}, {kOwnId, 2880}}));
  ASSERT_NE(PureListForm, nullptr);
  EXPECT_EQ(PureListForm->Title, "狱中玩家名单");
  EXPECT_TRUE(MenuHandler->HasWindow(PureListForm));
  EXPECT_TRUE(PureListForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, PureListForm);
  ASSERT_EQ(PureListForm->RowCount, 3);
  EXPECT_EQ(PureListForm->Names, (std::vector<std::string>{"Ann", "", ""}));
  EXPECT_EQ(PureListForm->Records[1].Id, kStranger);
  EXPECT_EQ(PureListForm->ReleaseTexts[0], " 1月 2日子时0刻");
  EXPECT_EQ(PureListForm->Mode, W::kPayingMode);
  EXPECT_TRUE(PureListForm->HasOwnEntry);
  EXPECT_EQ(PureListForm->OwnReleaseTime, 2880u);
  // The mode the warden set stays for the next list; 15 record bytes make
  // one entry.
  PureListForm->Mode = W::kViewingMode;
  OnJail(List({{kAnnId, 5}}) + std::string(7, '\x01'));
  EXPECT_EQ(PureListForm->RowCount, 1);
  EXPECT_EQ(PureListForm->Mode, W::kViewingMode);
  EXPECT_FALSE(PureListForm->HasOwnEntry);
}

TEST_F(JailMessages, AListWithoutAWholeRecordHidesTheWindow) {
  OnJail(List({{kAnnId, 96}}));
  ASSERT_TRUE(PureListForm->Visible);
  for (const std::string& message : {List({}) + std::string(7, '\x01'), std::string("\x01\x00", 2), std::string("\x01")}) {
    PureListForm->ShowMode(W::kPayingMode);
    OnJail(message);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前无任何人在监狱里..."});
    Frame();
    EXPECT_FALSE(PureListForm->Visible);
  }
}

TEST_F(JailMessages, FifteenRecordBytesMakeOneEntry) {
  OnJail(List({{kAnnId, 96}}) + std::string(7, '\x02'));
  ASSERT_EQ(PureListForm->Records.size(), 1u);
  EXPECT_EQ(PureListForm->Records[0].Id, kAnnId);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(JailMessages, ANegativeFieldEndsTheList) {
  OnJail(List({{kAnnId, 1}}));
  PureListForm->SetVisible(false);
  OnJail(List({{kStranger, 3}, {-5, 4}, {kAnnId, 7}}));
  ASSERT_EQ(PureListForm->Records.size(), 1u);
  EXPECT_EQ(PureListForm->Records[0].Id, kStranger);
  EXPECT_FALSE(PureListForm->Visible);
  EXPECT_EQ(PureListForm->Names, std::vector<std::string>{"Ann"});  // as last shown
  OnJail(List({{kAnnId, -1}}));
  EXPECT_TRUE(PureListForm->Records.empty());
  EXPECT_FALSE(PureListForm->Visible);
}

TEST_F(JailMessages, TheBreakOutModeAllowsThreeDaysAtMost) {
  JailListWindow().Mode = 3;
  Wait(int64_t{kGameQuarterMs} * 10);
  const uint32_t now = GameClockQuarters();
  struct Case {
    int64_t release;
    int32_t challenges;
    bool refused;
  };
  const Case cases[] = {{now + 288, 1, false}, {now, 1, false}, {now + 289, 0, true}, {now - 1, 0, false}};
  for (const Case& c : cases) {
    CommandForm->HoveredNpcChallenges = 0;
    OnJail(List({{kAnnId, 0}, {kOwnId, static_cast<int32_t>(c.release)}}));
    EXPECT_EQ(CommandForm->HoveredNpcChallenges, c.challenges) << c.release - now;
    EXPECT_EQ(TakeNotices(), c.refused ? std::vector<std::string>{"玩家监禁时间大于三天不能逃狱"} : std::vector<std::string>{})
        << c.release - now;
    EXPECT_FALSE(PureListForm->Visible);
  }
  // Without the own entry nothing happens.
  CommandForm->HoveredNpcChallenges = 0;
  OnJail(List({{kAnnId, 0}}));
  EXPECT_EQ(CommandForm->HoveredNpcChallenges, 0);
  EXPECT_TRUE(TakeNotices().empty());
  // Another mode shows nothing either.
  PureListForm->Mode = 7;
  OnJail(List({{kOwnId, static_cast<int32_t>(now)}}));
  EXPECT_EQ(CommandForm->HoveredNpcChallenges, 0);
  EXPECT_FALSE(PureListForm->Visible);
}

TEST_F(JailMessages, RescueResultsNoticeAndAskForTheListAgain) {
  JailListWindow().JailScene = kJail;
  PureListForm->RescuedName = "Kept";
  struct Case {
    int32_t id;
    uint8_t result;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {kAnnId, 1, {"救人成功_Ann已被送往记录点，请到记录点的NPC处领人"}},
      {kAnnId, 2, {"银两不足，救人失败！"}},
      {kStranger, 3, {"Kept不在线上，救人失败！"}},
      {kAnnId, 3, {"Ann不在线上，救人失败！"}},
      {kAnnId, 9, {}},
  };
  for (const Case& c : cases) {
    OnJail(Byte(2) + Le16(0) + Le32(static_cast<uint32_t>(c.id)) + Byte(c.result));
    EXPECT_EQ(TakeNotices(), c.notices) << int{c.result};
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{ListRequest(kJail)}) << int{c.result};
  }
  PureListForm->JailScene = -1;
  OnJail(Byte(2) + Le16(0) + Le32(kAnnId) + Byte(2));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ListRequest(0xFFFF)});
}

TEST_F(JailMessages, ThePublicEnemyAnswer) {
  // A yes challenges the captured character, and without one chosen (the
  // capture click remembers it) nothing happens.
  OnJail(Byte(3) + Le32(kAnnId) + Byte(1));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(MessageForm->Visible);
  Tqo_Player& own = *DirectoryPlayer(kOwnId);
  // Sect 0, and a player-founded sect outside the name table: nothing.
  for (uint16_t sect : {0, 9, 42, 120}) {
    own.SectId = sect;
    OnJail(Byte(3) + Le32(kAnnId) + Byte(0));
    EXPECT_FALSE(MessageForm->Visible) << sect;
  }
  own.SectId = 15;
  OnJail(Byte(3) + Le32(kAnnId) + Byte(2));
  EXPECT_TRUE(MessageForm->Visible);
  EXPECT_EQ(MessageForm->Text, "该玩家非华山派公敌");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(JailMessages, ARescueResultWithoutTheWindowStillAsksTheList) {
  OnJail(Byte(2) + Le16(0) + Le32(kAnnId) + Byte(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"银两不足，救人失败！"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ListRequest(0)});
}

TEST_F(JailMessages, TheFirstSectNamesTheOwnFactionCodeTen) {
  DirectoryPlayer(kOwnId)->SectId = 10;
  OnJail(Byte(3) + Le32(kAnnId) + Byte(0));
  EXPECT_EQ(MessageForm->Text, std::string("该玩家非") + "少林派" + "公敌");
}

TEST_F(JailMessages, StatusBytesSetTheCharacterAndTheOwnRecord) {
  Tqo_Man& own = Own();
  Role->Look = Role->BattleLook = 0;
  OnJail(Byte(5) + Le32(kAnnId) + Byte(7) + Byte(3));
  EXPECT_EQ(ManOfId(kAnnId)->PlayerBattleLook(), 7);
  EXPECT_EQ(ManOfId(kAnnId)->PlayerLook(), 3);
  EXPECT_EQ(Role->Look, 0);
  OnJail(Byte(5) + Le32(kOwnId) + Byte(8) + Byte(4));
  EXPECT_EQ(own.PlayerBattleLook(), 8);
  EXPECT_EQ(own.PlayerLook(), 4);
  EXPECT_EQ(Role->BattleLook, 8);
  EXPECT_EQ(Role->Look, 4);
}

TEST_F(JailMessages, TheRescuedPlayerIsToldByWhom) {
  OnJail(Byte(4) + Le32(kAnnId));
  EXPECT_EQ(MessageForm->Text, "你被Ann搭救出来了，好好谢谢他吧。");
  OnJail(Byte(4) + Le32(kStranger));
  EXPECT_EQ(MessageForm->Text, "你被搭救出来了，好好谢谢他吧。");
}

TEST_F(JailMessages, ShortMessagesAreDroppedAndOtherSubCodesIgnored) {
  EXPECT_THROW(OnJail(Byte(2) + Le16(0) + Le32(kAnnId)), TProtocolError);
  EXPECT_THROW(OnJail(Byte(3) + Le32(kAnnId)), TProtocolError);
  EXPECT_THROW(OnJail(Byte(4) + Le16(1)), TProtocolError);
  EXPECT_THROW(OnJail(Byte(5) + Le32(kAnnId) + Byte(1)), TProtocolError);
  OnJail(Byte(6) + Le32(kAnnId) + Byte(1) + Byte(2));
  OnJail(std::string());
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(PureListForm, nullptr);
}

}  // namespace jail_messages_test
