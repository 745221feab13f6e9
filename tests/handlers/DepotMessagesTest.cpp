// The logistics centre, the bank storage and the treasure box of the
// land-and-house family: the three item lists in the list dialog (empty
// lists, line format, capacity), the transfer results rewriting the picked
// line, the authorisation result, the grantors, and the treasure box's
// notices closing its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "session/StageStorage.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_JewelBox.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

namespace depot_messages_test {
namespace {

using Lines = std::vector<std::string>;
constexpr uint16_t kSword = 12001, kGem = 46001;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Land(int sub, const std::string& fields) { return U8(sub) + fields; }
std::string Record(int id, int value, int count) { return U16(id) + U16(value) + U16(count); }
std::string Records(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += Record(kSword, i, 1);
  return out;
}

class DepotMessages : public command_test::CommandWorld {
 protected:
  DepotMessages() {
    StageStorage = {};
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    Items("铁剑");
    TakeNotices();
  }
  ~DepotMessages() override { StageStorage = {}; }
  void Items(const std::string& swordName) {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, swordName, 6) +
                                       testkit::ItemFileRecord(kGem, "红宝石", 20));
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  static Tmek_HighLevelSkill& S() { return *mek_HighLevelSkill; }
  static TDru_Form& D() { return *Dru_Form; }
};

TEST_F(DepotMessages, EmptyListsShowTheirNoticeOnly) {
  S().DepositCandidates.push_back({kSword, 3, "铁剑", 0});
  OnLandAndHouse(Land(48, U16(0)));
  EXPECT_TRUE(S().DepositCandidates.empty()) << "the bank list is emptied first";
  OnLandAndHouse(Land(46, U16(0)));
  S().OtherLogistics.push_back({kSword, 3, "铁剑", 0});
  OnLandAndHouse(Land(51, I32(77) + U8(3) + "Ann" + U16(0)));
  EXPECT_TRUE(S().OtherLogistics.empty());
  EXPECT_EQ(S().WithdrawalOwner, 77);
  EXPECT_EQ(TakeNotices(), (Lines{"钱庄没有任何物品", "物流中心没有任何物品", "此人的物流中心没有任何物品"}));
  EXPECT_FALSE(D().Shown);
}

TEST_F(DepotMessages, TheLogisticsListShowsFormattedLinesWithTheirItems) {
  Items("ABCD");
  OnLandAndHouse(Land(46, U16(2) + Record(kSword, 9, 7) + Record(kGem, 1, 12)));
  EXPECT_TRUE(D().Shown);
  EXPECT_EQ(D().Title, "物流中心所有物品");
  EXPECT_EQ(D().BackPicture, "get003");
  EXPECT_EQ(D().Left, 280);
  EXPECT_EQ(D().Top, 85);
  EXPECT_EQ(D().Width, 382);
  EXPECT_EQ(D().Height, 324);
  EXPECT_EQ(D().TitleColor, 1397);
  EXPECT_TRUE(D().LargeTitle);
  EXPECT_EQ(D().TitleTop, 18);
  EXPECT_EQ(D().Mode, 2);
  ASSERT_EQ(D().Lines.size(), 2u);
  EXPECT_EQ(D().Lines[0], "ABCD" + std::string(20, ' ') + "x 7");
  EXPECT_EQ(D().LineObjects, (std::vector<int32_t>{kSword, kGem}));
  EXPECT_TRUE(static_cast<bool>(D().OnLineHover));
  EXPECT_FALSE(static_cast<bool>(D().OnLineClick)) << "the centre's own list only shows";
  EXPECT_TRUE(S().DepositCandidates.empty()) << "kept only for the dialog";
}

TEST_F(DepotMessages, RecordsBeyondTheListsDropTheMessage) {
  EXPECT_THROW(OnLandAndHouse(Land(46, U16(501) + Records(501))), TProtocolError);
  EXPECT_THROW(OnLandAndHouse(Land(48, U16(101) + Records(101))), TProtocolError);
  EXPECT_THROW(OnLandAndHouse(Land(51, I32(5) + U8(0) + U16(501) + Records(501))), TProtocolError);
  EXPECT_THROW(OnLandAndHouse(Land(46, U16(3) + Records(2))), TProtocolError) << "a cut record";
  EXPECT_FALSE(D().Shown);
  EXPECT_TRUE(S().DepositCandidates.empty());
  // A negative owner ends before anything is stored.
  S().OtherLogistics.push_back({kSword, 3, "铁剑", 0});
  S().WithdrawalOwner = 8;
  EXPECT_THROW(OnLandAndHouse(Land(51, I32(-1) + U8(0) + U16(1) + Records(1))), TProtocolError);
  EXPECT_EQ(S().OtherLogistics.size(), 1u);
  EXPECT_EQ(S().WithdrawalOwner, 8);
  // 500 depot records are taken.
  OnLandAndHouse(Land(51, I32(5) + U8(0) + U16(500) + Records(500)));
  EXPECT_EQ(S().OtherLogistics.size(), 500u);
  EXPECT_EQ(TakeNotices(), Lines{});
}

TEST_F(DepotMessages, TheBankListIsStoredAndAPickedLineIsRewrittenAfterTheTransfer) {
  OnLandAndHouse(Land(48, U16(2) + Record(kSword, 0x0203, 4) + Record(kGem, 5, 10)));
  ASSERT_EQ(S().DepositCandidates.size(), 2u);
  EXPECT_EQ(S().DepositCandidates[1].Key, kGem | 5u << 16);
  EXPECT_EQ(D().Title, "请选择欲存放物品");
  EXPECT_FALSE(D().CloseOnClick) << "the dialog stays open after a pick";
  EXPECT_TRUE(static_cast<bool>(D().OnLineClick));
  // The player confirmed 3 of line 2.
  StageStorage.ChosenEntry = 2;
  S().PendingCount = 3;
  OnLandAndHouse(Land(47, U8(1)));
  EXPECT_EQ(S().DepositCandidates[1].Count, 7);
  EXPECT_EQ(D().Lines[1], "红宝石" + std::string(18, ' ') + "x 7");
  OnLandAndHouse(Land(47, U8(0)));
  EXPECT_EQ(S().DepositCandidates[1].Count, 7);
  // A picked line outside the list changes no line.
  StageStorage.ChosenEntry = 3;
  OnLandAndHouse(Land(47, U8(1)));
  EXPECT_EQ(D().Lines[0], "铁剑" + std::string(20, ' ') + "x 4");
  EXPECT_EQ(TakeNotices(), (Lines{"已成功把指定的物品放入物流中心", "把指定的物品放入物流中心失败",
                                  "已成功把指定的物品放入物流中心"}));
}

TEST_F(DepotMessages, TheForeignDepotIsOfferedForTakingAndUpdatedAfterTheWithdrawal) {
  OnLandAndHouse(Land(51, I32(9001) + U8(3) + "Ann" + U16(1) + Record(kSword, 0, 6)));
  EXPECT_EQ(S().WithdrawalOwner, 9001);
  ASSERT_EQ(S().OtherLogistics.size(), 1u);
  EXPECT_EQ(D().Title, "请选择欲提领物品");
  EXPECT_FALSE(D().CloseOnClick);
  StageStorage.ChosenEntry = 1;
  S().PendingCount = 6;
  OnLandAndHouse(Land(52, U8(1)));
  EXPECT_EQ(S().OtherLogistics[0].Count, 0);
  EXPECT_EQ(D().Lines[0], "铁剑" + std::string(20, ' ') + "x 0");
  OnLandAndHouse(Land(52, U8(2)));
  EXPECT_EQ(TakeNotices(), (Lines{"已成功把物品放入钱庄", "把指定的物品放入钱庄失败"}));
}

TEST_F(DepotMessages, ThePermitResultFollowsTheLastRequest) {
  S().AuthoriseNameEntered(true, "Bob");
  EXPECT_EQ(StageStorage.DepotPermitMode, 1);
  OnLandAndHouse(Land(49, U8(1)));
  S().RevokeNameEntered(true, "Bob");
  EXPECT_EQ(StageStorage.DepotPermitMode, 2);
  OnLandAndHouse(Land(49, U8(1)));
  OnLandAndHouse(Land(49, U8(0)));
  TakeRequests();
  EXPECT_EQ(TakeNotices(), (Lines{"已成功授权物流中心使用人员", "已成功取消授权物流中心使用人员", "设定失败"}));
}

TEST_F(DepotMessages, TheGrantorsAreStoredAndListed) {
  auto name = [](const std::string& n) { return U8(static_cast<int>(n.size())) + n + std::string(16 - n.size(), '\0'); };
  S().Authorisers = {"Old"};
  OnLandAndHouse(Land(50, U16(0)));
  EXPECT_TRUE(S().Authorisers.empty());
  EXPECT_EQ(TakeNotices(), Lines{"没有任何人授权给你"});
  OnLandAndHouse(Land(50, U16(3) + name("Ann") + name("") + name("Bob")));
  EXPECT_EQ(S().Authorisers, (Lines{"Ann", "", "Bob"}));
  EXPECT_EQ(D().Title, "玩家名单");
  EXPECT_EQ(D().BackPicture, "cwugon2");
  EXPECT_EQ(D().TitleColor, 2113);
  EXPECT_EQ(D().TitleTop, 42);
  EXPECT_EQ(D().Lines, Lines{"Ann"}) << "up to the first empty name";
  EXPECT_EQ(D().LineHeight, 20);
  EXPECT_EQ(D().Mode, 2);
  EXPECT_THROW(OnLandAndHouse(Land(50, U16(21) + std::string(21 * 17, 'a'))), TProtocolError);
  EXPECT_THROW(OnLandAndHouse(Land(50, U16(2) + name("Ann"))), TProtocolError);
}

TEST_F(DepotMessages, TheTreasureBoxNoticesCloseItsWindow) {
  OnLandAndHouse(Land(79, U16(kGem) + U8(2)));
  ASSERT_NE(mek_JewelBox, nullptr);
  Tmek_JewelBox* const box = mek_JewelBox;
  OnLandAndHouse(Land(79, U16(kGem) + U8(4)));
  EXPECT_EQ(mek_JewelBox, box) << "an open box is not opened again";
  MenuHandler->SetModal(true, mek_JewelBox);
  OnLandAndHouse(Land(80, U16(kGem) + U8(3)));
  EXPECT_EQ(TakeNotices(), Lines{"已成功放置3颗红宝石"});
  EXPECT_EQ(mek_JewelBox, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  OnLandAndHouse(Land(79, U16(kGem) + U8(2)));
  OnLandAndHouse(Land(81, U16(kGem) + U8(1)));
  EXPECT_EQ(TakeNotices(), Lines{"已成功提领1颗红宝石"});
  EXPECT_EQ(mek_JewelBox, nullptr);
}

}  // namespace
}  // namespace depot_messages_test
