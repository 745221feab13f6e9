// The battle's command buttons: captions and enabled states by war kind,
// the layout files, the skill lists of the equipped martial arts and the
// re-arming of the hotkey commands.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleButtonFiles.h"
#include "battle/model/CommandButtons.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "testkit/ButtonLayouts.h"
#include "testkit/WorldTableWriters.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"
#include "world/battle/TeamTournamentRoles.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace command_buttons_test {

using battle_end_test::BattleEndWorld;
using Places = std::vector<TButtonPlace>;

constexpr int32_t kOwn = character_test::kOwnId;

std::set<int32_t> Shown(const TVH_Fight& f) {
  std::set<int32_t> out;
  for (int32_t b = 1; b <= 34; ++b)
    if (f.buttons[static_cast<size_t>(b)].shown) out.insert(b);
  return out;
}

std::set<int32_t> Range(int32_t from, int32_t to) {
  std::set<int32_t> out;
  for (int32_t b = from; b <= to; ++b) out.insert(b);
  return out;
}

std::set<int32_t> Minus(std::set<int32_t> s, std::initializer_list<int32_t> gone) {
  for (int32_t b : gone) s.erase(b);
  return s;
}

// A layout whose record i is (owner or 1000 + i, 2000 + i).
Places Layout(int32_t owner, int32_t records = 35) {
  Places out;
  for (int32_t i = 0; i < records; ++i) out.push_back({i == 0 ? owner : 1000 + i, 2000 + i});
  return out;
}

class CommandButtons : public BattleEndWorld {
 protected:
  CommandButtons() {
    platform::headless().ClearMessageBoxes();
    ClearTeamRoles();
  }
  ~CommandButtons() override { ClearTeamRoles(); }
  static void ClearTeamRoles() {
    TeamTournamentRoles() = TTeamTournamentRoles{};
  }
  TVH_Fight& Battle(uint8_t kind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(kind, map);
    f.sideA[0].fighterId = kOwn;
    return f;
  }
  Places ReadLayoutFile(const std::string& name) {
    Places out;
    EXPECT_TRUE(DecodeButtonLayout(dir.Read(name), out)) << name;
    return out;
  }
  static Places Current(const TVH_Fight& f) {
    Places out;
    for (const TableStructure& b : f.buttons) out.push_back({b.x, b.y});
    return out;
  }
  const std::string ownFile = "prlfile\\Btn" + std::to_string(kOwn) + ".prl";
};

// --- Captions and enabled states ------------------------------------------------------

