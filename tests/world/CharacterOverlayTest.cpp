// The overlays of a map character through the recording sink: the status
// icon, speech and face, expression, hit marks, battle mark and the name
// stack with its colours, titles and guild marks, and the game-master watch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MapDrawWorld.h"
#include "world/characters/MapMarks.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tqo_RankUnion.h"

namespace character_test {
namespace {

class CharacterOverlayTest : public MapDrawWorld {
 protected:
  CharacterOverlayTest() { man = &Placed(10002, 1100, 1100); }
  int32_t SX() const { return 1100 - MapCtrl->ViewLeft; }
  int32_t SY() const { return 1100 - MapCtrl->ViewTop; }
  // Every overlay routine once, as the overlay pass and the battle marks
  // call them.
  void AllOverlays(Tqo_Man& m) {
    for (int32_t step = 1; step <= 3; ++step) m.DrawOverlayStep(step, ViewLeft(), ViewTop());
    m.DrawName(ViewLeft(), ViewTop());
    m.DrawBattleMark(ViewLeft(), ViewTop());
  }
  Tqo_Man* man = nullptr;
};

TEST_F(CharacterOverlayTest, MapState10ShowsNoIconSpeechExpressionBattleMarkOrName) {
  man->StatusByte = 10;
  man->SpeechText = "hello";
  man->EmoteOn = 1;
  man->EmoteStart = Now();
  man->EmotePicture = 7;
  man->EmoteFrames = 3;
  man->BattleMarkOn = 1;
  man->BattleMarkStart = Now();
  man->BattleMarkPicture = 8;
  AllOverlays(*man);
  EXPECT_EQ(sink.Drawn(), 0u);
  // The same character in a plain state shows them all.
  man->StatusByte = 0;
  AllOverlays(*man);
  EXPECT_EQ(sink.Of("pictureRect").size(), 2u);  // expression and battle mark
  EXPECT_EQ(sink.Texts().size(), 4u);           // speech name and text, second name and name
}

TEST_F(CharacterOverlayTest, MarksEndAfterTheirTimes) {
  struct TCase {
    std::string name;
    std::function<void(Tqo_Man&)> start;
    std::function<bool(Tqo_Man&)> on;
    std::function<void(Tqo_Man&)> draw;
    int64_t lastShownMs;
  };
  const std::vector<TCase> cases = {
      {"expression", [this](Tqo_Man& m) { m.EmoteOn = 1; m.EmoteStart = Now(); m.EmotePicture = 5; m.EmoteFrames = 2; },
       [](Tqo_Man& m) { return m.EmoteOn != 0; },
       [this](Tqo_Man& m) { m.DrawEmoteAndMarks(ViewLeft(), ViewTop()); }, 4000},
      {"battle mark", [this](Tqo_Man& m) { m.BattleMarkOn = 1; m.BattleMarkStart = Now(); m.BattleMarkPicture = 5; },
       [](Tqo_Man& m) { return m.BattleMarkOn != 0; },
       [this](Tqo_Man& m) { m.DrawBattleMark(ViewLeft(), ViewTop()); }, 8000},
      {"face", [](Tqo_Man& m) { m.FaceTrigger = 1; }, [](Tqo_Man& m) { return m.FaceOn != 0; },
       [this](Tqo_Man& m) { m.DrawSpeech(ViewLeft(), ViewTop()); }, 14999},
      {"item-NPC hit mark",
       [this](Tqo_Man& m) { m.EffectMarks = Tqo_Man::kItemNpcHitMark; m.EffectKind = 1; m.EffectStart = Now(); },
       [](Tqo_Man& m) { return (m.EffectMarks & Tqo_Man::kItemNpcHitMark) != 0; },
       [this](Tqo_Man& m) { m.DrawEmoteAndMarks(ViewLeft(), ViewTop()); }, 15000},
      {"kung-fu hit mark",
       [this](Tqo_Man& m) { m.EffectMarks = Tqo_Man::kKongFuHitMark; m.EffectKind = 3; m.EffectStart = Now(); },
       [](Tqo_Man& m) { return (m.EffectMarks & Tqo_Man::kKongFuHitMark) != 0; },
       [this](Tqo_Man& m) { m.DrawEmoteAndMarks(ViewLeft(), ViewTop()); }, 10000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.start(*man);
    c.draw(*man);
    EXPECT_TRUE(c.on(*man));
    Advance(c.lastShownMs);
    c.draw(*man);
    EXPECT_TRUE(c.on(*man));
    Advance(1);
    c.draw(*man);
    EXPECT_FALSE(c.on(*man));
    Advance(100000);
  }
}

TEST_F(CharacterOverlayTest, TheExpressionAndBattleMarkPlayTheirFrames) {
  man->EmoteOn = 1;
  man->EmoteStart = Now();
  man->EmotePicture = 5;
  man->EmoteFrames = 3;
  std::vector<int32_t> frames;
  for (int i = 0; i < 4; ++i) {
    sink.Clear();
    man->DrawEmoteAndMarks(ViewLeft(), ViewTop());
    const auto drawn = sink.Of("pictureRect");
    ASSERT_EQ(drawn.size(), 1u);
    frames.push_back(drawn[0].Source.Left / 88);
    EXPECT_EQ(drawn[0].X, SX() - 50);
    EXPECT_EQ(drawn[0].Y, SY() - 200);
    Advance(120);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 0}));
  // An expression without a frame count shows its first frame.
  man->EmoteFrames = 0;
  sink.Clear();
  man->DrawEmoteAndMarks(ViewLeft(), ViewTop());
  ASSERT_EQ(sink.Of("pictureRect").size(), 1u);
  EXPECT_EQ(sink.Of("pictureRect")[0].Source.Left, 0);
}

TEST_F(CharacterOverlayTest, AStallCharacterShowsFgt001InSixFramesOf80By60) {
  man->StatusByte = 2;
  qo_Mans->StatusPictures[2] = 77;
  man->MarkFrameClock = Now();
  std::vector<TRect> sources;
  for (int i = 0; i < 7; ++i) {
    sink.Clear();
    man->DrawStatusIcon(ViewLeft(), ViewTop());
    const auto drawn = sink.Of("stretched");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Picture, 77);
    EXPECT_EQ(drawn[0].Dest, (TRect{SX() - 16, SY() - 120, SX() + 24, SY() - 90}));
    sources.push_back(drawn[0].Source);
    Advance(241);
  }
  EXPECT_EQ(sources[0], (TRect{0, 0, 80, 60}));
  for (int i = 1; i < 6; ++i) EXPECT_EQ(sources[i], (TRect{80 * i, 0, 80 * (i + 1), 60}));
  EXPECT_EQ(sources[6], (TRect{0, 0, 80, 60}));
  // Scene maps: a 60 x 45 box higher up.
  SceneCtrl->SceneMode = 1;
  sink.Clear();
  man->DrawStatusIcon(ViewLeft(), ViewTop());
  ASSERT_EQ(sink.Of("stretched").size(), 1u);
  EXPECT_EQ(sink.Of("stretched")[0].Dest, (TRect{SX() - 24, SY() - 150, SX() + 36, SY() - 105}));
}

