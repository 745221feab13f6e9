// The martial-arts window over a small skill catalogue: the lists it files
// the learned arts under, its cards, arrows and rows, the marker on the
// active art, the choice requests [61] and the battle rules.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "testkit/MartialArtsDemo.h"
#include "testkit/SkillTables.h"
#include "testkit/StagePictures.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_CardButton.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "windows/arts/Tqo_WugonLabel.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace martial_arts_window_test {

constexpr uint16_t kSword = 15001;  // kind 2: weapon class 12
constexpr uint16_t kCloth = 15002;  // kind 7: no weapon class

// An art of the catalogue: its three category bytes, its category byte
// (1 = unique) and its special kind.
struct Art {
  uint16_t id;
  std::array<uint8_t, 3> bytes{};
  uint8_t category = 0;
  uint8_t special = 0;
};

class MartialArtsWindow : public window_test::RoleWindowWorld {
 protected:
  MartialArtsWindow() {
    std::string items = testkit::ItemFileHeader();
    for (const role_test::TestItem& item : role_test::kTestItems) items += testkit::ItemFileRecord(item.id, "item", item.kind);
    items += testkit::ItemFileRecord(kSword, "长剑", 2) + testkit::ItemFileRecord(kCloth, "布衣", 7);
    dir.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    EXPECT_TRUE(testkit::WriteUiArchive(dir.File("pic/menu.mrg"), testkit::MartialArtsPictures()));
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    // Registered with the window manager, as the stage creates it.
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobalWindow(WugonForm, "WugonForm", false);
    Role->ArtCount = 0;
    Role->Arts = {};
    Role->EquippedArts = {};
  }

  Tqo_WugonForm& W() { return *WugonForm; }
  // Opened as the bar's button opens it: focused, so shown in front.
  void Open() { MenuHandler->SetFocus(WugonForm); }

  // The catalogue holds the arts, named "art" + id; the role learns each at
  // level id % 100 and the window is refreshed.
  void LearnArts(const std::vector<Art>& arts) {
    std::vector<testkit::SkillNameSpec> names;
    std::vector<testkit::SkillAttributeSpec> attributes;
    for (const Art& a : arts) {
      names.push_back({a.id, "art" + std::to_string(a.id)});
      testkit::SkillAttributeSpec s;
      s.id = a.id;
      s.weaponClasses = a.bytes;
      s.category = a.category;
      s.windowFlag = a.special;
      attributes.push_back(s);
    }
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
    Learn(arts);
  }
  // The role learns the arts (the catalogue stays).
  void Learn(const std::vector<Art>& arts) {
    Role->Arts = {};
    size_t i = 0;
    for (const Art& a : arts) {
      if (i >= Role->Arts.size()) break;
      Role->Arts[i].SkillId = a.id;
      Role->Arts[i++].Level = a.id % 100;
    }
    Role->ArtCount = static_cast<uint8_t>(i);
    W().RefreshSkills();
  }
  // One art filed under each of the categories c (byte c, list c - 1).
  static std::vector<Art> OneArtPerCategory(int32_t count) {
    std::vector<Art> arts;
    for (int32_t c = 1; c <= count && c <= 15; ++c)
      arts.push_back({static_cast<uint16_t>(1000 + 100 * c + 1), {static_cast<uint8_t>(c), 0, 0}});
    return arts;
  }

  std::vector<uint16_t> List(int32_t m) {
    const auto& l = W().Lists[static_cast<size_t>(m)];
    return std::vector<uint16_t>(l.Ids.begin(), l.Ids.begin() + l.Count);
  }
  // The list shown at a position.
  void Choose(int32_t list) {
    for (int32_t p = 0; p < W().PresentCount; ++p)
      if (W().PresentLists[static_cast<size_t>(p)] == list) {
        while (W().ChosenPosition < p) W().NextCategory();
        while (W().ChosenPosition > p) W().PrevCategory();
        return;
      }
    ADD_FAILURE() << "list " << list << " not present";
  }
  static bool Shown(const Tqo_GrBasic* child) { return child && child->Visible; }
  std::vector<bool> RowsShown() {
    std::vector<bool> out;
    for (const Tqo_WugonLabel* row : W().Rows) out.push_back(Shown(row));
    return out;
  }
  std::vector<bool> RowsChosen() {
    std::vector<bool> out;
    for (const Tqo_WugonLabel* row : W().Rows) out.push_back(row->Selected != 0);
    return out;
  }
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    for (const Tqo_WugonLabel* row : W().Rows) out.push_back(row->Hint);
    return out;
  }
  // The choice requests sent: the bytes after [61].
  std::vector<std::string> Choices() {
    std::vector<std::string> out;
    for (const std::string& r : TakeQueued())
      if (!r.empty() && static_cast<uint8_t>(r[0]) == 0x61) out.push_back(r.substr(1));
    return out;
  }
  static std::string Choice(uint8_t slot, uint16_t id) {
    return std::string{static_cast<char>(slot), static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)};
  }
  std::string LastNotice() const {
    return NoteLog->SystemMessages.size() == 0 ? std::string()
                                               : NoteLog->SystemMessages[NoteLog->SystemMessages.size() - 1].Text;
  }
};

