// The pregnancy sub-codes of message 191 through the receive dispatcher:
// births, the dates from the wire, the marks of expecting players, the
// child given away and the naming prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "FamilyWorld.h"
#include "core/TextUtils.h"
#include "handlers/family/PregnancyMessages.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Button.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/role/Tqo_Role.h"

using namespace family_test;

namespace {

std::string Date(double d) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &d, 8);
  return s;
}

class PregnancyMessages : public FamilyWorld {
 protected:
  void Child(uint8_t sub, const std::string& body) { Send(191, B(sub) + body); }
};

TEST_F(PregnancyMessages, ABirthClearsTheMarkOfWhoeverWasExpecting) {
  Tqo_Player& spouse = KnowPlayer(6001, "Mei");
  Role->SpouseId = 6001;
  spouse.EffectMark = true;
  Own().EffectMark = true;
  Child(61, B(2));  // the own date is 0: the spouse was expecting
  EXPECT_EQ(Notices(), Lines{"恭喜你生了一个漂亮的女儿"});
  EXPECT_FALSE(spouse.EffectMark);
  EXPECT_TRUE(Own().EffectMark);
  spouse.EffectMark = true;
  Role->PregnancyStart = 46000.5;
  Child(61, B(1));
  EXPECT_EQ(Notices(), Lines{"恭喜你生了一个胖嘟嘟的儿子"});
  EXPECT_FALSE(Own().EffectMark);
  EXPECT_TRUE(spouse.EffectMark);
  EXPECT_EQ(Role->PregnancyStart, 0);
}

TEST_F(PregnancyMessages, DatesOutsideTheCalendarAreProtocolErrors) {
  Role->PregnancyStart = 46000;
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e300, -693594.0, 2958466.0};
  for (double d : bad) {
    const uint32_t failed = Stage().FailedMessages;
    Child(62, Date(d));
    Child(95, Date(0) + Date(d));
    EXPECT_EQ(Stage().FailedMessages, failed + 2) << d;
    EXPECT_TRUE(Notices().empty()) << d;
    EXPECT_EQ(Role->PregnancyStart, 46000) << d;
    EXPECT_FALSE(IsCalendarDate(d)) << d;
  }
  Child(62, Date(45658.0));  // 1 Jan 2025
  EXPECT_EQ(Notices(), Lines{"2025-1-1 0:00:00之后,才能再怀孕"});
  EXPECT_EQ(Role->PregnancyPossibleAt, 45658.0);
  EXPECT_EQ(Role->PregnancyStart, 0);
  Child(95, Date(45700.0) + Date(45650.0));
  EXPECT_EQ(Role->PregnancyPossibleAt, 45700.0);
  EXPECT_EQ(Role->PregnancyStart, 45650.0);
  EXPECT_TRUE(Own().EffectMark);
}

TEST_F(PregnancyMessages, MarkListsApplyTheIdsBeforeACutOne) {
  Tqo_Player& a = KnowPlayer(6001, "A");
  Tqo_Player& b = KnowPlayer(6002, "B");
  Child(99, Le16(0));
  EXPECT_FALSE(a.EffectMark);
  const uint32_t failed = Stage().FailedMessages;
  Child(99, Le16(2) + Le32(6001) + "\x72\x17");
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_TRUE(a.EffectMark);
  EXPECT_FALSE(b.EffectMark);
  Child(99, Le16(1) + Le32(6002));
  Child(100, Le16(2) + Le32(6001) + Le32(6002));
  EXPECT_FALSE(a.EffectMark);
  EXPECT_FALSE(b.EffectMark);
}

TEST_F(PregnancyMessages, AChildGivenAwaySetsFameMoneyAndGoodEvil) {
  Child(66, Le32(2100) + Le32(777));
  EXPECT_EQ(Notices(), Lines{"已成功将小孩送给系统"});
  EXPECT_EQ(Role->Fame, 2100u);
  EXPECT_EQ(Role->Money, 777u);
  EXPECT_EQ(Role->GoodEvil, 100);
  Child(66, Le32(5) + Le32(0xFFFFFFFF));  // negative money: nothing more
  EXPECT_EQ(Role->Money, 777u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PregnancyMessages, TheNamingPromptHidesCancelUntilAFittingNameIsSent) {
  Child(85, Le16(0x1234));
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请为小孩取名");
  EXPECT_FALSE(TextInputForm->CancelButton->Visible);
  Stage().OnChildName(true, "");
  EXPECT_EQ(Notices(), Lines{"请输入适当的名字"});
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_FALSE(TextInputForm->CancelButton->Visible);
  EXPECT_TRUE(world.TakeQueued().empty());
  Stage().OnChildName(true, "Bao");
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"A4 17 34 12 42 61 6F"});
  EXPECT_TRUE(TextInputForm->CancelButton->Visible);
  // Cancel sends nothing and shows the button again.
  Child(85, Le16(1));
  Stage().OnChildName(false, "");
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_TRUE(TextInputForm->CancelButton->Visible);
}

TEST_F(PregnancyMessages, AnEmptyPutAndAnotherChildsSecondSlotChangeNothing) {
  Child(69, "");
  EXPECT_TRUE(Notices().empty());
  const int32_t other = 6001 + 30000000;
  Dru_ChildManager->AddChild(other);
  Dru_ChildManager->SetPiece(other, 12020, 1, 7, 3);
  TDru_ChildMan* c = Dru_ChildManager->ChildOfId(other);
  ASSERT_NE(c, nullptr);
  const auto before = c->Pieces;
  Child(72, Le32(other) + Le16(12020) + Le16(3) + B(7) + B(2));
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(c->Pieces[i].ItemId, before[i].ItemId) << i;
}

}  // namespace
