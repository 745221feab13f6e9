// The tournament messages of the prize order (169/7) and the hero roles
// (169/21-24): the notices of the prize statuses, the numbers handed to
// the prize window, the team slots each sub-code writes, the mode the
// hero-role window opens in, the taken-role notice and the malformed and
// oversized forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/Tqo_PrizeForm.h"
#include "windows/contests/Tqo_PrizeImage.h"
#include "windows/contests/Trov_SelectNpcRole.h"

namespace prize_hero_messages_test {

class PrizeHeroMessages : public command_test::CommandWorld {
 protected:
  PrizeHeroMessages() {
    if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
    StringTables->RovNpcMartials[34] = {"英雄35", "绝技35"};
  }
  static std::string Sub(uint8_t sub, const std::string& fields) { return std::string(1, static_cast<char>(sub)) + fields; }
  static std::string Prize(uint8_t row, uint8_t status, const std::vector<uint16_t>& items) {
    std::string out{static_cast<char>(row), static_cast<char>(status)};
    for (uint16_t item : items) out += Int16ToBytes(item);
    return Sub(7, out);
  }
  static std::string Record(int32_t id, uint8_t role) { return Int32ToBytes(id) + std::string(1, static_cast<char>(role)); }
  static std::vector<std::pair<int32_t, int32_t>> Slots() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Tqo_SceneCtrl::TTeamSlot& s : SceneCtrl->TeamSlots) out.emplace_back(s.Id, s.Role);
    return out;
  }
  static std::vector<uint16_t> Places() {
    std::vector<uint16_t> out;
    for (const Tqo_PrizeImage* s : PrizeForm->Places) out.push_back(s->Item);
    return out;
  }
};