TEST(CommandButtonCaptions, TheNameListAndTheSiegeCaptions) {
  struct Case {
    int32_t button;
    uint8_t warKind;
    std::string caption;
  } cases[] = {
      {1, 2, "移动(W)"},      {2, 2, "一般攻击(A)"},   {3, 2, "特殊攻击(S)"}, {4, 2, "暗器(T)"},
      {17, 2, "内功(I)"},     {24, 2, "回复气,内力"},  {26, 2, ""},           {27, 2, "绝学(F)"},
      {28, 2, "『 人斩数 』"}, {29, 2, ""},             {34, 2, "和平(L)"},    {0, 2, ""},
      {35, 2, ""},            {-1, 15, ""},            {1, 15, "移动(W)"},    {2, 15, "撞击城墙(A)"},
      {3, 15, "放置炸弹(S)"},  {4, 15, "引爆(T)"},       {5, 15, "毒术(P)"},    {2, 14, "一般攻击(A)"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandButtonCaption(c.button, c.warKind), c.caption) << c.button << " " << int(c.warKind);
}

TEST_F(CommandButtons, EnabledButtonsFollowTheButtonAndWarKindRules) {
  const std::set<int32_t> usual = Minus(Range(1, 20), {8, 11});
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t battleMap, sceneMap;
    uint8_t contest, warRole;
    std::set<int32_t> shown;
  } cases[] = {
      {"plain", 2, 0, 0, 0, 0, usual},
      {"peace button", 26, 0, 0, 0, 0, Minus(Range(1, 34), {8, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})},
      {"kill arena", 2, 0, 1750, 0, 0, Minus(Range(1, 29), {8, 11, 21, 22, 23, 24, 25, 26, 27})},
      {"sect maps", 10, 0, 1706, 0, 0, Minus(usual, {4})},
      {"sect map 1718", 10, 0, 1718, 0, 0, Minus(usual, {4})},
      {"sect map 1716", 10, 0, 1716, 0, 0, usual},
      {"commander", 5, 0, 0, 0, 1, {1, 3, 10, 14}},
      {"soldier", 5, 0, 0, 0, 0, usual},
      {"map 64", 6, 0, 64, 0, 0, Minus(usual, {1, 4, 5, 18, 19})},
      {"teams", 11, 0, 0, 0, 0, {1, 2, 3, 4, 6, 9, 14}},
      {"map 2807", 12, 0, 2807, 0, 0, Minus(usual, {4, 5, 6, 9, 10})},
      {"event inside", 13, 9602, 0, 0, 0, {1, 2, 3, 4, 6, 9, 14}},
      {"event outside", 13, 9606, 0, 0, 0, {1, 2, 3, 9, 10, 14}},
      {"contest", 14, 211400, 0, 1, 0, {}},
      {"contest off", 14, 211400, 0, 0, 0, {1, 14}},
      {"other contest map", 14, 211200, 0, 1, 0, usual},
      {"siege", 15, 0, 0, 0, 0, {1, 2, 3, 4, 10, 14}},
      {"kind 25", 25, 0, 0, 0, 0, Minus(usual, {4, 5, 6})},
      {"kind 32", 32, 0, 2807, 0, 0, Minus(usual, {4, 5, 18, 19})},
  };
  for (const Case& c : cases) {
    SceneCtrl->MapNumber = static_cast<uint16_t>(c.sceneMap);
    ControlBarState->ContestFlag = c.contest;
    TVH_Fight& f = Battle(c.kind, c.battleMap);
    f.sideA[0].warRole = c.warRole;
    for (TableStructure& b : f.buttons) b.highlight = 1;
    f.InitCommandButtons();
    EXPECT_EQ(Shown(f), c.shown) << c.what;
    for (int32_t b = 1; b <= 34; ++b) EXPECT_EQ(f.buttons[static_cast<size_t>(b)].highlight, 0) << c.what << " " << b;
  }
}

TEST_F(CommandButtons, TheSiegeCaptionsButtonsTwoToFour) {
  TVH_Fight& f = Battle(15);
  f.InitCommandButtons();
  EXPECT_EQ(f.buttons[2].name, "撞击城墙(A)");
  EXPECT_EQ(f.buttons[3].name, "放置炸弹(S)");
  EXPECT_EQ(f.buttons[4].name, "引爆(T)");
  EXPECT_EQ(f.buttons[1].name, "移动(W)");
  TVH_Fight& g = Battle(2);
  g.InitCommandButtons();
  EXPECT_EQ(g.buttons[2].name, "一般攻击(A)");
}

TEST_F(CommandButtons, TheUltimateButtonNeedsAnUltimateSkillAndNoCommand) {
  Role->Arts[7].SkillId = 5510;
  TVH_Fight& f = Battle(2);
  f.InitCommandButtons();
  EXPECT_EQ(f.buttons[27].shown, 1);
  f.sideA[0].warRole = 2;
  f.InitCommandButtons();
  EXPECT_EQ(f.buttons[27].shown, 0);
}

// --- Layout files ----------------------------------------------------------------------

TEST(ButtonLayoutCodec, RecordsAreWholeAndAtMost35) {
  struct Case {
    size_t bytes;
    bool ok;
    size_t records;
  } cases[] = {{0, true, 0}, {7, true, 0}, {8, true, 1}, {84, true, 10}, {280, true, 35}, {281, false, 0}, {288, false, 0}};
  for (const Case& c : cases) {
    Places out{{9, 9}};
    EXPECT_EQ(DecodeButtonLayout(std::string(c.bytes, '\x01'), out), c.ok) << c.bytes;
    EXPECT_EQ(out.size(), c.records) << c.bytes;
  }
  const Places layout = {{-1, 2}, {0x12345678, -0x7FFFFFFF - 1}};
  const std::string bytes = EncodeButtonLayout(layout);
  EXPECT_EQ(bytes, std::string("\xFF\xFF\xFF\xFF\x02\0\0\0\x78\x56\x34\x12\0\0\0\x80", 16));
  Places back;
  ASSERT_TRUE(DecodeButtonLayout(bytes, back));
  EXPECT_EQ(back, layout);
  EXPECT_EQ(EncodeButtonLayout(Layout(0, 40)).size(), 280u) << "no record past 34 is written";
  EXPECT_EQ(ButtonLayoutFileName(10001), "prlfile\\Btn10001.prl");
}