// --- Without arts -------------------------------------------------------------------------------

TEST_F(MartialArtsWindow, ACharacterWithoutArtsSeesTheFrameAndNothingElse) {
  // Arts present before, so that every child was shown once.
  LearnArts(OneArtPerCategory(12));
  ASSERT_TRUE(Shown(W().Cards[0]));
  ASSERT_NE(W().FramePicture, -1);
  struct Case {
    const char* what;
    std::vector<Art> arts;
  } cases[] = {{"no learned art", {}},
               // Arts of the catalogue that fall into no list, and one it
               // does not know: shown as no arts, not the lists of before.
               {"arts in no list", {{1001, {0, 16, 255}}, {1002, {}}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LearnArts(OneArtPerCategory(12));
    W().ChosenPosition = 3;
    if (c.arts.empty()) Learn({});
    else LearnArts(c.arts);
    EXPECT_EQ(W().WindowPicture, W().FramePicture);
    EXPECT_EQ(W().PresentCount, 0);
    for (const Tqo_CardButton* card : W().Cards) EXPECT_FALSE(Shown(card));
    for (const Tqo_Button* arrow : {W().CardsUpButton, W().CardsDownButton, W().PrevButton, W().NextButton,
                                    W().RowsUpButton, W().RowsDownButton})
      EXPECT_FALSE(Shown(arrow));
    EXPECT_EQ(RowsShown(), std::vector<bool>(5, false));
    W().SelectRow(0);
    EXPECT_TRUE(Choices().empty()) << "a row click of no arts sends nothing";
  }
  // A catalogue unknown id among listed arts is left out of every list.
  LearnArts({{1201, {3, 0, 0}}});
  Learn({{1201, {3, 0, 0}}, {9999, {3, 0, 0}}});
  EXPECT_EQ(List(2), (std::vector<uint16_t>{1201}));
}

// --- Lists ----------------------------------------------------------------------------------------

TEST_F(MartialArtsWindow, TheArtsAreFiledByTheirCategoryBytes) {
  LearnArts({{1501, {6, 6, 0}},                  // inner power twice
             {2203, {6, 3, 0}},                  // never inner power, always special
             {4032, {6, 0, 0}},
             {1502, {6, 0, 0}, 0, 3},            // special kind 3: the same
             {1701, {8, 0, 0}, 0, 1},            // special kind 1: its list and special
             {5500, {3, 0, 0}, 1},               // unique: list 16 only
             {12001, {}}});                      // no catalogue record of its own: skipped
  EXPECT_EQ(List(5), (std::vector<uint16_t>{1501, 1501}));
  EXPECT_EQ(List(2), (std::vector<uint16_t>{2203}));
  EXPECT_EQ(List(15), (std::vector<uint16_t>{2203, 4032, 1502, 1701}));
  EXPECT_EQ(List(7), (std::vector<uint16_t>{1701}));
  EXPECT_EQ(List(16), (std::vector<uint16_t>{5500}));
  EXPECT_EQ(W().PresentCount, 5);
  EXPECT_EQ(std::vector<uint8_t>(W().PresentLists.begin(), W().PresentLists.begin() + 5),
            (std::vector<uint8_t>{2, 5, 7, 15, 16}));
}

TEST_F(MartialArtsWindow, AListNeverTakesAFiftyFirstId) {
  std::vector<Art> arts;
  for (uint16_t i = 0; i < 50; ++i) arts.push_back({static_cast<uint16_t>(1201 + i), {3, 3, 3}});
  LearnArts(arts);
  ASSERT_EQ(W().Lists[2].Count, 50);
  EXPECT_EQ(List(2)[49], 1217) << "the first 50 entries: three per art";
}

// --- Cards and arrows -----------------------------------------------------------------------------

TEST_F(MartialArtsWindow, TheArrowsFollowTheNumberOfCategories) {
  struct Case {
    int32_t categories;
    bool prev, next, cardsUp, cardsDown;
    int32_t cards;
  } cases[] = {{1, false, false, false, false, 1}, {2, false, true, false, false, 2},
               {10, false, true, false, false, 10}, {11, false, true, false, true, 10},
               {12, false, true, false, true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.categories);
    LearnArts(OneArtPerCategory(c.categories));
    EXPECT_EQ(Shown(W().PrevButton), c.prev);
    EXPECT_EQ(Shown(W().NextButton), c.next);
    EXPECT_EQ(Shown(W().CardsUpButton), c.cardsUp);
    EXPECT_EQ(Shown(W().CardsDownButton), c.cardsDown);
    int32_t cards = 0;
    for (const Tqo_CardButton* card : W().Cards) cards += Shown(card) ? 1 : 0;
    EXPECT_EQ(cards, c.cards);
  }
}

TEST_F(MartialArtsWindow, TwelveCategoriesScrollTheCardsTwice) {
  LearnArts(OneArtPerCategory(12));
  Open();
  EXPECT_FALSE(Shown(W().CardsUpButton));
  EXPECT_TRUE(Shown(W().CardsDownButton));
  EXPECT_EQ(W().Cards[0]->PictureId, W().CardPictures[0]);
  EXPECT_EQ(W().Cards[0]->Hint, "刀法");
  EXPECT_TRUE(W().Cards[0]->Pressed) << "the chosen category's card";
  W().CardsDown();
  EXPECT_TRUE(Shown(W().CardsUpButton));
  EXPECT_TRUE(Shown(W().CardsDownButton));
  W().CardsDown();
  EXPECT_EQ(W().FirstCard, 2);
  EXPECT_FALSE(Shown(W().CardsDownButton));
  EXPECT_TRUE(Shown(W().CardsUpButton));
  EXPECT_EQ(W().Cards[0]->PictureId, W().CardPictures[2]);
  EXPECT_EQ(W().Cards[9]->Hint, "搏击格斗");
  EXPECT_FALSE(W().Cards[0]->Pressed) << "position 0 scrolled out";
  W().CardsDown();
  EXPECT_EQ(W().FirstCard, 2) << "no further than the last card";
  // A card chooses its category: its picture, its pressed look, its rows.
  testing_support::ClickIn(*W().Cards[9], 5, 5);
  EXPECT_EQ(W().ChosenPosition, 11);
  EXPECT_EQ(W().WindowPicture, W().BackgroundPictures[11]);
  EXPECT_TRUE(W().Cards[9]->Pressed);
  EXPECT_EQ(W().Rows[0]->Caption, "art2201 1级");
  EXPECT_FALSE(Shown(W().NextButton));
  EXPECT_TRUE(Shown(W().PrevButton));
  W().CardsUp();
  W().CardsUp();
  EXPECT_EQ(W().FirstCard, 0);
  EXPECT_FALSE(Shown(W().CardsUpButton));
  EXPECT_FALSE(W().Cards[9]->Pressed) << "the column moved, the chosen category did not";
}

TEST_F(MartialArtsWindow, TheCardPicturesFollowTheCharacterSet) {
  LearnArts(OneArtPerCategory(3));
  EXPECT_EQ(W().CardPictures[2], CachePicDB->FindPicture("wug023s"));
  EXPECT_EQ(W().FramePicture, CachePicDB->FindPicture("frm002s"));
  FreeGlobal(&WugonForm);
  ChineseType = 1;
  CreateGlobal(StageLifetime(), WugonForm, "WugonForm");
  EXPECT_EQ(W().CardPictures[2], CachePicDB->FindPicture("wug023"));
  EXPECT_EQ(W().CardPictures[16], CachePicDB->FindPicture("wuonly"));
  EXPECT_EQ(W().FramePicture, CachePicDB->FindPicture("frm002"));
  EXPECT_EQ(W().BackgroundPictures[15], CachePicDB->FindPicture("wug009"));
  ChineseType = 0;
}

TEST_F(MartialArtsWindow, TheChosenCategoryAndFirstRowsSurviveRefreshesAndClosing) {
  std::vector<Art> arts = OneArtPerCategory(4);
  for (uint16_t i = 2; i <= 8; ++i) arts.push_back({static_cast<uint16_t>(1400 + i), {4, 0, 0}});
  LearnArts(arts);
  Choose(3);
  W().RowsDown();
  W().RowsDown();
  EXPECT_EQ(W().FirstRows[3], 2);
  EXPECT_TRUE(Shown(W().RowsUpButton));
  EXPECT_TRUE(Shown(W().RowsDownButton));
  W().SetVisible(true);
  W().SetVisible(false);
  W().RefreshSkills();
  EXPECT_EQ(W().ChosenPosition, 3);
  EXPECT_EQ(W().FirstRows[3], 2);
  EXPECT_EQ(W().Rows[0]->Caption, "art1403 3级");
  W().RowsDown();
  EXPECT_FALSE(Shown(W().RowsDownButton)) << "first row 3 = count 8 - 5";
  // Fewer arts: the first row beyond count - 5 goes back to 0; fewer
  // categories: the chosen position goes back to 0.
  arts.resize(arts.size() - 2);
  Learn(arts);
  EXPECT_EQ(W().FirstRows[3], 0);
  Learn(OneArtPerCategory(2));
  EXPECT_EQ(W().ChosenPosition, 0);
  EXPECT_EQ(W().WindowPicture, W().BackgroundPictures[0]);
}

// --- Rows and choices -----------------------------------------------------------------------------

TEST_F(MartialArtsWindow, ARowClickChoosesTheArtAndTheChosenRowClearsIt) {
  LearnArts({{1001, {1, 0, 0}}, {1201, {3, 0, 0}}, {1202, {3, 0, 0}}});
  Role->EquippedArts[2] = 1201;
  Open();
  W().RefreshSkills();
  Choose(2);
  EXPECT_EQ(W().Rows[0]->Caption, "art1201 1级");
  EXPECT_EQ(W().Rows[1]->Caption, "art1202 2级");
  EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(W().Rows[0]->TextColor, 0xF800);
  EXPECT_EQ(W().Rows[0]->MarkerPicture, W().MarkerPicture);
  // Another art: chosen at once, sent with its list.
  testing_support::ClickCentreOf(*W().Rows[1]);
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(Choices(), (std::vector<std::string>{Choice(2, 1202)}));
  // The chosen row again: cleared before any answer, sent as id 0.
  W().SelectRow(1);
  EXPECT_EQ(RowsChosen(), (std::vector<bool>(5, false)));
  EXPECT_EQ(W().SelectedRows[1], 0);
  EXPECT_EQ(Choices(), (std::vector<std::string>{Choice(2, 0)}));
  // The answer's refresh derives the marker from the active arts.
  Role->EquippedArts[2] = 1202;
  W().RefreshSkills();
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{false, true, false, false, false}));
  W().SelectRow(3);
  EXPECT_TRUE(Choices().empty()) << "a row without an art";
}

