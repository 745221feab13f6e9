// The server messages that open the feature list, each with its kind and
// the data the list gets: contest sub-codes 97, 114, 153, 154 and the
// prize and flag message 151 (its codes 45-60 take their own fields
// first), the activity sub-codes 72, 94, 100 and 114, the quick-step menu
// 185/48, the weapon check after an equipment message and the command
// panel's server move. A message cut short opens nothing and changes
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/MessageRoutines.h"
#include "handlers/contests/PrizeFlagMessages.h"
#include "handlers/RoutedMessages.h"
#include "handlers/WorldMessages.h"
#include "media/CharacterSet.h"
#include "session/TGameSession.h"
#include "shell/ServerClock.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/FeatureListHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_openers_test {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Le16(uint16_t v) { return B({v & 0xFF, v >> 8}); }

std::string DateBytes(double date) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &date, 8);
  return s;
}

struct TFill {
  int32_t Mode = 0;
  int32_t Kind = 0;
  std::string Data;
  bool operator==(const TFill&) const = default;
};

void PrintTo(const TFill& f, std::ostream* os) { *os << "mode " << f.Mode << " kind " << f.Kind << " data " << testing::PrintToString(f.Data); }

// The messages' families as the dispatcher hands them over.
enum class TFamily { Contest, Activity, CartAndMentor };

void Deliver(TFamily family, const std::string& payload) {
  switch (family) {
    case TFamily::Contest: return OnContest(payload);
    case TFamily::Activity: return OnChallengeMessage(payload);
    case TFamily::CartAndMentor: return OnCartAndMentor(payload);
  }
}

class FeatureListOpeners : public command_test::CommandWorld {
 protected:
  FeatureListOpeners() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    FeatureListHooks.Fill.Set([this](int32_t mode, int32_t kind, const std::string& data) {
      Fills.push_back({mode, kind, data});
    });
    TakeNotices();
  }
  ~FeatureListOpeners() override {
    FeatureListHooks.Clear();
    ServerDateTime = 0;
    ServerDateTimeMark = 0;
  }
  std::vector<TFill> TakeFills() {
    std::vector<TFill> out;
    out.swap(Fills);
    return out;
  }
  std::vector<TFill> Fills;
};

