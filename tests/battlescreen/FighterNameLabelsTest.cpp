// The label walk over the fighters (TVH::DrawFighterLabels): the anchors,
// who sees which label, the name part with its owner prefixes, hero titles
// and war-kind rules, the floating "+" text, the war marks, the detail
// labels, the gauge arrows, beasts, signs, result marks and the flag cells.
// Texts are read from the battle screen's text routine, pictures from the
// recording draw sink.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "testkit/WorldTableWriters.h"
#include "text/StringTables.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/social/Tqo_PlayerManager.h"

namespace fighter_name_labels_test {

using battle_screen_test::StyledTextRecorder;
using battle_screen_test::TStyledTextCall;
using character_test::kOwnId;
using character_test::RecordingSink;
using character_test::TDrawCall;

// A fighter standing at map (0, 0) with the view at (0, 0): its label
// anchor is (130, 100).
constexpr int32_t kMx = 130, kLy = 100;
constexpr int32_t kGmId = 150;  // a local fighter id of the staff band
constexpr int32_t kAttachedKind = 700;
constexpr uint16_t kRed = 0xF800, kOrange = 0xFC00, kYellow = 0xFFE0, kCyan = 0x07FF, kBlue = 0x001F;
constexpr uint16_t kGreen = 0x07E0, kWhite = 0xFFFF;

int32_t Centred(int32_t x, const std::string& text) { return x - 4 * static_cast<int32_t>(text.size()); }

class FighterNameLabelsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  FighterNameLabelsTest() {
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"Tiger", 3 * 29, 33, 0x1111, {}},
                                                              {"Beast1", 8 * 36, 36, 0x2222, {}},
                                                              {"arrow1", 6 * 28, 2 * 27, 0x3333, {}},
                                                              {"Status9", 6 * 80, 60, 0x4444, {}},
                                                              {"Twelve1", 8 * 64, 58, 0x5555, {}},
                                                              {"Twelve2", 8 * 64, 58, 0x6666, {}}}));
    std::vector<battle_screen_test::TBattlePictureSpec> signs;
    for (int32_t n = 1; n <= 7; ++n) signs.push_back({"Thirteen" + std::to_string(n) + "s", 60, 20 + n, 0x7777, {}});
    EXPECT_TRUE(WriteBattleArchive("pic\\Thirteen.mrg", signs));
    LoadBattlePictures();
    std::string npcs = testkit::NpcFileHeader();
    npcs += testkit::NpcFileRecord(kAttachedKind, "山贼");
    dir.Write("Dat\\Npc3.Dat", npcs);
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
  }
  ~FighterNameLabelsTest() override { FreeBattlePictures(); }

  // A battle of the war kind with the local fighter (the own character,
  // camp 1, fighter id `localId`) in side-A slot 0, away from the screen.
  TVH_Fight& Start(uint8_t warKind, int32_t battleMap = 0, int32_t localId = kOwnId) {
    TVH_Fight& f = Enter(warKind, battleMap);
    f.viewX = f.viewY = 0;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.characterId = kOwnId;
    local.fighterId = localId;
    local.camp = 1;
    local.drawX = 5000;  // labelled only when a test brings it near
    f.countA = 1;
    f.countB = 0;
    f.BuildCombinedList();
    LoadThirteenPictures();
    return f;
  }
  // A player in side-A slot `slot` (combined index `slot`) at map (0, 0).
  static Human& Player(int32_t slot, int32_t id, const std::string& name, uint8_t camp = 2) {
    Human& h = AddPlayer(slot, id, camp);
    h.name = name;
    return h;
  }
  // An NPC in side-B slot `slot` at map (0, 0).
  static Human& Npc(int32_t slot, int32_t kind, const std::string& name, uint8_t camp = 2) {
    Human& h = AddNpc(slot, kind, camp);
    h.name = name;
    return h;
  }
  void Draw() {
    VH_Fight->BuildCombinedList();
    texts.Clear();
    sink.Clear();
    VH->DrawFighterLabels();
  }
  // The frames drawn from the picture of battle slot `slot`.
  std::vector<TDrawCall> Frames(int32_t slot) const {
    std::vector<TDrawCall> out;
    const TMyImage* layer = BattlePicture(slot);
    for (const TDrawCall& c : sink.calls)
      if (layer && c.Sheet == layer->picture.get()) out.push_back(c);
    return out;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }

  StyledTextRecorder texts;
  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

TEST_F(FighterNameLabelsTest, TheMarkPicturesAreLoaded) {
  for (int32_t slot : {kSlotTiger, kSlotBeast1, kSlotArrow1, kSlotStatus9, kSlotTwelve1, kSlotTwelve2}) {
    ASSERT_NE(BattlePicture(slot), nullptr) << slot;
    EXPECT_NE(BattlePicture(slot)->picture, nullptr) << BattleSlotName(slot);
  }
}

