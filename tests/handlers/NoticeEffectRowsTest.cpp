// The notice message's frame and its codes 2 and 3: effect-add failures,
// the effect lists that start and end timed effects with their notices,
// item-use refusals, the state-flag word and move refusals; codes and
// second bytes without a row, and messages cut short, change nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/chat/NoticeMessages.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/role/Tqo_Role.h"

namespace notice_effect_rows_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using testkit::Le64;

constexpr uint16_t kPill = 1077;
constexpr int32_t kHaste = 7, kNameless = 8, kUnknownEffect = 99;

std::string U32(int64_t v) { return Le32(static_cast<uint32_t>(v)); }

std::string AddFailure(uint8_t result, int32_t value) { return Byte(2) + Byte(1) + Byte(result) + U32(value); }
// One start entry of list kinds 1, 2 and 4.
std::string Start(int32_t id, uint8_t mode, int64_t remaining, int32_t a = 11, int32_t b = 12, int32_t c = 13) {
  return U32(id) + Byte(mode) + Le64(static_cast<uint64_t>(remaining)) + U32(a) + U32(b) + U32(c);
}
std::string List(uint8_t kind, uint8_t count, const std::string& entries) {
  return Byte(2) + Byte(2) + Byte(kind) + Byte(count) + entries;
}
std::string Refusal(uint16_t code, int32_t effect, int32_t third) {
  return Byte(2) + Byte(3) + Le16(code) + U32(effect) + U32(third);
}

class NoticeEffectRows : public command_test::CommandWorld {
 protected:
  NoticeEffectRows() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kPill, "大还丹"));
    LoadItemTable(0);
    BuildItemIdIndex();
    data_.Write("Effect.dat", testkit::EffectFile({{kHaste, 1, "疾风", "", "", "", "", "身轻如燕"},
                                                   {kNameless, 1, "", "", "", "", "", ""}}));
    CreateGlobal(ProgramLifetime(), EffectTBManager, "EffectTBManager");
    CreateGlobal(ProgramLifetime(), EffectManager, "EffectManager");
    EXPECT_TRUE(EffectTBManager->Load(data_.File("Effect.dat")));
    TakeNotices();
  }
  static TEffectManager& Effects() { return *EffectManager; }
};

TEST_F(NoticeEffectRows, AnEffectAddFailureShowsItsResult) {
  struct Case {
    uint8_t result;
    int32_t value;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {1, 0, {"效果添加失败"}},
      {3, 5, {"效果添加失败"}},
      {2, 0, {"条件不足,无法添加效果"}},
      {4, kHaste, {"疾风效果内无法使用"}},
      {4, kUnknownEffect, {"效果内无法使用"}},
      {5, kPill, {"<大还丹>物品已使用"}},
      {5, 0, {}},
      {5, 0x10000 + kPill, {"<>物品已使用"}},  // past the item ids: no such item
      {0, 1, {}},
      {6, 1, {}},
  };
  for (const Case& c : cases) {
    HandleNoticeMessage(AddFailure(c.result, c.value));
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.result) << " " << c.value;
  }
}

TEST_F(NoticeEffectRows, AStartListStoresEachEffectAndShowsItsStartText) {
  HandleNoticeMessage(List(1, 1, Start(kHaste, 0, 61000, 21, 22, 23)));
  const TEffectOperator* slot = Effects().IndexOf(kHaste);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Remaining, 61000);
  EXPECT_EQ(slot->Mark, 0);
  EXPECT_EQ(slot->Extra, 23);  // the last of the three values
  EXPECT_EQ(slot->Record, EffectTBManager->FindById(kHaste));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身轻如燕,剩余时间为1分1秒"});

  struct Case {
    uint8_t kind, mode;
    int32_t id;
    int64_t remaining;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {2, 1, kHaste, 3600000, {"身轻如燕,剩余时间为1时"}},
      {4, 2, kHaste, 5000, {}},                // notice mode 2: stored silently
      {1, 2, kHaste, 0, {"身轻如燕"}},         // no time left: the start text alone
      {1, 7, kUnknownEffect, 5000, {"效果添加成功"}},
  };
  for (const Case& c : cases) {
    HandleNoticeMessage(List(c.kind, 1, Start(c.id, c.mode, c.remaining)));
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.kind) << " " << int(c.mode);
    ASSERT_NE(Effects().IndexOf(c.id), nullptr);
    EXPECT_EQ(Effects().IndexOf(c.id)->Remaining, c.remaining);
  }
}

TEST_F(NoticeEffectRows, AnEndListRemovesTheEffectsAndNamesThem) {
  HandleNoticeMessage(List(1, 2, Start(kHaste, 2, 9000) + Start(kUnknownEffect, 2, 9000)));
  TakeNotices();
  HandleNoticeMessage(List(3, 3, U32(kHaste) + U32(0) + U32(kUnknownEffect)));
  EXPECT_EQ(Effects().IndexOf(kHaste), nullptr);
  EXPECT_EQ(Effects().IndexOf(kUnknownEffect), nullptr);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"疾风效果到达使用时间", "效果到达使用时间"}));
}

