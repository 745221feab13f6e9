// The reward bag: the reward rows of the notice message (93, family 1)
// fill and empty the bag's 50 entries and its window's list, the first
// opening asks for a refresh at once, the refresh limits (a minute, 20
// free places, the button's 2000 ms), the list press that takes an entry
// (2000 ms apart, the last selected line again on empty space), its item
// card, the refresh line of the window and command 8035.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/chat/NoticeMessages.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BackFormReciveObj.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/CommandTables.h"
#include "world/items/ItemTable.h"

namespace reward_bag_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kSword = 1001, kRobe = 1002, kHerb = 1077, kUnknownItem = 4321;
constexpr const char* kEmpty = "您没有任何物品";
constexpr const char* kTooEarly = "还未到刷新时间";
constexpr const char* kTooFull = "背包已有物品,暂时无法刷新";

struct Reward {
  int32_t serial;
  uint32_t item;
  int32_t units;
};

// One record: a 16-bit length and the bytes (16 unless cut).
std::string Record(const Reward& r, size_t bytes = 16, uint16_t length = 16) {
  std::string body = Le32(static_cast<uint32_t>(r.serial)) + Le32(0xABCD) + Le32(r.item) +
                     Le32(static_cast<uint32_t>(r.units));
  body.resize(bytes, '\x07');
  return Le16(length) + body;
}

// The list message [01 01] + replace flag + count + records.
std::string List(const std::vector<Reward>& rewards, uint8_t replace = 1) {
  std::string m = Byte(1) + Byte(1) + Byte(replace);
  if (replace == 0) return m;
  m += Le16(static_cast<uint16_t>(rewards.size()));
  for (const Reward& r : rewards) m += Record(r);
  return m;
}

std::string Taken(int32_t serial) { return Byte(1) + Byte(3) + Le32(static_cast<uint32_t>(serial)) + Byte(0); }

std::string Line(const std::string& name, int units) {
  std::string padded = name;
  padded.resize(std::max<size_t>(15, padded.size()), ' ');
  return padded + " X " + std::to_string(units);
}

class RewardBag : public command_test::CommandWorld {
 protected:
  RewardBag() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑") +
                                      testkit::ItemFileRecord(kRobe, "布衣") + testkit::ItemFileRecord(kHerb, "止血草"));
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(StageLifetime(), BackHandle, "BackHandle");
    TakeRequests();
    TakeNotices();
  }

  static LBW_BackHandle& Bag() { return *BackHandle; }
  static LBW_ListBoxBack& Box() { return *BackFormReciveObj->ListBox; }
  static std::vector<std::string> Lines() { return Box().Lines; }

  // Five rewards, serials 501..505.
  static std::vector<Reward> Five() {
    return {{501, kSword, 1}, {502, kRobe, 2}, {503, kHerb, 3}, {504, kSword, 4}, {505, kRobe, 5}};
  }

  // A left press on shown line `line` (0-based), or below the lines for -1.
  void PressLine(int32_t line) {
    LBW_ListBoxBack& list = Box();
    const TPoint at = list.ScreenPos();
    const int32_t y = line >= 0 ? at.Y + line * list.LineHeight() + 2 : at.Y + list.Height - 2;
    testing_support::PressAt(at.X + 40, y);
  }

  std::string RefreshRequest(int free) { return Request("[C1 01 03] + uint8 " + std::to_string(free)); }
  std::string TakeRequest(int32_t serial, int line) {
    return Request("[C1 01 02] + int32 " + std::to_string(serial) + " + uint8 " + std::to_string(line));
  }
  static std::string State() { return LBW_BackFormReciveObj::RefreshState(BackHandle->RefreshTimer); }
};

TEST_F(RewardBag, CreationLeavesAnEmptyBagAndAHiddenRegisteredWindow) {
  EXPECT_EQ(Bag().Count, 0);
  EXPECT_EQ(Bag().FirstOpen, 1);
  EXPECT_FALSE(Bag().RefreshTimer.Started());
  ASSERT_NE(BackFormReciveObj, nullptr);
  EXPECT_TRUE(MenuHandler->HasWindow(BackFormReciveObj));
  EXPECT_FALSE(BackFormReciveObj->Visible);
  EXPECT_EQ(State(), "刷新时间:可刷新");
}