TEST_F(MartialArtsWindow, SpecialTechniqueRowsAreAlwaysChosenAndTheirClicksDoNothing) {
  LearnArts({{1701, {8, 0, 0}, 0, 1}, {1702, {0, 0, 0}, 0, 4}});
  Choose(15);
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{true, true, false, false, false}));
  W().SelectRow(0);
  W().SelectRow(1);
  EXPECT_TRUE(Choices().empty());
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(MartialArtsWindow, AUniqueArtIsClearedWithItsOwnSlot) {
  std::vector<Art> arts;
  for (uint16_t id = 5500; id <= 5507; ++id) arts.push_back({id, {3, 0, 0}, 1});
  LearnArts(arts);
  Role->EquippedArts[2] = 5505;  // its own slot
  W().RefreshSkills();
  EXPECT_EQ(W().EquippedCopy[2], 0);
  EXPECT_EQ(W().EquippedCopy[16], 5505);
  EXPECT_EQ(W().UniqueFlags, (std::vector<uint16_t>{0, 0, 0, 0, 0, 5505, 0, 0}));
  Choose(16);
  for (int i = 0; i < 3; ++i) W().RowsDown();
  ASSERT_EQ(W().FirstRows[static_cast<size_t>(W().ChosenPosition)], 3);
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{false, false, true, false, false}));
  W().SelectRow(2);
  EXPECT_EQ(Choices(), (std::vector<std::string>{Choice(2, 0)}));
  EXPECT_EQ(RowsChosen(), (std::vector<bool>(5, false)));
  // Choosing one sends list 16, which the request builder turns into the
  // art's own slot.
  W().SelectRow(0);
  EXPECT_EQ(Choices(), (std::vector<std::string>{Choice(2, 5503)}));
  W().SelectRow(1);
  EXPECT_EQ(Choices(), (std::vector<std::string>{Choice(11, 5504)}));
  // 5506 has no slot of its own: clearing it sends nothing.
  Role->EquippedArts[4] = 5506;
  W().RefreshSkills();
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{false, false, true, true, false}));
  W().SelectRow(3);
  EXPECT_TRUE(Choices().empty());
  EXPECT_EQ(RowsChosen(), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(MartialArtsWindow, TheUniqueArtSlotIsTheRequestBuildersTable) {
  const std::pair<uint16_t, uint8_t> cases[] = {{5500, 11}, {5501, 2}, {5506, 255}, {5507, 0}, {5509, 3},
                                                {5510, 4},  {5522, 1}, {5529, 11},  {5530, 255}, {5499, 255},
                                                {1201, 255}, {0, 255}, {65535, 255}};
  for (const auto& [id, slot] : cases) EXPECT_EQ(Tqo_WugonForm::UniqueArtSlot(id), slot) << id;
}

// --- Battles --------------------------------------------------------------------------------------

TEST_F(MartialArtsWindow, InABattleTheRowsOfTheHeldWeaponsListShowTheHotkeys) {
  std::vector<Art> arts;
  for (uint16_t i = 1; i <= 6; ++i) arts.push_back({static_cast<uint16_t>(1200 + i), {3, 12, 0}});
  LearnArts(arts);
  Role->Equipment[6].ItemId = kSword;
  W().RefreshSkills();
  Choose(2);
  EXPECT_EQ(Hints(), std::vector<std::string>(5, "")) << "no battle";
  StartBattle(1);
  W().RefreshSkills();
  EXPECT_EQ(Hints(), (std::vector<std::string>{"Ctrl+F1", "Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5"}));
  W().RowsDown();
  EXPECT_EQ(Hints()[4], "Ctrl+F6") << "the list index + 1";
  Choose(11);
  EXPECT_EQ(Hints(), std::vector<std::string>(5, "")) << "not the sword's list";
  struct Case {
    uint16_t item;
    std::vector<std::string> hints;
  } cases[] = {{0, {"Ctrl+F1", "Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5"}},
               {kCloth, {"Ctrl+F1", "Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5"}},
               {kSword, std::vector<std::string>(5, "")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Role->Equipment[6].ItemId = c.item;
    W().RefreshSkills();
    EXPECT_EQ(Hints(), c.hints);
  }
}

TEST_F(MartialArtsWindow, BattleKindsThatRefuseAChoice) {
  LearnArts({{1201, {3, 0, 0}}, {1901, {3, 0, 0}}});
  Choose(2);
  StartBattle(9);
  W().SelectRow(1);
  EXPECT_EQ(LastNotice(), "自创武功时不能换武功");
  EXPECT_TRUE(Choices().empty());
  EXPECT_EQ(RowsChosen(), (std::vector<bool>(5, false)));
  FreeGlobal(&VH_Fight);
  // A sect contest: sect 19 may only use its own arts.
  Own().Player->SectId = 19;
  StartBattle(10);
  W().SelectRow(0);
  EXPECT_EQ(LastNotice(), "门派竞技不可用此武功");
  EXPECT_TRUE(Choices().empty());
  W().SelectRow(1);
  EXPECT_EQ(Choices(), (std::vector<std::string>{Choice(2, 1901)}));
  // Closing in a battle cancels its pending command.
  VH_Fight->commandUi.pendingCommand = 3;
  VH_Fight->openMenuRequest = 0;
  W().CloseClick();
  EXPECT_EQ(VH_Fight->commandUi.pendingCommand, 0);
  EXPECT_EQ(VH_Fight->openMenuRequest, 1);
}

// --- Drawing --------------------------------------------------------------------------------------

TEST_F(MartialArtsWindow, ShowingTheWindowSetsItsChildrenFromItsState) {
  LearnArts({{1201, {3, 0, 0}}});
  W().SetVisible(false);
  W().SetVisible(true);
  EXPECT_TRUE(Shown(W().Cards[0]));
  EXPECT_FALSE(Shown(W().Cards[1])) << "one category: one card";
  EXPECT_FALSE(Shown(W().PrevButton));
  EXPECT_EQ(RowsShown(), (std::vector<bool>{true, false, false, false, false}));
}

}  // namespace martial_arts_window_test