TEST_F(CharacterOverlayTest, NameColoursInTheStackAndAboveTheSpeech) {
  struct TCase {
    int32_t goodEvil;
    int32_t pk;
    uint16_t stack;
    uint16_t speech;
  };
  const TCase cases[] = {{351, 0, 0xFFFF, 0xFFFF}, {1, 0, 0xFFE0, 0xFFFF},   {-351, 0, 0x07FF, 0x07FF},
                         {-1, 0, 0xFFE0, 0x07FF},  {0, 0, 0xFFE0, 0xFFE0},   {350, 0, 0xFFE0, 0xFFFF},
                         {351, 1, 0xF800, 0xF800}};
  man->SpeechText = "hi";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.goodEvil);
    man->GoodEvil = c.goodEvil;
    man->PkValue = c.pk;
    sink.Clear();
    man->DrawNames(ViewLeft(), ViewTop());
    man->DrawSpeech(ViewLeft(), ViewTop());
    const auto texts = sink.Of("text");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].Colour, c.stack);   // the name
    EXPECT_EQ(texts[2].Colour, c.speech);  // the name above the speech
    EXPECT_EQ(texts[3].Colour, 0xFFFF);    // the speech itself
  }
}

TEST_F(CharacterOverlayTest, TheNameStackListsTitlesSectGuildAndNames) {
  SetPlayerName(*man->Player, "李逍遥");
  SetPlayerSecondName(*man->Player, "剑侠");
  man->Player->SectId = 13;
  man->Player->OrgId = 7;
  OrgManager->AddOrg(7);
  OrgManager->OrgOfId(7)->Name = "长风镖局";
  PlayerManager->WarGodId = 10002;
  man->RankTitle = 15;  // 工匠好手
  GameSet->OptionSwitches[8] = 1;
  man->Player->PurpleNameFlag = true;
  man->DrawNames(ViewLeft(), ViewTop());
  const auto texts = sink.Of("text");
  std::vector<std::string> lines;
  for (const auto& t : texts) lines.push_back(t.Text);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "战神");
  EXPECT_EQ(lines[1], FactionName(13));
  EXPECT_EQ(lines[2], "长风镖局");
  EXPECT_EQ(lines[3], "工匠好手");
  EXPECT_EQ(lines[4], "剑侠");
  EXPECT_EQ(lines[5], "李逍遥");
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].X, SX() - 40);
    EXPECT_EQ(texts[i].Y, SY() - 118 + 18 * static_cast<int32_t>(i));
  }
  EXPECT_TRUE(texts[0].Bold);
  EXPECT_EQ(texts[1].Colour, 0x07E0);
  EXPECT_EQ(texts[2].Colour, 0xF800);
  EXPECT_EQ(texts[5].Second, 0xA815);
  // The options may hide the work-rank title.
  GameSet->OptionSwitches[8] = 0;
  sink.Clear();
  man->DrawNames(ViewLeft(), ViewTop());
  EXPECT_EQ(sink.Texts().size(), 5u);
}

