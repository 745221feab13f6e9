// The holy beasts' contest sub-codes: 51 sets each beast's line and level
// and its look, 53 and 54 keep the contribution and give the own
// headquarters' beast (and an open holy-beast window) the feed total, 54
// with its two notices; the looks by line and level; records of another
// beast and messages cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/RoutedMessages.h"
#include "session/HolyBeastRecords.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "world/characters/Tqo_Man.h"

namespace holy_beast_messages_test {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return B({static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF),
            static_cast<int>(u >> 24)});
}

std::string Feeding(int sub, int32_t contribution, int32_t total) {
  return B({sub}) + Le32(contribution) + Le32(total);
}

class HolyBeastMessages : public command_test::CommandWorld {
 protected:
  HolyBeastMessages() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    TakeNotices();
  }
  static TGameSession::THeadquartersRecord& Record(int32_t beast) {
    return Session->HeadquartersRecords[static_cast<size_t>(beast)];
  }
};

TEST_F(HolyBeastMessages, StagesSetLineLevelAndLook) {
  OnContest(B({51, 1, 1, 1, 2, 2, 3, 7, 1, 4, 3, 0, 9}));
  EXPECT_EQ(Record(1).BeastLine, 1);
  EXPECT_EQ(Record(1).Level, 1);
  EXPECT_EQ(Record(1).BeastLook, 44001);
  EXPECT_EQ(Record(2).BeastLine, 2);
  EXPECT_EQ(Record(2).Level, 3);
  EXPECT_EQ(Record(2).BeastLook, 44023);
  EXPECT_EQ(Record(7).BeastLine, 1);
  EXPECT_EQ(Record(7).Level, 4);
  EXPECT_EQ(Record(7).BeastLook, 41398);
  EXPECT_EQ(Record(3).BeastLine, 0);
  EXPECT_EQ(Record(3).Level, 9);
  EXPECT_EQ(Record(3).BeastLook, 41054) << "line 0: the beast's fixed picture whatever its level";
  // No records: nothing changes.
  OnContest(B({51}));
  EXPECT_EQ(Record(1).BeastLook, 44001);
}

TEST_F(HolyBeastMessages, TheLookFollowsLineAndLevel) {
  const struct {
    int32_t beast;
    uint8_t line, level;
    int32_t before, look;
  } cases[] = {
      {1, 0, 0, 0, 41051},       {2, 0, 4, 0, 41053},     {4, 0, 0, 0, 41056},     {5, 0, 0, 0, 41052},
      {6, 0, 0, 0, 41391},       {8, 0, 0, 0, 41393},     {1, 1, 0, 0, 44000},     {5, 3, 4, 0, 44074},
      {2, 2, 3, 0, 44023},       {6, 1, 1, 0, 41391},     {6, 1, 2, 0, 41394},     {8, 2, 5, 0, 41399},
      {7, 1, 4, 0, 41398},       {7, 1, 6, 41398, 41398}, {3, 52, 1, 500, 500},    {3, 52, 0, 500, 44285},
      {1, 255, 255, 123, 123},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "beast " << c.beast << " line " << int{c.line} << " level " << int{c.level});
    Record(c.beast) = {c.line, c.level, 0, c.before};
    HolyBeastLook(c.beast);
    EXPECT_EQ(Record(c.beast).BeastLook, c.look);
  }
  // Beasts outside 1..8 change nothing.
  Record(0).BeastLook = 7;
  HolyBeastLook(0);
  HolyBeastLook(9);
  HolyBeastLook(-1);
  EXPECT_EQ(Record(0).BeastLook, 7);
}

