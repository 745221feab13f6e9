// The character sheets: the pages the buttons reach, the values and colours
// a refresh writes into the labels, the status lines, the title and
// knowledge-point texts, and the merchant's sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "support/WindowFrame.h"
#include "testkit/FontWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace character_sheet_test {

class CharacterSheet : public window_test::RoleWindowWorld {
 protected:
  CharacterSheet() {
    CreateGlobalWindow(InfoForm, "InfoForm", false);
    CreateGlobalWindow(InfoForm2, "InfoForm2", false);
  }
  ~CharacterSheet() override {
    FreeGlobal(&InfoForm2);
    FreeGlobal(&InfoForm);
  }
  static std::string Text(const Tqo_FixedLabel* label) { return label ? label->Caption : std::string("<none>"); }
  std::vector<std::string> StatusLines() const {
    std::vector<std::string> out;
    for (const Tqo_FixedLabel* line : InfoForm->StatusLines) out.push_back(Text(line));
    return out;
  }
  // The pages the next-page button visits from page 0 until it hides.
  std::vector<int32_t> PagesForward() {
    InfoForm->Page = 0;
    InfoForm->Refresh();
    std::vector<int32_t> pages{InfoForm->Page};
    while (InfoForm->NextButton->Visible && pages.size() < 20) {
      InfoForm->NextPage();
      pages.push_back(InfoForm->Page);
    }
    return pages;
  }
  void AdvancedSkills(int32_t count) {
    for (int32_t i = 0; i < count; ++i) R().SecondTierSkills[static_cast<size_t>(i)] = {0, 2, 1, 10};
  }
};

TEST_F(CharacterSheet, WithoutAdvancedSkillsPageFiveAndPageEightAreNeighbours) {
  EXPECT_EQ(PagesForward(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 8, 9}));
  InfoForm->Page = 5;
  InfoForm->NextPage();
  EXPECT_EQ(InfoForm->Page, 8);
  InfoForm->PrevPage();
  EXPECT_EQ(InfoForm->Page, 5);
  InfoForm->Page = 1;
  InfoForm->PrevPage();
  EXPECT_EQ(InfoForm->Page, 0);
  EXPECT_FALSE(InfoForm->PrevButton->Visible);
  EXPECT_TRUE(InfoForm->NextButton->Visible);
}

TEST_F(CharacterSheet, ElevenAdvancedSkillsReachPageSixAndTwelveAlsoPageSeven) {
  const struct {
    int32_t Count;
    std::vector<int32_t> Pages;
    uint8_t Mode;
  } cases[] = {
      {1, {0, 1, 2, 3, 4, 5, 6, 8, 9}, 1},
      {11, {0, 1, 2, 3, 4, 5, 6, 8, 9}, 1},
      {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2},
  };
  for (const auto& c : cases) {
    R().SecondTierSkills = {};
    AdvancedSkills(c.Count);
    EXPECT_EQ(PagesForward(), c.Pages) << c.Count;
    EXPECT_EQ(InfoForm->AdvancedMode, c.Mode) << c.Count;
  }
  // Back from page 8 in mode 1 lands on page 6.
  R().SecondTierSkills = {};
  AdvancedSkills(3);
  InfoForm->Refresh();
  InfoForm->Page = 8;
  InfoForm->PrevPage();
  EXPECT_EQ(InfoForm->Page, 6);
}

TEST_F(CharacterSheet, AThirdTierSkillAddsPageTenAndWithoutOneTheNextButtonHidesOnPageNine) {
  std::vector<int32_t> pages = PagesForward();
  EXPECT_EQ(pages.back(), 9);
  EXPECT_FALSE(InfoForm->NextButton->Visible);
  EXPECT_EQ(InfoForm->LastPage, 9);
  R().SecondLifeSkills[2] = {7, 345};
  pages = PagesForward();
  EXPECT_EQ(pages.back(), 10);
  EXPECT_EQ(InfoForm->LastPage, 10);
  EXPECT_EQ(Text(InfoForm->ThirdTierNames[2]), "织布");
  EXPECT_EQ(Text(InfoForm->ThirdTierLevels[2]), "7");
  EXPECT_EQ(Text(InfoForm->ThirdTierValues[2]), "345");
  EXPECT_EQ(Text(InfoForm->ThirdTierNames[0]), "") << "a record without a level leaves its row unnamed";
  for (const Tqo_GrBasic* child : InfoForm->PageGroups[10]) EXPECT_TRUE(child->Visible);
  for (const Tqo_GrBasic* child : InfoForm->PageGroups[9]) EXPECT_FALSE(child->Visible);
}