TEST_F(CommandButtons, ANewCharacterReadsTheDefaultFilesAndThenHasItsOwnFile) {
  dir.Write("FightDat\\Button.dat", EncodeButtonLayout(Layout(0)));
  Places defined = Layout(0);
  for (auto& p : defined) p.x += 500;
  dir.Write("FightDat\\BtDefine.dat", EncodeButtonLayout(defined));
  ASSERT_FALSE(platform::FileExists(dir.File(ownFile)));
  TVH_Fight& f = Battle(2);
  f.InitCommandButtons();
  Places expected = defined;
  EXPECT_EQ(Current(f), expected) << "the default file's layout belongs to no one: the defined layout is read";
  ASSERT_TRUE(platform::FileExists(dir.File(ownFile)));
  expected[0].x = kOwn;
  EXPECT_EQ(ReadLayoutFile(ownFile), expected);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());

  // The next battle reads the character's own file alone: a damaged
  // defined layout is not even opened.
  dir.Write("FightDat\\BtDefine.dat", std::string(36 * 8, '\0'));
  TVH_Fight& g = Battle(2);
  g.LoadBattleButtons();
  EXPECT_EQ(Current(g), expected);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST_F(CommandButtons, TheDefaultFileOfThisCharacterIsReadWhole) {
  dir.Write("FightDat\\Button.dat", EncodeButtonLayout(Layout(kOwn)));
  dir.Write("FightDat\\BtDefine.dat", std::string(36 * 8, '\0'));
  TVH_Fight& f = Battle(2);
  f.LoadBattleButtons();
  EXPECT_EQ(Current(f), Layout(kOwn));
  EXPECT_TRUE(platform::headless().MessageBoxes().empty()) << "the defined layout is not needed";
  EXPECT_EQ(ReadLayoutFile(ownFile), Layout(kOwn));
}

TEST_F(CommandButtons, AFileCopiedFromAnotherCharacterIsIgnoredAfterItsFirstRecord) {
  const std::string copied = EncodeButtonLayout(Layout(4242));
  dir.Write(ownFile, copied);
  Places defined = Layout(0);
  for (auto& p : defined) p.y += 300;
  dir.Write("FightDat\\BtDefine.dat", EncodeButtonLayout(defined));
  TVH_Fight& f = Battle(2);
  f.LoadBattleButtons();
  EXPECT_EQ(Current(f), defined);
  EXPECT_EQ(dir.Read(ownFile), copied) << "a file that exists is not written again";

  // Without a defined layout only its first record is taken; the same
  // holds for a default file of no one, which a short defined layout does
  // not cover.
  platform::RemoveFile(dir.File("FightDat\\BtDefine.dat"));
  TVH_Fight& g = Battle(2);
  g.LoadBattleButtons();
  EXPECT_EQ(Current(g)[0], TButtonPlace({4242, 2000}));
  for (int32_t b : {1, 5, 21, 27, 34}) EXPECT_EQ(Current(g)[static_cast<size_t>(b)], TButtonPlace({0, 0})) << b;
  platform::RemoveFile(dir.File(ownFile));
  dir.Write("FightDat\\Button.dat", EncodeButtonLayout(Layout(0)));
  dir.Write("FightDat\\BtDefine.dat", EncodeButtonLayout(Layout(0, 10)));
  TVH_Fight& h = Battle(2);
  h.LoadBattleButtons();
  EXPECT_EQ(Current(h)[9], TButtonPlace({1009, 2009}));
  for (int32_t b : {10, 11, 21}) EXPECT_EQ(Current(h)[static_cast<size_t>(b)], TButtonPlace({0, 0})) << b;
}