// --- Anchors and colours -------------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, TheLabelLineFollowsTheRaiseAndTheLargeFiguresGround) {
  const struct {
    int32_t kind;      // 0: a player
    int32_t raise;
    uint8_t ahead;     // the terrain cost one row and one column further on
    int32_t lineY;     // the name line's y
  } cases[] = {
      {0, 0, 0, kLy - 131},          {0, 40, 0, kLy - 40 - 131},    {40001, 0, 0, kLy + 20 + 30 - 131},
      {40001, 0, 99, kLy + 20 - 10 - 131}, {40999, 8, 120, kLy - 8 + 20 - 10 - 131}, {40022, 0, 99, kLy - 131},
      {41000, 0, 99, kLy - 131},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(1);
    Human& h = c.kind == 0 ? Player(1, 7001, "甲") : Npc(0, c.kind, "甲");
    h.runHeight = c.raise;
    h.cellX = 10;
    h.cellY = 20;
    f.TerrainAt(21, 11)->obstacle = c.ahead;
    Draw();
    const TStyledTextCall* name = texts.Find("甲");
    ASSERT_NE(name, nullptr) << c.kind;
    EXPECT_EQ(name->x, Centred(kMx, "甲")) << c.kind;
    EXPECT_EQ(name->y, c.lineY) << c.kind << " " << int{c.ahead};
    EXPECT_EQ(name->style, 1);
    EXPECT_EQ(name->lineHeight, 15);
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, ExtremeHeightsAndIndexesKeepTheLabelsInRange) {
  Start(11);
  Human& h = Player(1, 7001, "乙");
  h.runHeight = INT32_MIN;  // the base line wraps far below the screen
  h.classIndex = 255;
  h.signKind = 2;
  h.signLift = INT32_MIN;
  h.ownerSlot = INT32_MAX;
  h.cellX = h.cellY = 255;
  VH->PlusText = {7001, 1, Now(), "9", INT32_MIN};
  Draw();
  const TStyledTextCall* name = texts.Find("乙");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->y, -1000000000 - 131);
  const TStyledTextCall* plus = texts.Find("+9");
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->y, 1000000000);
  ASSERT_NE(ThirteenPicture(2), nullptr);
}

TEST_F(FighterNameLabelsTest, NamesTakeTheCampColourAndCampTwoBlinksInWarKind5) {
  const struct {
    uint8_t warKind;
    uint8_t localCamp, camp;
    int32_t counter;
    uint16_t colour;
  } cases[] = {
      {1, 1, 0, 0, kCyan},    {1, 1, 1, 0, kYellow}, {1, 1, 2, 0, kOrange}, {1, 1, 3, 0, kBlue},
      {1, 3, 3, 0, kCyan},    {1, 4, 3, 0, kBlue},   {5, 1, 2, 0, kRed},    {5, 1, 2, 1, kRed},
      {5, 1, 2, 2, kOrange},  {5, 1, 2, 3, kOrange}, {5, 1, 2, 4, kRed},    {5, 1, 2, 6, kOrange},
      {5, 1, 1, 0, kYellow},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(c.warKind);
    f.sideA[0].camp = c.localCamp;
    f.animCounter = c.counter;
    Player(1, 7001, "乙", c.camp);
    Draw();
    const TStyledTextCall* name = texts.Find("乙");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colour, c.colour) << int{c.warKind} << " camp " << int{c.camp} << " counter " << c.counter;
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, NothingIsLabelledWhileTheLabelsAreHiddenOrAwayFromTheScreen) {
  TVH_Fight& f = Start(5);
  Human& h = Player(1, 7001, "乙");
  h.holdsTally = 1;
  f.labelsHidden = 1;
  Draw();
  EXPECT_TRUE(texts.calls.empty());
  EXPECT_TRUE(sink.calls.empty());
  f.labelsHidden = 0;
  for (const auto& at : {std::pair<int32_t, int32_t>{-201, 0}, {1000, 0}, {0, -201}, {0, 800}}) {
    h.drawX = at.first;
    h.drawY = at.second;
    Draw();
    EXPECT_TRUE(texts.calls.empty()) << at.first << "," << at.second;
    EXPECT_TRUE(sink.calls.empty()) << at.first << "," << at.second;
  }
  h.drawX = 999;
  h.drawY = 799;
  Draw();
  EXPECT_NE(texts.Find("乙"), nullptr);
}