TEST_F(CharacterSheet, ThePageSurvivesClosingAndARefresh) {
  InfoForm->Refresh();
  InfoForm->NextPage();
  InfoForm->NextPage();
  InfoForm->NextPage();
  ASSERT_EQ(InfoForm->Page, 3);
  InfoForm->SetVisible(true);
  InfoForm->SetVisible(false);
  InfoForm->Refresh();
  EXPECT_EQ(InfoForm->Page, 3);
  for (const Tqo_GrBasic* child : InfoForm->PageGroups[3]) EXPECT_TRUE(child->Visible);
  for (const Tqo_GrBasic* child : InfoForm->IdentityGroup) EXPECT_FALSE(child->Visible);
  EXPECT_TRUE(InfoForm->PrevButton->Visible);
}

TEST_F(CharacterSheet, OnPageFourOnlyTheScrollBarAndTheMinusButtonsShow) {
  InfoForm->Page = 4;
  InfoForm->Refresh();
  EXPECT_TRUE(InfoForm->ScrollBar->Visible);
  EXPECT_EQ(InfoForm->ScrollBar->Count, 5);
  for (size_t i = 1; i <= 5; ++i) {
    EXPECT_TRUE(SheetMinusButtons[i]->Visible);
    EXPECT_EQ(SheetMinusButtons[i]->Tag, static_cast<int32_t>(i));
    EXPECT_EQ(SheetMinusButtons[i]->Top, 147 + 20 * static_cast<int32_t>(i));
  }
  InfoForm->NextPage();
  EXPECT_FALSE(InfoForm->ScrollBar->Visible);
  for (size_t i = 1; i <= 5; ++i) EXPECT_FALSE(SheetMinusButtons[i]->Visible);
}

TEST_F(CharacterSheet, TheStatusLinesListTheEntriesInTheirOrder) {
  const struct {
    std::vector<int> Statuses;
    std::string Common;
    std::vector<std::string> Lines;
  } cases[] = {
      {{}, "", {"无", "", "", ""}},
      {{2, 14}, "抗一般毒", {"内伤", "中了物品毒 3 单", "抗一般毒", ""}},
      {{13, 14}, "", {"中了物品毒 3 单", "中毒程度 4", "", ""}},
      // More than four entries: the first four, in order.
      {{1, 2, 3, 5, 8, 13}, "", {"醉", "内伤", "麻痹", "中毒"}},
  };
  for (const auto& c : cases) {
    R().Conditions = {};
    for (const int s : c.Statuses) R().Conditions[static_cast<size_t>(s)] = static_cast<int16_t>(s == 14 ? 3 : s == 13 ? 4 : 1);
    InfoForm->CommonPoisonText = c.Common;
    InfoForm->Refresh();
    EXPECT_EQ(StatusLines(), c.Lines) << c.Statuses.size();
  }
}

TEST_F(CharacterSheet, WithAThirdTierSkillTheStatusLinesAreFilledToo) {
  R().SecondLifeSkills[0] = {1, 5};
  R().Conditions[2] = 1;
  InfoForm->Refresh();
  EXPECT_EQ(StatusLines(), (std::vector<std::string>{"内伤", "", "", ""}));
  EXPECT_EQ(Text(InfoForm->ThirdTierNames[0]), "伐木");
}

TEST_F(CharacterSheet, TheAdvancedRowsNameTheGradeAndShowTheProgress) {
  AdvancedSkills(12);
  R().SecondTierSkills[0] = {2, 1, 0, 0};   // no level, no experience
  R().SecondTierSkills[1] = {0, 3, 6, 500};
  R().SecondTierSkills[12] = {3, 11, 1, 0};
  InfoForm->Refresh();
  EXPECT_EQ(InfoForm->AdvancedMode, 2);
  EXPECT_EQ(Text(InfoForm->AdvancedNames[0]), "(月)伐木");
  EXPECT_EQ(Text(InfoForm->AdvancedLevels[0]), "");
  EXPECT_EQ(Text(InfoForm->AdvancedProgress[0]), "");
  EXPECT_EQ(Text(InfoForm->AdvancedNames[1]), "织布");
  EXPECT_EQ(Text(InfoForm->AdvancedLevels[1]), "6");
  EXPECT_EQ(Text(InfoForm->AdvancedProgress[1]), "50 %");
  EXPECT_EQ(Text(InfoForm->AdvancedNames2[1]), "(星)厨师");
  EXPECT_EQ(Text(InfoForm->AdvancedNames2[5]), "") << "rows 6..11 of page 7 are cleared";
  EXPECT_EQ(Text(InfoForm->AdvancedNames2[2]), "") << "an empty record has no name";
}