TEST_F(CharacterOverlayTest, GuildMarksBeyondThePlaceTableAreNotDrawn) {
  man->Player->OrgId = 7;
  for (size_t i = 1; i <= 9; ++i) {
    OrgManager->SiteHolders[i] = 7;
    OrgManager->MarkPictures[i - 1] = static_cast<int32_t>(100 + i);
  }
  man->DrawNames(ViewLeft(), ViewTop());
  auto marks = sink.Of("picture");
  // Nine marks: the first (entry 8, ninth place) has no place.
  ASSERT_EQ(marks.size(), 8u);
  EXPECT_EQ(marks[0].Picture, 107);
  EXPECT_EQ(marks.back().Picture, 109);
  EXPECT_EQ(marks.back().X, SX() - 28);
  EXPECT_EQ(marks.back().Y, SY() - 146 - 78);

  // Two marks: entry 5 at place 2, entry 2 at place 1, on the row Y - 92.
  OrgManager->SiteHolders = {};
  OrgManager->SiteHolders[2] = 7;
  OrgManager->SiteHolders[5] = 7;
  sink.Clear();
  man->DrawNames(ViewLeft(), ViewTop());
  marks = sink.Of("picture");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].Picture, 105);
  EXPECT_EQ(marks[0].X, SX() - 5);
  EXPECT_EQ(marks[0].Y, SY() - 92 - 78);
  EXPECT_EQ(marks[1].Picture, 102);
  EXPECT_EQ(marks[1].X, SX() - 28);

  // The coach view has five places.
  for (size_t i = 1; i <= 6; ++i) OrgManager->SiteHolders[i] = 7;
  sink.Clear();
  man->DrawNamesOnCoach(ViewLeft(), ViewTop());
  EXPECT_EQ(sink.Of("picture").size(), 5u);
  // No guild: no marks even where entries are empty.
  OrgManager->SiteHolders = {};
  man->Player->OrgId = 0;
  sink.Clear();
  man->DrawNames(ViewLeft(), ViewTop());
  EXPECT_TRUE(sink.Of("picture").empty());
}

