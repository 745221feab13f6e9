// One fighter slot of the battle draw list, read through a recording draw
// sink, the styled-text recorder, the queued requests and the notices: the
// sprite by fighter id and kind, the tournament counters, war kind 11's
// scores, the own role's timers, the timed effect, the effect pictures over
// the sprite and the cooperation mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TNoteLog.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "support/TestSupport.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/arts/TROV_PureShow.h"
#include "world/role/Tqo_Role.h"

namespace fighter_entry_drawing_test {

using character_test::kOwnId;
using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kNpcFighter = 100000001;
constexpr int32_t kOtherId = 6000;
constexpr int32_t kDrawSlot = 7;


// Frame n of a strip of w x h frames stacked downwards.
TRect Frame(int32_t n, int32_t w, int32_t h) { return TRect{0, n * h, w, (n + 1) * h}; }

class FighterEntryDrawingTest : public battle_screen_test::BattleScreenWorld {
 protected:
  FighterEntryDrawingTest() {
    WriteNpcKinds({{700, 10700}, {38179, 10179}, {40100, 10400}});
    // The effect strips, a few frames each.
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"092", 150, 3 * 150, 0x0841, {}},
                                                             {"048", 150, 3 * 150, 0x0842, {}},
                                                             {"110", 160, 3 * 160, 0x0843, {}},
                                                             {"217", 200, 3 * 200, 0x0844, {}},
                                                             {"003", 150, 9 * 150, 0x0845, {}}}));
    LoadBattlePictures();
  }
  ~FighterEntryDrawingTest() override { FreeBattlePictures(); }

  // A battle with `a` side-A and `b` side-B fighters counted; the local
  // fighter is the own character's.
  TVH_Fight& Battle(uint8_t warKind, int32_t a, int32_t b) {
    TVH_Fight& f = Enter(warKind);
    // A table's next case starts from empty records (a copy keeps the
    // clocks the records own).
    const Human empty{};
    for (auto* list : {&f.sideA, &f.sideB})
      for (Human& h : *list) h = empty;
    for (Human& h : f.combined) h = empty;
    f.viewX = f.viewY = 0;
    f.labelsHidden = 0;
    VH->coopMarkFrame = 0;
    f.countA = static_cast<uint8_t>(a);
    f.countB = static_cast<uint8_t>(b);
    f.sideA[0].fighterId = kOwnId;
    f.sideA[0].characterId = kOwnId;
    return f;
  }
  // A player in side-A slot `slot`, its record and its combined entry alike.
  Human& PlayerAt(TVH_Fight& f, int32_t slot, int32_t id) {
    for (Human* h : {&f.sideA[static_cast<size_t>(slot)], &f.combined[static_cast<size_t>(slot)]}) {
      h->inUse = 1;
      h->characterId = id;
      h->fighterId = id;
      h->look1 = 3;
    }
    f.combined[static_cast<size_t>(slot)].combinedSide = 1;
    return f.combined[static_cast<size_t>(slot)];
  }
  // An NPC of `kind` at combined entry i (side-B slot i - countA).
  Human& NpcAt(TVH_Fight& f, int32_t i, uint16_t kind, int32_t fighterId = kNpcFighter) {
    for (Human* h : {&f.sideB[static_cast<size_t>(i - f.countA)], &f.combined[static_cast<size_t>(i)]}) {
      h->inUse = 1;
      h->characterId = kind;
      h->fighterId = fighterId;
      h->npcIndex = NpcIndexOf(kind);
    }
    f.combined[static_cast<size_t>(i)].combinedSide = 2;
    return f.combined[static_cast<size_t>(i)];
  }
  // Draws combined entry i through a draw slot.
  void DrawEntry(int32_t i) {
    VH_Fight->drawSlots[kDrawSlot] = {0, i};
    VH->DrawListEntry(kDrawSlot);
  }
  // The frames added from a sheet, in order.
  std::vector<TDrawCall> AddedFrom(const void* sheet) const {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.Of("additive"))
      if (c.Sheet == sheet) out.push_back(c);
    return out;
  }
  std::vector<TDrawCall> Added(int32_t slot) const {
    const TMyImage* layer = BattlePicture(slot);
    return layer && layer->picture ? AddedFrom(layer->picture.get()) : std::vector<TDrawCall>{};
  }
  // The queued requests in hexadecimal notation; the queues are emptied.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const std::string& m : TakeQueued()) out.push_back(testing_support::ToHex(m));
    return out;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  // A strip of `frames` frames of w x h.
  static std::shared_ptr<Tqo_Mem8bit> Strip(int32_t w, int32_t h, int32_t frames) {
    const std::string bytes = testkit::EncodeMem8bit(
        w, h * frames, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w * h * frames), 0x0821));
    auto strip = std::make_shared<Tqo_Mem8bit>();
    size_t used = 0;
    EXPECT_TRUE(strip->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used));
    return strip;
  }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

