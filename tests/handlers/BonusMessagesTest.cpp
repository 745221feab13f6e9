// The bonus dialog's and the three-reel machines' messages: the introducer
// and exchange results (174/18, 19) as notices, the introducer inputs
// (174/20, 21) owned by a hidden dialog, the check-in code (184/13), the
// machine-5 end flag (189/62), the bonus prize (189/72, its notice always)
// and the prizes (190/16, 169/184, 169/151/58) that reach a machine only
// while it exists. A message cut before its fields is a protocol error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "handlers/RoutedMessages.h"
#include "handlers/family/WeddingMessages.h"
#include "handlers/WorldMessages.h"
#include "support/TextInputSteps.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/events/TDru_Bonus.h"
#include "windows/rewards/TDru_Laba.h"
#include "world/role/Tqo_Role.h"

namespace bonus_messages_test {

using Lines = std::vector<std::string>;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string Le16(uint16_t v) { return B({v & 0xFF, v >> 8}); }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16)); }

class BonusMessages : public command_test::CommandWorld {
 protected:
  BonusMessages() { TakeNotices(); }
  ~BonusMessages() override {
    if (Dru_Bonus) Dru_Bonus->Close();
    if (Dru_Laba) Dru_Laba->Close();
    Frame();
  }
};

TEST_F(BonusMessages, TheIntroducerAndExchangeResultsAreNotices) {
  HandleWeddingMessage(B({18, 0}));
  HandleWeddingMessage(B({18, 1}));
  HandleWeddingMessage(B({19, 0}) + Le32(7));
  HandleWeddingMessage(B({19, 1}) + Le32(2));
  EXPECT_EQ(TakeNotices(), (Lines{"推荐介绍人成功，对方获得回馈红利 1 点", "你不是新玩家或尚未储值或已推荐过",
                                  "兑换成功，剩余红利点数：7", "红利点数不足，剩余红利点数：2"}));
  EXPECT_THROW(HandleWeddingMessage(B({19, 0, 1})), TProtocolError);
  EXPECT_THROW(HandleWeddingMessage(B({18})), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(BonusMessages, TheIntroducerInputsAreOwnedByOneHiddenDialog) {
  HandleWeddingMessage(B({20}));
  ASSERT_NE(Dru_Bonus, nullptr);
  TDru_Bonus* dialog = Dru_Bonus;
  EXPECT_FALSE(dialog->Visible);
  EXPECT_EQ(dialog->Mode, 1);
  EXPECT_NE(TextInputForm->Prompt.find("请输入介绍人游戏帐号(※请填完整十码)"), std::string::npos);
  HandleWeddingMessage(B({21}));
  EXPECT_EQ(Dru_Bonus, dialog) << "a dialog exists: the name input is not asked";
  EXPECT_EQ(TextInputForm->Prompt.find("名称"), std::string::npos);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
  HandleWeddingMessage(B({21}));
  ASSERT_NE(Dru_Bonus, nullptr);
  EXPECT_NE(TextInputForm->Prompt.find("请输入介绍人游戏中「名称」"), std::string::npos);
}

TEST_F(BonusMessages, TheCheckInCodeOpensModeThreeOnce) {
  OnMiscFeatures(B({13}) + "0123456789AB");
  ASSERT_NE(Dru_Bonus, nullptr);
  EXPECT_EQ(Dru_Bonus->Mode, 3);
  EXPECT_EQ(Dru_Bonus->Code, "0123456789");
  EXPECT_EQ(Dru_Bonus->Phrase, "AB");
  OnMiscFeatures(B({13}) + "ZZZZZZZZZZ");
  EXPECT_EQ(Dru_Bonus->Code, "0123456789");
}

TEST_F(BonusMessages, PrizesReachAMachineOnlyWhileItExists) {
  OnCoupleMessage(B({16}) + Le16(48015));
  OnContest(B({184}) + Le16(48015));
  OnContest(B({151, 58}) + Le16(48015));
  OnResourceArea(B({72}) + Le16(48015));
  EXPECT_EQ(Dru_Laba, nullptr);
  EXPECT_EQ(TakeNotices(), Lines{"恭喜获得\"拉霸加码送\"一次机会"}) << "the notice comes always";
  OnResourceArea(B({62, 1}));
  EXPECT_EQ(Role->SlotMachineMark, 1);
  OnResourceArea(B({62, 0}));
  EXPECT_EQ(Role->SlotMachineMark, 0);

  const std::pair<std::string, uint16_t> prizes[] = {{B({16}) + Le16(48016), 48016},
                                                     {B({184}) + Le16(48008), 48008},
                                                     {B({151, 58}) + Le16(28172), 28172}};
  for (size_t i = 0; i < std::size(prizes); ++i) {
    SCOPED_TRACE(i);
    OpenSlotMachine(1);
    ASSERT_NE(Dru_Laba, nullptr);
    if (i == 0) OnCoupleMessage(prizes[i].first);
    else OnContest(prizes[i].first);
    EXPECT_EQ(Dru_Laba->Prize, prizes[i].second);
    EXPECT_TRUE(Dru_Laba->Spinning);
    Dru_Laba->Close();
    Frame();
  }
  OpenSlotMachine(4);
  OnResourceArea(B({72}) + Le16(28312));
  EXPECT_EQ(Dru_Laba->PendingBonus, 28312);
  EXPECT_THROW(OnContest(B({184, 1})), TProtocolError);
  EXPECT_THROW(OnResourceArea(B({72, 1})), TProtocolError);
}

}  // namespace bonus_messages_test
