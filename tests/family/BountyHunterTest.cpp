// The bounty office's handler: the permit's checks (PK value, a permit
// among the counted bag entries) and request, the posting's two questions,
// the money check in 64 bits, the refused amounts, the requests' bytes and
// the handler's own number dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/LBW_PrizeHunterHandle.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace bounty_hunter_test {

using H = LBW_PrizeHunterHandle;

class BountyHunter : public command_test::CommandWorld {
 protected:
  BountyHunter() {
    Role->PkValue = 0;
    Role->Money = 1000;
  }
  ~BountyHunter() override { FreeGlobal(&PrizeHunterHandle); }

  static H& Handle() { return GetPrizeHunterHandle(); }
  // Bag 3 of `length` counted slots, the permit in slot `at`.
  static void PermitAt(int32_t at, int32_t length) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Length = length;
    bag.Slots[static_cast<size_t>(at)] = {H::kPermitItem, 0, 200, 1, 0, 0};
  }
  // Posts a bounty on "bob" of the amount typed.
  void Post(const std::string& amount) {
    Handle().PostBounty();
    ASSERT_TRUE(TextInputForm->Visible);
    EXPECT_EQ(TextInputForm->Prompt, "请输入悬赏对象姓名");
    testing_support::AnswerTextInput(*TextInputForm, true, "bob");
    ASSERT_TRUE(Handle().NumberDialog->Visible);
    EXPECT_EQ(Handle().NumberDialog->Prompt, "请输入悬赏金额");
    EXPECT_TRUE(Handle().NumberDialog->NumberMode());
    testing_support::AnswerTextInput(*Handle().NumberDialog, true, amount);
  }
  static std::string Bounty(const std::string& name, int64_t amount) {
    return Request("[64] + str8 \"" + name + "\" + uint32 " + std::to_string(amount));
  }
  static std::string Permit() { return Request("[65]"); }
};

// --- The permit ------------------------------------------------------------------------------------

TEST_F(BountyHunter, APkValueRefusesThePermitWithOneNoticeOnly) {
  Role->PkValue = 1;
  Handle().ApplyPermit();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"您的PK值需为零"}));
  PermitAt(0, 1);
  Handle().ApplyPermit();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"您的PK值需为零"}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BountyHunter, APermitInTheLastCountedEntryIsFoundAndNoneBeyondIsLookedAt) {
  struct Case {
    int32_t at, length;
    bool held;
  };
  for (const Case c : {Case{4, 5, true}, Case{0, 1, true}, Case{5, 5, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.at) + "/" + std::to_string(c.length));
    Role->Bags[3] = {};
    PermitAt(c.at, c.length);
    EXPECT_EQ(H::HoldsPermit(), c.held);
    Handle().ApplyPermit();
    if (c.held) {
      EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"您身上已经有赏金猎人执照了"}));
      EXPECT_TRUE(TakeRequests().empty());
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Permit()}));
    }
  }
  // A count past the bag's slots is held to them.
  Role->Bags[3] = {};
  PermitAt(Tqo_Role::kBagSlots - 1, 100000);
  EXPECT_TRUE(H::HoldsPermit());
}

// --- Posting ---------------------------------------------------------------------------------------

TEST_F(BountyHunter, AnAmountUpToTheOwnMoneyIsPosted) {
  Post("1000");
  EXPECT_EQ(Handle().TargetName, "bob");
  EXPECT_EQ(Handle().Amount, 1000);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bounty("bob", 1000)}));
  EXPECT_TRUE(TakeNotices().empty());
  Post("1001");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"您的钱不够喔"}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BountyHunter, TheMoneyIsComparedInSixtyFourBits) {
  // Money above 2^31 read as a signed 32-bit number would be negative.
  Role->Money = 0xF0000000u;
  Post("2147483647");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bounty("bob", 2147483647)}));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(BountyHunter, AnAmountOfNothingOrAMistypingSendsAndShowsNothing) {
  const std::pair<const char*, int32_t> cases[] = {{"0", 0}, {"", -1}, {"99999999999", -1}};
  for (const auto& [typed, amount] : cases) {
    SCOPED_TRACE(typed);
    Post(typed);
    EXPECT_EQ(Handle().Amount, amount);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(TakeNotices().empty());
  }
  EXPECT_NE(logs_.LogText().find("bounty: amount 0 for \"bob\" not posted"), std::string::npos);
  EXPECT_NE(logs_.LogText().find("bounty: amount -1 for \"bob\" not posted"), std::string::npos);
}

TEST_F(BountyHunter, CancellingTheNameSendsNothingAndAsksNoAmount) {
  Handle().PostBounty();
  testing_support::AnswerTextInput(*TextInputForm, false, "bob");
  EXPECT_FALSE(Handle().NumberDialog->Visible);
  EXPECT_EQ(Handle().TargetName, "");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // Cancelling the amount too.
  Handle().PostBounty();
  testing_support::AnswerTextInput(*TextInputForm, true, "bob");
  testing_support::AnswerTextInput(*Handle().NumberDialog, false, "500");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(BountyHunter, TheHandlerOwnsItsNumberDialog) {
  H& handle = Handle();
  Tqo_TextInputForm* dialog = handle.NumberDialog;
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog, TextInputForm);
  EXPECT_TRUE(MenuHandler->HasWindow(dialog));
  EXPECT_EQ(&GetPrizeHunterHandle(), &handle);  // kept once made
  // A question still open when the handler goes is dropped with it.
  handle.PostBounty();
  testing_support::AnswerTextInput(*TextInputForm, true, "bob");
  FreeGlobal(&PrizeHunterHandle);
  EXPECT_FALSE(MenuHandler->HasWindow(dialog));
  EXPECT_NE(MenuHandler->ModalWindow, dialog);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace bounty_hunter_test
