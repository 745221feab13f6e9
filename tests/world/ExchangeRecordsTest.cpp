// The item exchange's offer file: whole records up to the count, a short
// file keeping what it holds, and the typed conditions with their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "world/trade/ExchangeRecords.h"
#include "world/role/Tqo_Role.h"

namespace exchange_records_test {

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16)); }

// One 47-byte record: id, tab, one condition, product, one need, points.
std::string Record(uint16_t id, uint8_t tab, uint8_t type, uint32_t value, uint16_t product, uint16_t need,
                   uint8_t count, uint32_t points) {
  std::string r = Le16(id) + std::string(1, static_cast<char>(tab));
  r += std::string(1, static_cast<char>(type)) + Le32(value);
  r += std::string(20, '\0');  // four unused conditions
  r += Le16(product) + std::string(1, '\x02');
  r += Le16(need) + std::string(1, static_cast<char>(count));
  r += std::string(9, '\0');  // three unused needs
  r += Le32(points);
  return r;
}

std::vector<ExchangeRecord> Parse(const std::string& bytes) {
  return ParseExchangeRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(ExchangeRecords, ReadsTheFieldsOfEveryRecordTheCountNames) {
  const std::string file = Le16(0) + Le16(2) + Record(7, 2, 3, 500, 30001, 28001, 4, 120) +
                           Record(8, 7, 0, 0, 30002, 0, 0, 0) + Record(9, 1, 0, 0, 1, 0, 0, 0);
  ASSERT_EQ(Record(1, 1, 0, 0, 0, 0, 0, 0).size(), kExchangeRecordSize);
  const std::vector<ExchangeRecord> records = Parse(file);
  ASSERT_EQ(records.size(), 2u);  // the third lies beyond the count
  EXPECT_EQ(records[0].Id, 7);
  EXPECT_EQ(records[0].Tab, 2);
  EXPECT_EQ(records[0].Conditions[0].Type, 3);
  EXPECT_EQ(records[0].Conditions[0].Value, 500u);
  EXPECT_EQ(records[0].Product, 30001);
  EXPECT_EQ(records[0].ProductCount, 2);
  EXPECT_EQ(records[0].Needs[0].Item, 28001);
  EXPECT_EQ(records[0].Needs[0].Count, 4);
  EXPECT_EQ(records[0].Needs[1].Item, 0);
  EXPECT_EQ(records[0].Points, 120u);
  EXPECT_EQ(records[1].Tab, 7);
}

TEST(ExchangeRecords, AShortFileKeepsTheWholeRecordsItHolds) {
  struct Case {
    std::string bytes;
    size_t kept;
  };
  const std::string two = Record(1, 1, 0, 0, 1, 0, 0, 0) + Record(2, 1, 0, 0, 1, 0, 0, 0);
  const Case cases[] = {
      {Le16(0) + Le16(5) + two, 2},                 // fewer records than named
      {Le16(0) + Le16(5) + two + "\x01\x02", 2},    // a cut third record
      {Le16(0) + Le16(2) + two.substr(0, 60), 1},   // a cut second record
      {Le16(0) + Le16(0) + two, 0},                 // count 0
      {Le16(0) + Le16(3), 0},                       // header only
      {std::string("\x01\x02\x03", 3), 0},          // shorter than the header
      {std::string(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.bytes).size(), c.kept) << c.bytes.size();
  EXPECT_TRUE(ParseExchangeRecords(nullptr, 10).empty());
}

TEST(ExchangeRecords, AMissingFileGivesAnEmptyTable) {
  EXPECT_TRUE(LoadExchangeRecords("/nonexistent/dat/Exchange.dat").empty());
}

TEST(ExchangeRecords, LabelsFillTheirValue) {
  EXPECT_EQ(ExchangeConditionLabel({1, 12}), "上线时数12");
  EXPECT_EQ(ExchangeConditionLabel({2, 3000}), "实战经验3000");
  EXPECT_EQ(ExchangeConditionLabel({3, 5}), "名声5");
  EXPECT_EQ(ExchangeConditionLabel({4, 4000000000u}), "江湖历练4000000000");
  EXPECT_EQ(ExchangeConditionLabel({5, 40001}), "完成某特定任务");
  EXPECT_EQ(ExchangeConditionLabel({0, 1}), "");
  EXPECT_EQ(ExchangeConditionLabel({9, 1}), "");
}

TEST(ExchangeRecords, TypedConditionsTestTheOwnCharacter) {
  EXPECT_FALSE(ExchangeConditionMet({3, 0}));  // no character
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->Fame = 100;
  Role->Worldliness = 4000000000u;
  struct Case {
    ExchangeCondition condition;
    bool met;
  };
  const Case cases[] = {
      {{3, 100}, true},  {{3, 101}, false}, {{4, 4000000000u}, true}, {{4, 4000000001u}, false},
      {{5, 0}, true},    {{5, 40001}, false}, {{5, 70000}, false},     {{0, 9}, true},
      {{7, 9}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExchangeConditionMet(c.condition), c.met) << int(c.condition.Type) << " " << c.condition.Value;
  EndAllLifetimes();
}

}  // namespace exchange_records_test