TEST_F(FighterEntryDrawingTest, TheFighterIdAndKindPickTheSpriteAtTheAnchor) {
  struct TCase {
    int32_t fighterId;
    uint16_t kind;
    uint8_t placement;
    int32_t look;  // 0: no sprite
    int32_t y;
  };
  // Position (200, 150) under the view (-10, -20): anchor (320, 230), 20
  // lower for the 40xxx figures.
  for (const TCase& c : {TCase{100000000, 700, 0, 0, 0}, TCase{100000001, 700, 0, 10700, 230},
                         TCase{100000001, 40100, 0, 10400, 250}, TCase{100000001, 700, 1, 0, 0},
                         TCase{0, 700, 0, 0, 0}}) {
    TVH_Fight& f = Battle(1, 1, 1);
    f.viewX = -10;
    f.viewY = -20;
    Human& npc = NpcAt(f, 1, c.kind, c.fighterId);
    npc.drawX = 200;
    npc.drawY = 150;
    npc.placement = c.placement;
    sink.Clear();
    DrawEntry(1);
    const std::vector<TDrawCall> figures = sink.Of("figure");
    EXPECT_TRUE(sink.Of("player").empty()) << c.fighterId;
    if (c.look == 0) {
      EXPECT_TRUE(figures.empty()) << c.fighterId << " " << c.kind;
      continue;
    }
    ASSERT_EQ(figures.size(), 1u) << c.kind;
    EXPECT_EQ(figures[0].Look, c.look);
    EXPECT_EQ(figures[0].X, 320);
    EXPECT_EQ(figures[0].Y, c.y);
  }
}

TEST_F(FighterEntryDrawingTest, BadSlotsEntriesAndSideRecordsDrawNothing) {
  TVH_Fight& f = Battle(1, 1, 1);
  NpcAt(f, 1, 700);
  VH->DrawListEntry(-1);
  VH->DrawListEntry(TVH_Fight::kDrawSlots);
  for (int32_t entry : {-1, 500, 1000, 2750}) DrawEntry(entry);
  EXPECT_EQ(sink.Drawn(), 0u);
  struct TCase {
    const char* what;
    void (*spoil)(TVH_Fight&);
  };
  const TCase cases[] = {
      {"labels hidden", [](TVH_Fight& g) { g.labelsHidden = 1; }},
      {"entry not in use", [](TVH_Fight& g) { g.combined[1].inUse = 0; }},
      {"side record not in use", [](TVH_Fight& g) { g.sideB[0].inUse = 0; }},
      {"no side", [](TVH_Fight& g) { g.combined[1].combinedSide = 0; }},
      {"its side-A record not in use", [](TVH_Fight& g) { g.combined[1].combinedSide = 1; g.sideA[1].inUse = 0; }},
      {"far off the screen", [](TVH_Fight& g) { g.combined[1].drawX = 2000; }},
  };
  for (const TCase& c : cases) {
    TVH_Fight& g = Battle(1, 1, 1);
    NpcAt(g, 1, 700);
    c.spoil(g);
    sink.Clear();
    DrawEntry(1);
    EXPECT_EQ(sink.Drawn(), 0u) << c.what;
  }
  // A side-B entry whose side-B slot lies past the list.
  TVH_Fight& g = Battle(1, 0, 1);
  Human& late = g.combined[499];
  late.inUse = 1;
  late.combinedSide = 2;
  late.fighterId = kNpcFighter;
  late.characterId = 700;
  late.npcIndex = NpcIndexOf(700);
  sink.Clear();
  DrawEntry(499);
  EXPECT_EQ(sink.Drawn(), 0u);
}

