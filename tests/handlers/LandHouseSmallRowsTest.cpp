// The land-and-house family's rows of the owl, the furnaces, the timed
// effects' expiry and tokens, the sect merge, the wish lanterns' checks,
// the companions, the player marks and the small values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "games/windows/TableGameWindows.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "scene/MapDecorations.h"
#include "session/StageFeatureRecords.h"
#include "session/Tqo_GameSet.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/TCompanionFigure.h"
#include "world/events/TDru_GuessLight.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace land_house_small_rows_test {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kAnn = 10002, kBob = 10003, kStranger = 777;

std::string Land(uint8_t sub, const std::string& fields = {}) { return Byte(sub) + fields; }
std::string Double(double v) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  return out;
}

class LandHouseSmallRows : public command_test::CommandWorld {
 protected:
  LandHouseSmallRows() {
    AddMan(kAnn, 300, 300, "Ann");
    AddMan(kBob, 320, 300, "Bob");
    if (PlayerManager->IndexOfId(kOwnId) < 0) PlayerManager->AddPlayer(kOwnId);
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    StageFeatureRecords = {};
    TakeNotices();
    TakeRequests();
  }
  ~LandHouseSmallRows() override { StageFeatureRecords = {}; }
  Tqo_Man& ManOf(int32_t id) { return *ManOfId(id); }
  Tmek_HighLevelSkill& S() { return *mek_HighLevelSkill; }
  void SetOption(int number, uint8_t on) { GameSet->OptionSwitches[static_cast<size_t>(number - 1)] = on; }
  void AddSect(uint16_t id, const std::string& name) {
    FactionManager->SetFaction(0, id, name);
    FactionManager->FactionOfId(id)->Name = name;  // past the table's 20 bytes
  }
};

// --- The owl, the furnaces and the timed effects ---------------------------------------------

TEST_F(LandHouseSmallRows, TheOwlTellsItsFindAndMarksTheCharactersFound) {
  OnLandAndHouse(Land(56, Le16(0) + Le16(9) + Byte(1) + Byte(3) + Byte(0)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你的枭找到了3个" + ItemNameOf(0)});

  // Two whole ids and a trailing part of 2 bytes; an id off the map is skipped.
  OnLandAndHouse(Land(59, Le32(kAnn) + Le32(kStranger) + Le32(kBob) + Le16(7)));
  EXPECT_EQ(ManOf(kAnn).OwlMarked, 1);
  EXPECT_EQ(ManOf(kBob).OwlMarked, 1);
  EXPECT_EQ(Role->OwlEvent, 1);
  Role->OwlEvent = 0;
  OnLandAndHouse(Land(59, Le32(kStranger)));
  EXPECT_EQ(Role->OwlEvent, 0) << "nobody found";
  // Bodies of 3 bytes or fewer do nothing.
  for (size_t n = 0; n <= 3; ++n) OnLandAndHouse(Land(58, std::string(n, '\x12')));
  EXPECT_EQ(ManOf(kAnn).OwlMarked, 1);
  OnLandAndHouse(Land(58, Le32(kAnn) + Byte(1)));
  EXPECT_EQ(ManOf(kAnn).OwlMarked, 0);
  EXPECT_EQ(ManOf(kBob).OwlMarked, 1);
  EXPECT_EQ(Role->OwlEvent, 0) << "clearing tells no owl event";

  OnLandAndHouse(Land(60));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你雇用的枭已经飞走了"});
  EXPECT_EQ(Role->OwlEvent, 1);
}

TEST_F(LandHouseSmallRows, TheFiredServantStopsTheFurnaceWithOrWithoutItsWindow) {
  for (bool window : {false, true}) {
    SCOPED_TRACE(window);
    if (window) CreateGlobalWindow(mek_GoldStoveForm, "mek_GoldStoveForm", false)->BurnStart = 1234;
    S().ServantHired = 1;
    Cursor->SetKind(7);
    Cursor->SetActionMode(true);
    OnLandAndHouse(Land(57));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"钱不够 仆人已解雇, 需重设炼炉状态"});
    EXPECT_EQ(S().ServantHired, 0);
    EXPECT_EQ(Cursor->Kind, 0);
    EXPECT_FALSE(Cursor->ActionMode);
    if (window) EXPECT_EQ(mek_GoldStoveForm->BurnStart, 0u);
  }
}

