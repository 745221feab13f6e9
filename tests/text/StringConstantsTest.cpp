#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestSupport.h"
#include "text/HomeTables.h"
#include "text/StringConstants.h"

using testing_support::Hex;

TEST(StringConstants, SharedVocabularies) {
  EXPECT_STREQ(StatusEffectNames[0], "");
  EXPECT_STREQ(StatusEffectNames[27], "寒毒");
  EXPECT_STREQ(FactionNames[0], "少林派");
  EXPECT_STREQ(FactionNames[17], kFirstClanName);
  EXPECT_STREQ(FactionNames[19], kSecondClanName);
  EXPECT_STREQ(FactionNames[31], "江湖武学");
  EXPECT_STREQ(SectRankingNames[10], "丐    帮");
  EXPECT_STREQ(SectRankingNames[13], kFirstClanName);
  EXPECT_STREQ(PunctuationTexts[5], "X");
  EXPECT_STREQ(WorkSkillNames[6], "打铁");
  EXPECT_STREQ(WorkSkillNamesSmelting[6], "炼铁");
  EXPECT_STREQ(RoleWorkSkillNames[12], "出游");
  EXPECT_STREQ(SkillAndStatNames[12], "闪躲踪跃");
  EXPECT_STREQ(BasicSkillNames[12], "闪躲纵跃");
  EXPECT_STREQ(TextAt(VillageNames, 13), "码头");
  EXPECT_STREQ(TextAt(VillageNames, 16), "");
  EXPECT_STREQ(TextAt(VillageNames, -1), "");
  // The clan names fit the eight bytes the map code keeps.
  EXPECT_LE(std::strlen(kFirstClanName), 8u);
  EXPECT_LE(std::strlen(kSecondClanName), 8u);
  // Every text but status 0 has content.
  for (const char* t : FactionNames) EXPECT_GT(std::strlen(t), 0u);
  for (size_t i = 1; i < StatusEffectNames.size(); ++i) EXPECT_GT(std::strlen(StatusEffectNames[i]), 0u);
}

TEST(HomeTables, HouseStyles) {
  struct Case {
    int style;
    const char* name;
    int floors;
    int32_t downPayment;
    int32_t totalPrice;
    int32_t houseTax;
    int32_t loanInstalment;
  } cases[] = {
      {1, "村庄大房子", 2, 4000000, 9000000, 20000, 1000000},   {3, "村庄小房子", 1, 3600000, 6000000, 12500, 500000},
      {8, "村庄大房子", 2, 4000000, 9000000, 20000, 1000000},   {11, "村庄小房子", 1, 3600000, 6000000, 12500, 500000},
      {12, "城镇大房子", 2, 6000000, 20000000, 40000, 2600000}, {16, "城镇小房子", 1, 5000000, 12000000, 25000, 1400000},
      {18, "城镇大房子", 2, 6000000, 20000000, 40000, 2600000}, {20, "城镇小房子", 1, 5000000, 12000000, 25000, 1400000},
  };
  for (const Case& c : cases) {
    const Rmek_HomeStyle& s = HomeStyleTable[static_cast<size_t>(c.style - 1)];
    EXPECT_EQ(s.styleNumber, c.style);
    EXPECT_STREQ(s.name, c.name) << c.style;
    EXPECT_EQ(s.floors, c.floors) << c.style;
    EXPECT_EQ(s.downPayment, c.downPayment) << c.style;
    EXPECT_EQ(s.totalPrice, c.totalPrice) << c.style;
    EXPECT_EQ(s.houseTax, c.houseTax) << c.style;
    EXPECT_EQ(s.loanInstalment, c.loanInstalment) << c.style;
  }
}

TEST(HomeTables, Plots) {
  const auto& plots = EmptySpaceTable();
  struct Case {
    int number;  // 1-based table number
    int street;
    int plot;
    std::string name;
    int32_t price;
    int32_t tax;
    PlotRect area;
  } cases[] = {
      {1, 21000, 1, "百花村1号", 1000000, 800000, {2900, 120, 3060, 180}},
      {23, 21000, 23, "百花村23号", 1000000, 800000, {140, 1250, 340, 1310}},
      {24, 21001, 1, "雁阳村1号", 1000000, 800000, {2900, 120, 3060, 180}},
      {185, 22000, 1, "大理镇1号", 3000000, 1600000, {2115, 199, 2315, 259}},
      {272, 22003, 22, "扬州小镇22号", 3000000, 1600000, {2065, 2000, 2245, 2080}},
      {273, 21008, 1, "沁扬村1号", 1000000, 800000, {2900, 120, 3060, 180}},
      {318, 21009, 23, "青郎村23号", 1000000, 800000, {140, 1250, 340, 1310}},
      {319, 22004, 1, std::string("艋") + Hex("A1 F5") + "小镇1号", 3000000, 1600000, {2115, 199, 2315, 259}},
      {384, 22006, 22, "莞香镇22号", 3000000, 1600000, {2065, 2000, 2245, 2080}},
  };
  for (const Case& c : cases) {
    const Rmek_EmptySpace& p = plots[static_cast<size_t>(c.number - 1)];
    EXPECT_EQ(p.street, c.street) << c.number;
    EXPECT_EQ(p.plotNumber, c.plot) << c.number;
    EXPECT_EQ(p.plotName, c.name) << c.number;
    EXPECT_EQ(p.landPrice, c.price) << c.number;
    EXPECT_EQ(p.landTax, c.tax) << c.number;
    EXPECT_EQ(p.clickArea.left, c.area.left) << c.number;
    EXPECT_EQ(p.clickArea.top, c.area.top) << c.number;
    EXPECT_EQ(p.clickArea.right, c.area.right) << c.number;
    EXPECT_EQ(p.clickArea.bottom, c.area.bottom) << c.number;
  }
  for (const Rmek_EmptySpace& p : plots) {
    EXPECT_LE(p.plotName.size(), 30u);
    EXPECT_EQ(p.ownerId, 0);
    EXPECT_EQ(p.houseStyle, 0);
    EXPECT_TRUE(p.signboardText.empty());
    EXPECT_TRUE(p.ownerName.empty());
    EXPECT_LT(p.clickArea.left, p.clickArea.right);
    EXPECT_LT(p.clickArea.top, p.clickArea.bottom);
  }
}