TEST_F(CommandButtons, TheDefaultGroupLayoutFillsUnplacedButtons) {
  Places defined = Layout(0);
  for (int32_t b : {22, 23, 24, 25, 30, 32, 34}) defined[static_cast<size_t>(b)] = {0, 77};
  dir.Write("FightDat\\BtDefine.dat", EncodeButtonLayout(defined));
  TVH_Fight& f = Battle(2);
  f.LoadBattleButtons();
  const Places now = Current(f);
  const std::pair<int32_t, TButtonPlace> expected[] = {
      {22, {30, 400}}, {23, {70, 400}}, {24, {110, 400}}, {25, {150, 400}}, {26, {15, 440}},
      {30, {50, 15}},  {31, {1031, 2031}}, {32, {138, 15}}, {33, {1033, 2033}}, {34, {700, 370}}, {21, {1021, 2021}}};
  for (const auto& [b, place] : expected) EXPECT_EQ(now[static_cast<size_t>(b)], place) << b;

  // Buttons 22..25 at x the character id count as unplaced too; one of
  // them placed keeps them all.
  for (int32_t b : {22, 23, 24, 25}) defined[static_cast<size_t>(b)] = {kOwn, 5};
  dir.Write("FightDat\\BtDefine.dat", EncodeButtonLayout(defined));
  platform::RemoveFile(dir.File(ownFile));
  TVH_Fight& g = Battle(2);
  g.LoadBattleButtons();
  EXPECT_EQ(g.buttons[22].x, 30);
  EXPECT_EQ(g.buttons[26].y, 440);
  defined[23] = {9, 9};
  dir.Write("FightDat\\BtDefine.dat", EncodeButtonLayout(defined));
  platform::RemoveFile(dir.File(ownFile));
  TVH_Fight& h = Battle(2);
  h.LoadBattleButtons();
  EXPECT_EQ(h.buttons[22].x, kOwn);
  EXPECT_EQ(h.buttons[23].x, 9);
  EXPECT_EQ(h.buttons[26].x, 1026);
}

TEST_F(CommandButtons, DamagedLayoutFiles) {
  struct Case {
    const char* what;
    std::string own, defined;
    bool box;           // "BtDefine.dat Error" shown
    bool fromDefined;   // the buttons hold the defined layout
    bool ownWritten;    // the character's file is (re)written
  } cases[] = {
      {"own file of 36 records", EncodeButtonLayout(Layout(kOwn)) + std::string(8, '\x05'),
       EncodeButtonLayout(Layout(0)), false, true, false},
      {"defined file of 36 records", "", EncodeButtonLayout(Layout(0)) + std::string(8, '\x05'), true, false, true},
      {"defined file with a part record more", "", EncodeButtonLayout(Layout(0)) + "\x01", true, false, true},
      {"defined file short", "", EncodeButtonLayout(Layout(0, 30)) + "\x01\x02", false, true, true},
      {"no files", "", "", false, false, true},
  };
  for (const Case& c : cases) {
    platform::headless().ClearMessageBoxes();
    platform::RemoveFile(dir.File(ownFile));
    platform::RemoveFile(dir.File("FightDat\\BtDefine.dat"));
    if (!c.own.empty()) dir.Write(ownFile, c.own);
    if (!c.defined.empty()) dir.Write("FightDat\\BtDefine.dat", c.defined);
    TVH_Fight& f = Battle(2);
    f.LoadBattleButtons();
    const auto& boxes = platform::headless().MessageBoxes();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u) << c.what;
    if (c.box) { EXPECT_EQ(boxes[0].text, "BtDefine.dat Error") << c.what; }
    EXPECT_EQ(f.buttons[5].x, c.fromDefined ? 1005 : 0) << c.what;
    if (c.ownWritten) {
      ASSERT_TRUE(platform::FileExists(dir.File(ownFile))) << c.what;
      EXPECT_EQ(ReadLayoutFile(ownFile).size(), 35u) << c.what;
    } else {
      EXPECT_EQ(dir.Read(ownFile), c.own) << c.what;
    }
  }
}

TEST_F(CommandButtons, ALayoutThatCannotBeWrittenIsLoggedAndNothingIsLeft) {
  // A file where the layout folder should be: nothing can be written there.
  dir.Write("prlfile", "not a folder");
  TVH_Fight& f = Battle(2);
  f.buttons[3].x = 12;
  f.SaveBattleButtons();
  EXPECT_EQ(dir.Read("prlfile"), "not a folder");
  f.LoadBattleButtons();  // reads nothing, saves again and fails again
  EXPECT_EQ(f.buttons[3].x, 12);
}