TEST_F(CharacterSheet, OnlySexOneAndTwoChangeTheSexLabel) {
  for (const auto& [sex, shown] : {std::pair{1, "男"}, std::pair{3, "男"}, std::pair{2, "女"}, std::pair{0, "女"}}) {
    R().Sex = static_cast<uint8_t>(sex);
    InfoForm->Refresh();
    EXPECT_EQ(Text(InfoForm->IdentityValues[0]), shown) << sex;
  }
}

TEST_F(CharacterSheet, ValuesPastTheSectLimitAreRed) {
  const struct {
    uint16_t Sect;
    int32_t Killing;
    int16_t GoodEvil;
    uint8_t Pk;
    uint16_t KillingColour, GoodEvilColour, PkColour;
  } cases[] = {
      {10, 2000, 0, 2, 0xF800, 0xFFFF, 0xFFFF},
      {10, 1999, -300, 3, 0xFFFF, 0xF800, 0xF800},
      {19, 3000, -1, 1, 0xFFFF, 0xF800, 0xFFFF},
      {19, 3001, 0, 2, 0xF800, 0xFFFF, 0xF800},
      {0, 9999, -9999, 99, 0xFFFF, 0xFFFF, 0xFFFF},
      {13, 9999, -9999, 99, 0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const auto& c : cases) {
    R().SetProfession(c.Sect);
    R().KillingSpirit = c.Killing;
    R().GoodEvil = c.GoodEvil;
    R().PkValue = c.Pk;
    InfoForm->Refresh();
    EXPECT_EQ(InfoForm->AttributeValues[13]->TextColor, c.KillingColour) << c.Sect << " " << c.Killing;
    EXPECT_EQ(InfoForm->StandingValues[12]->TextColor, c.GoodEvilColour) << c.Sect << " " << c.GoodEvil;
    EXPECT_EQ(InfoForm->StandingValues[10]->TextColor, c.PkColour) << c.Sect << " " << int{c.Pk};
    EXPECT_EQ(Text(InfoForm->StandingValues[12]), std::to_string(c.GoodEvil));
  }
  EXPECT_FALSE(InfoForm->ExceedsSectLimit(10, 2)) << "the spouse is never past a limit";
}

TEST_F(CharacterSheet, TheSectNameWithTheLifetimeMarkIsCutOnACharacterBoundary) {
  CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
  ASSERT_GE(FactionManager->AddFaction(200), 0);
  Tqo_Faction* sect = FactionManager->FactionOfId(200);
  sect->Name = "ab一二三四五六七八九十";  // 22 bytes
  Own().Player->SectTitle = "长老";
  R().SetProfession(200);
  R().LifetimeDisciple = 1;
  InfoForm->Refresh();
  EXPECT_EQ(Text(InfoForm->StandingValues[2]), "ab一二三四五六七八九十(终身弟");
  EXPECT_EQ(Text(InfoForm->StandingValues[3]), "长老") << "a founded sect shows the record's rank text";
  // A sect missing from the table leaves the labels as they were.
  R().SetProfession(201);
  InfoForm->Refresh();
  EXPECT_EQ(Text(InfoForm->StandingValues[2]), "ab一二三四五六七八九十(终身弟");
  R().SetProfession(0);
  InfoForm->Refresh();
  EXPECT_EQ(Text(InfoForm->StandingValues[2]), "无");
  EXPECT_EQ(Text(InfoForm->StandingValues[4]), "无");
  EXPECT_EQ(Text(InfoForm->StandingValues[7]), "无") << "no organisation";
}

TEST_F(CharacterSheet, ALoadAboveTheSixteenBitFieldIsShownAndKeptAs65535) {
  dir.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(12020, "heavy", 5, 0, 0, 0, 255));
  LoadItemTable(0);
  BuildItemIdIndex();
  Tqo_Role::TBag& bag = R().Bags[1];
  for (int32_t i = 0; i < 300; ++i) bag.Slots[static_cast<size_t>(i)] = {12020, 0, 100, 1, 0, 0};
  bag.Length = 300;
  ASSERT_GT(R().CurrentLoad(), 65535u);
  InfoForm->Refresh();
  EXPECT_EQ(R().Load, 65535);
  EXPECT_EQ(Text(InfoForm->IdentityValues[7]).substr(0, 6), "65535/");
}