TEST_F(LandHouseSmallRows, TheStoneMakerStartsFromNowWithItsCursor) {
  OnLandAndHouse(Land(94));
  EXPECT_EQ(Cursor->Kind, Tmek_StoneMaker::kRefineCursor);
  EXPECT_TRUE(Cursor->ActionMode);
  Cursor->SetKind(0);
  Cursor->SetActionMode(false);
  CreateGlobalWindow(mek_StoneMaker, "mek_StoneMaker", false);
  Wait(500);
  OnLandAndHouse(Land(94));
  EXPECT_EQ(mek_StoneMaker->StartTime, GameClockMs());
  EXPECT_EQ(mek_StoneMaker->LastStep, GameClockMs());
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_TRUE(Cursor->ActionMode);
}

TEST_F(LandHouseSmallRows, TheLargeTrainingPillsExpiryIsNowPlusTheDays) {
  Wait(300);
  const double expiry = NowDateTime() + 2.5;
  OnLandAndHouse(Land(98, Double(2.5)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"自修加倍丹(大)期限至" + DateTimeToLocalText(expiry)});
  EXPECT_EQ(S().EffectExpiry, std::llround(expiry * 86400000.0));
  EXPECT_EQ(S().ExpiryClock, GameClockMs());
  const int64_t kept = S().EffectExpiry;
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e300, -1e9};
  for (double days : bad) EXPECT_THROW(OnLandAndHouse(Land(98, Double(days))), TProtocolError) << days;
  EXPECT_THROW(OnLandAndHouse(Land(98, Double(1.0).substr(0, 7))), TProtocolError);
  EXPECT_EQ(S().EffectExpiry, kept);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(LandHouseSmallRows, TheTokensTellTheirRemainingHoursAndMinutes) {
  OnLandAndHouse(Land(99, Byte(2) + Le16(125)));
  OnLandAndHouse(Land(99, Byte(1) + Le16(59)));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"胆识令牌效果剩余约2小时5分", "根骨令牌效果剩余约0小时59分"}));
  for (const std::string& fields : {std::string(), Byte(0) + Le16(60), Byte(3) + Le16(60), Byte(0)})
    OnLandAndHouse(Land(99, fields));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_THROW(OnLandAndHouse(Land(99, Byte(1) + Byte(5))), TProtocolError);
}

TEST_F(LandHouseSmallRows, PillFourChangesNoneOfTheSunMoonAndStarTotals) {
  S().RecomputeBonuses();
  const std::array<int32_t, 10> before = S().Totals;
  OnLandAndHouse(Land(91, Byte(4) + Byte(1)));
  for (int32_t series = 1; series <= 3; ++series)
    EXPECT_EQ(S().Totals[Tmek_HighLevelSkill::SeriesDefence(series)], before[Tmek_HighLevelSkill::SeriesDefence(series)]);
  OnLandAndHouse(Land(91, Byte(4) + Byte(2)));
  EXPECT_EQ(S().Totals, before);
}

// --- The sect merge ------------------------------------------------------------------------------

TEST_F(LandHouseSmallRows, TheMergeInvitationAsksOnlyWithTheSwitchOnAndAKnownInviter) {
  SetOption(28, 0);
  OnLandAndHouse(Land(67, Le32(kAnn)));
  EXPECT_FALSE(OKCancelForm->Visible);
  SetOption(28, 1);
  OnLandAndHouse(Land(67, Le32(kStranger)));
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());
  OnLandAndHouse(Land(67, Le32(kAnn)));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "Ann邀你合并门派");
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 3B 02]")});
  OnLandAndHouse(Land(67, Le32(kAnn)));
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 3B 01]")});
  EXPECT_THROW(OnLandAndHouse(Land(67, Le16(1))), TProtocolError);
}