TEST_F(CommandButtons, TheSampleLayoutsPlaceAll34ButtonsForANewCharacter) {
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleButtonLayouts(dir.Path(), error)) << error;
  TVH_Fight& f = Battle(2);
  f.InitCommandButtons();
  const Places sample = testkit::SampleButtonLayout();
  for (int32_t b = 1; b <= 34; ++b) {
    EXPECT_EQ(Current(f)[static_cast<size_t>(b)], sample[static_cast<size_t>(b)]) << b;
    EXPECT_NE(f.buttons[static_cast<size_t>(b)].x, 0) << b;
  }
  EXPECT_EQ(ReadLayoutFile(ownFile).size(), 35u);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

// --- Skill lists -------------------------------------------------------------------

class SkillButtons : public CommandButtons {
 protected:
  SkillButtons() {
    std::string file = testkit::ItemFileHeader();
    for (uint8_t kind = 1; kind <= 5; ++kind) file += testkit::ItemFileRecord(static_cast<uint16_t>(20000 + kind), "w", kind);
    file += testkit::ItemFileRecord(15901, "w", 9) + testkit::ItemFileRecord(15904, "w", 1) +
            testkit::ItemFileRecord(15902, "w", 5) + testkit::ItemFileRecord(101, "w", 1);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  void Equip(uint16_t weapon, std::initializer_list<std::pair<int32_t, int16_t>> arts) {
    Role->Equipment[6].ItemId = weapon;
    Role->EquippedArts.fill(0);
    for (const auto& [slot, skill] : arts) Role->EquippedArts[static_cast<size_t>(slot)] = skill;
  }
  static std::vector<int32_t> List(const TVH_Fight& f, int32_t button) {
    std::vector<int32_t> out;
    const TableStructure& b = f.buttons[static_cast<size_t>(button)];
    for (int32_t e = 1; e <= b.entryCount && e <= 16; ++e) out.push_back(b.entries[static_cast<size_t>(e)].skillId);
    return out;
  }
};

TEST_F(SkillButtons, EachSlotOffersItsSkillByTheWeapon) {
  struct Case {
    const char* what;
    uint16_t weapon;
    int32_t slot;
    int16_t skill;
    int32_t button;  // where it is listed; 0 nowhere
  } cases[] = {
      {"slot 0, kind 1", 20001, 0, 1101, 3},   {"slot 0, kind 2", 20002, 0, 1101, 0},
      {"slot 1, kind 4", 20004, 1, 1102, 3},   {"slot 2, kind 2", 20002, 2, 1103, 3},
      {"slot 3, kind 5", 20005, 3, 1104, 3},   {"slot 3, kind 5 named", 15902, 3, 1104, 0},
      {"slot 4, kind 3", 20003, 4, 1105, 3},   {"slot 4, no weapon", 0, 4, 1105, 0},
      {"slot 5", 20003, 5, 1106, 17},          {"slot 6, no weapon", 0, 6, 1107, 19},
      {"slot 6, kind 1", 20001, 6, 1107, 0},   {"slot 6, 15901", 15901, 6, 1107, 19},
      {"slot 7", 20001, 7, 1108, 18},          {"slot 8", 20001, 8, 1109, 5},
      {"slot 9", 20001, 9, 1110, 6},           {"slot 10", 20001, 10, 1111, 16},
      {"slot 11, plain weapon", 101, 11, 1112, 3}, {"slot 11, kind 1", 20001, 11, 1112, 0},
      {"slot 11, 15901", 15901, 11, 1112, 3},  {"slot 12", 0, 12, 1113, 0},
      {"slot 13", 0, 13, 1114, 0},             {"slot 14", 20002, 14, 1115, 4},
      {"slot 2 named by 15904", 15904, 2, 1103, 3}, {"slot 0 named by 15902", 15902, 0, 1101, 3},
      {"ultimate by kind 2", 20002, 0, 5501, 27},   {"ultimate by 15904", 15904, 0, 5501, 27},
      {"ultimate kept by kind 1", 20001, 0, 5501, 3}, {"5506 never moves", 0, 6, 5506, 19},
      {"5522 by kind 4", 20004, 1, 5522, 27},   {"5509 by kind 5", 20005, 4, 5509, 27},
      {"5509 not by a named weapon", 15902, 4, 5509, 0}, {"5529 without weapon", 0, 4, 5529, 27},
      {"5510 from slot 12", 20003, 12, 5510, 0},
  };
  TVH_Fight& f = Battle(2);
  for (const Case& c : cases) {
    Equip(c.weapon, {{c.slot, c.skill}});
    f.AssignSkillsToButtons();
    for (int32_t b = 1; b <= 34; ++b) {
      if (b == 21) continue;
      if (b == 17 && c.button == 17) {
        EXPECT_EQ(f.buttons[17].entryCount, 7) << c.what;
        EXPECT_EQ(f.buttons[17].entries[1].skillId, c.skill) << c.what;
        continue;
      }
      const std::vector<int32_t> want = b == c.button ? std::vector<int32_t>{c.skill} : std::vector<int32_t>{};
      EXPECT_EQ(List(f, b), want) << c.what << " button " << b;
    }
  }
}

TEST_F(SkillButtons, ASkillIsListedOncePerButtonWithItsLevel) {
  Role->ArtCount = 2;
  Role->Arts[0] = {};
  Role->Arts[0].SkillId = 5501;
  Role->Arts[0].Level = 88;
  // Both slots move the ultimate skill to button 27.
  Equip(20002, {{0, 5501}, {2, 5501}, {1, 1202}});
  TVH_Fight& f = Battle(2);
  f.AssignSkillsToButtons();
  ASSERT_EQ(List(f, 27), (std::vector<int32_t>{5501}));
  EXPECT_EQ(f.buttons[27].entries[1].value, 88);
  EXPECT_TRUE(List(f, 3).empty());
  EXPECT_EQ(f.buttons[21].entryCount, 10);
  EXPECT_EQ(f.buttonsChanged, 1);
}

TEST_F(SkillButtons, TheInnerPowerMenuHasSevenEntriesOrNineForOneCharacter) {
  Equip(0, {{5, 1301}});
  TVH_Fight& f = Battle(2);
  f.AssignSkillsToButtons();
  EXPECT_EQ(f.buttons[17].entryCount, 7);
  EXPECT_EQ(f.buttons[17].entries[1].skillId, 1301);
  qo_Mans->MyRole = &Man(3948);
  f.sideA[0].fighterId = 3948;
  f.AssignSkillsToButtons();
  EXPECT_EQ(f.buttons[17].entryCount, 9);
  f.sideA[0].fighterId = 3949;
  f.AssignSkillsToButtons();
  EXPECT_EQ(f.buttons[17].entryCount, 7);
  Equip(0, {});
  f.AssignSkillsToButtons();
  EXPECT_EQ(f.buttons[17].entryCount, 0) << "no inner power equipped";
}

TEST_F(SkillButtons, WarKindTenListsOnlyTheSkillsOfTheOwnSchool) {
  Tqo_Player player(kOwn);
  player.SectId = 19;
  Own().Player = &player;
  Equip(0, {{7, 1901}, {8, 1001}, {9, 3301}});
  TVH_Fight& f = Battle(10);
  f.AssignSkillsToButtons();
  EXPECT_EQ(List(f, 18), (std::vector<int32_t>{1901}));
  EXPECT_TRUE(List(f, 5).empty());
  EXPECT_TRUE(List(f, 6).empty());
  TVH_Fight& g = Battle(2);
  g.AssignSkillsToButtons();
  EXPECT_EQ(List(g, 5), (std::vector<int32_t>{1001})) << "other war kinds filter nothing";
  Own().Player = nullptr;
}

TEST_F(SkillButtons, TheClassSkillClosesEveryListInTheTeamWars) {
  auto put32 = [](uint8_t* at, int32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(&TeamTournamentRoles().Records[35][8], 4401);
  put32(&TeamTournamentRoles().Records[0][8], 4402);
  struct Case {
    uint8_t kind, viewMode, classIndex;
    int32_t skill;  // 0: none
  } cases[] = {
      {11, 0, 36, 4401}, {11, 0, 1, 4402}, {11, 0, 37, 0}, {11, 0, 0, 0}, {11, 6, 36, 0},
      {13, 0, 23, 3862}, {13, 0, 24, 0},   {13, 0, 0, 0},  {2, 0, 36, 0},
  };
  Equip(0, {{5, 1301}, {8, 1302}});
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.kind);
    f.viewMode = c.viewMode;
    f.sideA[0].classIndex = c.classIndex;
    f.AssignSkillsToButtons();
    const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.classIndex);
    // Button 5 holds one skill, 17 seven entries, 21 ten, 1 none.
    for (const auto& [b, e] : {std::pair{1, 0}, {5, 1}, {17, 7}, {21, 10}, {34, 0}}) {
      const WugonRd& entry = f.buttons[static_cast<size_t>(b)].entries[static_cast<size_t>(e)];
      if (c.skill) {
        EXPECT_EQ(entry.skillId, c.skill) << what << " button " << b;
        EXPECT_EQ(entry.value, 100) << what << " button " << b;
      } else {
        EXPECT_NE(entry.skillId, 4401) << what << " button " << b;
        EXPECT_NE(entry.skillId, 4402) << what << " button " << b;
        EXPECT_NE(entry.skillId, 4501) << what << " button " << b;
      }
    }
    EXPECT_EQ(f.buttons[5].entryCount, 1) << what;
  }
}

