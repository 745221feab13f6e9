// The important-news message (opcode 188, sub-code 66): its text becomes
// the news board's standing text and runs on it.
#include <gtest/gtest.h>

#include <string>

#include "StageWorlds.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "windows/chat/Tmek_ImportantMes.h"

namespace important_news {

class ImportantNews : public window_test::CharacterWindowWorld {};

TEST_F(ImportantNews, TheTextBecomesTheStandingNewsAndRunsOnTheBoard) {
  CreateGlobalWindow(mek_ImportantMes, "mek_ImportantMes", true, 0);
  const std::string news = "\xBD\xF1\xC8\xD5\xD0\xC2\xCE\xC5";
  OnLandAndHouse(testkit::Byte(66) + news);
  EXPECT_EQ(mek_ImportantMes->StandingText, news);
  ASSERT_EQ(mek_ImportantMes->Lines.size(), 1u);
  EXPECT_EQ(mek_ImportantMes->Lines[0].Text, news);
  EXPECT_EQ(mek_ImportantMes->Lines[0].Colour, 0);
  OnLandAndHouse(testkit::Byte(66));
  EXPECT_EQ(mek_ImportantMes->StandingText, "") << "an empty text is the news too";
  EXPECT_EQ(mek_ImportantMes->Lines.size(), 2u);
}

TEST_F(ImportantNews, WithoutTheBoardNothingChanges) {
  OnLandAndHouse(testkit::Byte(66) + "news");
  EXPECT_EQ(mek_ImportantMes, nullptr);
}

}  // namespace important_news