TEST_F(LandHouseSmallRows, TheAgreementIsCutToTwentyEightBytesOnAWholeCharacter) {
  struct Case {
    std::string name, shown;
  };
  const Case cases[] = {
      {"青龙", "青龙同意并派"},
      {"一二三四五六七八九十百", "一二三四五六七八九十百同意并"},    // 22 bytes: 28 in all
      {"a一二三四五六七八九十", "a一二三四五六七八九十同意并"},      // 21 bytes: 27 kept
  };
  uint16_t id = 200;
  for (const Case& c : cases) {
    AddSect(id, c.name);
    MessageForm->Text.clear();
    OnLandAndHouse(Land(68, Le16(id)));
    EXPECT_EQ(MessageForm->Text, c.shown);
    EXPECT_LE(MessageForm->Text.size(), 28u);
    ++id;
  }
  MessageForm->Text.clear();
  OnLandAndHouse(Land(68, Le16(999)));
  EXPECT_TRUE(MessageForm->Text.empty()) << "a faction not held shows nothing";
}

TEST_F(LandHouseSmallRows, TheMergeMovesTheOwnRecordAndRemovesTheOldFaction) {
  AddSect(300, "旧派");
  AddSect(301, "新派一二三四五");
  Tqo_Player& own = *OwnPlayer();
  own.SectId = 300;
  Role->MergeState = 1;
  OnLandAndHouse(Land(70, Le16(301) + Le16(300)));
  EXPECT_EQ(Role->MergeState, 0);
  EXPECT_EQ(own.SectId, 301);
  EXPECT_EQ(own.SectName, "新派一二") << "at most 8 bytes";
  EXPECT_EQ(FactionManager->FactionOfId(300), nullptr);

  // A record of another faction keeps it; its name is still taken again.
  AddSect(302, "甲派");
  AddSect(303, "乙派");
  own.SectId = 303;
  own.SectName = "x";
  OnLandAndHouse(Land(70, Le16(301) + Le16(302)));
  EXPECT_EQ(own.SectId, 303);
  EXPECT_EQ(own.SectName, "乙派");
  EXPECT_EQ(FactionManager->FactionOfId(302), nullptr);
}

TEST_F(LandHouseSmallRows, TheVoteAndTheLeadersAgreementAreTold) {
  AddSect(400, "东派");
  AddSect(401, "西派");
  OwnPlayer()->SectId = 400;
  Role->MergeState = 0;
  MessageForm->Text.clear();
  OnLandAndHouse(Land(72, Le16(999)));
  EXPECT_EQ(Role->MergeState, 1) << "set even for a faction not held";
  EXPECT_TRUE(MessageForm->Text.empty());
  OnLandAndHouse(Land(72, Le16(401)));
  EXPECT_EQ(MessageForm->Text, "东派将并入西派 请去投票吧");
  OnLandAndHouse(Land(71));
  OnLandAndHouse(Land(73, Le16(401)));
  OnLandAndHouse(Land(73, Le16(999)));
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{"门派仓库的东西太多,无法被并", "门主同意将西派并入", "门主同意将并入"}));
}

// --- The wish lanterns ---------------------------------------------------------------------------

