// The housing rows of the land-and-house message (opcode 188): the street
// list (16) and one plot (34) decoded whole before anything changes, the own
// plots (31) with the tax menu's flag, the door state (10), the instalments
// left (14) and the rent and sale offers (11, 35), dropped during a battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"

namespace housing_messages_test {
namespace {

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Entry(int32_t owner, int plot, int style, const std::string& sign = {}, int signLength = -1) {
  std::string e = I32(owner) + I32(0) + U8(plot) + U8(style) + U8(1) + U8(1) + U8(0);
  e += U8(signLength < 0 ? static_cast<int>(sign.size()) : signLength);
  e += sign;
  e.resize(30, '\0');
  return e;
}

struct TOffer {
  uint8_t kind;
  uint16_t mapOrStreet;
  int32_t offerer;
  uint8_t plot;
  int32_t price;
  bool operator==(const TOffer&) const = default;
};

class HousingMessages : public command_test::CommandWorld {
 protected:
  HousingMessages() {
    if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    HousingWindowHooks.ShowOffer.Set([this](uint16_t m, int32_t o, uint8_t p, int32_t price) {
      offers.push_back({H().OfferKind, m, o, p, price});
    });
    HousingWindowHooks.ShowChoiceMenu.Set([this] { opened.push_back("menu" + std::to_string(H().MenuKind)); });
    HousingWindowHooks.FreeChoiceMenu.Set([this] { opened.push_back("free"); });
    TakeRequests();
    TakeNotices();
  }
  ~HousingMessages() override { HousingWindowHooks.Clear(); }
  static Tmek_homeHandle& H() { return *mek_homeHandle; }