// --- Filters and visibility ----------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, TheTargetIdFilterLimitsTheFilteredLabelsToOneFighter) {
  const struct {
    int32_t filter;
    bool first, second;  // the fighters whose id line and name show
  } cases[] = {{0, true, true}, {1, true, true}, {12345, true, false}, {23456, false, true}, {777, false, false}};
  for (const auto& c : cases) {
    TVH_Fight& f = Start(5, 0, kGmId);
    Player(1, 12345, "甲").holdsTally = 1;
    Player(2, 23456, "乙").holdsTally = 1;
    f.TargetIdFilter = c.filter;
    Draw();
    EXPECT_EQ(texts.Find("ID:12345") != nullptr, c.first) << c.filter;
    EXPECT_EQ(texts.Find("甲") != nullptr, c.first) << c.filter;
    EXPECT_EQ(texts.Find("ID:23456") != nullptr, c.second) << c.filter;
    EXPECT_EQ(texts.Find("乙") != nullptr, c.second) << c.filter;
    // The marks of every fighter still show.
    EXPECT_EQ(Frames(kSlotTiger).size(), 2u) << c.filter;
    int32_t tigers = 0;
    for (const TStyledTextCall& t : texts.calls) tigers += t.text == "虎" ? 1 : 0;
    EXPECT_EQ(tigers, 2) << c.filter;
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, OnlyAStaffBandLocalFighterSeesTheIdLines) {
  for (const int32_t localId : {99, 100, 300, 301, kOwnId}) {
    Start(1, 0, localId);
    Player(1, 7001, "乙");
    Draw();
    const bool staff = localId >= 100 && localId <= 300;
    const TStyledTextCall* line = texts.Find("ID:7001");
    ASSERT_EQ(line != nullptr, staff) << localId;
    if (line) {
      EXPECT_EQ(line->x, Centred(kMx, "ID:7001"));
      EXPECT_EQ(line->y, kLy - 73);
      EXPECT_EQ(line->colour, kGreen);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, AHiddenEnemyShowsNoNameArrowOrBeastButItsTalliesStill) {
  for (const uint8_t reveals : {0, 1}) {
    TVH_Fight& f = Start(5);
    f.sideA[0].camp = 2;
    f.sideA[0].seesHiddenLabels = reveals;
    Human& enemy = Player(1, 7001, "乙", 1);
    enemy.warByte1 = 1;
    enemy.holdsTally = 1;
    enemy.underCursor = 1;
    Draw();
    EXPECT_EQ(texts.Find("乙") != nullptr, reveals == 1) << int{reveals};
    EXPECT_EQ(Frames(kSlotArrow1).size(), reveals == 1 ? 1u : 0u) << int{reveals};
    EXPECT_EQ(Frames(kSlotBeast1).size(), reveals == 1 ? 1u : 0u) << int{reveals};
    EXPECT_NE(texts.Find("虎"), nullptr) << int{reveals};
    EXPECT_NE(texts.Find("符"), nullptr) << int{reveals};
    EXPECT_EQ(Frames(kSlotTiger).size(), 1u) << int{reveals};
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, TheOwnHiddenFighterIsToldItIsHidden) {
  const struct {
    uint8_t hidden, second;
    bool told;
  } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {2, 0, false}};
  for (const auto& c : cases) {
    TVH_Fight& f = Start(1);
    f.sideA[0].drawX = 0;
    f.sideA[0].warByte1 = c.hidden;
    f.sideA[0].labelsHidden = c.second;
    Draw();
    const TStyledTextCall* told = texts.Find("隐身中");
    ASSERT_EQ(told != nullptr, c.told) << int{c.hidden} << int{c.second};
    if (told) {
      EXPECT_EQ(told->x, kMx - 20);
      EXPECT_EQ(told->y, kLy - 35);
      EXPECT_EQ(told->colour, kBlue);
    }
    VH->LeaveBattle();
  }
}

// --- The name part -------------------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, CompanionsAndOwnedNpcsWearTheirPartnersName) {
  TVH_Fight& f = Start(1, 0, kGmId);
  Human& owner = Player(1, 7001, "主人", 3);
  owner.drawX = 5000;
  Npc(0, 38179, "随从").ownerSlot = 1;
  Npc(1, 44001, "傀儡", 2).ownerSlot = 1;
  Npc(2, 45030, "鬼", 2).ownerSlot = 1;
  Npc(3, 44002, "无主", 2).ownerSlot = 9;  // no partner: its own name
  for (int32_t i = 0; i < 4; ++i) f.sideB[static_cast<size_t>(i)].drawX = 200 * i;
  Draw();
  const struct {
    const char* text;
    int32_t mx;
    uint16_t colour;
  } expected[] = {{"主人", kMx, kBlue}, {"主人的傀儡", kMx + 200, kOrange}, {"主人的小鬼", kMx + 400, kOrange},
                  {"无主", kMx + 600, kOrange}};
  for (const auto& e : expected) {
    const TStyledTextCall* name = texts.Find(e.text);
    ASSERT_NE(name, nullptr) << e.text;
    EXPECT_EQ(name->x, Centred(e.mx, e.text)) << e.text;
    EXPECT_EQ(name->y, kLy - 131) << e.text;
    EXPECT_EQ(name->colour, e.colour) << e.text;
  }
  EXPECT_EQ(texts.Find("随从"), nullptr);
  // The game master reads the partner's id over the companion.
  const TStyledTextCall* id = texts.Find("ID:7001");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->x, Centred(kMx, "ID:7001"));
}

