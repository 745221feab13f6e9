// The item mall's messages: the catalogue (notice message code 9/2) stores
// the brackets and opens the mall; the purchase result (activity sub-code
// 95) is one notice per result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/MessageRoutines.h"
#include "handlers/chat/NoticeMessages.h"
#include "windows/shops/TFal_store.h"
#include "world/trade/ItemMallData.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/role/Tqo_Role.h"

namespace {

class MallMessages : public command_test::CommandWorld {
 protected:
  ~MallMessages() override {
    FreeGlobal(&Fal_store);
    BracketList.clear();
    MallBulletins.clear();
  }
};

TEST_F(MallMessages, TheCatalogueOpensTheMall) {
  // One bracket "b" of one series "s" holding item 1001 at 10 points.
  const std::string payload("\x09\x02\x01\x01\x00" "b" "\x01\x00\x01\x00" "s" "\x01\x00\xE9\x03\x0A\x00", 17);
  HandleNoticeMessage(payload);
  ASSERT_NE(Fal_store, nullptr);
  EXPECT_TRUE(Fal_store->Visible);
  EXPECT_TRUE(Fal_store->Built);
  ASSERT_EQ(BracketList.size(), 1u);
  EXPECT_EQ(BracketList[0].Series[0].Entries[0].first, 1001);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 77]")});
}

TEST_F(MallMessages, ThePurchaseResultIsANotice) {
  TakeNotices();
  HandleActivityMessage(std::string("\x5F\x01", 2));
  HandleActivityMessage(std::string("\x5F\x08", 2));
  HandleActivityMessage(std::string("\x5F\x09", 2));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"购买成功", "物品信息有误"}));
}

}  // namespace