TEST_F(CharacterOverlayTest, TheGmNameStackWatchesAStallCharacterOnce) {
  Session->GmSwitch = true;
  Session->OwnId = 341;  // a game master's character
  man->StatusByte = 2;
  TakeQueued();
  man->DrawNames(ViewLeft(), ViewTop());
  man->DrawNames(ViewLeft(), ViewTop());
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"96 02 12 27 00 00"}));
  EXPECT_EQ(VH->WatchedId, 10002);
  EXPECT_EQ(sink.Texts()[0], "10002");
  // Leaving the stall clears the watch.
  man->StatusByte = 0;
  man->WatchStallForGm();
  EXPECT_EQ(VH->WatchedId, 0);
  EXPECT_TRUE(TakeQueued().empty());
  // The own stall is never watched.
  Own().StatusByte = 2;
  Own().WatchStallForGm();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(CharacterOverlayTest, TheGmWatchStopsWhereTheOptionsForbidIt) {
  Session->GmSwitch = true;
  Session->OwnId = 341;
  man->StatusByte = 2;
  VH->WatchedId = 0;
  VH->WatchedBattleValue = 3;
  GameSet->GmWatchOff = 1;
  TakeQueued();
  man->DrawNames(ViewLeft(), ViewTop());
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(VH->WatchedId, 0);
  // Only the id line stays of the game master's view.
  ASSERT_FALSE(sink.Texts().empty());
  EXPECT_EQ(sink.Texts()[0], "10002");
  EXPECT_EQ(sink.Of("text")[0].Y, SY() - 118);
  // Allowed again: the stall is watched and its battle value shown above.
  GameSet->GmWatchOff = 0;
  VH->WatchedId = 10002;
  sink.Clear();
  man->DrawNames(ViewLeft(), ViewTop());
  const auto texts = sink.Of("text");
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, std::string("第 3\x20\xBE\xD4\xB3\xF5"));
  EXPECT_EQ(texts[0].Y, SY() - 118 - 18);
}

TEST_F(CharacterOverlayTest, TheLowNameSwitchPutsTheStack20PixelsAboveThePoint) {
  SetPlayerName(*man->Player, "李逍遥");
  SetPlayerSecondName(*man->Player, "剑侠");
  for (const auto& [low, firstY] : {std::pair{uint8_t{1}, -20}, std::pair{uint8_t{0}, -118}}) {
    SCOPED_TRACE(int(low));
    GameSet->LowNames = low;
    sink.Clear();
    man->DrawNames(ViewLeft(), ViewTop());
    const auto texts = sink.Of("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].X, SX() - 40);
    EXPECT_EQ(texts[0].Y, SY() + firstY);
    EXPECT_EQ(texts[1].Y, SY() + firstY + 18);
  }
}

TEST_F(CharacterOverlayTest, ACrossServerPlayerOfAFoundedSectShowsItsHomeServersSectTitle) {
  SetPlayerName(*man->Player, "李逍遥");
  man->Player->SectId = 120;
  SetPlayerSectName(*man->Player, "本服门派");
  SetPlayerSectTitle(*man->Player, "掌门");
  Session->SetServerOrgName(7, 120, "逍遥派");
  Session->SetServerOrgName(8, 120, "别服门派");
  struct TCase {
    uint8_t crossServer;
    uint16_t server;
    std::string line;
  };
  const std::vector<TCase> cases = {
      {1, 7, "逍遥派 掌门"},      // the home server's table
      {1, 0, "本服门派 掌门"},    // no home server: the directory's name
      {1, 201, "本服门派 掌门"},  // outside the servers
      {0, 7, "本服门派 掌门"},    // not a cross-server area
      {1, 9, " 掌门"},            // a server whose names have not come
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.crossServer) + "/" + std::to_string(c.server));
    Commute->WcgMode = c.crossServer;
    man->ServerIndex = c.server;
    sink.Clear();
    man->DrawNames(ViewLeft(), ViewTop());
    const auto texts = sink.Of("text");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].Text, c.line);
    EXPECT_EQ(texts[0].Colour, 0x07E0);
    EXPECT_FALSE(texts[0].Bold);
  }
  Commute->WcgMode = 0;
  // The table keeps only the servers 1..200 and the organisations 101..240.
  Session->SetServerOrgName(0, 120, "x");
  Session->SetServerOrgName(7, 241, "x");
  Session->SetServerOrgName(7, 100, "x");
  EXPECT_EQ(Session->ServerOrgNames.size(), 2u);
  EXPECT_EQ(Session->ServerOrgName(7, 241), "");
}