TEST_F(FighterEntryDrawingTest, AFallenStructureFadesEvenFarOffTheScreen) {
  TVH_Fight& f = Battle(8, 1, 1);
  Human& s = NpcAt(f, 1, 50001);
  s.fallen = 1;
  s.drawX = 5000;
  f.sideB[0].fallen = 1;
  f.sideB[0].actionState = 4;
  DrawEntry(1);
  EXPECT_EQ(f.sideB[0].actionState, 0);
  EXPECT_GT(f.sideB[0].fadeLevel, 10);
  EXPECT_LE(f.sideB[0].fadeLevel, 250);
  // A fallen fighter of any other kind leaves its side-B record alone.
  Human& wolf = NpcAt(f, 1, 700);
  wolf.fallen = 1;
  f.sideB[0].fadeLevel = 0;
  f.sideB[0].actionState = 4;
  DrawEntry(1);
  EXPECT_EQ(f.sideB[0].fadeLevel, 0);
  EXPECT_EQ(f.sideB[0].actionState, 4);
  EXPECT_TRUE(sink.Of("figure").empty());
}

TEST_F(FighterEntryDrawingTest, ACompanionOfAnotherPlayerIsAnNpcFigureWithItsPartnersEffects) {
  TVH_Fight& f = Battle(1, 2, 1);
  PlayerAt(f, 0, kOwnId);
  Man(kOtherId);
  PlayerAt(f, 1, kOtherId);
  Human& partner = f.sideA[1];
  partner.effect4Cycle = 2;
  partner.effect4Kind = 3;
  partner.effectFrameB = 1;
  Human& companion = NpcAt(f, 2, 38179);
  companion.ownerId = kOtherId;
  companion.ownerSlot = 1;
  companion.drawX = 100;
  companion.drawY = 100;  // anchor (230, 200)
  DrawEntry(2);
  ASSERT_EQ(sink.Of("figure").size(), 1u);
  EXPECT_EQ(sink.Of("figure")[0].Look, 10179);
  EXPECT_TRUE(sink.Of("player").empty());
  ASSERT_EQ(Added(kSlot092).size(), 1u);
  EXPECT_EQ(Added(kSlot092)[0].X, 155);
  EXPECT_EQ(Added(kSlot092)[0].Y, 90);
  EXPECT_EQ(Added(kSlot092)[0].Source, Frame(2, 150, 150));
  ASSERT_EQ(Added(kSlot110).size(), 1u);
  EXPECT_EQ(Added(kSlot110)[0].X, 150);
  EXPECT_EQ(Added(kSlot110)[0].Y, 80);
  EXPECT_EQ(Added(kSlot110)[0].Source, Frame(1, 160, 160));

  // A fallen partner shows no effect B; effect A stays.
  partner.fallen = 1;
  sink.Clear();
  DrawEntry(2);
  EXPECT_EQ(Added(kSlot092).size(), 1u);
  EXPECT_TRUE(Added(kSlot110).empty());

  // A partner index outside side A: no effects at all.
  for (int32_t slot : {-1, 250, 100000}) {
    companion.ownerSlot = slot;
    sink.Clear();
    DrawEntry(2);
    EXPECT_TRUE(Added(kSlot092).empty()) << slot;
    EXPECT_TRUE(Added(kSlot110).empty()) << slot;
  }

  // Owned by the local fighter it is the companion figure, and its effects
  // are the local fighter's (none).
  companion.ownerId = kOwnId;
  companion.ownerSlot = 0;
  sink.Clear();
  DrawEntry(2);
  EXPECT_TRUE(sink.Of("figure").empty());
  EXPECT_EQ(sink.Of("player").size(), 1u);
  EXPECT_TRUE(Added(kSlot092).empty());
}