TEST_F(CharacterSheet, ThePetOfKind52008LendsThreeLevelsInYellow) {
  R().BasicSkills[7].Level = 12;
  InfoForm->Refresh();
  EXPECT_EQ(Text(InfoForm->CombatLevels[7]), "12");
  EXPECT_EQ(InfoForm->CombatLevels[7]->TextColor, 0xFFFF);
  Own().AttachPet(52008, "pet");
  InfoForm->Refresh();
  EXPECT_EQ(Text(InfoForm->CombatLevels[7]), "12+3");
  EXPECT_EQ(InfoForm->CombatLevels[7]->TextColor, 0xFFE0);
}

// The title and the knowledge points are drawn in white; the sheet's labels
// lie elsewhere.
class CharacterSheetTexts : public CharacterSheet {
 protected:
  CharacterSheetTexts() {
    testkit::BitmapFontWriter fonts;
    fonts.SetDots([](testkit::GlyphKind, int number, int x, int y) { return (x * 5 + y * 3 + number) % 4 == 0; });
    EXPECT_TRUE(fonts.Write(dir.File("s.fnt"), dir.File("l.fnt")));
    EXPECT_TRUE(LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt")));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    MenuHandler->AddWindow(InfoForm);
    InfoForm->SetVisible(true);
  }
  // White pixels in the rows [top, top + 20) of the sheet's text column.
  int32_t WhiteIn(int32_t top) const {
    int32_t n = 0;
    for (int32_t y = InfoForm->Top + top; y < InfoForm->Top + top + 20; ++y)
      for (int32_t x = InfoForm->Left + 78; x < InfoForm->Left + 78 + 192; ++x) n += frame_.Pixel(x, y) == 0xFFFF;
    return n;
  }
  Tqo_PlainPic frame_{800, 600};
};

TEST_F(CharacterSheetTexts, TitleZeroDrawsNoTitleWhileTheKnowledgeLineIsAlwaysDrawn) {
  R().OfficialTitle = 0;
  testing_support::WindowsFrame(frame_);
  EXPECT_EQ(WhiteIn(72), 0);
  EXPECT_GT(WhiteIn(370), 0);
  R().OfficialTitle = 3;
  testing_support::WindowsFrame(frame_);
  EXPECT_GT(WhiteIn(72), 0);
  R().OfficialTitle = 11;
  testing_support::WindowsFrame(frame_);
  EXPECT_EQ(WhiteIn(72), 0) << "titles beyond the ten names are not drawn";
}

// --- The merchant's sheet ----------------------------------------------------------

TEST_F(CharacterSheet, TheMerchantSheetHidesItsButtonsAtTheEnds) {
  InfoForm2->Refresh();
  EXPECT_FALSE(InfoForm2->PrevButton->Visible);
  InfoForm2->NextPage();
  InfoForm2->NextPage();
  InfoForm2->NextPage();
  EXPECT_EQ(InfoForm2->Page, 3);
  EXPECT_FALSE(InfoForm2->NextButton->Visible);
  InfoForm2->NextPage();
  EXPECT_EQ(InfoForm2->Page, 3);
  InfoForm2->Page = 1;
  InfoForm2->PrevPage();
  EXPECT_EQ(InfoForm2->Page, 0);
  EXPECT_FALSE(InfoForm2->PrevButton->Visible);
  EXPECT_TRUE(InfoForm2->NextButton->Visible);
  for (const Tqo_GrBasic* child : InfoForm2->PageGroups[0]) EXPECT_TRUE(child->Visible);
  for (const Tqo_GrBasic* child : InfoForm2->PageGroups[3]) EXPECT_FALSE(child->Visible);
}

TEST_F(CharacterSheet, TheMerchantStatusLineEndsWithTheLastEntry) {
  InfoForm2->Refresh();
  EXPECT_EQ(Text(InfoForm2->StatusLine), "") << "no status: empty, not 无";
  for (size_t i = 11; i <= 13; ++i) EXPECT_EQ(Text(InfoForm2->AttributeValues[i]), "无") << "no organisation";
  R().Conditions[5] = 1;
  R().PregnancyStart = 45000.5;  // 2023-03-15 12:00
  InfoForm2->Refresh();
  EXPECT_EQ(InfoForm2->StatusList, (std::vector<int32_t>{5, 103, 104}));
  EXPECT_EQ(Text(InfoForm2->StatusLine), "(2023/3/15,12:00,开始怀孕)");
  R().CommerceLevel = 7;
  R().AlchemyExp = -4;
  InfoForm2->Refresh();
  EXPECT_EQ(Text(InfoForm2->TradeLevels[1]), "7");
  EXPECT_EQ(Text(InfoForm2->TradeValues[2]), "-4");
}

}  // namespace character_sheet_test