TEST_F(RewardBag, TheFirstOpeningAsksForARefreshAtOnceAndLaterOpeningsOnlyFillTheList) {
  Bag().Show();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[C1 01 03 32]")});
  EXPECT_TRUE(TakeNotices().empty()) << "the list comes with the answer";
  EXPECT_TRUE(BackFormReciveObj->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, BackFormReciveObj);
  EXPECT_EQ(Bag().FirstOpen, 0);
  EXPECT_EQ(State(), "刷新时间:60秒");

  HandleNoticeMessage(List({{501, kSword, 2}, {502, kHerb, 5}}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("木剑", 2), Line("止血草", 5)}));

  Bag().Hide();
  EXPECT_NE(MenuHandler->ModalWindow, BackFormReciveObj);
  Frame();
  EXPECT_FALSE(BackFormReciveObj->Visible);
  ASSERT_NE(BackHandle, nullptr) << "hidden, not freed";

  Bag().Show();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(BackFormReciveObj->Visible);
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("木剑", 2), Line("止血草", 5)}));
}

TEST_F(RewardBag, TheRefreshLineCountsDownTheMinuteAndNeverShowsZero) {
  Bag().RequestRefresh();
  ASSERT_EQ(TakeRequests().size(), 1u);
  struct Case {
    int64_t wait;
    const char* text;
  } cases[] = {{0, "刷新时间:60秒"}, {1500, "刷新时间:58秒"}, {57600, "刷新时间:1秒"}, {899, "刷新时间:1秒"},
               {1, "刷新时间:1秒"}, {1, "刷新时间:可刷新"}};
  for (const Case& c : cases) {
    Wait(c.wait);
    EXPECT_EQ(State(), c.text) << c.wait;
  }
}

TEST_F(RewardBag, AListWithTheReplaceFlagAndNoRecordsEmptiesTheBag) {
  HandleNoticeMessage(List(Five()));
  ASSERT_EQ(Bag().Count, 5);
  TakeNotices();
  HandleNoticeMessage(List({}));
  EXPECT_EQ(Bag().Count, 0);
  EXPECT_FALSE(Bag().Entry(1).Used());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kEmpty});
}

TEST_F(RewardBag, AListWithoutTheReplaceFlagKeepsTheEntriesAndRefillsTheList) {
  HandleNoticeMessage(List(Five()));
  Box().Lines.push_back("stale");
  HandleNoticeMessage(List({}, 0) + Le16(1) + Record({900, kSword, 9}));
  EXPECT_EQ(Bag().Count, 5);
  ASSERT_EQ(Lines().size(), 5u);
  EXPECT_EQ(Lines()[0], Line("木剑", 1));
}

TEST_F(RewardBag, RecordsWithoutSerialOrItemAreSkippedSoTheCountIsTheUsedEntries) {
  HandleNoticeMessage(List({{0, kSword, 1}, {601, 0, 1}, {602, 0x10000, 1}, {603, 0x10000 + kRobe, 7}, {-5, kHerb, 2}}));
  EXPECT_EQ(Bag().Count, 2);
  EXPECT_EQ(Bag().Entry(1).Serial, 603);
  EXPECT_EQ(Bag().Entry(1).ItemId(), kRobe);
  EXPECT_EQ(Bag().Entry(1).Second, 0xABCD) << "kept";
  EXPECT_EQ(Bag().Entry(2).Serial, -5);
  EXPECT_FALSE(Bag().Entry(3).Used());
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("布衣", 7), Line("止血草", 2)}));
}

TEST_F(RewardBag, RecordsPastFiftyAreDropped) {
  std::vector<Reward> many;
  for (int32_t i = 1; i <= 60; ++i) many.push_back({1000 + i, kSword, i});
  HandleNoticeMessage(List(many));
  EXPECT_EQ(Bag().Count, 50);
  EXPECT_EQ(Bag().Entry(50).Serial, 1050);
  EXPECT_EQ(Lines().size(), 50u);
  EXPECT_EQ(Bag().FreePlaces(), 0);
}

