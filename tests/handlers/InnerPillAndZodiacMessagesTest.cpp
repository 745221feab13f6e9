// The rows of the resource-area message for the timed question (189/66)
// and the inner pill (189/69), and the zodiac rows of the contest message
// (169/212 forms 2 and 3).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "windows/events/TFal_BallForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "world/characters/Tqo_Man.h"

namespace inner_pill_zodiac_messages_test {

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  return out;
}

class PillAndZodiac : public command_test::CommandWorld {
 protected:
  PillAndZodiac() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  static void Resource(const std::string& rest) { OnResourceArea(rest); }
  static void Pill(const std::string& rest) { OnResourceArea(std::string{'\x45'} + rest); }
  static TInnerPill& Held() { return Session->InnerPill; }
};

TEST_F(PillAndZodiac, ATimedQuestionReplacesTheOpenWindow) {
  TFal_NormalForm::ShowNew(TFal_NormalForm::kNote, 0);
  Resource(std::string{'\x42'} + Le16(12) + "\x01" + "Who?");
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Kind, TFal_NormalForm::kQuestion);
  EXPECT_EQ(Fal_NormalForm->Rows.Text(0), "第12题");
  EXPECT_EQ(Fal_NormalForm->Rows.Text(1), "Q:Who?");
  EXPECT_TRUE(Fal_NormalForm->Doubled);
  Resource(std::string{'\x42'} + Le16(3) + "\x02" + "x");
  EXPECT_FALSE(Fal_NormalForm->Doubled) << "only 1 doubles";
  EXPECT_THROW(Resource(std::string{'\x42', '\x03'}), TProtocolError);
}

TEST_F(PillAndZodiac, TheChoiceAndConversionResultsAreNotices) {
  Pill("\x01\x01");
  Pill("\x01\x02");
  Pill("\x01\x03");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"获得一颗五行内丹", "选择失败"}));
  Pill("\x06\x01");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 AF 02]")});
  Pill(std::string{'\x06', '\x00'});
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"转换成功", "转换失败"}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PillAndZodiac, TheRecordGradeAndValueFillThePillAndRefreshItsWindow) {
  TFal_NormalForm::ShowInnerCores(false);
  TakeRequests();
  std::string record = std::string{'\x05'} + Le16(730) + "\x30" + Le32(123456) + "\x01\x04";
  Pill(std::string{'\x02'} + record);  // cut short: the rest is zeros
  EXPECT_EQ(Held().Element, 5);
  EXPECT_EQ(Held().LevelValue, 730);
  EXPECT_EQ(Held().Effect, 0x30);
  EXPECT_EQ(Held().Value, 123456);
  EXPECT_EQ(Held().GatherState, 1);
  EXPECT_EQ(Held().Strengthening, 4);
  EXPECT_EQ(Fal_NormalForm->PillRows.Text(0), "内丹属性:火");
  Pill(std::string{'\x03'} + Le16(250));
  EXPECT_EQ(Held().LevelValue, 250);
  EXPECT_EQ(Held().Effect, 17);
  EXPECT_EQ(Fal_NormalForm->PillRows.Text(1), "内丹等级:2级50%");
  Pill(std::string{'\x04'} + Le32(77));
  EXPECT_EQ(Fal_NormalForm->PillRows.Text(3), "内丹值:77");
}

TEST_F(PillAndZodiac, TheStrengtheningResultStoresTheStage) {
  TFal_NormalForm::ShowInnerCores(true);
  Pill("\x08\x01\x07");
  EXPECT_EQ(Held().Strengthening, 7);
  EXPECT_EQ(Fal_NormalForm->PillRows.Text(3), "增加攻90");
  Pill("\x08\x02\xF3");
  EXPECT_EQ(Held().Strengthening, 0) << "243 is stored as 0";
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"强化成功", "强化失败"}));
}

TEST_F(PillAndZodiac, MarksAreSetOnTheCharactersOnTheMap) {
  Tqo_Man& other = AddMan(7001, 10, 10);
  Pill(std::string{'\x05'} + Le32(7001) + "\x03\x01" + Le32(9999) + "\x02\x01" + Le32(7001) + "\x07\x01" +
       Le32(7001) + "\x02\x01");
  EXPECT_EQ(other.InnerPillMarks[3], 1);
  EXPECT_EQ(other.InnerPillMarks[2], 1);
  Pill(std::string{'\x05'} + Le32(7001) + std::string{'\x03', '\x00'});
  EXPECT_EQ(other.InnerPillMarks[3], 0);
  Pill(std::string{'\x07'} + Le32(7001) + Le32(9999));
  EXPECT_EQ(other.InnerPillMarks[0], 1);
}

TEST_F(PillAndZodiac, TheZodiacDrawAddsTheLineAndShowsTheBand) {
  CreateGlobalWindow(NoteForm2, "NoteForm2", false);
  const int32_t lines = NoteForm2->LineCount;
  OnContestEvent(std::string{'\xD4', '\x02', '\x0D'});
  EXPECT_EQ(Fal_BallForm, nullptr);
  EXPECT_EQ(NoteForm2->LineCount, lines) << "an animal outside 1..12 is dropped";
  OnContestEvent(std::string{'\xD4', '\x02', '\x04'});
  ASSERT_NE(Fal_BallForm, nullptr);
  EXPECT_EQ(Fal_BallForm->Animal, 4);
  EXPECT_EQ(NoteForm2->LineCount, lines + 1);
  OnContestEvent(std::string{'\xD4', '\x03'});
  EXPECT_EQ(Own().PrizeFlags & 1, 1);
  EXPECT_THROW(OnContestEvent(std::string{'\xD4', '\x02'}), TProtocolError);
}

}  // namespace inner_pill_zodiac_messages_test
