// The wedding messages of the gifts and the guests through the receive
// dispatcher: the current gifts open the change window, the invitation
// results open or extend their list, and the invitation card opens only
// with a whole record.
#include <gtest/gtest.h>

#include "FamilyWorld.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "windows/FamilyWindows.h"
#include "windows/family/TDru_RcvInvit.h"
#include "windows/family/TDru_ReadInvit.h"
#include "windows/family/TDru_WedGift.h"
#include "world/role/Tqo_Role.h"

using namespace family_test;

namespace {

class WeddingGuestMessages : public FamilyWorld {
 protected:
  ~WeddingGuestMessages() override {
    FreeGlobal(&Dru_WedGift);
    FreeGlobal(&Dru_RcvInvit);
    FreeGlobal(&Dru_ReadInvit);
  }
  void Wedding(uint8_t sub, const std::string& body) { Send(174, B(sub) + body); }
  static std::string Name(const std::string& n) { return B(static_cast<uint8_t>(n.size())) + n; }
};

TEST_F(WeddingGuestMessages, TheCurrentGiftsOpenTheChangeWindowOnce) {
  Wedding(9, Le16(0) + Le16(0) + B(0));
  ASSERT_TRUE(WindowOpen(Dru_WedGift));
  EXPECT_EQ(Dru_WedGift->Kind, 2);
  TDru_WedGift* first = Dru_WedGift;
  Wedding(9, "");
  EXPECT_EQ(Dru_WedGift, first);
}

TEST_F(WeddingGuestMessages, FailuresWithoutAResultsWindowAreANotice) {
  Wedding(4, B(2) + Name("Ann"));
  EXPECT_EQ(Notices(), Lines{"发送喜帖失败"});
  EXPECT_EQ(Dru_RcvInvit, nullptr);
  Wedding(4, B(1) + Name("Bob") + Name("Cid"));
  ASSERT_NE(Dru_RcvInvit, nullptr);
  Wedding(4, B(2) + Name("Dan"));
  EXPECT_EQ(Dru_RcvInvit->Names, (Lines{"Bob", "Cid", "Dan"}));
  EXPECT_EQ(Dru_RcvInvit->Results, (Lines{"成功", "成功", "失败"}));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(WeddingGuestMessages, ACardOpensOnlyWithAWholeRecord) {
  const std::string record = Le32(96 * 3) + Name("Host") + std::string(12, '\0') + std::string(15, '\0');
  ASSERT_EQ(record.size(), 36u);
  Wedding(10, record.substr(0, 35));
  EXPECT_EQ(Dru_ReadInvit, nullptr);
  Wedding(10, record);
  ASSERT_NE(Dru_ReadInvit, nullptr);
  EXPECT_EQ(Dru_ReadInvit->HostName, "Host");
  EXPECT_EQ(Dru_ReadInvit->DayText, "4");
  // A second card while one is open is dropped.
  TDru_ReadInvit* open = Dru_ReadInvit;
  Wedding(10, Le32(96) + Name("Other") + std::string(11, '\0') + std::string(15, '\0'));
  EXPECT_EQ(Dru_ReadInvit, open);
  EXPECT_EQ(Dru_ReadInvit->HostName, "Host");
}

}  // namespace