TEST_F(RewardBag, TheRecordCountIsNeverReadPastTheMessage) {
  struct Case {
    std::string name;
    std::string message;
    int32_t count;
    int32_t lastUnits;
  } cases[] = {
      {"a count of 40 with two records", Byte(1) + Byte(1) + Byte(1) + Le16(40) + Record({1, kSword, 3}) +
                                             Record({2, kRobe, 4}),
       2, 4},
      {"no count at all", Byte(1) + Byte(1) + Byte(1), 0, 0},
      {"half a count", Byte(1) + Byte(1) + Byte(1) + Byte(9), 0, 0},
      // The third record's length runs past the end: its bytes there, the
      // rest zero (units 0), and the reading stops.
      {"a record cut short", Byte(1) + Byte(1) + Byte(1) + Le16(5) + Record({1, kSword, 3}) + Record({2, kRobe, 4}) +
                                 Record({3, kHerb, 0x7777}, 12, 16),
       3, 0},
      {"a record longer than 16 bytes", Byte(1) + Byte(1) + Byte(1) + Le16(2) + Record({1, kSword, 3}, 20, 20) +
                                            Record({2, kRobe, 4}),
       2, 4},
      {"a lone length byte", Byte(1) + Byte(1) + Byte(1) + Le16(2) + Record({1, kSword, 3}) + Byte(16), 1, 3},
  };
  for (const Case& c : cases) {
    HandleNoticeMessage(List(Five()));
    HandleNoticeMessage(c.message);
    EXPECT_EQ(Bag().Count, c.count) << c.name;
    EXPECT_EQ(static_cast<int32_t>(Lines().size()), c.count) << c.name;
    if (c.count > 0) EXPECT_EQ(Bag().Entry(c.count).Units, c.lastUnits) << c.name;
    EXPECT_FALSE(Bag().Entry(c.count + 1).Used()) << c.name;
  }
}

TEST_F(RewardBag, AListMessageWithoutItsFlagIsDroppedBeforeAnythingChanges) {
  HandleNoticeMessage(List(Five()));
  EXPECT_THROW(HandleNoticeMessage(Byte(1) + Byte(1)), TProtocolError);
  EXPECT_THROW(HandleNoticeMessage(Byte(1)), TProtocolError);
  EXPECT_THROW(HandleNoticeMessage(Byte(1) + Byte(3) + Le16(501)), TProtocolError);
  EXPECT_EQ(Bag().Count, 5);
  EXPECT_EQ(Lines().size(), 5u);
}

TEST_F(RewardBag, TakingEntryThreeOfFiveLeavesTheOthersAsLinesOneToFour) {
  HandleNoticeMessage(List(Five()));
  Bag().Show();
  TakeRequests();
  PressLine(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TakeRequest(503, 3)});
  EXPECT_EQ(Box().SelectedLine, 3);
  EXPECT_EQ(Bag().Count, 5) << "nothing changes before the answer";

  HandleNoticeMessage(Taken(503));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"恭喜您领取了止血草*3"});
  EXPECT_EQ(Bag().Count, 4);
  const int32_t serials[] = {501, 502, 504, 505};
  for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(Bag().Entry(n).Serial, serials[n - 1]) << n;
  EXPECT_FALSE(Bag().Entry(5).Used());
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("木剑", 1), Line("布衣", 2), Line("木剑", 4), Line("布衣", 5)}));
}

TEST_F(RewardBag, TheItemCardOfALineIsItsEntrysItemWithoutExtraOrKey) {
  HandleNoticeMessage(List(Five()));
  ASSERT_TRUE(Box().LineItem);
  for (int32_t line = 0; line < 5; ++line) {
    const LBW_BankListBox::TLineItem item = Box().LineItem(line);
    EXPECT_EQ(item.ItemId, Bag().Entry(line + 1).ItemId()) << line;
    EXPECT_EQ(item.Extra, 0) << line;
    EXPECT_EQ(item.Key, 0) << line;
  }
  EXPECT_EQ(Box().LineItem(5).ItemId, 0) << "no entry, no card";
  EXPECT_EQ(Box().LineItem(-1).ItemId, 0);
}

TEST_F(RewardBag, ATakenAnswerThatMatchesNoTakeableEntryIsIgnored) {
  HandleNoticeMessage(List({{501, kSword, 1}, {-7, kRobe, 1}, {508, kUnknownItem, 1}}));
  TakeNotices();
  for (int32_t serial : {0, -7, 999, 508}) {
    HandleNoticeMessage(Taken(serial));
    EXPECT_EQ(Bag().Count, 3) << serial;
  }
  HandleNoticeMessage(Byte(1) + Byte(3) + Le32(501));  // without the unused byte
  EXPECT_EQ(Bag().Count, 2);
  EXPECT_EQ(Bag().Entry(1).Serial, -7);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"恭喜您领取了木剑*1"});
}

TEST_F(RewardBag, EveryEntryOfATakenSerialGoes) {
  HandleNoticeMessage(List({{7, kSword, 1}, {8, kRobe, 2}, {7, kHerb, 3}, {9, kSword, 4}}));
  HandleNoticeMessage(Taken(7));
  EXPECT_EQ(Bag().Count, 2);
  EXPECT_EQ(Bag().Entry(1).Serial, 8);
  EXPECT_EQ(Bag().Entry(2).Serial, 9);
  EXPECT_FALSE(Bag().Entry(3).Used());
}