TEST_F(CharacterOverlayTest, TitleTablesAndTheSpeechPlace) {
  EXPECT_EQ(WorkRankTitle(1), "伐木新手");
  EXPECT_EQ(WorkRankTitle(120), "十大恶人宗师");
  EXPECT_EQ(WorkRankTitle(0), "");
  EXPECT_EQ(WorkRankTitle(121), "");
  EXPECT_EQ(TitleHolderText(2), "武林霸主");
  man->SpeechText = "hello";
  man->SpeechOffsetX = -30;
  man->SpeechOffsetY = -140;
  man->DrawSpeech(ViewLeft(), ViewTop());
  const auto texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].X, SX() - 30 + 10);
  EXPECT_EQ(texts[0].Y, SY() - 140 + 8);
  EXPECT_EQ(texts[0].Wrap, 128);
  EXPECT_EQ(texts[1].X, SX() - 30 + 6);
  EXPECT_EQ(texts[1].Y, SY() - 140 + 26);
  EXPECT_EQ(texts[1].Wrap, 168);
  EXPECT_EQ(texts[1].LineHeight, 18);
}

}  // namespace
}  // namespace character_test

namespace character_test {
namespace {

TEST_F(CharacterOverlayTest, HitMarksStayInThePlayAreaAndInsideTheirSheets) {
  qo_Mans->MarkSheets[3] = SolidSheet(230, 230 * 16);
  man->EffectMarks = Tqo_Man::kKongFuHitMark;
  man->EffectKind = 3;
  man->EffectStart = Now();
  man->EffectFrameTime = 50;
  man->EffectFrameCount = 1;
  std::vector<int32_t> frames;
  for (int i = 0; i < 20; ++i) {
    sink.Clear();
    man->DrawEmoteAndMarks(ViewLeft(), ViewTop());
    const auto drawn = sink.Of("additive");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Clip, (TRect{0, 0, 800, 490}));
    EXPECT_EQ(drawn[0].X, SX() - 130);
    EXPECT_EQ(drawn[0].Y, SY() - 140);
    frames.push_back(drawn[0].Source.Top / 230);
    Advance(51);
  }
  // Sixteen frames, then the first again.
  EXPECT_EQ(frames[15], 15);
  EXPECT_EQ(frames[16], 0);
  // A kind without a sheet draws nothing.
  man->EffectKind = 4;
  sink.Clear();
  man->DrawEmoteAndMarks(ViewLeft(), ViewTop());
  EXPECT_TRUE(sink.Of("additive").empty());
}

TEST_F(CharacterOverlayTest, TheHorseRaceShowsTheHorseAndTheOwnSpeed) {
  Role->Map6457FlagB = true;
  Role->RaceTable[3] = {kOwnId, 2, "赤兔"};
  Role->RaceTable[4] = {10002, 1, "白马"};
  Role->RaceSpeed = 7;
  Role->RaceSprinting = true;
  Own().MapNo = 6457;
  man->MapNo = 6457;
  man->DrawNames(ViewLeft(), ViewTop());
  auto texts = sink.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "白马");
  sink.Clear();
  Own().DrawNames(ViewLeft(), ViewTop());
  const auto lines = sink.Of("text");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].Text, "赤兔 (状态:冲刺)");
  EXPECT_EQ(lines[2].Y, lines[0].Y + 38);
  EXPECT_EQ(lines[3].Text, "Speed:7/10");
  const auto bars = sink.Of("fill");
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].Dest.Width(), 70);
  EXPECT_EQ(bars[0].Dest.Height(), 3);
  EXPECT_EQ(bars[0].Colour, 0xFFE0);
  // No race: no lines.
  Role->Map6457FlagB = false;
  sink.Clear();
  Own().DrawNames(ViewLeft(), ViewTop());
  EXPECT_EQ(sink.Texts().size(), 2u);
}

}  // namespace
}  // namespace character_test