TEST_F(FighterEntryDrawingTest, TournamentCountersStepAtMostEvery100MsAndWrap) {
  TVH_Fight& f = Battle(1, 1, 0);
  PlayerAt(f, 0, kOwnId);
  f.labelsHidden = 1;  // the counters step before anything is drawn
  Human& record = f.sideA[0];
  record.effectA = 1;
  record.effectAFrame = 21;
  record.effectB = 1;
  DrawEntry(0);
  EXPECT_EQ(record.effectAFrame, 22);
  EXPECT_EQ(record.effectB1Frame, 1);
  EXPECT_EQ(record.effectB2Frame, 1);
  for (int64_t wait : {0, 50, 50}) {
    Advance(wait);
    DrawEntry(0);
    EXPECT_EQ(record.effectAFrame, 22) << "100 ms are not more than 100 ms";
  }
  Advance(1);
  DrawEntry(0);
  EXPECT_EQ(record.effectAFrame, 23);

  // Over many steps A stays in 20..30, B wraps after 28 and C after 21.
  std::vector<int16_t> a, b, c;
  for (int32_t n = 0; n < 40; ++n) {
    Advance(101);
    DrawEntry(0);
    a.push_back(record.effectAFrame);
    b.push_back(record.effectB1Frame);
    c.push_back(record.effectB2Frame);
  }
  for (int16_t v : a) {
    EXPECT_GE(v, 20);
    EXPECT_LE(v, 30);
  }
  EXPECT_EQ(a[6], 30);  // 23 + 7
  EXPECT_EQ(a[7], 20);
  EXPECT_EQ(b[25], 28);  // 2 + 26
  EXPECT_EQ(b[26], 0);
  EXPECT_EQ(c[18], 21);
  EXPECT_EQ(c[19], 0);
  // Without their flags the counters stand.
  record.effectA = record.effectB = 0;
  Advance(101);
  DrawEntry(0);
  EXPECT_EQ(record.effectAFrame, a.back());
  EXPECT_EQ(record.effectB1Frame, b.back());
}

TEST_F(FighterEntryDrawingTest, WarKind11ShowsTheOwnCampsScoreFirst) {
  struct TCase {
    uint8_t warKind;
    int32_t id;
    uint8_t camp;
    std::string own, enemy;  // empty: no scores
  };
  const TCase cases[] = {{11, kOwnId, 1, "我方分数:10", "敌方分数:20"},
                         {11, kOwnId, 2, "我方分数:20", "敌方分数:10"},
                         {11, kOwnId, 3, "我方分数:20", "敌方分数:10"},
                         {11, kOtherId, 1, "", ""},
                         {1, kOwnId, 1, "", ""}};
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(c.warKind, 1, 0);
    PlayerAt(f, 0, c.id).camp = c.camp;
    f.labelsHidden = 1;  // the scores show all the same
    VH->campScore1 = 10;
    VH->campScore2 = 20;
    battle_screen_test::StyledTextRecorder texts;
    DrawEntry(0);
    if (c.own.empty()) {
      EXPECT_TRUE(texts.calls.empty()) << int(c.warKind) << " " << c.id;
      continue;
    }
    ASSERT_EQ(texts.calls.size(), 2u) << int(c.camp);
    const battle_screen_test::TStyledTextCall& own = texts.calls[0];
    const battle_screen_test::TStyledTextCall& enemy = texts.calls[1];
    EXPECT_EQ(own.text, c.own);
    EXPECT_EQ(own.style, 1);
    EXPECT_EQ(own.x, 60);
    EXPECT_EQ(own.y, 20);
    EXPECT_EQ(own.lineHeight, 15);
    EXPECT_EQ(own.colour, 0xFFE0);
    EXPECT_EQ(enemy.text, c.enemy);
    EXPECT_EQ(enemy.x, 60);
    EXPECT_EQ(enemy.y, 40);
    EXPECT_EQ(enemy.colour, 0xF800);
  }
}