TEST_F(RewardBag, ListPressesAreTakenTwoSecondsApartAndEmptySpaceRepeatsTheLastLine) {
  HandleNoticeMessage(List(Five()));
  Bag().Show();
  TakeRequests();
  PressLine(-1);
  EXPECT_TRUE(TakeRequests().empty()) << "no line selected yet";
  Wait(2000);
  PressLine(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TakeRequest(502, 2)});
  Wait(1999);
  PressLine(3);
  EXPECT_TRUE(TakeRequests().empty()) << "within 2000 ms";
  EXPECT_EQ(Box().SelectedLine, 2);
  Wait(1);
  PressLine(-1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TakeRequest(502, 2)});
  Wait(2000);
  PressLine(4);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TakeRequest(505, 5)});
}

TEST_F(RewardBag, TheRefreshNeedsTwentyFreePlacesAndAMinute) {
  std::vector<Reward> rewards;
  for (int32_t i = 1; i <= 31; ++i) rewards.push_back({i, kSword, 1});
  HandleNoticeMessage(List(rewards));
  Bag().RequestRefresh();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kTooFull});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Bag().RefreshTimer.Started());

  HandleNoticeMessage(Taken(31));
  TakeNotices();
  Bag().RequestRefresh();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{RefreshRequest(20)});
  Wait(59999);
  Bag().RequestRefresh();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kTooEarly});
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  Bag().RequestRefresh();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{RefreshRequest(20)});
}

TEST_F(RewardBag, ARefreshPressWithinTwoSecondsIsRefused) {
  BackFormReciveObj->RefreshClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{RefreshRequest(50)});
  Wait(1999);
  BackFormReciveObj->RefreshClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kTooEarly});
  Wait(1);
  BackFormReciveObj->RefreshClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kTooEarly}) << "the press passes, the minute does not";
  Wait(1000);
  BackFormReciveObj->RefreshClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kTooEarly}) << "1000 ms after the last taken press";
  Wait(58000);
  BackFormReciveObj->RefreshClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{RefreshRequest(50)});
}

TEST_F(RewardBag, TheEarlyRefreshAnswerIsANotice) {
  HandleNoticeMessage(Byte(1) + Byte(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kTooEarly});
}

TEST_F(RewardBag, OtherRowsOfTheNoticeMessageChangeNothing) {
  HandleNoticeMessage(List(Five()));
  TakeNotices();
  for (const std::string& message : {Byte(1) + Byte(9), Byte(2) + Byte(1) + Byte(6) + Le32(5), Byte(5) + Le16(21) + Byte(0),
                                     Byte(99), Byte(7) + Byte(4) + Le16(3)}) {
    HandleNoticeMessage(message);
    EXPECT_EQ(Bag().Count, 5);
  }
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RewardBag, WithoutTheBagTheRowsAreIgnored) {
  FreeGlobal(&BackHandle);
  HandleNoticeMessage(List(Five()));
  HandleNoticeMessage(Taken(501));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(RewardBag, TheCloseBoxAndTheSecondButtonHideTheBag) {
  for (Tqo_Button* button : {static_cast<Tqo_Button*>(BackFormReciveObj->CloseBox), BackFormReciveObj->HideButton}) {
    Bag().Show();
    TakeRequests();
    ASSERT_TRUE(BackFormReciveObj->Visible);
    ASSERT_NE(button, nullptr);
    testing_support::ClickCentreOf(*button);
    Frame();
    EXPECT_FALSE(BackFormReciveObj->Visible);
    EXPECT_NE(MenuHandler->ModalWindow, BackFormReciveObj);
  }
}

TEST_F(RewardBag, TheWindowDrawsItsCountAndRefreshLine) {
  HandleNoticeMessage(List(Five()));
  Bag().Show();
  Frame();
  const TPoint at = BackFormReciveObj->ScreenPos();
  EXPECT_GT(LitPixels(at.X + 262, at.Y + 333, 120, 16), 0) << "已存放5种物品";
  EXPECT_GT(LitPixels(at.X + 15, at.Y + 333, 120, 16), 0) << "the refresh line";
}

TEST_F(RewardBag, CommandEightThousandThirtyFiveShowsTheBag) {
  int32_t code = -1;
  for (int32_t c = 0; c < 10000 && code < 0; ++c)
    if (CommandNumberOf(c) == 8035) code = c;
  ASSERT_GE(code, 0);
  Wait(1001);  // past the action limiter
  CommandForm->ExecuteCommand(code);
  EXPECT_TRUE(BackFormReciveObj->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[C1 01 03 32]")});
}

}  // namespace reward_bag_test