TEST_F(SkillButtons, APickedHotkeyCommandIsArmedAgain) {
  struct Case {
    bool special;
    uint8_t code;
  } cases[] = {{true, 3}, {false, 27}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2);
    AiServiceCalls().clear();
    Human& local = f.sideA[0];
    local.itemInUse = 28267;
    local.itemClass = 6;
    local.itemIndex = 4;
    local.itemExtra = 9;
    local.itemKey = 1;
    local.itemPieces = 1;
    f.itemTargetId = 58027;
    f.commandUi.pendingCommand = 5;
    (c.special ? f.hotkeySelectA : f.hotkeySelectB) = 1;
    // A move mark beside the local fighter: the ranges drawn again without
    // a command clear it, and nothing the attack commands mark sets it.
    local.moveRange = 1;
    f.areaSizeMinus1 = std::max<uint8_t>(f.areaSizeMinus1, static_cast<uint8_t>(local.cellX + 1));
    f.TerrainAt(local.cellY, local.cellX + 1)->inPlay = 1;
    TBattleCell& beside = *f.CellAt(local.cellY, local.cellX + 1);
    beside.moveMark = 1;
    f.AssignSkillsToButtons();
    EXPECT_EQ(local.itemInUse, 0);
    EXPECT_EQ(local.itemClass + local.itemIndex + local.itemExtra + local.itemKey + local.itemPieces, 0);
    EXPECT_EQ(f.itemTargetId, 0);
    EXPECT_EQ(f.commandUi.uiState, 1);
    // The command is handed to the battle's preparation as if its button
    // had been clicked (the validation decides whether it is prepared).
    EXPECT_EQ(f.commandUi.hoveredButton, c.code);
    EXPECT_EQ(beside.moveMark, 0);
    EXPECT_EQ(f.hotkeySelectA + f.hotkeySelectB, 0);
    beside.moveMark = 1;
    f.AssignSkillsToButtons();
    EXPECT_EQ(beside.moveMark, 1) << "armed once";
  }
}