  std::vector<TOffer> offers;
  std::vector<std::string> opened;
};

TEST_F(HousingMessages, TheStreetListIsReplacedAndPlaced) {
  OnLandAndHouse(U8(16) + U16(21000) + Entry(10002, 2, 3, "天下第一") + Entry(5000, 1, 0, std::string(20, 'y'), 20));
  ASSERT_EQ(H().StreetList.size(), 2u);
  EXPECT_EQ(H().StreetList[0].ownerId, 10002);
  EXPECT_EQ(H().StreetList[0].ownerName, "天下第一") << "a record from the full list holds its name whole";
  EXPECT_EQ(H().StreetList[0].groundFloorMap, 23003);
  EXPECT_EQ(H().StreetList[0].labelX, 870) << "labels placed";
  EXPECT_EQ(H().StreetList[0].signboardX, 960 + 25) << "signboards placed";
  EXPECT_EQ(H().StreetList[1].ownerName, std::string(16, 'y')) << "a name longer than 16 is cut";

  // Three hundred entries: the first 256 are kept.
  std::string many = U8(16) + U16(21001);
  for (int i = 0; i < 300; ++i) many += Entry(1 + i, 1 + i % 23, 0);
  EXPECT_THROW(OnLandAndHouse(many), TProtocolError) << "the 256th record ends the message";
  EXPECT_EQ(H().StreetList.size(), 255u);
  EXPECT_EQ(H().StreetList[254].ownerId, 255);

  // A cut last record is no record.
  OnLandAndHouse(U8(16) + U16(21000) + Entry(7, 5, 0) + Entry(8, 6, 0).substr(0, 29));
  ASSERT_EQ(H().StreetList.size(), 1u);
  EXPECT_EQ(H().StreetList[0].ownerId, 7);
}

TEST_F(HousingMessages, ACutMessageChangesNothing) {
  OnLandAndHouse(U8(16) + U16(21000) + Entry(10002, 2, 3));
  const struct {
    const char* what;
    std::string message;
  } cases[] = {
      {"a street list without its street", U8(16) + U8(1)},
      {"a cut plot", U8(34) + U16(21000) + Entry(7, 5, 0).substr(0, 20)},
      {"a cut own-plot entry", U8(31) + U16(21000) + U8(1)},
      {"a cut rent offer", U8(11) + U16(23511) + I32(10002) + U8(1)},
      {"a cut sale offer", U8(35) + U16(21000) + U8(3) + I32(10002) + U8(1)},
      {"no door state", U8(10) + U16(0)},
      {"no instalments", U8(14) + U16(0) + U8(0)},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(OnLandAndHouse(c.message), TProtocolError) << c.what;
    ASSERT_EQ(H().StreetList.size(), 1u) << c.what;
    EXPECT_EQ(H().StreetList[0].ownerId, 10002) << c.what;
  }
  EXPECT_TRUE(offers.empty());
}

TEST_F(HousingMessages, OnePlotIsMerged) {
  OnLandAndHouse(U8(16) + U16(21000) + Entry(10002, 2, 3));
  OnLandAndHouse(U8(34) + U16(21000) + Entry(5000, 6, 0));
  ASSERT_EQ(H().StreetList.size(), 2u);
  EXPECT_EQ(H().StreetList[1].plotNumber, 6);
  EXPECT_EQ(H().StreetList[1].labelX, 2905) << "labels placed";
  OnLandAndHouse(U8(34) + U16(21000) + Entry(5000, 6, 2));
  ASSERT_EQ(H().StreetList.size(), 2u);
  EXPECT_EQ(H().StreetList[1].houseStyle, 2);
}

TEST_F(HousingMessages, OwnPlotsAndTheTaxMenusFlag) {
  const std::string two = U8(31) + U16(21000) + U8(3) + U8(0) + U16(22006) + U8(22) + U8(12);
  OnLandAndHouse(two);
  EXPECT_EQ(H().OwnPlots[0].plotNumber, 3);
  EXPECT_EQ(H().OwnPlots[1].groundFloorMap, 24643);
  EXPECT_EQ(H().OwnPlots[2].plotNumber, 0);
  EXPECT_EQ(H().MenuKind, 4);
  EXPECT_TRUE(opened.empty()) << "without the flag nothing opens";

  H().ListOpensTaxMenu = 1;
  OnLandAndHouse(two);
  EXPECT_EQ(opened, std::vector<std::string>{"menu4"});
  EXPECT_EQ(H().ListOpensTaxMenu, 0);

  opened.clear();
  H().ListOpensTaxMenu = 1;
  CommandForm->HomeFlag = 1;
  OnLandAndHouse(U8(31) + U16(21000) + U8(3) + U8(0));
  EXPECT_EQ(opened, std::vector<std::string>{"free"});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前你没有任何房子 无法使用此指令"});
  EXPECT_EQ(CommandForm->HomeFlag, 0);
  EXPECT_EQ(H().ListOpensTaxMenu, 0);

  // Seven entries: six are stored and the seventh ends the message.
  std::string seven = U8(31);
  for (int i = 1; i <= 7; ++i) seven += U16(21000) + U8(i) + U8(0);
  opened.clear();
  EXPECT_THROW(OnLandAndHouse(seven), TProtocolError);
  EXPECT_EQ(H().OwnPlots[5].plotNumber, 6);
  EXPECT_TRUE(opened.empty());

  // No house and the flag clear: no notice, the menu freed, nothing opened.
  OnLandAndHouse(U8(31));
  EXPECT_EQ(opened, std::vector<std::string>{"free"});
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HousingMessages, TheDoorStateOfTheCurrentFloor) {
  CreateGlobal(StageLifetime(), ROV_KDraw, "ROV_KDraw");
  OnLandAndHouse(U8(16) + U16(21005) + Entry(5000, 6, 3));
  struct Case {
    uint16_t map;
    uint8_t state;
    const char* notice;
    uint8_t ground, upper;
  } cases[] = {
      {23511, 2, "你已经把1楼房子的门关闭", 2, 1}, {23511, 1, "你已经把1楼房子的门打开", 1, 1},
      {23512, 2, "你已经把2楼房子的门关闭", 1, 2}, {23512, 1, "你已经把2楼房子的门打开", 1, 1},
      {23511, 7, nullptr, 7, 1},
  };
  for (const Case& c : cases) {
    SceneCtrl->MapNumber = c.map;
    H().LoadCurrentHouse();
    OnLandAndHouse(U8(10) + U16(0) + U8(c.state));
    EXPECT_EQ(H().StreetList[0].groundFloorDoorState, c.ground) << c.map << "/" << +c.state;
    EXPECT_EQ(H().StreetList[0].upperFloorDoorState, c.upper) << c.map << "/" << +c.state;
    EXPECT_EQ(H().CurrentGroundDoor, c.ground) << "the current house reloaded";
    EXPECT_EQ(ROV_KDraw->DoorState, c.upper);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
  }
  // A list that changed since the house was loaded: the record of the
  // current map takes the state, not the one at the old record number.
  SceneCtrl->MapNumber = 23511;
  H().LoadCurrentHouse();
  OnLandAndHouse(U8(16) + U16(21005) + Entry(42, 1, 3) + Entry(5000, 6, 3));
  OnLandAndHouse(U8(10) + U16(0) + U8(2));
  EXPECT_EQ(H().StreetList[0].groundFloorDoorState, 1);
  EXPECT_EQ(H().StreetList[1].groundFloorDoorState, 2);
  EXPECT_EQ(H().CurrentRecord, 1);
  TakeNotices();
}

TEST_F(HousingMessages, TheHouseTaxResultStoresTheInstalmentsForEveryResult) {
  const struct {
    uint8_t result, left;
    std::string notice;
  } cases[] = {
      {0, 7, "你的房税贷已成功缴纳贷款期数剩7期"}, {1, 6, "你不是屋主 交易失败"}, {2, 5, "你的金钱不足, 缴税失败"},
      {3, 4, " 无法提前付款 交易失败"},        {4, 0, "已经付清"},             {9, 3, ""},
  };
  for (const auto& c : cases) {
    OnLandAndHouse(U8(14) + U16(0) + U8(c.result) + U8(c.left));
    EXPECT_EQ(H().InstalmentsLeft, c.left) << +c.result;
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << +c.result;
  }
}

TEST_F(HousingMessages, OffersOpenTheOfferWindowExceptDuringABattle) {
  const std::string rent = U8(11) + U16(23511) + I32(10002) + I32(50000);
  const std::string sale = U8(35) + U16(22006) + U8(22) + I32(10003) + I32(-1);
  OnLandAndHouse(rent);
  OnLandAndHouse(sale);
  EXPECT_EQ(offers, (std::vector<TOffer>{{0, 23511, 10002, 0, 50000}, {1, 22006, 10003, 22, -1}}));
  offers.clear();
  if (!VH) CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  ASSERT_TRUE(VH->InBattle());
  H().OfferKind = 7;
  OnLandAndHouse(rent);
  OnLandAndHouse(sale);
  EXPECT_TRUE(offers.empty());
  EXPECT_EQ(H().OfferKind, 7);
  FreeGlobal(&VH_Fight);
}

std::string PermitList(int flag, const std::vector<std::string>& names) {
  std::string m = U8(7) + U16(0) + U8(flag);
  for (const std::string& n : names) m += U8(static_cast<int>(n.size())) + n;
  return m;
}

TEST_F(HousingMessages, ThePermitListIsDecodedWholeBeforeTheWindowShows) {
  const struct {
    const char* what;
    std::string message;
  } cut[] = {
      {"no flag", U8(7) + U16(0)},
      {"the second name cut", PermitList(1, {"AB"}) + U8(5) + "xy"},
      {"a length and nothing after it", U8(7) + U16(0) + U8(1) + U8(3)},
  };
  for (const auto& c : cut) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(OnLandAndHouse(c.message), TProtocolError);
    EXPECT_EQ(mek_PermitFriListForm, nullptr) << "nothing made or shown";
  }
  // Long names, three hundred of them, in arrival order.
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back(std::string(i % 2 ? 255 : 1 + i % 20, static_cast<char>('a' + i % 26)));
  OnLandAndHouse(PermitList(1, names));
  ASSERT_NE(mek_PermitFriListForm, nullptr);
  EXPECT_EQ(mek_PermitFriListForm->Names, names);
  EXPECT_EQ(mek_PermitFriListForm->Count, 300);
  EXPECT_EQ(mek_PermitFriListForm->OrganizationAuthorized, 1);
  EXPECT_TRUE(mek_PermitFriListForm->Visible);
  FreeGlobal(&mek_PermitFriListForm);
  // A flag other than 1 leaves the organisation unauthorised.
  OnLandAndHouse(PermitList(2, {"li"}));
  ASSERT_NE(mek_PermitFriListForm, nullptr);
  EXPECT_EQ(mek_PermitFriListForm->OrganizationAuthorized, 0);
  EXPECT_EQ(mek_PermitFriListForm->StatusLine(), "~你尚未授权给你的组织~");
  FreeGlobal(&mek_PermitFriListForm);
}

}  // namespace
}  // namespace housing_messages_test