TEST_F(LandHouseSmallRows, TheLanternsNeedTheirHandlerAndKeepWhatCameBeforeABadRecord) {
  OnLandAndHouse(Land(74, Le32(kAnn) + Byte(1) + "x"));
  OnLandAndHouse(Land(76, Byte(2)));
  EXPECT_EQ(mek_WhishLightHandler, nullptr);
  OnLandAndHouse(Land(77, Byte(1)));
  ASSERT_NE(mek_WhishLightHandler, nullptr);
  OnLandAndHouse(Land(74, Le32(kStranger) + Byte(4) + "wish"));
  EXPECT_EQ(mek_WhishLightHandler->Lantern(4)->WisherName, "不在线上");
  EXPECT_EQ(mek_WhishLightHandler->Lantern(4)->HasWish, 1);
  OnLandAndHouse(Land(74, Le32(0x80000001u) + Byte(5) + "neg"));
  EXPECT_EQ(mek_WhishLightHandler->Lantern(5)->HasWish, 0);
  OnLandAndHouse(Land(75, Le32(kAnn) + Byte(6) + Byte(2) + "ab" + Le32(0xFFFFFFFFu) + Byte(7) + Byte(1) + "c" +
                              Le32(kAnn) + Byte(8) + Byte(1) + "d"));
  EXPECT_EQ(mek_WhishLightHandler->Lantern(6)->WisherName, "Ann");
  EXPECT_EQ(mek_WhishLightHandler->Lantern(7)->HasWish, 0);
  EXPECT_EQ(mek_WhishLightHandler->Lantern(8)->HasWish, 0) << "the negative id ended the records";

  // Kind 2 without a riddle event changes nothing; another kind empties all 36.
  Tmek_WhishLightHandler* handler = mek_WhishLightHandler;
  for (int32_t n = 10; n < 20; ++n) mek_WhishLightHandler->SetWish(kAnn, n, "w");
  OnLandAndHouse(Land(77, Byte(2)));
  EXPECT_EQ(Dru_GuessLightHandler, nullptr);
  EXPECT_EQ(mek_WhishLightHandler, handler);
  EXPECT_EQ(mek_WhishLightHandler->Lantern(12)->HasWish, 1);
  OnLandAndHouse(Land(77, Byte(3)));
  ASSERT_NE(mek_WhishLightHandler, nullptr);
  for (int32_t n = 1; n <= 36; ++n) EXPECT_EQ(mek_WhishLightHandler->Lantern(n)->HasWish, 0) << n;
  FreeGlobal(&mek_WhishLightHandler);
}

// --- NPC talk, kung-fu, companions, marks and small values ------------------------------------

TEST_F(LandHouseSmallRows, TheNpcTalkKindIsTheFirstByteAndFive) {
  OnLandAndHouse(Land(61, Byte(0) + Byte(9)));
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 5);
  EXPECT_EQ(Dru_NpcTalk->Value, 9);
  FreeGlobal(&Dru_NpcTalk);
  // A kind past the dialogue's forty ends the message.
  for (uint8_t first : {36, 48, 250}) {
    EXPECT_THROW(OnLandAndHouse(Land(61, Byte(first) + Byte(1))), TProtocolError) << int{first};
    EXPECT_EQ(Dru_NpcTalk, nullptr);
  }
  OnLandAndHouse(Land(61, Byte(35) + Byte(1)));
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 40);
}

TEST_F(LandHouseSmallRows, ANegativeKungFuIdEndsTheMessage) {
  EXPECT_THROW(OnLandAndHouse(Land(65, Le32(0xFFFFFFFFu))), TProtocolError);
  OnLandAndHouse(Land(65, Le32(kStranger)));
}

