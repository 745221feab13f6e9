// The battle talk: the war kinds that have it, the entries one after the
// other on the injected clock with their reading time, the camera on the
// speaker, the bottom bar hidden while the talk runs and shown at its end
// entry, the watcher, and the entries that are never shown.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "scene/TZil_EventPack.h"
#include "session/TControlBarState.h"
#include "testkit/EventPackWriter.h"

namespace battle_talk_test {

constexpr int32_t kFirstText = 42214, kSecondText = 42226, kEndText = 42222;

class TalkWorld : public battle_end_test::BattleEndWorld {
 protected:
  TalkWorld() {
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    // 20 bytes, 10 bytes and 5 bytes of text.
    Zil_Event->LoadTextTable(2, testkit::TextArchiveEntry({{kFirstText, std::string(20, 'a')},
                                                           {kSecondText, std::string(10, 'b')},
                                                           {kEndText, std::string(5, 'c')}}));
    ControlBarHooks.HideLater.Set([this] { bar.push_back("hide"); });
    ControlBarHooks.ShowLater.Set([this] { bar.push_back("show"); });
  }
  ~TalkWorld() override {
    ControlBarHooks.HideLater.Clear();
    ControlBarHooks.ShowLater.Clear();
  }

  // A battle of the war kind: the local fighter drawn at (100, 100), the
  // speaker of kind 700 in combined entry 3 at (900, 700), another fighter
  // in entry 1 at (500, 400); the view at its origin.
  TVH_Fight& Battle(uint8_t warKind, std::vector<TVH_Fight::TTalkEntry> list) {
    TVH_Fight& f = Enter(warKind);
    f.mapPixelWidth = 3000;
    f.mapPixelHeight = 3000;
    f.viewX = f.viewY = 0;
    f.sideA[0].drawX = 100;
    f.sideA[0].drawY = 100;
    Human& other = f.combined[1];
    other.inUse = 1;
    other.characterId = 12;
    other.drawX = 500;
    other.drawY = 400;
    Human& speaker = f.combined[3];
    speaker.inUse = 1;
    speaker.characterId = 700;
    speaker.drawX = 900;
    speaker.drawY = 700;
    for (size_t i = 0; i < list.size() && i < f.talkList.size(); ++i) f.talkList[i] = list[i];
    f.talkTimer->Restart();
    bar.clear();
    return f;
  }
  // The sprite position the camera was last aimed at (view at the origin).
  static std::pair<int32_t, int32_t> Aim(const TVH_Fight& f) {
    return {f.cameraShiftX - 81 + 400, f.cameraShiftY - 91 + 300};
  }