TEST_F(FighterNameLabelsTest, HeroTitlesComeFromTheTablesAndIndexesOutsideShowNone) {
  CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  for (size_t i = 0; i < StringTables->RovNpcMartials.size(); ++i)
    StringTables->RovNpcMartials[i].Name = "宗师" + std::to_string(i + 1);
  for (size_t i = 0; i < StringTables->EminentFights.size(); ++i)
    StringTables->EminentFights[i].Name = "名家" + std::to_string(i + 1);
  const struct {
    uint8_t warKind;
    uint8_t title;
    bool npc;
    const char* text;  // empty: no title
  } cases[] = {
      {11, 0, false, ""},        {11, 1, false, "宗师1"}, {11, 36, false, "宗师36"}, {11, 37, false, ""},
      {11, 2, true, "宗师2"},    {13, 0, false, ""},      {13, 1, false, "名家1"},   {13, 23, false, "名家23"},
      {13, 24, false, ""},       {13, 2, true, ""},       {12, 2, false, ""},
  };
  for (const auto& c : cases) {
    Start(c.warKind);
    Human& h = c.npc ? Npc(0, 800, "乙") : Player(1, 7001, "乙");
    h.classIndex = c.title;
    Draw();
    std::vector<std::string> titles;
    for (const TStyledTextCall& t : texts.calls)
      if (t.y == kLy - 146) titles.push_back(t.text);
    EXPECT_EQ(titles, *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{})
        << int{c.warKind} << " " << int{c.title};
    if (*c.text) {
      EXPECT_EQ(texts.Find(c.text)->x, Centred(kMx, c.text));
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, TheGuardiansOfWarKind11WearTheirTitleLowerAndTheGuardianMarks) {
  CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  StringTables->RovNpcMartials[4].Name = "宗师5";
  const struct {
    bool a, b;
    std::vector<std::pair<int32_t, uint16_t>> titles;  // x offset, colour
    std::vector<int32_t> tigers;                       // x offsets
  } cases[] = {
      {false, false, {}, {}},
      {true, false, {{-32, kRed}}, {-16}},
      {false, true, {{-32, kGreen}}, {-16}},
      {true, true, {{-52, kRed}, {-12, kGreen}}, {-36, 4}},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(11);
    Human& h = Player(1, 7001, "乙");
    h.classIndex = 5;
    f.guardianA = c.a ? 7001 : 8000;
    f.guardianB = c.b ? 7001 : 8001;
    Draw();
    std::vector<std::pair<int32_t, uint16_t>> titles;
    for (const TStyledTextCall& t : texts.calls)
      if (t.text == "守 护 神") {
        titles.emplace_back(t.x - kMx, t.colour);
        EXPECT_EQ(t.y, kLy - 187);
      }
    EXPECT_EQ(titles, c.titles) << c.a << c.b;
    std::vector<int32_t> tigers;
    for (const TDrawCall& t : Frames(kSlotTiger)) {
      tigers.push_back(t.X - kMx);
      EXPECT_EQ(t.Y, kLy - 166);
    }
    EXPECT_EQ(tigers, c.tigers) << c.a << c.b;
    const TStyledTextCall* hero = texts.Find("宗师5");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->y, c.a || c.b ? kLy - 71 : kLy - 146);
    // A fallen guardian keeps no mark.
    f.sideA[1].fallen = 1;
    Draw();
    EXPECT_TRUE(Frames(kSlotTiger).empty());
    EXPECT_EQ(texts.Find("守 护 神"), nullptr);
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, EventMapsShowTheKillsStillOwedWithTheCampsBeast) {
  const struct {
    int32_t map;
    uint8_t camp;
    bool shown;
    uint16_t colour;
    int32_t column;
  } cases[] = {{9601, 1, true, kBlue, 0}, {9613, 2, true, kRed, 1}, {9614, 1, false, 0, 0}, {9605, 3, false, 0, 0}};
  for (const auto& c : cases) {
    Start(13, c.map);
    Player(1, 7001, "乙", c.camp).killsRemaining = 125;
    Draw();
    const std::vector<TDrawCall> lines = sink.Of("text");
    const std::vector<TDrawCall> beasts = Frames(kSlotBeast1);
    if (!c.shown) {
      EXPECT_TRUE(lines.empty()) << c.map;
      EXPECT_TRUE(beasts.empty()) << c.map;
      VH->LeaveBattle();
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.map;
    EXPECT_EQ(lines[0].Text, "剩余人斩量:125");
    EXPECT_EQ(lines[0].X, kMx - 4 * 3 - 40);
    EXPECT_EQ(lines[0].Y, kLy - 164);
    EXPECT_EQ(lines[0].Wrap, 468);
    EXPECT_EQ(lines[0].Second, kGreen);
    EXPECT_EQ(lines[0].Colour, c.colour);
    ASSERT_EQ(beasts.size(), 1u);
    EXPECT_EQ(beasts[0].Routine, "additive");
    EXPECT_EQ(beasts[0].Source, (TRect{36 * c.column, 0, 36 * c.column + 36, 36}));
    EXPECT_EQ(beasts[0].X, kMx - 18);
    EXPECT_EQ(beasts[0].Y, kLy - 75);
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, WarKinds19And26HaveTheirOwnNameLines) {
  PlayerManager->AddPlayer(7001);
  SetPlayerName(*PlayerManager->PlayerOfId(7001), "真名");
  {
    Start(26);
    Player(1, 7001, "乙");
    Player(2, 7002, "丙").drawX = 300;
    Draw();
    EXPECT_EQ(texts.Find("乙"), nullptr);
    const TStyledTextCall* known = texts.Find("[真名]");
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->x, Centred(kMx, "[真名]"));
    EXPECT_EQ(known->y, kLy - 151);
    std::vector<int32_t> masks;
    for (const TStyledTextCall& t : texts.calls)
      if (t.text == "蒙面人") masks.push_back(t.x);
    EXPECT_EQ(masks, (std::vector<int32_t>{kMx - 24, kMx + 300 - 24}));
    VH->LeaveBattle();
  }
  {
    TVH_Fight& f = Start(19);
    Npc(0, 60330, "哨塔");
    Npc(1, 800, "暗兵").warModeEffects[36] = 1;
    f.sideB[1].drawX = 300;
    Draw();
    const TStyledTextCall* tower = texts.Find("哨塔");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->x, Centred(kMx, "哨塔") - 48);
    EXPECT_EQ(tower->y, kLy - 151);
    EXPECT_EQ(texts.Find("暗兵"), nullptr);
    f.sideA[0].warModeEffects[35] = 1;
    Draw();
    EXPECT_NE(texts.Find("暗兵"), nullptr);
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, AnAttachedNpcKindNamesItsKindInYellow) {
  const struct {
    int16_t kind;
    int32_t value;
    bool shown;
  } cases[] = {{kAttachedKind, 3, true}, {kAttachedKind, 0, false}, {0, 3, false}, {701, 3, false}};
  for (const auto& c : cases) {
    Start(1);
    Human& h = Player(1, 7001, "乙");
    h.tallyLabelCode = c.kind;
    h.tallyLabelValue = c.value;
    Draw();
    const TStyledTextCall* name = texts.Find("山贼");
    ASSERT_EQ(name != nullptr, c.shown) << c.kind << " " << c.value;
    if (name) {
      EXPECT_EQ(name->x, Centred(kMx, "山贼") + 10);
      EXPECT_EQ(name->y, kLy - 41);
      EXPECT_EQ(name->colour, kYellow);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, TheKillArenaAddsTheCampBeasts) {
  const struct {
    uint16_t map;
    uint8_t camp;
    int32_t column;  // -1: none
  } cases[] = {{1750, 1, 0}, {1751, 2, 1}, {1750, 7, 2}, {1750, 0, -1}, {1752, 1, -1}};
  for (const auto& c : cases) {
    SceneCtrl->MapNumber = c.map;
    Start(1);
    Player(1, 7001, "乙", c.camp);
    Draw();
    const std::vector<TDrawCall> beasts = Frames(kSlotBeast1);
    ASSERT_EQ(beasts.size(), c.column < 0 ? 0u : 1u) << c.map << " " << int{c.camp};
    if (c.column >= 0) {
      EXPECT_EQ(beasts[0].Source.Left, 36 * c.column);
      EXPECT_EQ(beasts[0].X, kMx - 18);
      EXPECT_EQ(beasts[0].Y, kLy - 75);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, ThePlusTextWaits200MsThenRisesAFrameAtATimeAndStopsPast24) {
  Start(1);
  Player(1, 7001, "乙");
  Player(2, 7002, "丙").drawX = 300;
  VH->PlusText.CharacterId = 7001;
  VH->PlusText.Running = 1;
  VH->PlusText.StartMs = Now();
  VH->PlusText.Text = "50";
  VH->PlusText.Rise = 0;
  const auto plusY = [&]() -> int32_t {
    const TStyledTextCall* t = texts.Find("+50");
    if (!t) return -1;
    EXPECT_EQ(t->style, 4);
    EXPECT_EQ(t->x, Centred(kMx, "+50") - 10);
    return t->y;
  };
  Draw();
  EXPECT_EQ(plusY(), kLy - 50);
  Advance(199);
  Draw();
  EXPECT_EQ(plusY(), kLy - 50);
  EXPECT_EQ(VH->PlusText.Rise, 0);
  Advance(1);
  for (int32_t rise = 0; rise <= 24; ++rise) {
    Draw();
    EXPECT_EQ(plusY(), kLy - 50 - 5 * rise) << rise;
  }
  EXPECT_EQ(VH->PlusText.Running, 0);
  EXPECT_EQ(VH->PlusText.Rise, 25);
  Draw();
  EXPECT_EQ(plusY(), -1);
}

// --- War marks -----------------------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, TalliesOfWarKinds5And7ShowTheTigerOfTheFrameCounter) {
  const struct {
    uint8_t warKind;
    int32_t kind;  // 0: a player
    uint8_t tally, fallen;
    bool tiger, words;
  } cases[] = {
      {5, 0, 1, 0, true, true},     {7, 0, 1, 0, true, false}, {5, 0, 0, 0, false, false},
      {5, 0, 1, 1, false, false},   {5, 22074, 0, 0, true, true}, {7, 22074, 0, 0, true, false},
      {1, 0, 1, 0, false, false},   {5, 22075, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(c.warKind);
    f.animCounter = 7;
    Human& h = c.kind == 0 ? Player(1, 7001, "乙") : Npc(0, c.kind, "乙");
    h.holdsTally = c.tally;
    h.fallen = c.fallen;
    Draw();
    const std::vector<TDrawCall> tigers = Frames(kSlotTiger);
    ASSERT_EQ(tigers.size(), c.tiger ? 1u : 0u) << int{c.warKind} << " " << c.kind;
    if (c.tiger) {
      EXPECT_EQ(tigers[0].Routine, "keyed");
      EXPECT_EQ(tigers[0].Source, (TRect{29, 0, 58, 33}));  // frame 7 mod 3
      EXPECT_EQ(tigers[0].X, kMx - 16);
      EXPECT_EQ(tigers[0].Y, kLy - 166);
    }
    const TStyledTextCall* tiger = texts.Find("虎");
    const TStyledTextCall* tally = texts.Find("符");
    ASSERT_EQ(tiger != nullptr, c.words);
    ASSERT_EQ(tally != nullptr, c.words);
    if (c.words) {
      EXPECT_EQ(tiger->x, kMx - 35);
      EXPECT_EQ(tally->x, kMx + 17);
      EXPECT_EQ(tiger->y, kLy - 147);
      EXPECT_EQ(tally->colour, kBlue);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, AWarKind28BuffEndsOnceAfterThirtySeconds) {
  Start(28);
  Human& h = Player(1, 7001, "乙");
  h.teamMember = 1;
  VH->BuffStarts[2] = Now();
  NoteLog->Notices.clear();
  Draw();
  EXPECT_EQ(Frames(kSlotTiger).size(), 1u);  // the arena member's tally
  Advance(10000);
  VH->BuffStarts[6] = Now();
  Advance(20000);
  Draw();
  EXPECT_TRUE(Notices().empty());
  Advance(1);
  Draw();
  EXPECT_EQ(Notices(), std::vector<std::string>{"超狂暴效果结束"});
  EXPECT_EQ(VH->BuffStarts[2], 0u);
  EXPECT_NE(VH->BuffStarts[6], 0u);
  Draw();
  EXPECT_EQ(Notices().size(), 1u);
  Advance(10000);
  Draw();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"超狂暴效果结束", "铁甲效果结束"}));
  // A hidden arena member shows no tally.
  h.warByte1 = 1;
  Draw();
  EXPECT_TRUE(Frames(kSlotTiger).empty());
}

TEST_F(FighterNameLabelsTest, BuffTimersRunOnOutsideWarKind28) {
  Start(5);
  Player(1, 7001, "乙");
  VH->BuffStarts[1] = Now();
  NoteLog->Notices.clear();
  Advance(40000);
  Draw();
  EXPECT_TRUE(Notices().empty());
  EXPECT_NE(VH->BuffStarts[1], 0u);
}

TEST_F(FighterNameLabelsTest, StatusAndFormationMarksUseTheirPicturesOwnCounters) {
  BattlePicture(kSlotStatus9)->frameCounter = 7;
  BattlePicture(kSlotTwelve1)->frameCounter = 5;
  const struct {
    int32_t map;
    int32_t kind;  // 0: a player
    int32_t hp;
    uint8_t tally;
    int32_t slot;  // 0: no mark
    TRect source;
    int32_t dx, dy;
  } cases[] = {
      {0, 60236, 1, 0, kSlotStatus9, {240, 0, 320, 60}, -32, -120},
      {0, 60237, 0, 0, kSlotStatus9, {240, 0, 320, 60}, -32, -120},
      {0, 60237, 2, 0, 0, {}, 0, 0},
      {19002, 0, 9, 1, kSlotTwelve2, {320, 0, 384, 58}, -32, -180},
      {19003, 0, 9, 1, kSlotTwelve1, {320, 0, 384, 58}, -32, -180},
      {19003, 0, 9, 0, 0, {}, 0, 0},
      {19004, 0, 9, 1, 0, {}, 0, 0},
  };
  for (const auto& c : cases) {
    Start(1, c.map);
    Human& h = c.kind == 0 ? Player(1, 7001, "乙") : Npc(0, c.kind, "乙");
    h.curHp = c.hp;
    h.holdsTally = c.tally;
    Draw();
    std::vector<TDrawCall> marks;
    for (int32_t slot : {kSlotStatus9, kSlotTwelve1, kSlotTwelve2})
      for (const TDrawCall& d : Frames(slot)) marks.push_back(d);
    ASSERT_EQ(marks.size(), c.slot ? 1u : 0u) << c.map << " " << c.kind;
    if (c.slot) {
      EXPECT_EQ(marks[0].Sheet, BattlePicture(c.slot)->picture.get());
      EXPECT_EQ(marks[0].Source, c.source);
      EXPECT_EQ(marks[0].X, kMx + c.dx);
      EXPECT_EQ(marks[0].Y, kLy + c.dy);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, ScoreCornersShowEachCampsNameAndScore) {
  for (const uint8_t war : {6, 10, 18, 32, 1}) {
    Start(war);
    Player(1, 7001, "黄方", 1).score = 12;
    Player(2, 7002, "橙方", 2).score = -3;
    Player(3, 7003, "蓝方", 3).score = 4;
    Draw();
    const bool shown = war != 1;
    const struct {
      const char* text;
      int32_t x, y;
      uint16_t colour;
    } lines[] = {{"黄方", 650, 10, kYellow}, {"12 分", 650, 22, kWhite}, {"橙方", 30, 10, kOrange},
                 {"-3 分", 30, 22, kWhite}};
    for (const auto& l : lines) {
      const TStyledTextCall* t = nullptr;
      for (const TStyledTextCall& c : texts.calls)
        if (c.text == l.text && c.x == l.x) t = &c;
      ASSERT_EQ(t != nullptr, shown) << int{war} << " " << l.text;
      if (t) {
        EXPECT_EQ(t->y, l.y);
        EXPECT_EQ(t->colour, l.colour);
        EXPECT_EQ(t->lineHeight, 30);
      }
    }
    EXPECT_EQ(texts.Find("4 分"), nullptr);
    VH->LeaveBattle();
  }
}

// --- Detail labels -------------------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, TheDetailViewShowsHitPointsOutOfTheFightOnlyToGameMasters) {
  const struct {
    uint8_t ctrl, viewMode;
    int32_t localId;
    bool conditions, hitPoints;
  } cases[] = {
      {0, 0, kOwnId, false, false}, {1, 0, kOwnId, true, true}, {1, 6, kOwnId, true, false},
      {1, 6, kGmId, true, true},    {0, 6, kGmId, false, false},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(1, 0, c.localId);
    f.gmViewFlag = c.ctrl;
    f.viewMode = c.viewMode;
    Human& h = Player(1, 7001, "乙");
    h.status[2] = 1;
    h.curHp = 3;
    h.maxHp = 9;
    Draw();
    EXPECT_EQ(texts.Find("内伤") != nullptr, c.conditions) << int{c.ctrl} << int{c.viewMode} << c.localId;
    EXPECT_EQ(texts.Find("3/9") != nullptr, c.hitPoints) << int{c.ctrl} << int{c.viewMode} << c.localId;
    // A fallen fighter has no detail labels.
    h.fallen = 1;
    Draw();
    EXPECT_EQ(texts.Find("内伤"), nullptr);
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, CompanionsShowTheirPartnersDetailLabels) {
  TVH_Fight& f = Start(1);
  f.gmViewFlag = 1;
  Human& owner = Player(1, 7001, "主人");
  owner.drawX = 5000;
  owner.status[1] = 1;
  owner.curHp = 40;
  owner.maxHp = 80;
  Human& follower = Npc(0, 38179, "随从");
  follower.ownerSlot = 1;
  follower.curHp = 1;
  follower.maxHp = 2;
  Human& shared = Npc(1, 38520, "分身");
  shared.ownerSlot = 1;
  shared.curHp = 25;
  shared.drawX = 300;
  Draw();
  std::vector<std::string> shown;
  for (const TStyledTextCall& t : texts.calls) shown.push_back(t.text + "@" + std::to_string(t.x - kMx));
  EXPECT_EQ(shown, (std::vector<std::string>{"主人@-16", "醉@-8", "40/80@-20", "主人@284", "醉@292", "25/80@280"}));
}

TEST_F(FighterNameLabelsTest, WithoutTheDetailViewSomeWarKindsShowTheTitleOrTheGuild) {
  const struct {
    uint8_t warKind;
    int32_t map;
    bool sect, guild;
  } cases[] = {{6, 0, true, false},  {18, 0, true, false},   {32, 0, true, false},   {5, 0, false, true},
               {11, 0, false, true}, {13, 0, false, true},   {15, 0, false, true},   {12, 9602, false, true},
               {12, 9604, false, false}, {1, 0, false, false}};
  OrgManager->OrgAt(OrgManager->AddOrg(31))->Name = "青龙会";
  Role->SetOrgId(31);
  Role->SetProfession(11);
  for (const auto& c : cases) {
    TVH_Fight& f = Start(c.warKind, c.map);
    f.sideA[0].drawX = 0;
    Draw();
    EXPECT_EQ(texts.Find("武当派") != nullptr, c.sect) << int{c.warKind} << " " << c.map;
    EXPECT_EQ(texts.Find("青龙会") != nullptr, c.guild) << int{c.warKind} << " " << c.map;
    VH->LeaveBattle();
  }
}

// --- Gauge arrows and beasts ---------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, GaugeArrowsPointAtFightersUnderTheCursorOrInTheActionArea) {
  const struct {
    int32_t kind;  // 0: a player
    uint8_t camp, cursor, area;
    int32_t row;   // -1: no arrow
    int32_t dx, dy;
  } cases[] = {
      {0, 1, 1, 0, 0, -15, -112},     {0, 2, 0, 1, 1, -15, -112},     {0, 2, 0, 0, -1, 0, 0},
      {60328, 1, 1, 0, 0, -63, -132}, {60332, 2, 1, 0, 1, -15, -112}, {800, 1, 0, 1, 0, -15, -112},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(1);
    f.animCounter = 11;
    Human& h = c.kind == 0 ? Player(1, 7001, "乙", c.camp) : Npc(0, c.kind, "乙", c.camp);
    h.underCursor = c.cursor;
    h.inActionArea = c.area;
    Draw();
    const std::vector<TDrawCall> arrows = Frames(kSlotArrow1);
    ASSERT_EQ(arrows.size(), c.row < 0 ? 0u : 1u) << c.kind << " " << int{c.camp};
    if (c.row < 0) {
      VH->LeaveBattle();
      continue;
    }
    EXPECT_EQ(arrows[0].Source, (TRect{5 * 28, 27 * c.row, 6 * 28, 27 * c.row + 27}));  // frame 11 mod 6
    EXPECT_EQ(arrows[0].X, kMx + c.dx);
    EXPECT_EQ(arrows[0].Y, kLy + c.dy);
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, PrivateNpcsAndSecretHeroesHideTheirArrows) {
  TVH_Fight& f = Start(19);
  Human& npc = Npc(0, 800, "暗兵");
  npc.warModeEffects[36] = 1;
  npc.underCursor = 1;
  Draw();
  EXPECT_TRUE(Frames(kSlotArrow1).empty());
  f.sideA[0].warModeEffects[35] = 1;
  Draw();
  EXPECT_EQ(Frames(kSlotArrow1).size(), 1u);
  // An excluded or fallen fighter gets no arrow.
  f.sideB[0].placement = 1;
  Draw();
  EXPECT_TRUE(Frames(kSlotArrow1).empty());
  f.sideB[0].placement = 0;
  f.sideB[0].fallen = 1;
  Draw();
  EXPECT_TRUE(Frames(kSlotArrow1).empty());
}

TEST_F(FighterNameLabelsTest, GuardianBeastsOfWarKind5FollowTheOwnGuardianKind) {
  const struct {
    uint16_t guardian;
    int32_t kind;  // 0: a player
    uint8_t camp;
    int32_t frame;  // -1: none
  } cases[] = {
      {44003, 0, 1, 3}, {44004, 0, 1, 2}, {44005, 0, 1, 1}, {44006, 0, 1, 0}, {44007, 0, 1, 4},
      {41391, 0, 1, 5}, {41392, 0, 1, 7}, {41393, 0, 1, 6}, {9, 0, 1, 0},     {44003, 0, 2, -1},
      {44003, 800, 1, 3}, {44003, 44005, 1, -1}, {44003, 44008, 1, 3}, {44003, 44500, 1, -1},
      {44003, 41395, 1, -1}, {44003, 45010, 1, -1}, {44003, 45026, 1, -1}, {44003, 45022, 1, 3},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(5);
    f.guardianKind = c.guardian;
    if (c.kind == 0) Player(1, 7001, "乙", c.camp);
    else Npc(0, c.kind, "乙", c.camp);
    Draw();
    const std::vector<TDrawCall> beasts = Frames(kSlotBeast1);
    ASSERT_EQ(beasts.size(), c.frame < 0 ? 0u : 1u) << c.guardian << " " << c.kind;
    if (c.frame >= 0) {
      EXPECT_EQ(beasts[0].Routine, "additive");
      EXPECT_EQ(beasts[0].Source, (TRect{36 * c.frame, 0, 36 * c.frame + 36, 36})) << c.guardian;
      EXPECT_EQ(beasts[0].X, kMx - 18);
      EXPECT_EQ(beasts[0].Y, kLy - 75);
    }
    VH->LeaveBattle();
  }
}

// --- Signs and result marks ----------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, SignsStandOverTheFighterByTheirLiftAndKindsOutsideShowNone) {
  const struct {
    uint8_t kind;
    int32_t lift;
    bool drawn;
    int32_t dy;
  } cases[] = {
      {1, 10, true, -10 - 67}, {5, -4, true, 4 - 67}, {7, 1, true, -1 - 67}, {3, 0, false, 0},
      {6, 0, true, -67},       {6, 30, true, -67},    {0, 10, false, 0},     {8, 10, false, 0},
      {255, 10, false, 0},
  };
  for (const auto& c : cases) {
    Start(1);
    Human& h = Player(1, 7001, "乙");
    h.signKind = c.kind;
    h.signLift = c.lift;
    Draw();
    std::vector<TDrawCall> signs;
    for (int32_t n = 1; n <= 7; ++n)
      for (const TDrawCall& d : sink.calls)
        if (d.Sheet == ThirteenPicture(n)) signs.push_back(d);
    ASSERT_EQ(signs.size(), c.drawn ? 1u : 0u) << int{c.kind} << " " << c.lift;
    if (c.drawn) {
      const Tqo_Mem8bit* picture = ThirteenPicture(c.kind);
      EXPECT_EQ(signs[0].Sheet, picture);
      EXPECT_EQ(signs[0].Routine, "keyed");
      EXPECT_EQ(signs[0].Source, (TRect{0, 0, 60, 20 + c.kind}));
      EXPECT_EQ(signs[0].X, kMx - 30);
      EXPECT_EQ(signs[0].Y, kLy + c.dy);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, ResultMarksFollowTheResultCodeTheCampAndTheHitPoints) {
  // The local fighter (camp 1) at x + 0, an ally (camp 1) at + 200, an
  // enemy (camp 2) at + 400, a beaten enemy (1 hit point) at + 600.
  const struct {
    uint16_t code;
    int32_t counter;
    const char* marks[4];  // "" none
  } cases[] = {
      {0, 0, {"", "", "", ""}},            {1, 0, {"负", "", "", "负"}},       {11, 0, {"负", "负", "胜", "负"}},
      {111, 4, {"负", "负", "胜", "负"}},  {22, 0, {"胜", "胜", "负", "负"}},  {222, 0, {"胜", "胜", "负", "负"}},
      {101, 0, {"", "", "", "负"}},        {5, 0, {"", "", "", "负"}},         {11, 5, {"", "", "", ""}},
      {11, 13, {"", "", "", ""}},          {1011, 0, {"", "", "", ""}},        {11, 7, {"负", "负", "胜", "负"}},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(1);
    f.endCode = c.code;
    f.animCounter = c.counter;
    f.sideA[0].drawX = 0;
    f.sideA[0].curHp = 50;
    Player(1, 7001, "友", 1).curHp = 50;
    Player(2, 7002, "敌", 2).curHp = 50;
    Player(3, 7003, "伤", 2).curHp = 1;
    for (int32_t i = 1; i <= 3; ++i) f.sideA[static_cast<size_t>(i)].drawX = 200 * i;
    Draw();
    for (int32_t i = 0; i < 4; ++i) {
      const TStyledTextCall* mark = nullptr;
      for (const TStyledTextCall& t : texts.calls)
        if (t.y == kLy - 115 && t.x == kMx + 200 * i - 8) mark = &t;
      const std::string expected = c.marks[i];
      EXPECT_EQ(mark ? mark->text : std::string(), expected) << c.code << " counter " << c.counter << " fighter " << i;
      if (mark) {
        EXPECT_EQ(mark->colour, kWhite);
      }
    }
    VH->LeaveBattle();
  }
}

// --- Flag cells ----------------------------------------------------------------------------------

TEST_F(FighterNameLabelsTest, FlagCellsHoldingTheirItemGetTheTiger) {
  const struct {
    uint8_t warKind;
    int cell;  // 0 A, 1 B, 2 C
    bool inPlay, onScreen, item;
    bool marked;
  } cases[] = {
      {5, 0, true, true, true, true},    {7, 0, true, true, true, true},    {11, 1, true, true, true, true},
      {11, 2, true, true, true, true},   {11, 0, true, true, true, false},  {5, 1, true, true, true, false},
      {13, 1, true, true, true, false},  {5, 0, false, true, true, false},  {5, 0, true, false, true, false},
      {5, 0, true, true, false, false},
  };
  for (const auto& c : cases) {
    TVH_Fight& f = Start(c.warKind);
    f.animCounter = 5;
    TVH_Fight::TItemCell& flag = c.cell == 0 ? f.itemCellA : c.cell == 1 ? f.itemCellB : f.itemCellC;
    flag = {12, 0};  // a row alone names the cell
    f.TerrainAt(12, 0)->inPlay = c.inPlay;
    TBattleCell& cell = *f.CellAt(12, 0);
    cell.onScreen = c.onScreen;
    cell.itemId = c.item ? 24025 : 0;
    cell.screenX = 300;
    cell.screenY = 250;
    Draw();
    const std::vector<TDrawCall> tigers = Frames(kSlotTiger);
    ASSERT_EQ(tigers.size(), c.marked ? 1u : 0u) << int{c.warKind} << " " << c.cell;
    if (c.marked) {
      EXPECT_EQ(tigers[0].Source, (TRect{2 * 29, 0, 3 * 29, 33}));
      EXPECT_EQ(tigers[0].X, 333);
      EXPECT_EQ(tigers[0].Y, 200);
    }
    VH->LeaveBattle();
  }
}

TEST_F(FighterNameLabelsTest, AnUnsetFlagCellOrOnePastTheGridMarksNothing) {
  TVH_Fight& f = Start(5);
  f.TerrainAt(0, 0)->inPlay = 1;
  f.CellAt(0, 0)->onScreen = 1;
  f.CellAt(0, 0)->itemId = 9;
  Draw();
  EXPECT_TRUE(Frames(kSlotTiger).empty());
  for (const TVH_Fight::TItemCell cell : {TVH_Fight::TItemCell{251, 3}, TVH_Fight::TItemCell{4, 255}}) {
    f.itemCellA = cell;
    Draw();
    EXPECT_TRUE(Frames(kSlotTiger).empty()) << int{cell.row} << "," << int{cell.col};
  }
}

}  // namespace fighter_name_labels_test