TEST_F(FighterEntryDrawingTest, TheOwnRolesTimersAreWatchedWhileItsFighterIsDrawn) {
  using TTimer = Tqo_Role::TTimedEffect;
  struct TCase {
    const char* what;
    uint16_t map;
    TTimer* timer;      // armed for the case; nil: the automatic use
    int64_t startedAgo;  // ms
    int32_t seconds;
    std::vector<std::string> notices;
    std::vector<std::string> requests;
    bool armedAfter;
  };
  Tqo_Role& role = *Role;
  const TCase cases[] = {
      {"the server's state ran out", 13100, &role.FirstTimedEffect, 301000, 300, {}, {"31 07"}, false},
      {"the server's state still runs", 13100, &role.FirstTimedEffect, 200000, 300, {}, {}, true},
      {"the killing aura ran out", 13100, &role.KillingSpiritPill, 61000, 60, {"「杀气不减丹」药效已过"}, {}, false},
      {"left the cave with the pill on", 12000, &role.TrainingPillTimer, 1000, 7200,
       {"离开练功山洞，「练功丹」药效结束"}, {}, false},
      {"in the cave with the pill on", 13100, &role.TrainingPillTimer, 1000, 7200, {}, {}, true},
      {"the pill ran out in the cave", 13185, &role.TrainingPillTimer, 7201000, 7200, {"「练功丹」药效已过"}, {}, false},
      {"left the cave with the inner pill on", 12000, &role.InnerTrainingPillTimer, 1000, 7200,
       {"离开练功山洞，「内力练功丹」药效结束"}, {}, false},
      {"automatic use outside the cave", 12999, nullptr, 0, 0, {"停止,自动使用「练功丹」"}, {}, false},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(1, 1, 0);
    PlayerAt(f, 0, kOwnId);
    role.FirstTimedEffect = role.KillingSpiritPill = {};
    role.TrainingPillTimer = role.InnerTrainingPillTimer = {};
    role.TrainingPillAuto = role.InnerTrainingPillAuto = 0;
    Own().SetMapNo(c.map);
    if (c.timer) *c.timer = {true, NowMs64() - c.startedAgo, c.seconds};
    else role.TrainingPillAuto = 1;
    NoteLog->Notices.clear();
    TakeQueued();
    DrawEntry(0);
    DrawEntry(0);
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(Requests(), c.requests) << c.what;
    EXPECT_EQ(c.timer ? c.timer->Armed : role.TrainingPillAuto != 0, c.armedAfter) << c.what;
  }

  // Another player's fighter does not watch them.
  TVH_Fight& f = Battle(1, 2, 0);
  Man(kOtherId);
  PlayerAt(f, 1, kOtherId);
  Own().SetMapNo(12000);
  Role->TrainingPillTimer = {true, NowMs64() - 1000, 7200};
  NoteLog->Notices.clear();
  DrawEntry(1);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Role->TrainingPillTimer.Armed);
}