TEST_F(FeatureListOpeners, EachMessageOpensItsKindWithItsData) {
  const std::string pairs = B({3, 3, 2, 5, 0, 1, 1, 1, 4, 10});
  const std::string records = Le16(48036) + B({2, 5});
  const std::string goods = Le16(11176) + B({1}) + Le16(500) + Le16(10);
  const std::string places = Le16(1000) + Le16(10) + Le16(20);
  const struct {
    const char* what;
    TFamily family;
    std::string payload;
    TFill fill;
  } cases[] = {
      {"169/97 treasure", TFamily::Contest, B({97}) + pairs, {0, 1, pairs}},
      {"169/114 second treasure", TFamily::Contest, B({114}) + B({0, 1, 2, 3}), {0, 15, B({0, 1, 2, 3})}},
      {"169/153 items used", TFamily::Contest, B({153}) + records, {0, 19, records}},
      {"169/154 items received", TFamily::Contest, B({154}) + records, {0, 46, records}},
      {"169/97 without data", TFamily::Contest, B({97}), {0, 1, ""}},
      {"50/72 extra prize", TFamily::Activity, B({72, 1}), {0, 26, ""}},
      {"50/72 extra prize, more bytes", TFamily::Activity, B({72, 1, 9, 9}), {0, 26, ""}},
      {"50/94 exchange", TFamily::Activity, B({94}) + goods, {0, 13, goods}},
      {"50/100 jackpot", TFamily::Activity, B({100}) + Le16(12177) + Le16(200), {0, 16, Le16(12177) + Le16(200)}},
      {"50/114 without data", TFamily::Activity, B({114, 7, 7}), {0, 30, ""}},
      {"185/48 quick step", TFamily::CartAndMentor, B({48}) + places, {0, 8, places}},
      {"185/48 without places", TFamily::CartAndMentor, B({48}), {0, 8, ""}},
      // Sub-code 151: any code below 45 or above 60 is the kind, the whole
      // message its data.
      {"169/151 prize exchange", TFamily::Contest, B({151, 3}), {0, 3, B({3})}},
      {"169/151 name change", TFamily::Contest, B({151, 12, 0xAA}), {0, 12, B({12, 0xAA})}},
      {"169/151 code 30", TFamily::Contest, B({151, 30, 1, 2}), {0, 30, B({30, 1, 2})}},
      {"169/151 empty", TFamily::Contest, B({151}), {0, 0, ""}},
      {"169/151 code 61", TFamily::Contest, B({151, 61, 5}), {0, 61, B({61, 5})}},
      // Codes 45-60 take their fields off first.
      {"151/45 slot 7", TFamily::Contest, B({151, 45, 7}) + Le16(230), {0, 45, Le16(230)}},
      {"151/45 slot 9", TFamily::Contest, B({151, 45, 9}) + Le16(1) + B({4}), {0, 45, Le16(1) + B({4})}},
      {"151/46 switch set", TFamily::Contest, B({151, 46, 1, 2, 3, 4, 5}) + records, {0, 46, records}},
      {"151/47 one switch", TFamily::Contest, B({151, 47}) + Le16(10) + B({1, 8}), {0, 47, B({1, 8})}},
      {"151/48 keyed values", TFamily::Contest, B({151, 48}) + std::string(15, '\x01') + B({6}), {0, 48, B({6})}},
      {"151/49 keyed value", TFamily::Contest, B({151, 49, 5, 7}) + Le16(300), {0, 49, Le16(300)}},
      {"151/51 switches cleared", TFamily::Contest, B({151, 51, 9}), {0, 51, B({9})}},
      {"151/52 collection", TFamily::Contest, B({151, 52}) + std::string(800, '\x02'), {0, 52, ""}},
      {"151/53 collection bit", TFamily::Contest, B({151, 53}) + Le16(99), {0, 53, ""}},
      {"151/54 claim set", TFamily::Contest, B({151, 54}) + std::string(50, '\x03') + B({1}), {0, 54, B({1})}},
      {"151/55 claim bit", TFamily::Contest, B({151, 55}) + Le16(400) + B({2}), {0, 55, B({2})}},
      {"151/57 stored bytes", TFamily::Contest, B({151, 57, 1, 2, 3, 4, 5, 6, 7, 8}), {0, 57, B({8})}},
      {"151/58 prize", TFamily::Contest, B({151, 58}) + Le16(37269), {0, 58, Le16(37269)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Deliver(c.family, c.payload);
    EXPECT_EQ(TakeFills(), std::vector<TFill>{c.fill});
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FeatureListOpeners, TrueMartialValuesAreKeptAndOnlySlotSevenOrMoreOpensTheList) {
  for (uint8_t slot = 1; slot <= 6; ++slot) OnContest(B({151, 45, slot}) + Le16(static_cast<uint16_t>(100 * slot)));
  EXPECT_TRUE(TakeFills().empty());
  for (uint8_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(Role->TrueMartialValues[slot], 100 * slot);
  OnContest(B({151, 45, 7}) + Le16(250));
  EXPECT_EQ(Role->TrueMartialValues[7], 250);
  EXPECT_EQ(TakeFills(), (std::vector<TFill>{{0, 45, Le16(250)}}));
  // A slot of 8 or more keeps nothing and opens the list; slot 0 neither.
  const auto before = Role->TrueMartialValues;
  OnContest(B({151, 45, 8}) + Le16(999));
  OnContest(B({151, 45, 255}) + Le16(999));
  EXPECT_EQ(TakeFills().size(), 2u);
  OnContest(B({151, 45, 0}) + Le16(999));
  EXPECT_TRUE(TakeFills().empty());
  EXPECT_EQ(Role->TrueMartialValues, before);
  // The value is the whole 16-bit word.
  OnContest(B({151, 45, 2}) + Le16(0xFFFF));
  EXPECT_EQ(Role->TrueMartialValues[2], 0xFFFF);
}

TEST_F(FeatureListOpeners, CodesThatEndTheHandlingOpenNothing) {
  const struct {
    const char* what;
    std::string payload;
  } cases[] = {
      {"switch set short", B({151, 46, 1, 2, 3, 4})},
      {"keyed values short", B({151, 48}) + std::string(14, '\x01')},
      {"collection short", B({151, 52}) + std::string(799, '\x01')},
      {"claim set short", B({151, 54}) + std::string(49, '\x01')},
      {"stored bytes short", B({151, 57, 1, 2, 3, 4, 5, 6})},
      {"keyed value index 0", B({151, 49, 0, 1}) + Le16(5)},
      {"keyed value index 6", B({151, 49, 6, 1}) + Le16(5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OnContest(c.payload);
    EXPECT_TRUE(TakeFills().empty());
  }
}

TEST_F(FeatureListOpeners, AFieldTheMessageLacksDropsItWhole) {
  const struct {
    const char* what;
    TFamily family;
    std::string payload;
  } cases[] = {
      {"151/45 without the value", TFamily::Contest, B({151, 45, 7, 1})},
      {"151/45 without the slot", TFamily::Contest, B({151, 45})},
      {"151/47 without the on byte", TFamily::Contest, B({151, 47}) + Le16(3)},
      {"151/49 without the value", TFamily::Contest, B({151, 49, 2, 1, 0})},
      {"151/50 without the byte", TFamily::Contest, B({151, 50})},
      {"151/53 without the bit", TFamily::Contest, B({151, 53, 1})},
      {"151/58 without the item", TFamily::Contest, B({151, 58, 1})},
      {"151/60 a date cut short", TFamily::Contest, B({151, 60}) + DateBytes(45000.5).substr(0, 7)},
      {"151/60 no calendar date", TFamily::Contest, B({151, 60}) + DateBytes(1e300)},
      {"50/72 without the byte", TFamily::Activity, B({72})},
  };
  const auto values = Role->TrueMartialValues;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(Deliver(c.family, c.payload), TProtocolError);
    EXPECT_TRUE(TakeFills().empty());
  }
  EXPECT_EQ(Role->TrueMartialValues, values);
  EXPECT_EQ(ServerDateTime, 0);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FeatureListOpeners, NoticeCodesTellTheirResultAndStillOpenTheList) {
  const struct {
    std::string payload;
    std::vector<std::string> notices;
  } cases[] = {
      {B({151, 50, 1}), {"你已经拿过了!!"}}, {B({151, 50, 0}), {}}, {B({151, 50, 2}), {}},
      {B({151, 56, 0}), {"领取成功"}},       {B({151, 56, 1}), {}}, {B({151, 59, 0}), {"使用成功"}},
      {B({151, 59, 3}), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.payload));
    OnContest(c.payload);
    EXPECT_EQ(TakeNotices(), c.notices);
    const std::vector<TFill> fills = TakeFills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Kind, static_cast<uint8_t>(c.payload[1]));
    EXPECT_EQ(fills[0].Data, c.payload.substr(2));  // the result byte stays
  }
}

TEST_F(FeatureListOpeners, TheServerDateRestartsTheServerClock) {
  Wait(5000);
  OnContest(B({151, 60}) + DateBytes(45000.5) + B({1}));
  EXPECT_EQ(ServerDateTime, 45000.5);
  EXPECT_EQ(ServerDateTimeMark, GameClockMs());
  EXPECT_EQ(TakeFills(), (std::vector<TFill>{{0, 60, DateBytes(45000.5) + B({1})}}));
}

TEST_F(FeatureListOpeners, ThePrizeCodeGivesTheOpenSlotMachineItsPrize) {
  GlobalWindowOnce(Dru_Laba, "Dru_Laba");
  OnContest(B({151, 58}) + Le16(37270));
  EXPECT_EQ(Dru_Laba->Prize, 37270);
  EXPECT_TRUE(Dru_Laba->Spinning);
}

TEST_F(FeatureListOpeners, TheExtraPrizeRefusalsAreNotices) {
  HandleActivityMessage(B({72, 2}));
  HandleActivityMessage(B({72, 3}));
  HandleActivityMessage(B({72, 0}));
  HandleActivityMessage(B({72, 4}));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"资格不符", "已领过奖品.."}));
  EXPECT_TRUE(TakeFills().empty());
}