TEST_F(LandHouseSmallRows, CompanionsTakeTheirSlotByTheLowSixteenBits) {
  struct Case {
    uint32_t kind;
    uint16_t first, second;  // 0: no figure
  };
  const Case cases[] = {{59500, 0, 59500}, {60000, 60000, 0}, {100, 100, 0}, {59000, 0, 59000},
                        {59999, 0, 59999}, {0x1E678 /* 59000 + 0x10000 */, 0, 59000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ManOf(kAnn).FreeCompanion();
    ManOf(kAnn).FreeSecondCompanion();
    OnLandAndHouse(Land(62, Le32(kAnn) + Le32(c.kind)));
    EXPECT_EQ(ManOf(kAnn).Companion ? ManOf(kAnn).Companion->Kind : 0, c.first);
    EXPECT_EQ(ManOf(kAnn).SecondCompanion ? ManOf(kAnn).SecondCompanion->Kind : 0, c.second);
  }
  // A new kind replaces the figure; 0x10000 (low bits 0) frees both.
  OnLandAndHouse(Land(62, Le32(kAnn) + Le32(100) + Le32(kAnn) + Le32(200) + Le32(kStranger) + Le32(5) + Le16(1)));
  EXPECT_EQ(ManOf(kAnn).Companion->Kind, 200);
  OnLandAndHouse(Land(62, Le32(kAnn) + Le32(0x10000)));
  EXPECT_EQ(ManOf(kAnn).Companion, nullptr);
  EXPECT_EQ(ManOf(kAnn).SecondCompanion, nullptr);
  EXPECT_TRUE(TakeNotices().empty()) << "another player's companions leave silently";
  Own().SetCompanion(70);
  Own().SetSecondCompanion(59001);
  OnLandAndHouse(Land(62, Le32(kOwnId) + Le32(0)));
  EXPECT_EQ(Own().Companion, nullptr);
  EXPECT_EQ(Own().SecondCompanion, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"高手已离开, 从此要自食其力练功了"});
}

TEST_F(LandHouseSmallRows, MarksAreSetOnTheDirectoryAndTheOwnCharacter) {
  for (size_t n = 0; n <= 3; ++n) OnLandAndHouse(Land(63, std::string(n, '\x01')));
  OnLandAndHouse(Land(96, Le32(kOwnId) + Le32(kStranger) + Le16(0)));
  EXPECT_EQ(Role->SecondMark, 1);
  EXPECT_EQ(OwnPlayer()->SecondMark, 1);
  EXPECT_EQ(Role->FirstMark, 0);
  EXPECT_EQ(OwnPlayer()->FirstMark, 0);
  OnLandAndHouse(Land(63, Le32(kAnn)));
  EXPECT_EQ(DirectoryPlayer(kAnn)->FirstMark, 1);
  EXPECT_EQ(DirectoryPlayer(kAnn)->SecondMark, 0);
  EXPECT_EQ(Role->FirstMark, 0);
}

TEST_F(LandHouseSmallRows, TheLottoDrawAndTheOwnValueAreKept) {
  OnLandAndHouse(Land(78, Le16(4321)));
  EXPECT_EQ(TN_Num_Gift_Form::CurrentDraw(), 4321);
  OnLandAndHouse(Land(92, Le16(65535)));
  EXPECT_EQ(Role->Value92, 65535);
  EXPECT_THROW(OnLandAndHouse(Land(78, Byte(1))), TProtocolError);
  EXPECT_EQ(TN_Num_Gift_Form::CurrentDraw(), 4321);
}

TEST_F(LandHouseSmallRows, TheTradeNumbersNeedTheSafeTradeSwitchAndNoBusyWindow) {
  CreateGlobalWindow(PlayerTradeItemForm, "PlayerTradeItemForm", false);
  SetOption(8, 0);
  OnLandAndHouse(Land(93, Le32(kOwnId) + Le16(11)));
  EXPECT_EQ(PlayerTradeItemForm->OwnPoints, 0);
  SetOption(8, 1);
  OnLandAndHouse(Land(93, Le32(kOwnId) + Le16(11)));
  OnLandAndHouse(Land(93, Le32(kAnn) + Le16(22)));
  EXPECT_EQ(PlayerTradeItemForm->OwnPoints, 11);
  EXPECT_EQ(PlayerTradeItemForm->PartnerPoints, 22);
  CreateGlobalWindow(Zil_Store_Form, "Zil_Store_Form", false);
  OnLandAndHouse(Land(93, Le32(kOwnId) + Le16(33)));
  OnLandAndHouse(Land(93, Le32(kAnn) + Le16(44)));
  EXPECT_EQ(PlayerTradeItemForm->OwnPoints, 11);
  EXPECT_EQ(PlayerTradeItemForm->PartnerPoints, 22);
  FreeGlobal(&Zil_Store_Form);
}

}  // namespace land_house_small_rows_test