TEST_F(FighterEntryDrawingTest, TheTimedEffectPlaysEvery50MsAndItsEndSendsOneRequest) {
  TVH_Fight& f = Battle(1, 2, 0);
  Human& own = PlayerAt(f, 0, kOwnId);
  own.drawX = 100;
  own.drawY = 100;  // anchor (230, 200)
  auto effect = std::make_shared<TFighterTimedEffect>();
  effect->picture = Strip(150, 149, 13);
  effect->running = 1;
  effect->startMs = Now();
  effect->seconds = 10;
  effect->frameStamp = Now();
  own.timedEffect = f.sideA[0].timedEffect = effect;
  const void* sheet = effect->picture.get();
  TakeQueued();

  DrawEntry(0);
  ASSERT_EQ(AddedFrom(sheet).size(), 1u);
  EXPECT_EQ(AddedFrom(sheet)[0].X, 155);
  EXPECT_EQ(AddedFrom(sheet)[0].Y, 80);
  EXPECT_EQ(AddedFrom(sheet)[0].Source, Frame(0, 150, 149));
  struct TStep {
    int64_t wait;
    uint8_t frameBefore;  // set before the draw
    uint8_t frame;        // drawn
  };
  for (const TStep& s : {TStep{49, 0, 0}, TStep{1, 0, 1}, TStep{50, 5, 6}, TStep{50, 12, 0}, TStep{0, 14, 0},
                         TStep{10, 14, 0}, TStep{50, 13, 0}}) {
    Advance(s.wait);
    effect->frame = s.frameBefore;
    sink.Clear();
    DrawEntry(0);
    EXPECT_EQ(effect->frame, s.frame) << int(s.frameBefore) << " after " << s.wait;
    ASSERT_EQ(AddedFrom(sheet).size(), 1u);
    EXPECT_EQ(AddedFrom(sheet)[0].Source, Frame(s.frame, 150, 149));
  }
  EXPECT_TRUE(Requests().empty());

  // Ten seconds are not more than ten; the next second ends it, drawn once more.
  Advance(static_cast<int64_t>(effect->startMs) + 10000 - Now());
  DrawEntry(0);
  EXPECT_EQ(effect->running, 1);
  Advance(1000);
  sink.Clear();
  DrawEntry(0);
  EXPECT_EQ(effect->running, 0);
  EXPECT_EQ(AddedFrom(sheet).size(), 1u);
  sink.Clear();
  DrawEntry(0);
  EXPECT_TRUE(AddedFrom(sheet).empty());
  EXPECT_EQ(Requests(), (std::vector<std::string>{"31 04"}));

  // Another player's effect ends without a request.
  Man(kOtherId);
  Human& other = PlayerAt(f, 1, kOtherId);
  other.timedEffect = std::make_shared<TFighterTimedEffect>();
  other.timedEffect->running = 1;
  other.timedEffect->startMs = Now() - 20000;
  other.timedEffect->seconds = 10;
  DrawEntry(1);
  EXPECT_EQ(other.timedEffect->running, 0);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FighterEntryDrawingTest, OverlayCFollowsItsFlagsTheActionStateAndTheRaise) {
  struct TCase {
    uint8_t c1, c2, actionState, runKind;
    bool drawn;
    int32_t y;
  };
  // Anchor (230, 200); overlay C at (ax - 100, ay - 150), raised by 30.
  for (const TCase& c : {TCase{1, 1, 0, 0, true, 50}, TCase{1, 1, 3, 1, true, 20}, TCase{1, 0, 0, 0, false, 0},
                         TCase{0, 1, 0, 0, false, 0}, TCase{1, 1, 1, 0, false, 0}}) {
    TVH_Fight& f = Battle(1, 1, 1);
    Human& npc = NpcAt(f, 1, 700);
    npc.drawX = 100;
    npc.drawY = 100;
    npc.overlayC1 = c.c1;
    npc.overlayC2 = c.c2;
    npc.actionState = c.actionState;
    npc.runKind = c.runKind;
    npc.runHeight = 30;
    npc.overlayCFrame = 2;
    sink.Clear();
    DrawEntry(1);
    const std::vector<TDrawCall> added = Added(kSlot217);
    ASSERT_EQ(added.size(), c.drawn ? 1u : 0u) << int(c.c1) << int(c.c2) << int(c.actionState);
    if (!c.drawn) continue;
    EXPECT_EQ(added[0].X, 130);
    EXPECT_EQ(added[0].Y, c.y);
    EXPECT_EQ(added[0].Source, Frame(2, 200, 200));
  }
}

TEST_F(FighterEntryDrawingTest, EffectAFollowsItsStyleAndEffectBItsFrame) {
  struct TCase {
    uint8_t style;
    int32_t slot;  // 0: none
    int32_t x, y;
  };
  // Anchor (230, 200).
  for (const TCase& c : {TCase{7, kSlot048, 150, 70}, TCase{8, 0, 0, 0}, TCase{0, kSlot092, 155, 90},
                         TCase{9, kSlot092, 155, 90}}) {
    TVH_Fight& f = Battle(1, 1, 1);
    Human& npc = NpcAt(f, 1, 700);
    npc.drawX = 100;
    npc.drawY = 100;
    npc.effect4Cycle = 1;
    npc.effect4Kind = c.style;
    sink.Clear();
    DrawEntry(1);
    const size_t n048 = Added(kSlot048).size(), n092 = Added(kSlot092).size();
    EXPECT_EQ(n048 + n092, c.slot ? 1u : 0u) << int(c.style);
    if (!c.slot) continue;
    ASSERT_EQ(Added(c.slot).size(), 1u) << int(c.style);
    EXPECT_EQ(Added(c.slot)[0].X, c.x);
    EXPECT_EQ(Added(c.slot)[0].Y, c.y);
    EXPECT_EQ(Added(c.slot)[0].Source, Frame(1, 150, 150));
  }

  TVH_Fight& f = Battle(1, 1, 1);
  Human& npc = NpcAt(f, 1, 700);
  npc.drawX = 100;
  npc.drawY = 100;
  npc.effectFrameB = 2;
  sink.Clear();
  DrawEntry(1);
  ASSERT_EQ(Added(kSlot110).size(), 1u);
  EXPECT_EQ(Added(kSlot110)[0].X, 150);
  EXPECT_EQ(Added(kSlot110)[0].Y, 80);
  EXPECT_EQ(Added(kSlot110)[0].Source, Frame(2, 160, 160));
  // Neither an excluded nor a fallen fighter shows it.
  npc.placement = 1;
  sink.Clear();
  DrawEntry(1);
  EXPECT_TRUE(Added(kSlot110).empty());
  npc.placement = 0;
  npc.fallen = 1;
  sink.Clear();
  DrawEntry(1);
  EXPECT_TRUE(Added(kSlot110).empty());
}