TEST_F(FeatureListOpeners, OtherSubCodesOfTheFamiliesOpenNothing) {
  for (int sub : {95, 96, 113, 115, 150, 152, 155}) OnContest(B({sub, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int sub : {95, 99, 101, 113, 115}) HandleActivityMessage(B({sub, 1, 2, 3, 4}));
  // The hit-point table is taken only whole.
  HandleActivityMessage(B({93}) + std::string(80, '\x01'));
  OnCartAndMentor(B({47, 1, 0, 0, 0, 9}));
  EXPECT_TRUE(TakeFills().empty());
}

// The weapon check after the server confirmed the own weapon: an ancient
// weapon whose burst attribute (11) has no paired skill asks for one, with
// its serial as the data.
TEST_F(FeatureListOpeners, AnAncientBurstWeaponWithoutItsSkillAsksForOne) {
  constexpr uint16_t kWeapon = 11180, kSerial = 40000;
  const struct {
    const char* what;
    uint16_t item, serial;
    uint8_t kind1, kind2;
    uint16_t skill;
    bool asks;
  } cases[] = {
      {"first pair", kWeapon, kSerial, 11, 0, 0, true},
      {"second pair", kWeapon, kSerial, 12, 11, 0, true},
      {"skill paired", kWeapon, kSerial, 11, 0, 1201, false},
      {"no burst", kWeapon, kSerial, 12, 13, 0, false},
      {"another serial", kWeapon, 40001, 11, 0, 0, false},
      {"another weapon", 11181, kSerial, 11, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session->AncientWeapons = {};
    TGameSession::TAncientWeapon& w = Session->AncientWeapons[37];  // any of the forty
    w.ItemId = c.item;
    w.Serial = c.serial;
    w.Attribute1Kind = c.kind1;
    w.Attribute2Kind = c.kind2;
    w.SkillId = c.skill;
    // The weapon put on and its confirmation, message 23: place 6.
    Role->Equipment[6] = {kWeapon, kSerial, 7, 1};
    OnEquipPieces(B({0x88, 0x13, 0, 0, 6}) + Le16(kWeapon) + Le16(kSerial) + B({7}));
    EXPECT_EQ(Role->Equipment[6].State, 0);
    const std::vector<TFill> expected = c.asks ? std::vector<TFill>{{0, 23, "40000"}} : std::vector<TFill>{};
    EXPECT_EQ(TakeFills(), expected);
  }
  // Serial 65535 goes as its unsigned value (never the unset tag -1).
  Session->AncientWeapons = {};
  Session->AncientWeapons[1].ItemId = kWeapon;
  Session->AncientWeapons[1].Serial = 65535;
  Session->AncientWeapons[1].Attribute2Kind = 11;
  Role->Equipment[6] = {kWeapon, 65535, 7, 0};
  Role->ShowAttributeWeaponInfo();
  EXPECT_EQ(TakeFills(), (std::vector<TFill>{{0, 23, "65535"}}));
  // Only the first record that matches the weapon counts.
  Session->AncientWeapons = {};
  for (size_t n : {2, 3}) {
    Session->AncientWeapons[n].ItemId = kWeapon;
    Session->AncientWeapons[n].Serial = kSerial;
  }
  Session->AncientWeapons[2].Attribute1Kind = 12;
  Session->AncientWeapons[3].Attribute1Kind = 11;
  Role->ShowAttributeWeaponInfo();
  EXPECT_TRUE(TakeFills().empty());
}

// The real routine behind the hook: code 18 of sub-code 151 shows the
// server move list (the kind ignores its data).
class FeatureListOpenedForReal : public command_test::CommandWorld {
 protected:
  FeatureListOpenedForReal() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->ServerHost = "10.0.0.1";
    InstallFeatureListHooks();
    program_.Write("server.ini", "一服*10.0.0.1*7000\r\n二服*10.0.0.2\r\n");
    TakeNotices();
  }
  ~FeatureListOpenedForReal() override {
    if (Dru_Form) Dru_Form->Close();
  }
  static std::string Shown(const std::string& name) {
    return IsSimplifiedChinese(false) ? GbToBig5Text(name, true) : name;
  }
  testing_support::TempDir program_;
};

TEST_F(FeatureListOpenedForReal, AMessageReachesTheRoutineThroughTheHook) {
  testing_support::ScopedExecutableFolder folder(program_.Path());
  OnContest(B({151, 18}));
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "转伺服器");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{Shown("一服") + " (※目前)", Shown("二服")}));
}

TEST_F(FeatureListOpenedForReal, TheServerMoveShowsTheListUnlessAPetFollowsOrInJail) {
  testing_support::ScopedExecutableFolder folder(program_.Path());
  Role->CurrentPet = 2;
  CommandForm->OpenServerMove();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请先寄放宠物"});
  EXPECT_FALSE(Dru_Form->Shown);
  Role->CurrentPet = 0;
  const uint16_t home = Own().MapNo;
  for (uint16_t jail : {98, 1802, 2106, 5202}) {
    Own().MapNo = jail;
    CommandForm->OpenServerMove();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"监狱中不能移民"}) << jail;
    EXPECT_FALSE(Dru_Form->Shown);
  }
  Own().MapNo = home;
  CommandForm->OpenServerMove();
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "转伺服器");
  EXPECT_EQ(Dru_Form->Lines.size(), 2u);
}

}  // namespace feature_list_openers_test