TEST_F(NoticeEffectRows, OtherListKindsAndEmptyListsChangeNothing) {
  HandleNoticeMessage(List(1, 1, Start(kHaste, 2, 9000)));
  for (const std::string& message : {List(5, 1, U32(kHaste)), List(0, 1, Start(kHaste, 0, 1)), List(3, 0, U32(kHaste)),
                                     List(1, 0, Start(kUnknownEffect, 0, 1))}) {
    HandleNoticeMessage(message);
    ASSERT_NE(Effects().IndexOf(kHaste), nullptr);
    EXPECT_EQ(Effects().IndexOf(kHaste)->Remaining, 9000);
    EXPECT_EQ(Effects().IndexOf(kUnknownEffect), nullptr);
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(NoticeEffectRows, AListCutShortStoresNoneOfItsEntries) {
  std::string cut = List(1, 2, Start(kHaste, 0, 9000) + Start(kUnknownEffect, 0, 9000));
  cut.pop_back();
  EXPECT_THROW(HandleNoticeMessage(cut), TProtocolError);
  EXPECT_EQ(Effects().IndexOf(kHaste), nullptr);
  EXPECT_THROW(HandleNoticeMessage(List(3, 2, U32(kHaste))), TProtocolError);  // a count beyond the body
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(NoticeEffectRows, AUseRefusalCountsOnlyTheLowByteOfItsCode) {
  struct Case {
    uint16_t code;
    int32_t effect, third;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {0x00FF, 0, kPill, {"[大还丹]已使用"}},
      {0x01FF, kHaste, kPill, {"[大还丹]已使用"}},  // the high byte does not count
      {0x00FF, kHaste, 0, {"[疾风]已使用"}},
      {0x00FF, kUnknownEffect, 0, {"无法使用"}},
      {0x00FE, 0, kPill, {"[大还丹]使用期间，无法自修"}},
      {0x00FE, kHaste, -3, {"[疾风]使用期间，无法自修"}},
      {0x00FE, 0, 0, {}},
      {0x00FE, -1, -1, {}},
      {0x00C8, 0, kPill, {"大还丹无法使用"}},
      {0x0080, kHaste, 0, {"疾风效果添加失败"}},
      {0x00FD, kUnknownEffect, 0, {"效果添加失败"}},
      {0x00FD, 0, 0, {}},
      {0x001B, 0, 5, {"上线时间不足，需要5小时"}},
      {0x001B, kHaste, 0, {"上线时间不足"}},
      {0x011C, 0, 3, {"上线时间高于3小时,不可使用"}},
      {0x001C, 0, 0, {"上线时间过高"}},
      {0x007F, 0, 5, {}},
      {0x0000, 0, 5, {}},
  };
  for (const Case& c : cases) {
    HandleNoticeMessage(Refusal(c.code, c.effect, c.third));
    EXPECT_EQ(TakeNotices(), c.notices) << std::hex << c.code << std::dec << " " << c.effect << " " << c.third;
  }
}

TEST_F(NoticeEffectRows, TheStateFlagsBecomeTheWordSent) {
  HandleNoticeMessage(Byte(2) + Byte(4) + U32(0xF0000001u));
  EXPECT_EQ(Role->StateFlags, 0xF0000001u);
  HandleNoticeMessage(Byte(2) + Byte(4) + U32(0));
  EXPECT_EQ(Role->StateFlags, 0u);
  Role->StateFlags = 9;
  EXPECT_THROW(HandleNoticeMessage(Byte(2) + Byte(4) + Le16(1)), TProtocolError);
  EXPECT_EQ(Role->StateFlags, 9u);
}

TEST_F(NoticeEffectRows, AMoveRefusalShowsItsReason) {
  const std::pair<uint8_t, const char*> texts[] = {
      {2, "移动失败"},           {3, "战斗中，不能移动"},       {4, "运镖中，不能移动"},
      {5, "坐船中，不能移动"},   {6, "搭车中，不能移动"},       {10, "不是队长，不能移动"},
      {11, "队友在战斗中，不能移动"}, {12, "队友在运镖中，不能移动"}, {13, "队友在坐船中，不能移动"},
      {14, "队友在搭车中，不能移动"}, {15, "监狱中，不能移动"},
  };
  for (const auto& [reason, text] : texts) {
    HandleNoticeMessage(Byte(3) + Byte(2) + Byte(reason));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{text}) << int(reason);
  }
  for (uint8_t reason : {0, 1, 7, 8, 9, 16, 255}) {
    HandleNoticeMessage(Byte(3) + Byte(2) + Byte(reason));
    EXPECT_TRUE(TakeNotices().empty()) << int(reason);
  }
}

TEST_F(NoticeEffectRows, CodesAndSecondBytesWithoutARowChangeNothing) {
  Role->StateFlags = 4;
  for (const std::string& message : {Byte(0), Byte(12) + Byte(1), Byte(255), Byte(2) + Byte(0) + U32(7),
                                     Byte(2) + Byte(5) + U32(7), Byte(3) + Byte(1) + Byte(6), Byte(3) + Byte(3) + Byte(6),
                                     Byte(4) + Byte(3) + Byte(0), Byte(1) + Byte(4), Byte(8) + Byte(0),
                                     Byte(9) + Byte(3), Byte(10) + Byte(2) + U32(1) + Byte(0), Byte(11) + Byte(2)}) {
    HandleNoticeMessage(message);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_TRUE(TakeRequests().empty());
  }
  EXPECT_EQ(Role->StateFlags, 4u);
  EXPECT_EQ(Effects().Count(), 0);
}

TEST_F(NoticeEffectRows, AMessageCutShortIsAProtocolErrorAndShowsNothing) {
  const std::string cuts[] = {
      "", Byte(2), Byte(3), Byte(2) + Byte(1) + Byte(4) + Le16(kHaste), Byte(2) + Byte(3) + Le16(0xFF) + U32(0) + Le16(1),
      Byte(3) + Byte(2), Byte(4) + Byte(2), Byte(4) + Byte(1) + Le16(3), Byte(2) + Byte(2) + Byte(1),
  };
  for (const std::string& message : cuts) {
    EXPECT_THROW(HandleNoticeMessage(message), TProtocolError) << message.size();
    EXPECT_TRUE(TakeNotices().empty());
  }
  EXPECT_EQ(Role->DailyGiftWord, 0);
}

}  // namespace notice_effect_rows_test