TEST_F(HolyBeastMessages, ARecordOfAnotherBeastIsSkippedAndACutRecordDropsTheMessage) {
  OnContest(B({51, 0, 2, 2, 9, 2, 2, 4, 1, 3}));
  EXPECT_EQ(Record(4).BeastLine, 1);
  EXPECT_EQ(Record(4).Level, 3);
  EXPECT_EQ(Record(4).BeastLook, 44048);
  EXPECT_EQ(Record(0).BeastLine, 0);
  EXPECT_EQ(Record(0).Level, 0);
  EXPECT_THROW(OnContest(B({51, 5, 2, 2, 6, 1})), TProtocolError);
  EXPECT_EQ(Record(5).BeastLine, 0) << "nothing of a cut message is taken";
  EXPECT_EQ(Record(5).Level, 0);
  EXPECT_EQ(Record(6).BeastLine, 0);
}

TEST_F(HolyBeastMessages, AFeedingResultGoesToTheOwnHeadquartersBeast) {
  const struct {
    uint16_t map;
    int32_t beast;  // 0: none
  } cases[] = {{9601, 1}, {9605, 5}, {9606, 1}, {9607, 2}, {9611, 6}, {9613, 8}, {9600, 0}, {9614, 0}, {100, 0}};
  int32_t total = 1000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Own().MapNo = c.map;
    for (int32_t b = 1; b <= 8; ++b) Record(b) = {1, 1, 0, 0};
    total += 10;
    OnContest(Feeding(53, 25, total));
    EXPECT_EQ(Session->LastFeedContribution, 25);
    for (int32_t b = 1; b <= 8; ++b) {
      EXPECT_EQ(Record(b).FeedValue, b == c.beast ? total : 0) << b;
      EXPECT_EQ(Record(b).BeastLook, b == c.beast ? (b <= 5 ? 44000 + (b - 1) * 15 + 1 : 41385 + b) : 0) << b;
    }
    EXPECT_TRUE(TakeNotices().empty()) << "53 tells nothing";
  }
}

TEST_F(HolyBeastMessages, FiftyFourTellsTheContributionAndTheTotalAndTheOpenWindowShowsIt) {
  Own().MapNo = 9606;
  Record(1) = {1, 2, 3000, 44006};
  OpenHolyBeastWindow();
  ASSERT_NE(rov_NewHoly, nullptr);
  OnContest(Feeding(54, 300, 3300));
  EXPECT_EQ(rov_NewHoly->FeedValue, 3300);
  EXPECT_EQ(Record(1).FeedValue, 3300);
  EXPECT_EQ(Session->LastFeedContribution, 300);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"此次贡献喂养值:300", "圣兽累计喂养值:3300"}));
  OnContest(Feeding(53, 0, -5));
  EXPECT_EQ(rov_NewHoly->FeedValue, -5);
  EXPECT_EQ(rov_NewHoly->Level, 2) << "only the feed value follows";
  // Off the headquarters maps the window keeps its value, the contribution
  // is still kept.
  Own().MapNo = 100;
  OnContest(Feeding(54, 7, 9999));
  EXPECT_EQ(rov_NewHoly->FeedValue, -5);
  EXPECT_EQ(Session->LastFeedContribution, 7);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"此次贡献喂养值:7", "圣兽累计喂养值:9999"}));
  FreeGlobal(&rov_NewHoly);
}

TEST_F(HolyBeastMessages, AFeedingResultCutShortChangesNothing) {
  Own().MapNo = 9601;
  Session->LastFeedContribution = 4;
  for (const std::string& cut : {B({53}), B({54, 1, 0, 0, 0}), Feeding(54, 1, 2).substr(0, 8)}) {
    EXPECT_THROW(OnContest(cut), TProtocolError);
    EXPECT_EQ(Session->LastFeedContribution, 4);
    EXPECT_EQ(Record(1).FeedValue, 0);
  }
  EXPECT_TRUE(TakeNotices().empty());
  // Bytes after the two fields are left alone.
  OnContest(Feeding(53, 2, 20) + B({1, 2}));
  EXPECT_EQ(Record(1).FeedValue, 20);
}

}  // namespace holy_beast_messages_test