  std::vector<std::string> bar;
};

TEST_F(TalkWorld, TheDuelsTalkRunsEntryByEntryAndGivesTheBarBack) {
  TVH_Fight& f = Battle(6, {{-1, kFirstText}, {700, kSecondText}, {0, kEndText}});
  // Entry 0 at once: the bar goes, the camera on the first fighter in use.
  f.UpdateBattleTalk();
  EXPECT_EQ(bar, (std::vector<std::string>{"hide"}));
  EXPECT_EQ(VH->talkPlaying, 1);
  EXPECT_EQ(f.currentTalk, 0);
  EXPECT_EQ(f.talkDuration, 20 * 38 + 800);  // 1560 ms for 20 bytes
  EXPECT_EQ(Aim(f), std::make_pair(500, 400));
  f.cameraShiftX = f.cameraShiftY = 0;
  // The entry stays its 1560 ms.
  Advance(1560);
  f.UpdateBattleTalk();
  EXPECT_EQ(f.currentTalk, 0);
  EXPECT_EQ(f.cameraShiftX, 0);
  // Then the speaker of kind 700; the bar is not hidden twice.
  Advance(1);
  f.UpdateBattleTalk();
  EXPECT_EQ(f.currentTalk, 1);
  EXPECT_EQ(f.talkDuration, 10 * 38 + 800);
  EXPECT_EQ(Aim(f), std::make_pair(900, 700));
  EXPECT_EQ(bar, (std::vector<std::string>{"hide"}));
  // The end entry: the camera back on the local fighter, the bar shown.
  Advance(10 * 38 + 800 + 1);
  f.UpdateBattleTalk();
  EXPECT_EQ(VH->talkPlaying, 0);
  EXPECT_EQ(f.currentTalk, 1);
  EXPECT_EQ(Aim(f), std::make_pair(100, 100));
  EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"}));
  // Nothing more happens after the end.
  for (int frame = 0; frame < 5; ++frame) {
    Advance(5000);
    f.UpdateBattleTalk();
  }
  EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(TalkWorld, OnlyTheStoryWarKindsTalk) {
  struct Case {
    uint8_t warKind;
    bool talks;
  } cases[] = {{3, true}, {6, true}, {9, true}, {18, true}, {32, true}, {1, false},
               {2, false}, {4, false}, {5, false}, {11, false}, {19, false}, {31, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.warKind));
    TVH_Fight& f = Battle(c.warKind, {{-1, kFirstText}, {0, kEndText}});
    f.UpdateBattleTalk();
    EXPECT_EQ(VH->talkPlaying, c.talks ? 1 : 0);
    EXPECT_EQ(bar, c.talks ? std::vector<std::string>{"hide"} : std::vector<std::string>{});
    VH->LeaveBattle();
  }
}

TEST_F(TalkWorld, AListStartingWithTheEndNeverHidesTheBar) {
  TVH_Fight& f = Battle(6, {{0, kEndText}, {700, kSecondText}});
  for (int frame = 0; frame < 10; ++frame) {
    f.UpdateBattleTalk();
    Advance(3000);
  }
  EXPECT_TRUE(bar.empty());
  EXPECT_EQ(VH->talkPlaying, 0);
}

TEST_F(TalkWorld, TheSpeakerIsTheFirstEntryOfItsKindWithinTheFighterLimit) {
  struct Case {
    const char* name;
    int16_t kind;
    uint8_t fighterLimit;
    bool aimed;
    std::pair<int32_t, int32_t> aim;
  } cases[] = {
      {"any fighter: the first in use", -1, 50, true, {500, 400}},
      {"the kind's entry", 700, 50, true, {900, 700}},
      {"a kind nobody has: no camera", 999, 50, false, {}},
      {"the speaker past the limit: no camera", 700, 3, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(3, {{c.kind, kFirstText}, {0, kEndText}});
    f.fighterLimit = c.fighterLimit;
    f.cameraShiftX = f.cameraShiftY = 12345;
    f.UpdateBattleTalk();
    EXPECT_EQ(VH->talkPlaying, 1);
    if (c.aimed) EXPECT_EQ(Aim(f), c.aim);
    else EXPECT_EQ(f.cameraShiftX, 12345);
    VH->LeaveBattle();
  }
}

TEST_F(TalkWorld, AWatcherSeesNoTalkAndGetsTheBarBack) {
  TVH_Fight& f = Battle(6, {{-1, kFirstText}, {700, kSecondText}, {0, kEndText}});
  f.UpdateBattleTalk();
  ASSERT_EQ(VH->talkPlaying, 1);
  f.viewMode = 6;
  Advance(5000);
  f.UpdateBattleTalk();
  EXPECT_EQ(VH->talkPlaying, 0);
  EXPECT_EQ(f.currentTalk, 0);
  EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"}));
  f.UpdateBattleTalk();
  EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(TalkWorld, TheIndexOffsetAndTheListsEndAreHeld) {
  struct Case {
    const char* name;
    uint8_t offset;
    bool playingBefore;
    int16_t kindAtOffset;
    std::vector<std::string> bar;
    uint8_t playingAfter;
  } cases[] = {
      {"entry 62 is shown", 62, false, 700, {"hide"}, 1},
      {"entry 63 is never shown", 63, true, 700, {}, 1},
      {"entry 64 is never shown", 64, true, 700, {}, 1},
      {"an end entry at 64 ends the talk", 64, true, 0, {"show"}, 0},
      {"past the list nothing happens", 200, true, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(6, {});
    if (c.offset < f.talkList.size()) f.talkList[c.offset] = {c.kindAtOffset, kSecondText};
    VH->talkIndexOffset = c.offset;
    VH->talkPlaying = c.playingBefore ? 1 : 0;
    f.talkDuration = 100;
    Advance(101);
    f.UpdateBattleTalk();
    EXPECT_EQ(f.talkIndex, c.offset);
    EXPECT_EQ(bar, c.bar);
    EXPECT_EQ(VH->talkPlaying, c.playingAfter);
    VH->talkPlaying = 0;
    VH->LeaveBattle();
  }
}

TEST_F(TalkWorld, AnUnsetDurationWaitsTwoSeconds) {
  TVH_Fight& f = Battle(6, {{-1, kFirstText}, {700, kSecondText}, {0, kEndText}});
  f.talkTimer->counter = 1;  // entry 1 is due once the duration passed
  f.talkDuration = 0;
  Advance(2000);
  f.UpdateBattleTalk();
  EXPECT_EQ(f.talkDuration, 2000);
  EXPECT_TRUE(bar.empty());
  Advance(1);
  f.UpdateBattleTalk();
  EXPECT_EQ(f.currentTalk, 1);
  EXPECT_EQ(bar, (std::vector<std::string>{"hide"}));
}

TEST_F(TalkWorld, AnUnknownTextStaysTheBaseTime) {
  TVH_Fight& f = Battle(6, {{-1, 99999}, {0, kEndText}});
  f.UpdateBattleTalk();
  EXPECT_EQ(f.talkDuration, 800);
}

TEST_F(TalkWorld, LeavingInsideTheTalkGivesTheBarBack) {
  Battle(6, {{-1, kFirstText}, {0, kEndText}}).UpdateBattleTalk();
  ASSERT_EQ(VH->talkPlaying, 1);
  VH->LeaveBattle();
  EXPECT_EQ(VH->talkPlaying, 0);
  EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"}));
}

}  // namespace battle_talk_test