TEST_F(CommandButtons, SchoolsAndBits) {
  struct School {
    uint8_t kind;
    int32_t skill, school;
    bool other;
  } schools[] = {
      {10, 1001, 12, true},  {10, 1201, 12, false}, {10, 1501, 12, true},  {10, 3601, 12, true},
      {10, 1201, 15, true},  {10, 1501, 15, false}, {10, 2601, 15, true},  {10, 2601, 26, false},
      {10, 1501, 26, true},  {10, 3301, 32, true},  {10, 3201, 32, false}, {10, 1901, 19, false},
      {10, 2001, 19, true},  {10, 99, 19, true},    {10, 1001, 10, false}, {10, 1201, 11, false},
      {10, 3601, 23, false}, {10, 1001, 99, false}, {2, 2001, 19, false},  {11, 1001, 12, false},
  };
  for (const School& s : schools) {
    TVH_Fight& f = Battle(s.kind);
    EXPECT_EQ(f.IsSkillOfOtherSchool(s.skill, s.school), s.other) << int(s.kind) << " " << s.skill << " " << s.school;
  }
  struct Bit {
    int32_t type, value;
    bool set;
  } bits[] = {{1, 1, true}, {1, 2, false}, {2, 2, true}, {8, 128, true}, {8, 127, false},
              {9, 256, false}, {0, 1, false}, {-1, -1, false}, {3, -1, true}, {5, 0x10, true}};
  for (const Bit& b : bits) EXPECT_EQ(TVH_Fight::BitOfType(b.type, b.value), b.set) << b.type << " " << b.value;
}

}  // namespace command_buttons_test