TEST_F(PrizeHeroMessages, ThePrizeStatusesNineAndTenOnlyTellThePlayer) {
  TakeNotices();
  OnContestEvent(Prize(1, 9, {12020}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"选择奖品之时限已过"});
  OnContestEvent(Prize(1, 10, {12020}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你不是前三名"});
  EXPECT_EQ(PrizeForm, nullptr);
}

TEST_F(PrizeHeroMessages, APrizeMessageFillsAndFocusesTheWindow) {
  OnContestEvent(Prize(1, 0, {18137, 12020}));
  ASSERT_NE(PrizeForm, nullptr);
  Frame();
  EXPECT_TRUE(PrizeForm->Visible);
  EXPECT_EQ(Places(), (std::vector<uint16_t>{18137, 12020, 0}));
  // A ninth number and a trailing odd byte are dropped.
  OnContestEvent(Prize(2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 12170}) + "\x01");
  EXPECT_EQ(Places(), (std::vector<uint16_t>{0, 0, 0})) << "eight numbers, none a candidate";
  EXPECT_EQ(PrizeForm->Candidates[14]->Item, 18135);
  OnContestEvent(Prize(2, 3, {1, 2, 3, 4, 5, 6, 7, 12170}) + "\x01");
  EXPECT_EQ(Places(), (std::vector<uint16_t>{12170, 0, 0}));
}

TEST_F(PrizeHeroMessages, APrizeRowOutsideTheTableOrACutMessageShowsNothing) {
  OnContestEvent(Prize(4, 0, {12020}));
  OnContestEvent(Prize(0, 0, {}));
  EXPECT_EQ(PrizeForm, nullptr);
  EXPECT_THROW(OnContestEvent(std::string{7, 1}), TProtocolError);
  EXPECT_EQ(PrizeForm, nullptr);
}

TEST_F(PrizeHeroMessages, OneNamedRecordOpensTheIndividualChoiceAndASecondOnlyUpdatesTheSlots) {
  OnContestEvent(Sub(21, Record(command_test::kOwnId, 0) + Record(0, 0)));
  ASSERT_NE(Rov_SelectNpcRole, nullptr);
  EXPECT_TRUE(Rov_SelectNpcRole->Individual);
  EXPECT_EQ(MenuHandler->ModalWindow, Rov_SelectNpcRole);
  Trov_SelectNpcRole* first = Rov_SelectNpcRole;
  OnContestEvent(Sub(21, Record(7, 3) + Record(8, 4) + Record(9, 5)));
  EXPECT_EQ(Rov_SelectNpcRole, first);
  EXPECT_TRUE(first->Individual);
  EXPECT_EQ(Slots()[0], (std::pair<int32_t, int32_t>{7, 3}));
  EXPECT_EQ(Slots()[2], (std::pair<int32_t, int32_t>{9, 5}));
  EXPECT_EQ(Slots()[3], (std::pair<int32_t, int32_t>{0, 0}));
}

TEST_F(PrizeHeroMessages, ThreeNamedRecordsOpenTheTeamChoice) {
  OnContestEvent(Sub(21, Record(7, 0) + Record(8, 0) + Record(9, 0) + "\x01\x02"));
  ASSERT_NE(Rov_SelectNpcRole, nullptr);
  EXPECT_FALSE(Rov_SelectNpcRole->Individual);
  EXPECT_EQ(Slots()[3], (std::pair<int32_t, int32_t>{0, 0})) << "a part of a record is none";
}

TEST_F(PrizeHeroMessages, RecordsPastTheTenthSlotAreNotRead) {
  std::string records;
  for (int32_t i = 1; i <= 12; ++i) records += Record(100 + i, static_cast<uint8_t>(i));
  OnContestEvent(Sub(24, std::string(1, '\0') + records));
  EXPECT_EQ(Slots().back(), (std::pair<int32_t, int32_t>{110, 10}));
  OnContestEvent(Sub(21, records));
  EXPECT_EQ(Slots().back(), (std::pair<int32_t, int32_t>{110, 10}));
}

TEST_F(PrizeHeroMessages, AnUpdateSetsTheFirstSlotOfTheIdAndSkipsUnknownIds) {
  SceneCtrl->TeamSlots[0] = {-5, 1};
  SceneCtrl->TeamSlots[1] = {7, 2};
  SceneCtrl->TeamSlots[2] = {7, 3};
  OnContestEvent(Sub(22, Record(7, 20) + Record(-5, 9) + Record(44, 30)));
  EXPECT_EQ(Slots()[0], (std::pair<int32_t, int32_t>{-5, 1})) << "a negative id matches no record";
  EXPECT_EQ(Slots()[1], (std::pair<int32_t, int32_t>{7, 20}));
  EXPECT_EQ(Slots()[2], (std::pair<int32_t, int32_t>{7, 3}));
  for (size_t i = 3; i < Slots().size(); ++i) EXPECT_NE(Slots()[i].second, 30);
  EXPECT_EQ(Rov_SelectNpcRole, nullptr) << "an update opens nothing";
}

TEST_F(PrizeHeroMessages, ARewriteClearsEverySlotFirst) {
  for (Tqo_SceneCtrl::TTeamSlot& s : SceneCtrl->TeamSlots) s = {3, 3};
  OnContestEvent(Sub(24, std::string(1, '\x09')));
  EXPECT_EQ(Slots(), (std::vector<std::pair<int32_t, int32_t>>(10, {0, 0})));
  OnContestEvent(Sub(24, std::string(1, '\x09') + Record(7, 6)));
  EXPECT_EQ(Slots()[0], (std::pair<int32_t, int32_t>{7, 6}));
  EXPECT_THROW(OnContestEvent(Sub(24, "")), TProtocolError);
  EXPECT_EQ(Slots()[0], (std::pair<int32_t, int32_t>{7, 6})) << "a message without its first byte changes nothing";
}

TEST_F(PrizeHeroMessages, ATakenRoleIsToldWithItsNameAndARoleOutsideTheTableIsNot) {
  TakeNotices();
  OnContestEvent(Sub(23, std::string(1, '\x23')));
  ASSERT_GT(NoteLog->SystemMessages.size(), 0u);
  EXPECT_EQ(NoteLog->SystemMessages[NoteLog->SystemMessages.size() - 1].Colour, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"选择 英雄35失败,已有人使用"});
  for (char role : {'\0', '\x25', '\xFF'}) {
    OnContestEvent(Sub(23, std::string(1, role)));
    EXPECT_TRUE(TakeNotices().empty());
  }
}

}  // namespace prize_hero_messages_test
