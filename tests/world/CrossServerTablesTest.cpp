// The cross-server table record keeps its fields at their byte offsets
// (the seat message carries the record whole), texts are cut to their room
// on whole characters, the first free and first-with-id searches, and the
// ranking record's fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session/CrossServerTables.h"

namespace cross_server_tables_test {

TEST(CrossServerTables, TheFieldsLieAtTheirOffsets) {
  TCrossServerTable t;
  t.SetCreatedByte(9);
  t.SetMode(7);
  t.SetId(0x01020304);
  t.SetServerName("ab");
  t.SetGameName("xyz");
  t.SetCounts(5, 16);
  t.SetPlaceId(1, 0x0A0B0C0D);
  t.PlaceCamp(1) = 1;
  t.PlaceConfirmed(1) = 2;
  t.PlaceClosed(1) = 3;
  t.SetPlaceId(16, -1);
  t.PlaceClosed(16) = 4;
  struct Byte {
    size_t at;
    uint8_t value;
  };
  for (const Byte b : {Byte{0, 9}, Byte{1, 7}, Byte{2, 4}, Byte{5, 1}, Byte{6, 2}, Byte{7, 'a'}, Byte{22, 3},
                       Byte{23, 'x'}, Byte{39, 5}, Byte{40, 16}, Byte{41, 0x0D}, Byte{44, 0x0A}, Byte{45, 1},
                       Byte{46, 2}, Byte{47, 3}, Byte{146, 0xFF}, Byte{149, 0xFF}, Byte{152, 4}})
    EXPECT_EQ(t.Bytes[b.at], b.value) << "offset " << b.at;
  EXPECT_EQ(t.PlaceId(16), -1);
  const TCrossServerTable copy = TCrossServerTable::FromBytes(std::string(t.Bytes.begin(), t.Bytes.end()));
  EXPECT_EQ(copy.Id(), 0x01020304);
  EXPECT_EQ(copy.ServerName(), "ab");
  EXPECT_EQ(copy.GameName(), "xyz");
  EXPECT_EQ(copy.PlaceId(1), 0x0A0B0C0D);
}

TEST(CrossServerTables, TextsAreCutToTheirRoomOnWholeCharacters) {
  TCrossServerTable t;
  t.SetServerName("一二三四五六七八");  // 16 bytes into a room of 15
  EXPECT_EQ(t.ServerName(), "一二三四五六七");
  t.SetGameName("一二三四五六七八九");
  EXPECT_EQ(t.GameName(), "一二三四五六七八");
  // A length byte past the room reads the room, without a half character.
  const std::string room = std::string("x一二三四五六七") + '\xB0';
  t.Bytes[22] = 40;
  std::copy(room.begin(), room.end(), t.Bytes.begin() + 23);
  EXPECT_EQ(t.GameName(), "x一二三四五六七");
  EXPECT_EQ(FieldRoomText("abc", 3, 3), "abc");
  EXPECT_EQ(FieldRoomText("ab\xB0", 9, 3), "ab");
  EXPECT_EQ(FieldRoomText("ab\xB0", 3, 3), "ab\xB0");
}

TEST(CrossServerTables, SearchesFindTheFirstTable) {
  TCrossServerTables tables;
  EXPECT_EQ(tables.FirstFree(), 1);
  tables.Table(1).SetId(5);
  tables.Table(3).SetId(5);
  EXPECT_EQ(tables.FirstWithId(5), 1);
  EXPECT_EQ(tables.FirstFree(), 2);
  EXPECT_EQ(tables.FirstWithId(6), 0);
  EXPECT_EQ(tables.UsedCount(), 2);
  for (int32_t n = 1; n <= TCrossServerTables::kTables; ++n) tables.Table(n).SetId(n);
  EXPECT_EQ(tables.FirstFree(), 0);
}

TEST(CrossServerTables, TheRankingRecordsFields) {
  std::string bytes(TCrossServerRankRecord::kBytes, '\0');
  bytes[0] = 7;
  bytes[6] = 2, bytes[7] = 's', bytes[8] = 'v';
  bytes[22] = 3;
  bytes[26] = 1, bytes[27] = 'n';
  bytes[43] = 9;
  bytes[47] = 4;
  const TCrossServerRankRecord r = TCrossServerRankRecord::FromBytes(bytes);
  EXPECT_EQ(r.Key(), 7);
  EXPECT_EQ(r.ServerName(), "sv");
  EXPECT_EQ(r.Rank(), 3);
  EXPECT_EQ(r.PlayerName(), "n");
  EXPECT_EQ(r.Wins(), 9);
  EXPECT_EQ(r.Losses(), 4);
  EXPECT_EQ(CrossServerRankText(0), "并未排上名次");
  EXPECT_EQ(CrossServerRankText(12), "12");
  EXPECT_TRUE(TCrossServerRankRecord{}.Empty());
}

}  // namespace cross_server_tables_test
