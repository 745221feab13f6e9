// The box-ranking record: its 42 bytes decoded, names cut to their room,
// a short record empty, places outside 1..20 empty.
#include <gtest/gtest.h>

#include <string>

#include "session/BoxRanking.h"

namespace box_ranking_test {

std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

std::string Record(int32_t opened, const std::string& player, uint8_t playerLength, const std::string& server,
                   uint8_t serverLength) {
  std::string r = Le32(1) + Le32(2) + Le32(static_cast<uint32_t>(opened));
  std::string p = player;
  p.resize(16, '\0');
  std::string s = server;
  s.resize(12, '\0');
  r += static_cast<char>(playerLength) + p + static_cast<char>(serverLength) + s;
  return r;
}

TEST(BoxRanking, ARecordDecodesItsFields) {
  const TBoxRankingRecord r = TBoxRankingRecord::Decode(Record(-3, "alice", 5, "east", 4));
  EXPECT_EQ(r.Value1, 1);
  EXPECT_EQ(r.Value2, 2);
  EXPECT_EQ(r.BoxesOpened, -3);
  EXPECT_EQ(r.PlayerName, "alice");
  EXPECT_EQ(r.ServerName, "east");
  EXPECT_FALSE(r.Empty());
}

TEST(BoxRanking, LengthsPastTheRoomAreCutAndShortRecordsAreEmpty) {
  const TBoxRankingRecord r = TBoxRankingRecord::Decode(Record(7, std::string(16, 'p'), 200, std::string(12, 's'), 99));
  EXPECT_EQ(r.PlayerName, std::string(16, 'p'));
  EXPECT_EQ(r.ServerName, std::string(12, 's'));
  EXPECT_TRUE(TBoxRankingRecord::Decode(Record(7, "a", 1, "b", 1).substr(0, 41)).Empty());
  EXPECT_TRUE(TBoxRankingRecord::Decode(Record(7, "", 0, "b", 1)).Empty());
}

TEST(BoxRanking, PlacesOutsideTheTableAreEmpty) {
  TBoxRankingTable t;
  t.Places[20].PlayerName = "last";
  EXPECT_EQ(t.Place(20).PlayerName, "last");
  for (int32_t p : {0, -1, 21, 1000}) EXPECT_TRUE(t.Place(p).Empty()) << p;
  t.Clear();
  EXPECT_TRUE(t.Place(20).Empty());
}

}  // namespace box_ranking_test