TEST_F(FighterEntryDrawingTest, EffectBOnTheLocalFighterRaisesItsInnerPowerToTheRoles) {
  struct TCase {
    uint8_t frameB;
    int32_t before, role, after;
  };
  for (const TCase& c : {TCase{1, 100, 500, 500}, TCase{1, 900, 500, 900}, TCase{0, 100, 500, 100}}) {
    TVH_Fight& f = Battle(1, 1, 0);
    Human& own = PlayerAt(f, 0, kOwnId);
    own.effectFrameB = c.frameB;
    f.sideA[0].energy = c.before;
    Role->InnerForce = c.role;
    DrawEntry(0);
    EXPECT_EQ(f.sideA[0].energy, c.after) << int(c.frameB) << " " << c.before;
  }
}

TEST_F(FighterEntryDrawingTest, TheCooperationMarkPlaysUpToFrame8OverTheLocalFighter) {
  TVH_Fight& f = Battle(1, 2, 0);
  Human& own = PlayerAt(f, 0, kOwnId);
  own.drawX = 100;
  own.drawY = 100;
  own.runKind = 1;
  own.runHeight = 10;  // anchor (230, 190)
  VH->coopMarkFrame = 1;
  std::vector<int32_t> frames;
  for (int n = 0; n < 10; ++n) {
    sink.Clear();
    DrawEntry(0);
    const std::vector<TDrawCall> added = Added(kSlot003);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].X, 160);
    EXPECT_EQ(added[0].Y, 120);
    frames.push_back(added[0].Source.Top / 150);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}));
  // Only the local fighter's entry carries it.
  Man(kOtherId);
  PlayerAt(f, 1, kOtherId);
  sink.Clear();
  DrawEntry(1);
  EXPECT_TRUE(Added(kSlot003).empty());
  VH->coopMarkFrame = 0;
  sink.Clear();
  DrawEntry(0);
  EXPECT_TRUE(Added(kSlot003).empty());
}

TEST_F(FighterEntryDrawingTest, TheSkillShowPlaysForTheStateCodesWhileThePanelExists) {
  TVH_Fight& f = Battle(1, 1, 0);
  Human& own = PlayerAt(f, 0, kOwnId);
  // Without a panel nothing makes one.
  own.hitEffectCode = 17;
  DrawEntry(0);
  EXPECT_EQ(ROV_PureShow, nullptr);

  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  CreateGlobal(ProgramLifetime(), ROV_PureShow, "ROV_PureShow");
  struct TCase {
    uint8_t codeA, codeB;
    bool shown;
  };
  for (const TCase& c : {TCase{17, 0, true}, TCase{20, 0, false}, TCase{33, 0, true}, TCase{59, 0, true},
                         TCase{63, 0, false}, TCase{0, 34, true}, TCase{0, 73, true}, TCase{0, 44, false}}) {
    KFManager->ShowTable = {};
    // The combined entry is a copy of the side record the show reads.
    for (Human* h : {&own, &f.sideA[0]}) {
      h->hitEffectCode = c.codeA;
      h->auraEffectCode = c.codeB;
    }
    DrawEntry(0);
    EXPECT_EQ(ROV_PureShow->IsListed(kOwnId), c.shown) << int(c.codeA) << " " << int(c.codeB);
  }
}

}  // namespace fighter_entry_drawing_test
